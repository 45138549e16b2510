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
    QString refresh() override {
        if (is_fds_bbbm == "000053") {
            report->retrieve({gs_czybm});
            return {};
        }
        require(period.given(), "请输入统计日期！");
        Values moments = period.moments();
        const QString days = period.caption("", "-");
        if (is_fds_bbbm == "000050" || is_fds_bbbm == "000055") {
            moments.push_back(gs_czybm);
            report->retrieve(moments);
            return (is_fds_bbbm == "000050" ? "销售日期：" : "统计日期：") + days;
        }
        if (is_fds_bbbm == "000051") {
            f_setwhere(*report, period.condition("tb_xs_xsdjb.fdd_xsrq"_sql) && gs_sqxm("tb_xs_xsdjb.fds_xmbm"_sql));
            return "销售日期：" + days;
        }
        if (is_fds_bbbm == "000052") {
            report->retrieve(moments);
            return "合同日期：" + days;
        }
        return {};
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
    QString refresh() override {
        report->set_filter("");
        if (is_fds_bbbm == "000065" || is_fds_bbbm == "000066")
            report->retrieve({is_fds_bbbm == "000065" ? "1" : "2", project->is_bm(), property_type->is_bm()});
        return " 统计项目：" + project->text() + "    物业类型:" + property_type->text() + "    金额单位:(万元)";
    }

    ProjectAndType lists;
    uo_xmxz* const project = lists.project;
    uo_xmxz* const property_type = lists.property_type;
};

REGISTER_WINDOW(w_report_xshz);
