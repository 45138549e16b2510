#include "platform/core/text.h"

#include <gtest/gtest.h>

TEST(Gbk, WidthsNeverSplitACharacter) {
    EXPECT_EQ(gbk_width(u"A座𠮷"), 5);
    EXPECT_EQ(gbk_left(u"A座𠮷", 2), "A");
    EXPECT_EQ(gbk_left(u"A座𠮷", 4), "A座");
    EXPECT_EQ(gbk_left(u"A座𠮷", 5), "A座𠮷");
}

TEST(Gbk, ConvertsBothWays) {
    EXPECT_EQ(to_gbk(u"1中镕"), "1\xD6\xD0\xE9\x46");
    EXPECT_EQ(from_gbk("1\xD6\xD0\xE9\x46"), "1中镕");
    EXPECT_EQ(to_gbk(u"a😀한b"), "a??b");
    EXPECT_EQ(to_gbk(u""), "");
}

TEST(Gb18030, KeepsEveryCharacterInTheBytesOfGbkWhereGbkHasIt) {
    EXPECT_EQ(to_gb18030(u"王䶮😀"), "\xCD\xF5\xFE\x9F\x94\x39\xFC\x36");
    EXPECT_EQ(from_gb18030("\xCD\xF5\xFE\x9F\x94\x39\xFC\x36"), u"王䶮😀");
    int differ = 0;
    for (char16_t code = 1; code < 0xD800; ++code) {
        const QChar character(code);
        if (const QByteArray gbk = to_gbk(QStringView(&character, 1)); gbk != "?" && !gbk.isEmpty())
            differ += to_gb18030(QStringView(&character, 1)) != gbk;
    }
    // The euro sign, which GBK has only in the one byte that Windows gave it.
    EXPECT_EQ(differ, 1);
}

TEST(Pinyin, ComparisonAndKeysGiveDictionaryOrder) {
    const QStringList ordered{"",   "-",  "01", "1",    "A",    "a",  "Ab",   "B", "z",
                              "阿", "陈", "李", "李四", "欧阳", "王", "张三", "赵"};
    for (qsizetype i = 0; i < ordered.size(); ++i) {
        for (qsizetype j = 0; j < ordered.size(); ++j) {
            SCOPED_TRACE((ordered[i] + " " + ordered[j]).toStdString());
            EXPECT_TRUE((compare_pinyin(ordered[i], ordered[j]) <=> 0) == (i <=> j));
            EXPECT_EQ(pinyin_key(ordered[i]) < pinyin_key(ordered[j]), i < j);
        }
    }
}

TEST(Pinyin, InitialsCoverRareCharactersToo) {
    EXPECT_EQ(pinyin_initials(u"张三A-1").toStdString(), "zsa-1");
    EXPECT_EQ(pinyin_initials(u"阿八擦大饿发高好家看老妈年欧怕七人三他王小一做").toStdString(),
              "abcdefghjklmnopqrstwxyz");
    EXPECT_EQ(pinyin_initials(u"鑫婷镕喆").toStdString(), "xtrz");
}

TEST(Excerpt, QuotesFortyCharactersAndSaysThatMoreFollow) {
    const QString forty = QString("1").repeated(39) + "𠮷";
    const struct {
        QString text, quoted;
    } cases[] = {
        {"", ""},
        {forty, forty},
        {forty + "x", forty + "…"},
        {QString("房").repeated(41), QString("房").repeated(40) + "…"},
        {QString(39, u'1') + "𠮷𠮷", forty + "…"},
    };
    for (const auto& one : cases)
        EXPECT_EQ(excerpt(one.text), one.quoted) << one.text.toStdString();
    // A cell as long as a workbook can hold is quoted as quickly as any.
    EXPECT_EQ(excerpt(QString(10'000'000, u'9')).size(), 41);
}
