#include "controls/selectors/code_list.h"
#include "functions/rights.h"
#include "system/reports/report_sheet.h"

// Reports that list whatever belongs to the operator's projects; those without an fds_xmbm, of things that belong to no
// project, list everything.
class w_report_xmwh final : public woot_query {
public:
    explicit w_report_xmwh(const ReportEntry& entry) : woot_query(entry, "项目资料报表", "d_rept_xmzlb") {}

private:
    QString refresh() override {
        f_setwhere(*report, report->has_column("fds_xmbm") ? gs_sqxm("fds_xmbm"_sql) : Sql());
        return {};
    }
};

REGISTER_WINDOW(w_report_xmwh);

// Reports on one project, or on all of the operator's: visits, reservations and statistics.
class w_report_xm final : public woot_query {
public:
    explicit w_report_xm(const ReportEntry& entry) : woot_query(entry, "统计报表") {
        project->fill(visible_projects("fds_xmbm"_sql));
        set_conditions(Row{"项目：", project, stretch});
    }

private:
    QString refresh() override {
        if (!report->definition().columns.empty())
            f_setwhere(*report, condition());
        return is_of_one_project() ? project->text() : QString();
    }

    bool is_of_one_project() const { return QStringList{"000035", "000036", "000037"}.contains(is_fds_bbbm); }

    Sql condition() const {
        const auto in_project = [this](const Sql& column) {
            return visible_projects(column) && equals_if_given(column, project->is_bm());
        };
        // The visits and reservations are those of the customers and deals that he may see.
        if (is_fds_bbbm == "000007")
            return "tb_kh_khzlb.fdb_scbs = 0"_sql && in_project("tb_xs_lfmxb.fds_xmbm"_sql) &&
                   own_customers("tb_xs_lfmxb.fds_czybm"_sql);
        if (is_fds_bbbm == "000009" || is_fds_bbbm == "000010")
            return "tb_xs_yydjb.fdb_scbs = 0 and fds_yyzt = ?"_sql(is_fds_bbbm == "000009" ? "0" : "1") &&
                   in_project("tb_xs_yydjb.fds_xmbm"_sql) &&
                   own_records("tb_xs_yydjb.fds_xsybm"_sql, "tb_xs_yydjb.fds_czybm"_sql);
        if (!is_of_one_project())
            return {};
        require(!project->is_bm().isEmpty(), "请先选择要统计的项目！");
        return "a.fdb_scbs = 0"_sql && in_project("a.fds_xmbm"_sql);
    }

    uo_xmxz* project = named("ddlb_2", new uo_xmxz("ddw_xmb"));
};

REGISTER_WINDOW(w_report_xm);
