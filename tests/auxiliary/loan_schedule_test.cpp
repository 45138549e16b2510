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
        // Each payment is its principal and its interest, so that the sums add up too.
        {"equal principal",
         100000,
         12,
         5,
         equal_principal,
         {{1, 8333.33_d, 500.00_d, 8833.33_d},
          {2, 8333.33_d, 458.33_d, 8791.66_d},
          {12, 8333.37_d, 41.67_d, 8375.04_d}},
         100000,
         3250,
         103250},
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
        // Month 63 owes 200,000 × 178 / 240 and pays 967.875 of interest, which is 967.88.
        {"twenty years of equal principal",
         200000,
         240,
         6.525_d,
         equal_principal,
         {{1, 833.33_d, 1305.00_d, 2138.33_d},
          {2, 833.33_d, 1299.56_d, 2132.89_d},
          {63, 833.33_d, 967.87_d, 1801.20_d},
          {240, 834.13_d, 5.44_d, 839.57_d}},
         200000,
         157252.65_d,
         357252.65_d},
        // 359 months of 555.56, and the 553.96 left in the last. Month 2 owes 199,444.44… and pays 1,301.375 of
        // interest, month 92 owes 149,444.44… and 975.125 of it, which the share, cut at its last digit, makes a
        // hair less. Each payment is still its two figures, so the sums add up.
        {"thirty years of equal principal",
         200000,
         360,
         6.525_d,
         equal_principal,
         {{1, 555.56_d, 1305.00_d, 1860.56_d},
          {2, 555.56_d, 1301.38_d, 1856.94_d},
          {92, 555.56_d, 975.12_d, 1530.68_d},
          {360, 553.96_d, 3.62_d, 557.58_d}},
         200000,
         235552.70_d,
         435552.70_d},
        {"thirty years of equal principal at a high rate",
         200000,
         360,
         82.5_d,
         equal_principal,
         {{1, 555.56_d, 16500.00_d, 17055.56_d},
          {2, 555.56_d, 16454.17_d, 17009.73_d},
          {359, 555.56_d, 91.67_d, 647.23_d},
          {360, 553.96_d, 45.83_d, 599.79_d}},
         200000,
         2978250,
         3178250},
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
            EXPECT_EQ(period.payment, period.principal + period.interest) << period.number;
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
