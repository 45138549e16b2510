#include "controls/inputs/edits.h"
#include "customers/birthdays/birthdays.h"
#include "framework/sheet.h"
#include "functions/export_import.h"
#include "functions/rights.h"

// The customers of the operator's projects whose birthdays fall in a period, this month's by default; of them, his own
// if he sees only his own records.
class w_kh_srtx final : public wroot_sheet {
public:
    w_kh_srtx() : wroot_sheet({.title = "生日提醒", .module = "0306", .picture = "04_07_1.gif", .menu = true}) {
        add_toolbar({Tool("NEW", "查找", "Find01.ico"), "DEL", Tool("SEE").restricted(), "EXPORT", "EXIT", "HELP"});
        lay_out(Column{Row{"提醒日期：", first_day, "-", last_day, stretch}, birthdays});
        wf_setwhere();
    }

private:
    static QDate first_of_month(QDate day) { return {day.year(), day.month(), 1}; }

    void wf_setwhere() {
        f_setwhere(*birthdays, born_between(first_day->date(), last_day->date()) && "tb_kh_khzlb.fdb_scbs = 0"_sql &&
                                   gs_sqxm("tb_kh_khzlb.fds_xmbm"_sql) && own_customers());
    }

    void ue_action_new() override { wf_setwhere(); }

    void ue_action_del() override {
        if (const DataRow row = birthdays->current())
            birthdays->discard_row(row);
    }

    void ue_action_query() override {
        open_window("wroot_dw_query",
                    str_result_column{.adw_result = birthdays, .ai_bz = str_result_column::filter_rows});
    }
    void ue_action_export() override { f_export(*birthdays, 1); }

    // 修改数据 takes the cursor to the list, though the toolbar has no 修改.
    void ue_action_openedit() override {
        if (birthdays->current())
            birthdays->focus_on();
    }
    bool acts_without_button(const QString& event) const override { return event == "ue_action_openedit"; }

    uo_xp_editdatemask* first_day = named("uo_2", new uo_xp_editdatemask(first_of_month(f_getsysdate())));
    uo_xp_editdatemask* last_day = named("uo_3", new uo_xp_editdatemask(first_of_month(f_getsysdate()).addMonths(1)));
    DataWindow* birthdays = grid("dw_1", "d_kh_srtx");
};

REGISTER_WINDOW(w_kh_srtx);
