#include "functions/shares.h"
#include "support/office/office.h"

// Each salesman's part is rounded but the last, which takes the rest, so the parts add up to what came in.
TEST(Shares, add_up_to_the_amount_to_the_cent) {
    const std::vector<Decimal> halves{50, 50}, seventy{70, 30}, thirds{33.33_d, 33.33_d, 33.34_d};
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
        // A refund splits as its receipt did, negated.
        {-708641.97_d, halves, {-354320.99_d, -354320.98_d}},
        // Shares that fall short of 100 split what they take together.
        {1000.01_d, {30, 30}, {300, 300.01_d}},
        {1000, {100}, {1000}},
        {1000, {}, {}},
    };
    for (const auto& one : cases)
        EXPECT_EQ(shares_of(one.amount, one.percents), one.parts) << one.amount << " over " << one.percents.size();
}
