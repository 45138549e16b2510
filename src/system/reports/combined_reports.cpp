#include "controls/selectors/code_list.h"
#include "functions/server.h"
#include "system/reports/report_sheet.h"

namespace {

// A report of one granted project over a period, which the catalogue names; the first project is chosen at first.
class CombinedReport : public woot_query {
protected:
    CombinedReport(const ReportEntry& entry, const QString& title) : woot_query(entry, title) {
        project->fill(gs_sqxm("fds_xmbm"_sql));
        project->setCurrentIndex(0);
        set_conditions(Row{"统计日期：", period.editors(), "项目：", project, stretch});
    }

    // The period's moments; refuses without a project or a period, or with one that ends before it begins.
    Values require_choice() const {
        require(!project->is_bm().isEmpty(), "请选择项目!");
        require(period.given(), "请输入统计日期！");
        return period.moments();
    }
    QString days() const { return period.caption("统计日期："); }

    DateRange period{"uo_4", "uo_5", f_getsysdate(), f_getsysdate()};
    uo_xmxz* project = named("ddlb_2", new uo_xmxz("ddw_xmb", uo_xmxz::without_blank));
};

} // namespace

// Reports that the database works out for one project.
class w_report_zhtjb final : public CombinedReport {
public:
    explicit w_report_zhtjb(const ReportEntry& entry) : CombinedReport(entry, "综合报表") {}

private:
    QString refresh() override {
        Values arguments = require_choice();
        arguments.push_back(project->is_bm());
        if (!report->definition().columns.empty())
            report->retrieve(arguments);
        return "项目：" + project->text() + "    " + days();
    }
};

REGISTER_WINDOW(w_report_zhtjb);

// Reports of the chosen project, which is passed after the days, and after the basis that the commission reports take;
// a report that reads every project shows the chosen one's lines.
class w_report_zhhzb final : public CombinedReport {
public:
    explicit w_report_zhhzb(const ReportEntry& entry) : CombinedReport(entry, "统计报表") {}

private:
    QString own_filter() const override { return "fds_xmbm = '" + QString(project->is_bm()).replace("'", "''") + "'"; }

    QString refresh() override {
        Values arguments = require_choice();
        if (report->definition().columns.empty())
            return {};
        static const std::map<QString, QString> bases{{"000058", "2"}, {"000059", "1"}, {"000062", "3"}};
        if (const auto basis = bases.find(is_fds_bbbm); basis != bases.end())
            arguments.push_back(basis->second);
        arguments.push_back(project->is_bm());
        report->retrieve(arguments);
        report->set_filter(own_filter());
        return " " + days() + "    项目：" + project->text();
    }
};

REGISTER_WINDOW(w_report_zhhzb);
