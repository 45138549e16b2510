#include "customers/loans/loan.h"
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
