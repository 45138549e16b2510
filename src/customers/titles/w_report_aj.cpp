#include "property/estate_choice.h"
#include "system/reports/report_sheet.h"

namespace {

// What tells the two browsers apart: their title, and the two days that they ask about, with the columns that hold
// those days in their reports.
struct TitleDays {
    QString title;
    QString first, second;
    Sql first_column, second_column;
};

// Reports on mortgages and titles, by two periods, a project, a property type and a building. Their SELECTs read
// v_xs_xsfc, and hold the columns of both days.
class title_report_sheet : public woot_query {
protected:
    title_report_sheet(const ReportEntry& entry, TitleDays days)
        : woot_query(entry, days.title, "d_rept_ajblb"), days_(std::move(days)) {
        set_conditions(Flow{Row{days_.first + "：", first.editors()}, Row{days_.second + "：", second.editors()},
                            Row{"项目：", estate.project}, Row{"物业类型：", estate.property_type},
                            Row{"大楼：", estate.building}, stretch});
        estate.pick("");
    }

private:
    QString refresh() override {
        f_setwhere(*report, estate.condition("v_xs_xsfc.tb_zl_fczlb_fds_xmbm"_sql, "v_xs_xsfc.fds_wylx"_sql,
                                             "v_xs_xsfc.fds_dlbm"_sql) &&
                                first.condition(days_.first_column) && second.condition(days_.second_column) &&
                                own_deal_records("v_xs_xsfc.fds_xsdjh"_sql, Memberships::left_out));
        return one_after_another(first.caption(" " + days_.first + ":"), second.caption(days_.second + ":"));
    }

    const TitleDays days_;
    DateRange first{"uo_4", "uo_5"};
    DateRange second{"uo_6", "uo_7"};
    EstateChoice estate{EstateChoice::of_reports()};
};

} // namespace

// The mortgages: applied for, and paid out.
class w_report_aj final : public title_report_sheet {
public:
    explicit w_report_aj(const ReportEntry& entry)
        : title_report_sheet(entry, {"按揭办理报表", "申请日期", "办妥日期", "fdd_sqrq"_sql, "fdd_btrq"_sql}) {}
};

// The titles: declared, and registered.
class w_report_cqbl final : public title_report_sheet {
public:
    explicit w_report_cqbl(const ReportEntry& entry)
        : title_report_sheet(entry, {"产权办理报表", "申报日期", "登记日期", "fdd_bprq"_sql, "fdd_blrq"_sql}) {}
};

REGISTER_WINDOW(w_report_aj);
REGISTER_WINDOW(w_report_cqbl);
