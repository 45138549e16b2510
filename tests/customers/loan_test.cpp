#include "customers/titles/loan.h"
#include "platform/core/error.h"

#include <gtest/gtest.h>

TEST(Loan, equal_instalments) {
    EXPECT_EQ(f_getajjs(240, 0.005_d, 100000).number().round(8), 716.43105848_d);
    EXPECT_EQ(f_getajjs(1.5_d, 0.21_d, 1000).number().round(2), 844.44_d);
    EXPECT_EQ(f_getajjs(12000, 1, 1000).number().round(2), 1000);
    EXPECT_EQ(f_getajjs(120, 0, 120000), 1000);
    EXPECT_EQ(f_getajjs(null, null, 1), 0);
    EXPECT_EQ(f_getajjs(12, null, 1), null);
    EXPECT_EQ(f_getajjs(12, 0.005_d, null), null);
    EXPECT_THROW(f_getajjs(12, -1, 1), Refusal);
}

// The instalment to the cent, half away from zero.
TEST(Loan, hard_cases_of_the_instalment_to_the_cent) {
    struct Case {
        const char* what;
        Value periods, rate, amount, cents;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"4.9 % a year over 30 years", 360, monthly_rate(4.9_d, RateUnit::percent_a_year), 1000000, 5307.27_d},
             {"without interest a half cent goes up", 12, 0, 1000.14_d, 83.35_d},
             {"one period pays the amount and its interest", 1, 0.005_d, 100000, 100500},
             {"one period without interest", 1, 0, 99.99_d, 99.99_d},
             {"no periods", 0, 0.005_d, 100000, 0},
             {"fewer than none", -12, 0.005_d, 100000, 0},
             {"an empty amount without interest", 12, 0, null, null},
         }) {
        const Value instalment = f_getajjs(c.periods, c.rate, c.amount);
        EXPECT_EQ(instalment.is_null() ? null : Value(instalment.number().round(2)), c.cents) << c.what;
    }
}
