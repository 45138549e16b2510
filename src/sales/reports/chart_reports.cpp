#include "functions/rights.h"
#include "sales/reports/project_and_type.h"
#include "system/reports/report_sheet.h"

// The charts of the sales and of the units' areas, for a granted project and one of its property types, as the
// catalogue names them.
class w_report_tbfx final : public woot_query_tb {
public:
    explicit w_report_tbfx(const ReportEntry& entry) : woot_query_tb(entry, "图表分析", "d_tbfx_xszs") {
        if (is_area_chart()) {
            set_conditions(Row{"项目：", project, "物业用途：", property_type, stretch});
            keep_out_of_view(*this, {day_kind, days.first, days.last});
        } else {
            set_conditions(Row{"项目：", project, "物业用途：", property_type, day_kind, days.editors(), stretch});
        }
    }

private:
    bool is_area_chart() const { return is_fds_bbbm == "000045"; }
    // The salesmen's performance, where each stands by name: one limited to his own records sees his shares alone.
    Sql own_shares() const {
        return is_fds_bbbm == "000048" ? own_records("tb_xs_xsyfcb.fds_xsybm"_sql, "tb_xs_xsdjb.fds_czybm"_sql) : Sql{};
    }

    QString refresh() override {
        const Sql chosen = gs_sqxm("tb_zl_fczlb.fds_xmbm"_sql) &&
                           equals_if_given("tb_zl_fczlb.fds_xmbm"_sql, project->is_bm()) &&
                           equals_if_given("tb_zl_fczlb.fds_wylx"_sql, property_type->is_bm());
        const Sql day = day_kind->text() == "合同日期" ? "tb_xs_xsdjb.fdd_htrq"_sql : "tb_xs_xsdjb.fdd_xsrq"_sql;
        f_setwhere(*report, is_area_chart()
                                ? "tb_zl_fczlb.fdb_scbs = 0"_sql && chosen
                                : "tb_xs_xsdjb.fds_xszt <> '1'"_sql && chosen && days.condition(day) && own_shares());
        return is_area_chart() ? QString() : days.caption(" " + day_kind->text() + "：");
    }

    ProjectAndType lists;
    uo_xmxz* const project = lists.project;
    uo_xmxz* const property_type = lists.property_type;
    uo_xpddlb* day_kind = named("ddlb_3", new uo_xpddlb({"销售日期", "合同日期"}, uo_xpddlb::pick_only));
    DateRange days{"uo_4", "uo_5"};
};

REGISTER_WINDOW(w_report_tbfx);
