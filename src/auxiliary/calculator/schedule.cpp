#include "auxiliary/calculator/schedule.h"

#include "customers/titles/loan.h"
#include "platform/core/error.h"

std::vector<Period> loan_schedule(const Decimal& amount, int months, const Decimal& rate, Repayment repayment) {
    require(months >= 1, "按揭期限不足一个月，请检查！");
    std::vector<Period> periods;
    const Decimal share = amount / months;
    const Decimal instalment =
        repayment == Repayment::equal_instalments ? f_getajjs(months, rate, amount).number() : Decimal();
    Decimal owed = amount;
    for (int j = 1; j <= months; ++j) {
        Period period{.number = j};
        if (repayment == Repayment::equal_principal) {
            // The interest on what is owed after j - 1 unrounded shares; the payment is the two rounded figures, so
            // that every row adds up.
            period.principal = share.round(2);
            period.interest = ((amount - share * (j - 1)) * rate).round(2);
            period.payment = period.principal + period.interest;
        } else {
            // The interest on what is owed after j - 1 instalments.
            period.interest = (amount * rate - (instalment - amount * rate) * ((1 + rate).pow(j - 1) - 1)).round(2);
            period.payment = instalment.round(2);
            period.principal = period.payment - period.interest;
        }
        if (j < months) {
            owed -= period.principal;
        } else {
            period.principal = owed;
            // Without interest there is no rounding of it to take up: the last payment takes the cents.
            if (repayment == Repayment::equal_instalments && !rate.is_zero())
                period.interest = period.payment - period.principal;
            else
                period.payment = period.principal + period.interest;
        }
        periods.push_back(period);
    }
    return periods;
}
