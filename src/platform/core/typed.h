#pragma once

#include "platform/core/value.h"

// What an operator typed into a field, read as `type` (as parse_typed reads it). Text that is no such value is refused
// in the same words wherever it was typed, naming the field by its `label` where there is one; the field keeps it to
// be mended. `with_time` asks for a date with its time of day.
Value read_typed(QStringView typed, Type type, const QString& label = {}, bool with_time = false);

// Refuses a number typed with more places than a field keeps (`places`; none are counted below 0), which would store a
// rounded figure that nobody typed, in the same words wherever it was typed: as no whole number where it keeps none.
// What is no number is left to the field's other checks.
void require_places(QStringView typed, Type type, int places, const QString& label = {});

// Refuses a period that ends before it begins, naming its ends; an end that is not given leaves it open.
void require_in_order(const Value& first, const Value& last, const QString& first_label = "开始日期",
                      const QString& last_label = "结束日期");
