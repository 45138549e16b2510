#include "auxiliary/calculator/schedule.h"
#include "platform/core/error.h"

#include <gtest/gtest.h>

namespace {

struct Row {
    int number;
    Decimal principal, interest, payment;
};

struct Case {
    const char* name;
    Decimal amount;
    int months;
    Decimal permille;
    Repayment repayment;
    std::vector<Row> rows;
    Decimal principal, interest, payment;
};

} // namespace

TEST(LoanSchedule, rounds_each_month_and_settles_the_rest_in_the_last) {
    using enum Repayment;
    const Case cases[] = {
        {"equal instalments",
         100000,
         12,
         5,
         equal_instalments,
         {{1, 8106.64_d, 500.00_d, 8606.64_d},
          {2, 8147.17_d, 459.47_d, 8606.64_d},
          {12, 8563.87_d, 42.77_d, 8606.64_d}},
         100000,
         3279.68_d,
         103279.68_d},
        // The payment is rounded on its own, a cent off principal and interest, except in the last month.
        {"equal principal",
         100000,
         12,
         5,
         equal_principal,
         {{1, 8333.33_d, 500.00_d, 8833.33_d},
          {2, 8333.33_d, 458.33_d, 8791.67_d},
          {12, 8333.37_d, 41.67_d, 8375.04_d}},
         100000,
         3250,
         103250.04_d},
        // No month pays interest, and the last payment takes the cents that the months before left over.
        {"equal instalments without interest",
         1000,
         12,
         0,
         equal_instalments,
         {{1, 83.33_d, 0, 83.33_d}, {11, 83.33_d, 0, 83.33_d}, {12, 83.37_d, 0, 83.37_d}},
         1000,
         0,
         1000},
        {"three years of equal instalments without interest",
         50000,
         36,
         0,
         equal_instalments,
         {{1, 1388.89_d, 0, 1388.89_d}, {35, 1388.89_d, 0, 1388.89_d}, {36, 1388.85_d, 0, 1388.85_d}},
         50000,
         0,
         50000},
        {"equal principal without interest",
         1000,
         12,
         0,
         equal_principal,
         {{1, 83.33_d, 0, 83.33_d}, {12, 83.37_d, 0, 83.37_d}},
         1000,
         0,
         1000},
        {"twenty years of equal instalments",
         200000,
         240,
         6.525_d,
         equal_instalments,
         {{1, 346.78_d, 1305.00_d, 1651.78_d}, {240, 1641.64_d, 10.14_d, 1651.78_d}},
         200000,
         196427.20_d,
         396427.20_d},
        {"twenty years of equal principal",
         200000,
         240,
         6.525_d,
         equal_principal,
         {{1, 833.33_d, 1305.00_d, 2138.33_d}, {240, 834.13_d, 5.44_d, 839.57_d}},
         200000,
         157252.65_d,
         357253.40_d},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.name);
        const auto periods = loan_schedule(one.amount, one.months, one.permille / 1000, one.repayment);
        ASSERT_EQ(periods.size(), static_cast<size_t>(one.months));
        for (const Row& row : one.rows) {
            const Period& period = periods[row.number - 1];
            SCOPED_TRACE(row.number);
            EXPECT_EQ(period.number, row.number);
            EXPECT_EQ(period.principal, row.principal);
            EXPECT_EQ(period.interest, row.interest);
            EXPECT_EQ(period.payment, row.payment);
        }
        Decimal principal, interest, payment;
        for (const Period& period : periods) {
            principal += period.principal;
            interest += period.interest;
            payment += period.payment;
        }
        EXPECT_EQ(principal, one.principal);
        EXPECT_EQ(interest, one.interest);
        EXPECT_EQ(payment, one.payment);
    }
}

TEST(LoanSchedule, refuses_no_months_and_a_rate_that_wipes_out_the_loan) {
    EXPECT_EQ(loan_schedule(0, 1, 0.005_d, Repayment::equal_instalments).size(), 1u);
    for (const Repayment repayment : {Repayment::equal_instalments, Repayment::equal_principal}) {
        EXPECT_THROW(loan_schedule(100000, 0, 0.005_d, repayment), Refusal);
        EXPECT_THROW(loan_schedule(100000, -12, 0, repayment), Refusal);
    }
    EXPECT_THROW(loan_schedule(100000, 12, -1, Repayment::equal_instalments), Refusal);
}
