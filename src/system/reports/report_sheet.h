#pragma once

#include "framework/sheet.h"
#include "system/reports/date_range.h"

class QLabel;

// What a report window is opened with: the report's row of the catalogue.
struct ReportEntry {
    // The report's code.
    QString code;
    // The definition that it shows; the window's own where empty.
    QString definition;
    // Its name, which titles it; the window's title where empty.
    QString name;
};

// The ancestor of the report windows: one report of the catalogue, under a toolbar that filters it, chooses its fields,
// exports, previews and prints it. A report is a definition, a catalogue row (docs/definitions.md) and a few lines:
//
//     class w_report_tf final : public woot_query {
//     public:
//         explicit w_report_tf(const ReportEntry& entry) : woot_query(entry, "退房处理报表", "d_rept_tfjlb") {
//             set_conditions(Row{"退房日期：", days.editors(), "项目：", estate.project, stretch});
//         }
//
//     private:
//         QString refresh() override {
//             f_setwhere(*report, days.condition("fdd_thfrq"_sql) && estate.condition());
//             return days.caption(" 退房日期:");
//         }
//
//         DateRange days{"uo_4", "uo_5", QDate(2000, 1, 1), f_getsysdate()};
//         EstateChoice estate;
//     };
//     REGISTER_WINDOW(w_report_tf);
//
// The sheet writes the title and applies the stored paper and field choice. It retrieves nothing by itself.
class woot_query : public wroot_sheet {
public:
    using Parameter = ReportEntry;

protected:
    // `own_definition` is shown when the opener names none.
    woot_query(const ReportEntry& entry, const QString& title, const QString& own_definition = {})
        : woot_query(entry, title, own_definition, Kind::table) {}

    // 刷新: checks the conditions given, fills `report` with them, and returns what it was filled with, as the line
    // under the title says it: the conditions applied and only those, or empty for none. The sheet writes that line
    // once the rows are read; a Refusal leaves the report and the line as they were.
    virtual QString refresh() = 0;
    // The toolbar's 刷新 stands where other sheets have 删除, and sends its event.
    void ue_action_del() final;

    // The controls above the report; once, in the constructor.
    void set_conditions(const LayoutItem& bar);
    // For a report whose columns depend on what is asked. Drops the rows; title, remark, paper and fields are kept.
    void use_definition(Definition shown);
    void use_definition(const QString& name) { use_definition(definition(name)); }
    // A rule that the filter dialog keeps in force.
    virtual QString own_filter() const { return {}; }

    // 筛选, 字段, 保存, 导出, 预览 and 打印.
    void ue_action_new() override;
    void ue_action_openedit() override;
    void ue_action_save() override;
    void ue_action_export() override;
    void ue_action_import() override;
    void ue_action_print() override;
    void ue_help() override;
    // A file exported or printed is named after the report, as its title heads it, not after the window, which
    // may show several (财务管理报表 shows 收款明细表 and 收款结算明细表).
    QString file_name() const override { return dated_file_name(is_fds_bbmc); }

    // The report's code and name in the catalogue.
    const QString is_fds_bbbm, is_fds_bbmc;
    DataWindow* const report = grid("dw_1", {});

private:
    friend class woot_query_tb;
    enum class Kind { table, graph };
    woot_query(const ReportEntry& entry, const QString& title, const QString& own_definition, Kind kind);
    // The line under the title that says what was asked for; in a `page` layout, the text t_bz. Empty for none.
    void set_remark(const QString& text);

    const Kind kind_;
    QWidget* const conditions_ = new QWidget(this);
    // Above a graph, which paints only its title on the screen: the line under the title, as its preview heads it.
    QLabel* const remark_line_;
    QString remark_;
    std::vector<QStringList> designed_header_;
};

// The same for a graph: 图形 takes the place of 筛选, 字段 and 保存, and the definition keeps its own paper and title.
class woot_query_tb : public woot_query {
protected:
    woot_query_tb(const ReportEntry& entry, const QString& title, const QString& own_definition = {})
        : woot_query(entry, title, own_definition, Kind::graph) {}

    void ue_action_new() override;
};
