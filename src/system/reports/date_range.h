#pragma once

#include "controls/inputs/edits.h"
#include "platform/core/typed.h"
#include "platform/db/sql.h"
#include "platform/runtime/layout.h"

// The first and last day of a report's period, as two date fields. It counts only when both are filled in.
class DateRange {
public:
    // The fields' object names, and the days that they start with; without one a field is empty.
    DateRange(const QString& first_name, const QString& last_name, QDate first_day = {}, QDate last_day = {})
        : first(named(first_name, new uo_xp_editdatemask(first_day))),
          last(named(last_name, new uo_xp_editdatemask(last_day))) {}

    LayoutItem editors() const { return Row{first, "-", last}; }
    bool given() const { return first->date().isValid() && last->date().isValid(); }
    // `moment` lies on one of the days; no condition unless they are given. Refuses a period that ends before it
    // begins.
    Sql condition(const Sql& moment) const {
        return given() ? between_days(moment, first->date(), last->date()) : Sql();
    }
    // The first moment of the first day and the last of the last, for a report that takes them as arguments; null
    // where a day is not given. Refuses a period that ends before it begins, as `condition` does.
    Values moments() const {
        require_in_order(first->date(), last->date());
        return {first->date(), last->date().isValid() ? Value(DateTime(last->date(), QTime(23, 59, 59))) : Value()};
    }
    // "销售日期:2026-01-01 至 2026-01-31"; empty unless they are given.
    QString caption(const QString& prefix, const QString& between = " 至 ") const {
        return given() ? prefix + first->date().toString(Qt::ISODate) + between + last->date().toString(Qt::ISODate)
                       : "";
    }

    uo_xp_editdatemask* const first;
    uo_xp_editdatemask* const last;
};
