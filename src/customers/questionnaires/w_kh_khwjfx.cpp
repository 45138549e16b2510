#include "controls/inputs/edits.h"
#include "customers/questionnaires/choosers.h"
#include "framework/sheet.h"
#include "functions/export_import.h"
#include "functions/server.h"
#include "system/printing/print_dialog.h"
#include "system/reports/date_range.h"
#include "system/reports/heading.h"

#include <QLabel>

// How the customers answered one question of a questionnaire between two days: how many gave each answer, as a
// column graph and a table that print together under those days. The figures follow the question and the days.
class w_kh_khwjfx final : public wroot_sheet {
public:
    w_kh_khwjfx() : wroot_sheet({.title = "客户问卷表", .module = "0304", .picture = "04_02_1.gif", .menu = true}) {
        add_toolbar({Tool("SAVE", "图形", "AAA.ICO").unrestricted(), Tool("NEW", "颜色", "GRAPH11.ICO").unrestricted(),
                     Tool("PRINT").unrestricted(), "EXIT", "HELP"});
        lay_out(Column{Row{"问卷主题：", topics, "问卷日期：", days.editors(), stretch},
                       Row{"分析内容：", questions, shown_days, stretch}, Grow{counts}});
        topics->selectionchanged = [this] { choose_topic(); };
        questions->selectionchanged = [this] { analyse(); };
        // A first day past the last is on its way to a later range: the figures wait for the last day, and the range
        // is refused once it is used whole.
        days.first->ue_modified = [this] {
            if (questions->currentIndex() >= 0 && days.in_order())
                analyse();
        };
        days.last->ue_modified = [this] {
            if (questions->currentIndex() >= 0)
                analyse();
        };
        choose_topic();
    }

private:
    // The days of the first and the last answers to it, and its questions, none of them chosen yet.
    void choose_topic() {
        const QString topic = topics->is_bm();
        const auto answered = sqlca.row(
            "select min(fdd_wjrq) as first, max(fdd_wjrq) as last from tb_kh_khwjb where fds_ztbm = ?"_sql(topic));
        if (answered && !(*answered)["first"].is_null()) {
            days.first->set_date((*answered)["first"].date());
            days.last->set_date((*answered)["last"].date());
        }
        questions->fill("fds_ztbm = ?"_sql(topic));
        questions->setCurrentIndex(-1);
    }

    // Refuses days that are no dates, or that end before they begin, before anything changes.
    void analyse() {
        f_setwhere(*counts, "fds_wtbm = ?"_sql(questions->is_bm()) && days.condition("fdd_wjrq"_sql));
        const QString said = days.caption(" 问卷日期：");
        counts->change_definition([&](Definition& shown) {
            shown.header = designed_header;
            write_remark(shown, said);
        });
        // The screen names the days of its figures as the printed page does, until another range is used whole.
        shown_days->setText(said.trimmed());
    }

    void ue_action_save() override { open_window("w_graph_type", counts); }
    void ue_action_new() override { open_window("w_graph_color", counts); }
    // What is printed is read with the days shown, as a question chosen is.
    void ue_action_print() override {
        if (questions->currentIndex() >= 0)
            analyse();
        ask_and_print(*counts);
    }
    void ue_action_export() override { f_export(*counts, 1); }

    uo_xmxz* topics = named("ddlb_1", topic_chooser());
    DateRange days{"uo_2", "uo_3", f_getsysdate(), f_getsysdate()};
    uo_xmxz* questions = named("ddlb_2", new uo_xmxz("ddw_wjnr", uo_xmxz::without_blank));
    DataWindow* counts = grid("dw_1", "d_kh_khwjfx");
    QLabel* shown_days = named("st_rq", new QLabel);
    const std::vector<QStringList> designed_header = counts->definition().header;
};

REGISTER_WINDOW(w_kh_khwjfx);
