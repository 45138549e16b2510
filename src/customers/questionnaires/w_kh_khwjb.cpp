#include "controls/inputs/edits.h"
#include "customers/questionnaires/choosers.h"
#include "customers/questionnaires/questionnaire.h"
#include "framework/sheet.h"
#include "functions/export_import.h"
#include "system/printing/print_dialog.h"

// One customer's answers to a questionnaire: the choices that he ticked and the texts that he gave, on one day.
class w_kh_khwjb final : public wroot_sheet {
public:
    using Parameter = QString;

    explicit w_kh_khwjb(const QString& customer)
        : wroot_sheet({.title = "客户问卷表", .module = "0304", .picture = "04_01_2.gif", .menu = true}),
          is_fds_khbm(customer) {
        add_toolbar({Tool("SAVE").unrestricted(), Tool("PRINT").unrestricted(), "EXIT", "HELP"});
        lay_out(Column{Row{"问卷主题：", topics, "问卷日期：", day, stretch, analysis}, Grow{answers}});
        edits({answers});
        answers->set_read_only(false);
        answers->on_edited([this] { ib_need_save = true; });
        answers->after_change("fdb_xz", [this](DataRow row) { keep_one_choice(row); });
        // A new day is stored as well: every answer carries it.
        QObject::connect(day, &QLineEdit::textEdited, day, [this] { ib_need_save = true; });
        topics->selectionchanged = [this] { choose_topic(); };
        show_topic();
    }

private:
    void show_topic() {
        is_fds_ztbm = topics->is_bm();
        answers->retrieve({is_fds_khbm, is_fds_ztbm});
        ib_need_save = false;
        // The day that he answered, wherever it is kept; a new questionnaire is today's.
        for (const DataRow answer : answers->rows())
            if (const QDate stored = answer["fdd_wjrq"].date(); stored.isValid())
                return day->set_date(stored);
    }

    // What was entered for the former questionnaire is saved before another is shown.
    void choose_topic() {
        if (topics->is_bm() == is_fds_ztbm)
            return;
        if (!save_answers()) {
            topics->pick(is_fds_ztbm);
            return;
        }
        show_topic();
    }

    // Ticking one choice of a single-choice question clears the others.
    void keep_one_choice(DataRow ticked) {
        ib_need_save = true;
        if (ticked["fdb_xz"].integer() == 0 || ticked["fds_dalx"].text() != answer_kind::single_choice)
            return;
        for (const DataRow other : answers->rows())
            if (other != ticked && !other["fds_wtbm"].is_null() && other["fds_wtbm"] == ticked["fds_wtbm"])
                other.set("fdb_xz", 0);
    }

    bool has_changes() const override { return ib_need_save || wroot_sheet::has_changes(); }
    void discard_changes() override {
        wroot_sheet::discard_changes();
        ib_need_save = false;
    }

    // His former answers to the questionnaire give way to those on the screen, all at once or not at all.
    bool save_answers() {
        accept_edits();
        if (!has_changes() || is_fds_ztbm.isEmpty())
            return true;
        const bool stored = guarded([&] {
            transact("问卷保存失败！", [&] {
                sqlca.execute(
                    "delete from tb_kh_khwjb where fds_ztbm = ? and fds_khbm = ?"_sql(is_fds_ztbm, is_fds_khbm));
                DataStore given("d_kh_khwjb_sheet");
                for (const DataRow answer : answers->rows()) {
                    const bool text_given = answer["fds_dalx"].text() == answer_kind::free_text;
                    if (text_given ? answer["fds_danr"].text().isEmpty() : answer["fdb_xz"].integer() != 1)
                        continue;
                    given.add_row({{"fds_ztbm", is_fds_ztbm},
                                   {"fdd_wjrq", day->date()},
                                   {"fds_wtbm", answer["fds_wtbm"]},
                                   {"fds_dabm", answer["fds_dabm"]},
                                   {"fds_khbm", is_fds_khbm},
                                   {"fds_bm", is_fds_khbm + answer["fds_dabm"].text()},
                                   {"fds_danr", answer["fds_danr"]},
                                   {"fds_czybm", gs_czybm},
                                   {"fds_ywdbm", gs_ywdbm}});
                }
                given.save();
            });
        });
        if (stored) {
            ib_need_save = false;
            answers->mark_saved();
        }
        return stored;
    }

    // Read back, so that the heading shows the day stored.
    void ue_action_save() override {
        if (save_answers())
            show_topic();
    }
    // Leaves only once the answers are stored.
    void ue_action_closeedit() override {
        if (save_answers())
            close();
    }
    bool closequery() override { return save_answers(); }
    void ue_action_print() override { ask_and_print(*answers); }
    void ue_action_export() override { f_export(*answers, 1); }

    const QString is_fds_khbm;
    QString is_fds_ztbm;
    bool ib_need_save = false;

    DataWindow* answers = grid("dw_1", "d_khwjb");
    uo_xp_editdatemask* day = named("uo_2", new uo_xp_editdatemask);
    uo_xmxz* topics = named("ddlb_1", topic_chooser());
    uo_c_basebutton* analysis =
        named("cb_5", new uo_c_basebutton(
                          "问卷分析", "report.ICO", [] { open_window("w_kh_khwjfx"); }, "030411"));
};

REGISTER_WINDOW(w_kh_khwjb);
