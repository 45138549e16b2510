#include "controls/inputs/edits.h"
#include "customers/questionnaires/choosers.h"
#include "framework/sheet.h"
#include "functions/export_import.h"
#include "system/printing/print_dialog.h"

// How the customers answered one question of a questionnaire between two days: how many gave each answer, as a
// column graph and a table that print together.
class w_kh_khwjfx final : public wroot_sheet {
public:
    w_kh_khwjfx() : wroot_sheet({.title = "客户问卷表", .module = "0304", .picture = "04_02_1.gif", .menu = true}) {
        add_toolbar({Tool("SAVE", "图形", "AAA.ICO").unrestricted(), Tool("NEW", "颜色", "GRAPH11.ICO").unrestricted(),
                     Tool("PRINT").unrestricted(), "EXIT", "HELP"});
        lay_out(Column{Row{"问卷主题：", topics, "问卷日期：", from, "-", to, stretch},
                       Row{"分析内容：", questions, stretch}, Grow{counts}});
        topics->selectionchanged = [this] { choose_topic(); };
        questions->selectionchanged = [this] { analyse(); };
        choose_topic();
    }

private:
    // The days of the first and the last answers to it, and its questions, none of them chosen yet.
    void choose_topic() {
        const QString topic = topics->is_bm();
        const auto days = sqlca.row(
            "select min(fdd_wjrq) as first, max(fdd_wjrq) as last from tb_kh_khwjb where fds_ztbm = ?"_sql(topic));
        if (days && !(*days)["first"].is_null()) {
            from->set_date((*days)["first"].date());
            to->set_date((*days)["last"].date());
        }
        questions->fill("fds_ztbm = ?"_sql(topic));
        questions->setCurrentIndex(-1);
    }

    void analyse() {
        f_setwhere(*counts,
                   "fds_wtbm = ?"_sql(questions->is_bm()) && between_days("fdd_wjrq"_sql, from->date(), to->date()));
    }

    void ue_action_save() override { open_window("w_graph_type", counts); }
    void ue_action_new() override { open_window("w_graph_color", counts); }
    void ue_action_print() override { ask_and_print(*counts); }
    void ue_action_export() override { f_export(*counts, 1); }

    uo_xmxz* topics = named("ddlb_1", topic_chooser());
    uo_xp_editdatemask* from = named("uo_2", new uo_xp_editdatemask);
    uo_xp_editdatemask* to = named("uo_3", new uo_xp_editdatemask);
    uo_xmxz* questions = named("ddlb_2", new uo_xmxz("ddw_wjnr", uo_xmxz::without_blank));
    DataWindow* counts = grid("dw_1", "d_kh_khwjfx");
};

REGISTER_WINDOW(w_kh_khwjfx);
