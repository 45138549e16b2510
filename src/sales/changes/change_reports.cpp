#include "sales/reports/estate_lists.h"
#include "system/reports/report_sheet.h"

namespace {

// What tells the reports of refunds, unit changes and resales apart.
struct ChangeKind {
    const char* kind;
    const char* title;
    const char* day;
    const char* definition;
};

// The change records of one kind whose sale stands, by the day of the change.
class ChangeReport : public woot_query {
protected:
    ChangeReport(const ReportEntry& entry, const ChangeKind& kind)
        : woot_query(entry, kind.title, kind.definition), kind_(kind) {
        set_conditions(Row{QString(kind.day) + "：", days.editors(), estate.lists(), stretch});
    }

private:
    QString refresh() override {
        f_setwhere(*report, "tb_xs_thfjlb.fds_lx = ? and tb_xs_xsdjb_fdb_scbs = 0"_sql(kind_.kind) &&
                                days.condition("tb_xs_thfjlb.fdd_thfrq"_sql) &&
                                estate.condition("tb_zl_fczlb_fds_xmbm"_sql, "tb_zl_fczlb_fds_wylx"_sql,
                                                 "tb_zl_fczlb_fds_dlbm"_sql) &&
                                own_deal_records("tb_xs_thfjlb.fds_xsdjh"_sql, Memberships::left_out));
        return days.caption(QString(" ") + kind_.day + ":");
    }

    const ChangeKind kind_;
    DateRange days{"uo_4", "uo_5"};
    SalesReportEstate estate;
};

} // namespace

// Refunds.
class w_report_tf final : public ChangeReport {
public:
    explicit w_report_tf(const ReportEntry& entry)
        : ChangeReport(entry, {"0", "退房处理报表", "退房日期", "d_rept_tfjlb"}) {}
};

// Unit changes.
class w_report_hf final : public ChangeReport {
public:
    explicit w_report_hf(const ReportEntry& entry)
        : ChangeReport(entry, {"1", "换房处理报表", "换房日期", "d_rept_hfjlb"}) {}
};

// Resales.
class w_report_ecjy final : public ChangeReport {
public:
    explicit w_report_ecjy(const ReportEntry& entry)
        : ChangeReport(entry, {"2", "二次交易处理报表", "交易日期", "d_rept_ecjyb"}) {}
};

REGISTER_WINDOW(w_report_tf);
REGISTER_WINDOW(w_report_hf);
REGISTER_WINDOW(w_report_ecjy);
