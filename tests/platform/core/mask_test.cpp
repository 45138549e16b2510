#include "platform/core/mask.h"
#include "support/main/heap.h"

#include <gtest/gtest.h>

namespace {

const DateTime morning(QDate(2024, 3, 1), QTime(9, 5, 7));

} // namespace

TEST(Mask, ShowsValues) {
    const struct {
        Value value;
        QString mask;
        std::string shown;
    } cases[] = {
        {7, "###000", "007"},
        {1234567, "##00", "1234567"},
        {0, "###", ""},
        {0, "#####0.00", "0.00"},
        {0.5_d, "######.00", ".50"},
        {-1234567.895_d, "#,##0.00", "-1,234,567.90"},
        {999.995_d, "###,###0.00", "1,000.00"},
        {-0.001_d, "0.00", "0.00"},
        {1.5_d, "0.0##", "1.5"},
        {2, "0.##", "2"},
        {0.12345_d, "0.00%", "12.35%"},
        {12, "'No.'000\"号\"", "No.012号"},
        {-3, "0.0;[red](0.0);无;空", "(3.0)"},
        {0, "0.0;(0.0);无;空", "无"},
        {null, "0.0;(0.0);无;空", "空"},
        {null, "#,##0.00", ""},
        {12.50_d, "[GENERAL]", "12.5"},
        {3, "yyyy-mm-dd", "3"},
        {"007", "0.00", "007"},
        {morning, "yyyy-mm-dd hh:mm:ss", "2024-03-01 09:05:07"},
        {morning, "[shortdate] [time]", "2024-03-01 09:05:07"},
        {morning, "yyyy年M月d日", "2024年3月1日"},
        {morning, "yymmddhhmmss", "240301090507"},
        {morning, "mm:ss", "05:07"},
        {QDate(2024, 3, 1), "", "2024-03-01"},
        {null, "yyyy-mm-dd", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(format(c.value, c.mask).toStdString(), c.shown) << c.value << " as " << c.mask.toStdString();
}

TEST(Mask, ReadsWhatAnOperatorTypes) {
    EXPECT_EQ(parse_typed(u"-1,234.5", Type::number), Value(-1234.5_d));
    EXPECT_EQ(parse_typed(u"１２。５", Type::number), Value(12.5_d));
    EXPECT_EQ(parse_typed(u"20240301 9:05:07", Type::datetime), Value(morning));
    EXPECT_EQ(parse_typed(u"2024年3月1日", Type::datetime), Value(QDate(2024, 3, 1)));
    EXPECT_EQ(parse_typed(u" 007", Type::text), Value(" 007"));
    EXPECT_TRUE(parse_typed(u"  ", Type::number).value().is_null());
    for (const QString bad : {"1,5", "1e3", "12元", "-", "1.2.3", "10²"})
        EXPECT_FALSE(parse_typed(bad, Type::number).has_value()) << bad.toStdString();
    EXPECT_FALSE(parse_typed(u"20240230", Type::datetime).has_value());
}

// A long mask is kept in memory in proportion to its letters, a few dozen bytes each, however short its runs.
TEST(Mask, KeepsALongOneInLittleMoreThanItsLetters) {
    for (const QString& run : {QString("ab"), QString("#,"), QString("\\a")}) {
        const QString mask = run.repeated(500'000);
        const std::size_t before = heap_in_use();
        EXPECT_FALSE(format(Value(12345), mask).isEmpty());
        EXPECT_LT(double(heap_in_use() - before) / mask.size(), 32) << run.toStdString();
    }
}

// However many masks a library of forms brings, the program keeps only so many of them parsed.
TEST(Mask, KeepsFewOfManyMasks) {
    const auto show_masks = [](int from, int count) {
        for (int i = from; i < from + count; ++i)
            EXPECT_EQ(format(Value(5), QString("0\"第%1号\"").arg(i)), QString("5第%1号").arg(i));
    };
    show_masks(0, 1'000);
    const std::size_t before = heap_in_use();
    show_masks(1'000, 50'000);
    EXPECT_LT(double(heap_in_use()) - double(before), 1e6);
}
