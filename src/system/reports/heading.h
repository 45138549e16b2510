#pragma once

#include "platform/datawindow/definition.h"

// What stands above a report's columns. The texts are shown as they are: a brace in them starts no rule.

// The site's print heading followed by `report_name`; in a `page` layout, the text t_rept. A grid becomes a report,
// and one without a footer gets page numbers.
void write_title(Definition& report, const QString& report_name);
// Adds a line under the title; in a `page` layout it is the text t_bz.
void write_remark(Definition& report, const QString& remark);

QString on_one_line(QString text);
