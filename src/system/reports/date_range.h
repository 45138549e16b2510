#pragma once

#include "controls/inputs/edits.h"
#include "platform/core/typed.h"
#include "platform/db/sql.h"
#include "platform/runtime/layout.h"

// The first and last day of a report's period, as two date fields. A lone first day reads from that day on, a lone
// last day up to the end of it, and neither reads every day.
class DateRange {
public:
    // The fields' object names, and the days that they start with; without one a field is empty.
    DateRange(const QString& first_name, const QString& last_name, QDate first_day = {}, QDate last_day = {})
        : first(named(first_name, new uo_xp_editdatemask(first_day))),
          last(named(last_name, new uo_xp_editdatemask(last_day))) {}

    LayoutItem editors() const { return Row{first, "-", last}; }
    // Both days, for a report that is worked out over a whole period.
    bool given() const { return first->date().isValid() && last->date().isValid(); }
    // Neither day.
    bool none() const { return !first->date().isValid() && !last->date().isValid(); }
    // The last day is not before the first, or one of them is not given: `condition` takes the days.
    bool in_order() const {
        return !first->date().isValid() || !last->date().isValid() || first->date() <= last->date();
    }
    // `moment` lies on the days given, or anywhere when none is. Refuses a period that ends before it begins.
    Sql condition(const Sql& moment) const { return between_days(moment, first->date(), last->date()); }
    // The first moment of the first day and the last of the last, for a report that takes them as arguments; null
    // where a day is not given. Refuses a period that ends before it begins, as `condition` does.
    Values moments() const {
        require_in_order(first->date(), last->date());
        return {first->date(), last->date().isValid() ? Value(DateTime(last->date(), QTime(23, 59, 59))) : Value()};
    }
    // The days given after `prefix`: "销售日期:2026-01-01 至 2026-01-31", "销售日期:2026-01-01 起" or
    // "销售日期:截至 2026-01-31"; empty when none is.
    QString caption(const QString& prefix, const QString& between = " 至 ") const {
        const QDate from = first->date(), to = last->date();
        if (from.isValid() && to.isValid())
            return prefix + from.toString(Qt::ISODate) + between + to.toString(Qt::ISODate);
        if (from.isValid())
            return prefix + from.toString(Qt::ISODate) + " 起";
        if (to.isValid())
            return prefix + "截至 " + to.toString(Qt::ISODate);
        return {};
    }

    uo_xp_editdatemask* const first;
    uo_xp_editdatemask* const last;
};

// Two captions on one line: the first, where it says something, ends in four blanks.
inline QString one_after_another(const QString& first, const QString& second) {
    return first.isEmpty() ? second : first + "    " + second;
}
