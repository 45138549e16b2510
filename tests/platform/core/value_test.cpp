#include "platform/core/value.h"

#include <gtest/gtest.h>

TEST(Value, NullSpreads) {
    EXPECT_EQ(Value(1) + null, null);
    EXPECT_EQ(null - Value(1), null);
    EXPECT_EQ(Value(2) * null, null);
    EXPECT_EQ(Value(2) / null, null);
    EXPECT_EQ(Value(2) / Value(0), null);
    EXPECT_EQ(Value("甲") + null, null);
    EXPECT_EQ(Value("01") + Value("02"), Value("0102"));
    EXPECT_EQ(Value(1) / Value(8), Value(0.125_d));
}

TEST(Value, ConvertsOnlyWhatIsSuchAValue) {
    EXPECT_EQ(Value(" 12.50").as(Type::number), Value(12.5_d));
    EXPECT_EQ(Value("2024/3/1").as(Type::datetime), Value(QDate(2024, 3, 1)));
    EXPECT_EQ(Value(QDate(2024, 3, 1)).as(Type::text), Value("2024-03-01 00:00:00"));
    EXPECT_TRUE(null.as(Type::number).value().is_null());
    EXPECT_FALSE(Value("12a").as(Type::number).has_value());
    EXPECT_FALSE(Value(20240301).as(Type::datetime).has_value());
    EXPECT_EQ(Value(-7.9_d).integer(), -7);
    EXPECT_EQ(Value(13800138000).integer(), 0);
    EXPECT_FALSE(Value("0").flag());
}

TEST(Value, ListsShowNullFirstAndNumbersBySize) {
    EXPECT_LT(collate(null, -5), 0);
    EXPECT_LT(collate(null, ""), 0);
    EXPECT_LT(collate(9, 10), 0);
    EXPECT_GT(collate("张", "李"), 0);
    EXPECT_EQ(collate(1.50_d, 1.5_d), 0);
}

TEST(DateTime, ReadsEveryUsualFormAndWritesOne) {
    const std::pair<QString, QString> cases[] = {
        {"2024-02-29", "2024-02-29 00:00:00"},
        {" 2024.3.1  9:05 ", "2024-03-01 09:05:00"},
        {"1899/12/31 23:59:59.997", "1899-12-31 23:59:59"},
    };
    for (const auto& [text, stored] : cases)
        EXPECT_EQ(DateTime::parse(text).value().text(), stored);
    for (const QString bad :
         {"", "2023-02-29", "24-3-1", "2024-3", "2024-3-1x", "2024-3-1 24:00", "2024-3-1 9", "0000-01-01"})
        EXPECT_FALSE(DateTime::parse(bad)) << bad.toStdString();
}
