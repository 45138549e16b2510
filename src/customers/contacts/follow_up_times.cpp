#include "customers/contacts/follow_up_times.h"

namespace {

// Seconds are counted from the start of a calendar, so they are never negative.
qint64 whole_minute(const DateTime& time) {
    return time.seconds() / 60;
}

} // namespace

Value end_of_visit(DataRow follow_up) {
    const auto start = follow_up["fdd_jskssj"].datetime();
    const Value length = follow_up["fdd_sjcxsj"];
    if (!start || length.is_null())
        return {};
    return DateTime::from_seconds(start->seconds() + length.integer() * 60);
}

Value minutes_of_visit(DataRow follow_up) {
    const auto start = follow_up["fdd_jskssj"].datetime(), end = follow_up["fdd_jsjssj"].datetime();
    if (!start || !end)
        return {};
    return whole_minute(*end) - whole_minute(*start);
}
