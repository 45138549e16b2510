#include "platform/runtime/memo.h"

#include <QString>
#include <gmock/gmock.h>

namespace {

// A memo keeps at most its bound, by count or by the cost of its answers, letting the least recently found go.
TEST(Memo, stays_within_its_bound) {
    kept::Memo<int, QString> memo(3);
    for (int asked = 1; asked <= 3; ++asked)
        memo.keep(asked, QString::number(asked));
    ASSERT_NE(memo.find(1), nullptr);
    memo.keep(4, "4");
    EXPECT_EQ(memo.find(2), nullptr);
    EXPECT_EQ(*memo.find(1), "1");
    for (int asked = 5; asked <= 50; ++asked) {
        memo.keep(asked, QString::number(asked));
        EXPECT_LE(memo.size(), 3);
    }
    EXPECT_EQ(*memo.find(50), "50");

    kept::Memo<int, int> costed(10);
    costed.keep(1, 10, 6);
    costed.keep(2, 20, 6);
    EXPECT_EQ(costed.find(1), nullptr);
    EXPECT_EQ(costed.keep(3, 30, 11), 30);
    EXPECT_EQ(costed.find(3), nullptr);
    EXPECT_EQ(*costed.find(2), 20);
    EXPECT_EQ(costed.cost(), 6);
}

} // namespace
