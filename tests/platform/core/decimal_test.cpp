#include "platform/core/error.h"
#include "platform/core/value.h"

#include <gtest/gtest.h>
#include <limits>
#include <random>

TEST(Decimal, SumsOfMoneyAreExact) {
    Decimal total;
    for (int i = 0; i < 20'000; ++i)
        total += 1234567.10_d;
    EXPECT_EQ(total, 24691342000);
    EXPECT_EQ(0.1_d + 0.2_d, 0.30_d);
    EXPECT_EQ(89.35_d * 12345.67_d, 1103085.6145_d);
    EXPECT_EQ(100.00_d / 8.00_d, 12.5_d);
    EXPECT_EQ(100 / 0.01_d, 10000);
    EXPECT_EQ(-7.5_d % 2, -1.5_d);
}

TEST(Decimal, RoundsHalfAwayFromZeroAndTruncatesTowardsIt) {
    const struct {
        Decimal number;
        int places;
        Decimal rounded, truncated;
    } cases[] = {
        {2.675_d, 2, 2.68_d, 2.67_d},
        {-2.675_d, 2, -2.68_d, -2.67_d},
        {2.6749_d, 2, 2.67_d, 2.67_d},
        {-0.4_d, 0, 0, 0},
        {1250, -2, 1300, 1200},
        {-999.5_d, -3, -1000, 0},
        {1.5_d, 6, 1.5_d, 1.5_d},
        {7, -400, 0, 0},
        {-12345678901234567890123.455_d, 2, -12345678901234567890123.46_d, -12345678901234567890123.45_d},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.number.round(c.places), c.rounded) << c.number;
        EXPECT_EQ(c.number.truncate(c.places), c.truncated) << c.number;
    }
}

TEST(Decimal, KeepsThirtyEightDigits) {
    EXPECT_EQ(Decimal(2) / 3, 0.66666666666666666666666666666666666667_d);
    EXPECT_EQ((Decimal(-2) / 3 + 1'000'000).round(20), 999999.33333333333333333333_d);
    EXPECT_EQ(Decimal(2).pow(100), 1267650600228229401496703205376_d);
    EXPECT_EQ(Decimal(2).pow(-3), 0.125_d);

    // The monthly payment on a million over thirty years at 4.9%.
    const Decimal rate = 0.049_d / 12;
    const Decimal growth = (1 + rate).pow(360);
    EXPECT_EQ((1'000'000 * rate * growth / (growth - 1)).round(2), 5307.27_d);
}

TEST(Decimal, TakesEveryWholeNumberAsItIs) {
    EXPECT_EQ(Decimal(std::uint64_t(1) << 63).text(), "9223372036854775808");
    EXPECT_EQ(Decimal(std::numeric_limits<std::uint64_t>::max()).text(), "18446744073709551615");
    EXPECT_EQ(Decimal(std::numeric_limits<std::int64_t>::min()).text(), "-9223372036854775808");
    EXPECT_EQ(Decimal(std::numeric_limits<unsigned>::max()).text(), "4294967295");
    EXPECT_EQ(Decimal(-1).text(), "-1");
}

TEST(Decimal, ArithmeticAgreesOnBothSidesOfSixtyFourBits) {
    std::mt19937_64 random(1);
    const auto draw = [&] {
        const auto units = static_cast<std::int64_t>(random());
        const auto shift = random() % 64;
        return Decimal::scaled(units >> shift, static_cast<int>(random() % 12));
    };
    for (int i = 0; i < 3000; ++i) {
        const Decimal a = draw(), b = draw();
        ASSERT_EQ(a + b - b, a) << b;
        ASSERT_EQ(a < b, (a - b).text().startsWith(u'-')) << a << ' ' << b;
        ASSERT_EQ(Decimal::parse((a * b).text()), a * b);
        if (!b.is_zero()) {
            ASSERT_EQ(a * b / b, a) << b;
            ASSERT_EQ((a / b).truncate() * b + a % b, a) << b;
        }
    }
}

TEST(Decimal, GivesItsUnitsAtMorePlacesWhereTheyFit) {
    EXPECT_EQ(Decimal::scaled(1250, 2).places(), 2);
    EXPECT_EQ(Decimal::scaled(1250, 2).units_at(3), 12500);
    EXPECT_EQ((-12.5_d).units_at(1), -125);
    EXPECT_EQ(Decimal::scaled(1225, 2).units_at(1), std::nullopt);
    EXPECT_EQ(Decimal(1).units_at(17), 100'000'000'000'000'000);
    EXPECT_EQ(Decimal(1).units_at(18), std::nullopt);
    EXPECT_EQ((Decimal(2) / 3).units_at(38), std::nullopt);
}

TEST(Decimal, OverflowAndDivisionByZeroAreErrors) {
    const Decimal largest = 99999999999999999999999999999999999999_d;
    EXPECT_THROW(largest + 1, Error);
    EXPECT_THROW(largest + 0.5_d, Error);
    EXPECT_THROW(-largest * largest, Error);
    EXPECT_THROW(largest / 1e-50_d, Error);
    EXPECT_THROW(Decimal(1) / 0, Error);
    EXPECT_THROW(Decimal(1) % 0, Error);
    EXPECT_THROW((9223372036854775808_d).to_integer(), Error);
    EXPECT_THROW(Decimal::from_double(std::nan("")), Error);
}

TEST(Decimal, ReadsAndWritesText) {
    EXPECT_EQ(Decimal::parse(u" -1234.50 "), -Decimal::scaled(12345, 1));
    EXPECT_EQ(Decimal::parse(u"+.5e3"), 500);
    EXPECT_EQ(Decimal::parse(QString("0." + QString(500, u'9'))), 1);
    for (const QString bad : {"", "-", ".", "1.2.3", "12a", "1e", "e5", "1 2", "1,000", "1e99", "NaN"})
        EXPECT_EQ(Decimal::parse(bad), std::nullopt) << bad.toStdString();

    EXPECT_EQ((100.00_d).text(), "100");
    EXPECT_EQ((-0.050_d).text(), "-0.05");
    EXPECT_EQ(Decimal(12).text(2), "12.00");
    EXPECT_EQ((-0.004_d).text(2), "0.00");
    EXPECT_EQ((9.995_d).text(2), "10.00");
}

TEST(Decimal, ShedsTheNoiseOfDoubles) {
    EXPECT_EQ(Decimal::from_double(0.1 + 0.2), 0.3_d);
    EXPECT_EQ(Decimal::from_double(-1234567.1), -1234567.1_d);
    EXPECT_EQ(Decimal::from_double(0.000012345), 0.000012345_d);
    EXPECT_EQ((1234567.10_d).to_double(), 1234567.1);
}
