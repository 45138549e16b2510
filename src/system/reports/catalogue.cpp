#include "system/reports/catalogue.h"

#include "system/printing/page_setup.h"
#include "system/printing/print_dialog.h"
#include "system/reports/column_layout.h"
#include "system/reports/heading.h"
#include "system/reports/report_sheet.h"

QString report_window(const QString& code) {
    static const std::pair<QString, std::vector<int>> windows[] = {
        {"w_report_xmwh", {1, 2, 4, 12, 13, 16, 17, 18, 19}},
        {"w_report_fczl", {3, 5, 6, 8, 11, 27, 31, 33}},
        {"w_report_xm", {7, 9, 10, 35, 36, 37}},
        {"w_report_cw", {14, 15}},
        {"w_report_cwtz", {67}},
        {"w_report_xsdj", {20, 21, 22, 23}},
        {"w_report_tf", {24}},
        {"w_report_hf", {25}},
        {"w_report_ecjy", {26}},
        {"w_report_aj", {28, 29, 30}},
        {"w_report_cqbl", {32}},
        {"w_report_qkcs", {38, 39}},
        {"w_report_tbfx", {40, 41, 42, 43, 45, 46, 48}},
        {"w_report_ldcx", {50, 51, 52, 53, 55}},
        {"w_report_zhtjb", {56, 63, 64}},
        {"w_report_zhhzb", {57, 58, 59, 60, 61, 62}},
        {"w_report_xshz", {65, 66}},
    };
    for (const auto& [window, numbers] : windows)
        for (const int number : numbers)
            if (code == QString("%1").arg(number, 6, 10, QChar('0')))
                return window;
    return {};
}

void open_report(const QString& code) {
    const QString window = report_window(code);
    const auto entries = sqlca.rows("select fds_sjck, fds_bbmc from tb_gy_bbmc where fds_bbbm = ?"_sql(code));
    if (!window.isEmpty() && !entries.empty())
        open_window(window, ReportEntry{.code = code,
                                        .definition = entries[0]["fds_sjck"].text(),
                                        .name = entries[0]["fds_bbmc"].text()});
}

void f_dwprint(DataStore& shown, const QString& code, const QString& remark) {
    Definition paper = shown.definition();
    for (ColumnDef& column : paper.columns)
        column.colour = column.background = {};
    write_title(paper, sqlca.value("select fds_bbmc from tb_gy_bbmc where fds_bbbm = ?"_sql(code)).text());
    write_remark(paper, remark);

    DataStore copy(std::move(paper));
    f_setdw(copy, code);
    f_printsetup(copy, code, PrintKind::report);
    copy.share_rows_of(shown);
    copy.set_current(shown.current_row());
    ask_and_print(copy);
}
