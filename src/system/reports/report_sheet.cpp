#include "system/reports/report_sheet.h"

#include "functions/export_import.h"
#include "platform/runtime/help.h"
#include "platform/runtime/progress.h"
#include "platform/views/grid/hint.h"
#include "system/printing/page_setup.h"
#include "system/printing/print_dialog.h"
#include "system/reports/column_layout.h"
#include "system/reports/heading.h"
#include "system/reports/w_zdchoose.h"

#include <QLabel>

woot_query::woot_query(const ReportEntry& entry, const QString& title, const QString& own_definition, Kind kind)
    : wroot_sheet({.title = title, .picture = "05_04_1.gif", .modal = true, .size = {1280, 760}}),
      is_fds_bbbm(entry.code), is_fds_bbmc(entry.name.isEmpty() ? title : on_one_line(entry.name)), kind_(kind),
      remark_line_(kind == Kind::graph ? named("st_remark", new QLabel) : nullptr) {
    std::vector<Tool> tools{{"DEL", "刷新", "retrieve!"}};
    if (kind == Kind::graph)
        tools.push_back({"NEW", "图形", "aaa.ico"});
    else
        tools.insert(tools.end(), {{"NEW", "筛选", "query!"}, {"EDIT", "字段"}, "SAVE"});
    tools.insert(tools.end(), {"EXPORT", {"IMPORT", "预览", "preview!"}, "PRINT", "EXIT", "HELP"});
    add_toolbar({});
    // Whoever may open a report may do all of this with it.
    for (const Tool& tool : tools)
        toolbar()->add(tool.unrestricted());

    conditions_->hide();
    if (remark_line_) {
        remark_line_->setAlignment(Qt::AlignCenter);
        remark_line_->hide();
        lay_out(Column{conditions_, remark_line_, Grow{report}});
    } else {
        lay_out(Column{conditions_, Grow{report}});
    }
    hint_when_empty(*report, "选择条件，再单击“刷新”。");
    if (const QString name = entry.definition.isEmpty() ? own_definition : entry.definition; !name.isEmpty())
        use_definition(name);
}

void woot_query::set_conditions(const LayoutItem& bar) {
    bar.fill(conditions_);
    conditions_->show();
    order_tabs_as_laid_out(this);
}

void woot_query::use_definition(Definition shown) {
    if (kind_ == Kind::table || shown.title.isEmpty())
        write_title(shown, is_fds_bbmc);
    designed_header_ = shown.header;
    write_remark(shown, remark_);
    report->set_definition(std::move(shown));
    if (kind_ == Kind::table && !is_fds_bbbm.isEmpty()) {
        f_printsetup(*report, is_fds_bbbm, PrintKind::report);
        wf_zd(*report, is_fds_bbbm);
    }
}

void woot_query::ue_action_del() {
    // A report of a large office reads its rows in one statement, which may take a second or two and tells nothing on
    // the way: the bar stands from the click until they are in.
    Progress reading("正在查询……", 0, this);
    reading.show_now();
    set_remark(refresh());
}

void woot_query::set_remark(const QString& text) {
    remark_ = text;
    if (remark_line_) {
        remark_line_->setText(text.trimmed());
        remark_line_->setVisible(!text.trimmed().isEmpty());
    }
    report->change_definition([&](Definition& shown) {
        shown.header = designed_header_;
        write_remark(shown, remark_);
    });
}

void woot_query::ue_action_new() {
    open_window("wroot_dw_query", str_result_column{.adw_result = report,
                                                    .adw_column = report,
                                                    .ai_bz = str_result_column::filter_rows,
                                                    .as_filter = own_filter()});
}

void woot_query::ue_action_openedit() {
    if (open_window("w_zdchoose", FieldChoiceRequest{.code = is_fds_bbbm, .report = report}).text() == "ok")
        wf_zd(*report, is_fds_bbbm);
}

void woot_query::ue_action_save() {
    if (report->definition().columns.empty())
        return;
    save_column_widths(*report, is_fds_bbbm);
    message("保存成功！");
}

void woot_query::ue_action_export() {
    f_export(*report);
}

void woot_query::ue_action_import() {
    if (report->definition().columns.empty())
        return;
    report->set_preview(!report->is_preview());
    toolbar()->of_toolsetchecked("IMPORT", report->is_preview());
}

void woot_query::ue_action_print() {
    ask_and_print(*report);
}

void woot_query::ue_help() {
    show_help({class_name(), "w_rept_bbll"}, traits().title);
}

void woot_query_tb::ue_action_new() {
    open_window("w_graph_type", report);
}
