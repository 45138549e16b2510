#include "functions/shares.h"
#include "support/office/office.h"

#include <random>

// The parts add up to what came in; the cents that cutting every part loses go to the parts that lost most, equal
// losses in the salesmen's order.
TEST(Shares, add_up_to_the_amount_to_the_cent) {
    const std::vector<Decimal> halves{50, 50}, seventy{70, 30}, thirds{33.33_d, 33.33_d, 33.34_d};
    const std::vector<Decimal> sevenths{15, 15, 15, 15, 15, 15, 10};
    const struct {
        Decimal amount;
        std::vector<Decimal> percents, parts;
    } cases[] = {
        {0.01_d, halves, {0.01_d, 0}},
        {100.01_d, halves, {50.01_d, 50}},
        {708641.97_d, halves, {354320.99_d, 354320.98_d}},
        {0.01_d, seventy, {0.01_d, 0}},
        {100.01_d, seventy, {70.01_d, 30}},
        {708641.97_d, seventy, {496049.38_d, 212592.59_d}},
        {0.01_d, thirds, {0, 0, 0.01_d}},
        {100.01_d, thirds, {33.33_d, 33.33_d, 33.35_d}},
        {708641.97_d, thirds, {236190.37_d, 236190.37_d, 236261.23_d}},
        // No part falls below zero, nor takes a cent it has no claim to.
        {0.01_d, {50, 50, 0}, {0.01_d, 0, 0}},
        {0.10_d, sevenths, {0.02_d, 0.02_d, 0.02_d, 0.01_d, 0.01_d, 0.01_d, 0.01_d}},
        {100.10_d, sevenths, {15.02_d, 15.02_d, 15.02_d, 15.01_d, 15.01_d, 15.01_d, 10.01_d}},
        // A refund splits as its receipt did, negated.
        {-708641.97_d, halves, {-354320.99_d, -354320.98_d}},
        {-0.10_d, sevenths, {-0.02_d, -0.02_d, -0.02_d, -0.01_d, -0.01_d, -0.01_d, -0.01_d}},
        // Shares that fall short of 100 split what they take together.
        {1000.01_d, {30, 30}, {300.01_d, 300}},
        {1000, {100}, {1000}},
        {1000, {}, {}},
    };
    for (const auto& one : cases)
        EXPECT_EQ(shares_of(one.amount, one.percents), one.parts) << one.amount << " over " << one.percents.size();
}

// Over random amounts and shares: the parts add up to what the shares take together, each is within a cent of its
// exact value with the amount's sign, and no part cut down lost more than one given a cent.
TEST(Shares, every_part_is_within_a_cent_of_its_exact_value) {
    std::mt19937_64 random(53);
    const Decimal hundred = 100, cent = 0.01_d;
    for (int i = 0; i < 5000; ++i) {
        const auto cents = static_cast<std::int64_t>(random() >> (random() % 64)) % 100'000'000'000;
        const Decimal amount = Decimal::scaled(random() % 2 ? cents : -cents, 2);
        std::vector<Decimal> percents;
        Decimal together;
        for (auto n = random() % 8; n-- > 0;) {
            const Decimal percent =
                std::min(Decimal::scaled(static_cast<std::int64_t>(random() % 5001), 2), hundred - together);
            percents.push_back(percent);
            together += percent;
        }
        if (random() % 2 && together < hundred)
            percents.push_back(hundred - together), together = hundred;
        const std::vector<Decimal> parts = shares_of(amount, percents);
        ASSERT_EQ(parts.size(), percents.size());
        Decimal sum, least_raised = hundred, most_cut;
        for (std::size_t at = 0; at < parts.size(); ++at) {
            const Decimal exact = amount * percents[at] / hundred, lost = (exact - exact.truncate(2)).abs();
            EXPECT_LT((parts[at] - exact).abs(), cent) << amount << " at " << percents[at];
            EXPECT_GE(parts[at] * amount, 0) << amount << " at " << percents[at];
            if (parts[at] == exact.truncate(2))
                most_cut = std::max(most_cut, lost);
            else
                least_raised = std::min(least_raised, lost);
            sum += parts[at];
        }
        EXPECT_EQ(sum, (amount * together / hundred).round(2)) << amount << " over " << parts.size();
        EXPECT_GE(least_raised, most_cut) << amount << " over " << parts.size();
    }
}
