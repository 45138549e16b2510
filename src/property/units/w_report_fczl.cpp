#include "platform/datawindow/select_text.h"
#include "property/estate_choice.h"
#include "system/reports/report_sheet.h"

// Reports over units, narrowed to a project, a property type and a building. Their SELECTs name tb_zl_fczlb, or else
// read the sold units with their sales from v_xs_xsfc, which names the unit's project and deleted flag after its table.
class w_report_fczl final : public woot_query {
public:
    explicit w_report_fczl(const ReportEntry& entry) : woot_query(entry, "统计报表", "d_rept_fczlb") {
        set_conditions(
            Row{"项目：", estate.project, "物业类型：", estate.property_type, "大楼：", estate.building, stretch});
        estate.pick("");
    }

private:
    // A report that joins its units' buyers shows those of the sales that the operator may see.
    QString refresh() override {
        const QStringList tables = SelectText(report->definition().select).tables();
        if (tables.contains("tb_zl_fczlb"))
            f_setwhere(*report,
                       "tb_zl_fczlb.fdb_scbs = 0"_sql &&
                           estate.condition("tb_zl_fczlb.fds_xmbm"_sql, "tb_zl_fczlb.fds_wylx"_sql,
                                            "tb_zl_fczlb.fds_dlbm"_sql) &&
                           (tables.contains("tb_kh_khzlb") ? unit_of_own_deal("tb_zl_fczlb.fds_fcbm"_sql) : Sql()));
        else
            f_setwhere(*report, "v_xs_xsfc.tb_zl_fczlb_fdb_scbs = 0"_sql &&
                                    estate.condition("v_xs_xsfc.tb_zl_fczlb_fds_xmbm"_sql, "v_xs_xsfc.fds_wylx"_sql,
                                                     "v_xs_xsfc.fds_dlbm"_sql) &&
                                    own_deal_records("v_xs_xsfc.fds_xsdjh"_sql, Memberships::left_out));
        return {};
    }

    EstateChoice estate{EstateChoice::of_reports()};
};

REGISTER_WINDOW(w_report_fczl);
