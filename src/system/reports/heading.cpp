#include "system/reports/heading.h"

#include "functions/site.h"

namespace {

QString literally(QString text) {
    return text.replace("{", "{{");
}

} // namespace

void write_title(Definition& report, const QString& report_name) {
    report.title = literally(f_getbt({}) + report_name);
    if (PageObject* title = report.object(u"t_rept"))
        title->content = report.title;
    if (report.style == Style::grid)
        report.style = Style::report;
    if (report.footer.empty() && report.style != Style::page)
        report.footer = {{"第{page()}页 共{pagecount()}页"}};
}

void write_remark(Definition& report, const QString& remark) {
    if (PageObject* line = report.object(u"t_bz"))
        line->content = literally(remark);
    else if (!remark.trimmed().isEmpty())
        report.header.insert(report.header.begin(), {literally(remark), ""});
}

QString on_one_line(QString text) {
    return text.remove('\r').remove('\n');
}
