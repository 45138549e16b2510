#pragma once

#include "platform/core/value.h"

#include <vector>

// How a loan is paid off month by month.
enum class Repayment {
    // 等额: the same payment every month.
    equal_instalments,
    // 递减: the same principal every month, so the payment falls.
    equal_principal,
};

struct Period {
    int number = 0;
    Decimal principal, interest, payment;
};

// The schedule of a loan of `amount` over `months`, at `rate` a month as a fraction. Principal and interest are
// rounded to the cent, half away from zero, and each payment is the two of them; the last month pays whatever
// principal is still owed, and with equal instalments at a rate its interest takes up what the rounding of the months
// before left over. Without interest no month pays any.
// Throws Refusal for no months, and for equal instalments at a rate of -1 or less; the calculator's form bounds the
// amount.
std::vector<Period> loan_schedule(const Decimal& amount, int months, const Decimal& rate, Repayment repayment);
