#include "customers/titles/loan.h"

#include "platform/core/error.h"

#include <cmath>

namespace {

// What 1, due after so many periods, is worth today. It tends to 0, so no term is long enough to overflow it.
Decimal present_value(const Decimal& rate, const Decimal& periods) {
    const Decimal one_period = 1 / (1 + rate);
    const Decimal broken_period = periods - periods.truncate();
    return one_period.pow(static_cast<int>(periods.to_integer())) *
           Decimal::from_double(std::pow(one_period.to_double(), broken_period.to_double()));
}

} // namespace

Decimal loan_on(const Decimal& price, const Decimal& tenths, const Decimal& unit) {
    return (price * tenths / 10 / unit).truncate() * unit;
}

Value monthly_rate(const Value& rate, RateUnit unit) {
    return unit == RateUnit::percent_a_year ? rate / 100 / 12 : rate / 1000;
}

Value f_getajjs(const Value& as_ajqs, const Value& as_ajll, const Value& as_ajje) {
    if (as_ajqs.number() <= 0)
        return 0;
    if (as_ajll.is_null())
        return null;
    const Decimal rate = as_ajll.number();
    if (rate.is_zero())
        return as_ajje / as_ajqs;
    require(rate > -1, "利率输入有误，请检查！");
    return as_ajje * Value(rate / (1 - present_value(rate, as_ajqs.number())));
}
