#include "functions/server.h"
#include "sales/reports/estate_lists.h"
#include "system/reports/report_sheet.h"

// The sales registration reports: the valid sales by the days of sale and of contract, with or without the state of
// their payments, as the catalogue names them.
class w_report_xsdj final : public woot_query {
public:
    explicit w_report_xsdj(const ReportEntry& entry) : woot_query(entry, "销售登记报表", "d_rept_xsdjb") {
        set_conditions(
            Flow{Row{"销售日期：", sold.editors()}, Row{"合同日期：", signed_on.editors()}, estate.lists(), stretch});
    }

private:
    QString refresh() override {
        f_setwhere(*report, sold.condition("fdd_xsrq"_sql) && signed_on.condition("fdd_htrq"_sql) &&
                                estate.condition("tb_zl_fczlb_fds_xmbm"_sql, "fds_wylx"_sql, "fds_dlmc"_sql) &&
                                own_deal_records("v_xs_xsdjmx.fds_xsdjh"_sql, Memberships::left_out));
        return one_after_another(sold.caption(" 销售日期:"), signed_on.caption("合同日期:"));
    }

    DateRange sold{"uo_4", "uo_5", QDate(2000, 1, 1), f_getsysdate()};
    DateRange signed_on{"uo_6", "uo_7"};
    SalesReportEstate estate;
};

REGISTER_WINDOW(w_report_xsdj);
