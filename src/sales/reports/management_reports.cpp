#include "functions/server.h"
#include "sales/reports/project_and_type.h"
#include "system/reports/report_sheet.h"

// The management query: five summaries of the sales and of the house money, each in the projects granted to the
// operator.
class w_report_ldcx final : public woot_query {
public:
    explicit w_report_ldcx(const ReportEntry& entry) : woot_query(entry, "领导查询报表", "d_ldcx_xsb") {
        if (is_fds_bbbm != "000053")
            set_conditions(Row{"时间段：", period.editors(), stretch});
        else
            keep_out_of_view(*this, {period.first, period.last});
    }

private:
    void refresh() override {
        if (is_fds_bbbm == "000053") {
            report->retrieve({gs_czybm});
            return;
        }
        require(period.given(), "请输入统计日期！");
        const QString days = period.caption("", "-");
        if (is_fds_bbbm == "000050" || is_fds_bbbm == "000055") {
            set_remark((is_fds_bbbm == "000050" ? "销售日期：" : "统计日期：") + days);
            report->retrieve({period.first_moment(), period.last_moment(), gs_czybm});
        } else if (is_fds_bbbm == "000051") {
            set_remark("销售日期：" + days);
            f_setwhere(*report, period.condition("tb_xs_xsdjb.fdd_xsrq"_sql) && gs_sqxm("tb_xs_xsdjb.fds_xmbm"_sql));
        } else if (is_fds_bbbm == "000052") {
            set_remark("合同日期：" + days);
            report->retrieve({period.first_moment(), period.last_moment()});
        }
    }

    DateRange period{"uo_2", "uo_3", f_getsysdate(), f_getsysdate()};
};

REGISTER_WINDOW(w_report_ldcx);

// How the units of one project and property type stand, by unit type or by floor.
class w_report_xshz final : public woot_query {
public:
    explicit w_report_xshz(const ReportEntry& entry) : woot_query(entry, "销售登记报表", "d_rept_xshzb_hx") {
        set_conditions(Row{"项目：", project, "物业类型：", property_type, stretch});
    }

private:
    void refresh() override {
        report->set_filter("");
        set_remark(" 统计项目：" + project->text() + "    物业类型:" + property_type->text() + "    金额单位:(万元)");
        if (is_fds_bbbm == "000065" || is_fds_bbbm == "000066")
            report->retrieve({is_fds_bbbm == "000065" ? "1" : "2", project->is_bm(), property_type->is_bm()});
    }

    ProjectAndType lists;
    uo_xmxz* const project = lists.project;
    uo_xmxz* const property_type = lists.property_type;
};

REGISTER_WINDOW(w_report_xshz);
