#include "functions/texts.h"
#include "support/office/office.h"

TEST(Texts, amounts_in_capitals) {
    const std::pair<Decimal, const char*> cases[] = {
        {0, "零元整"},
        {0.05_d, "伍分"},
        {0.5_d, "伍角整"},
        {10, "壹拾元整"},
        {1005.30_d, "壹仟零伍元叁角整"},
        {16409.02_d, "壹万陆仟肆佰零玖元零贰分"},
        {107000.53_d, "壹拾万柒仟元伍角叁分"},
        {1000500, "壹佰万零伍佰元整"},
        {100000001, "壹亿零壹元整"},
        {120034000, "壹亿贰仟零叁万肆仟元整"},
        {-19.995_d, "负贰拾元整"},
    };
    for (const auto& [amount, words] : cases)
        EXPECT_EQ(f_xxzdx(amount), words) << amount;
}

TEST(Texts, the_yuan_stand_in_the_last_box) {
    QString capitals, digits;
    for (int box = 1; box <= 11; ++box) {
        capitals += f_midje(1203000.99_d, box);
        digits += f_midje(1203000.99_d, box, true);
    }
    EXPECT_EQ(capitals, "××××壹贰零叁零零零");
    EXPECT_EQ(digits, "××××1203000");
}

TEST(Texts, a_name_is_told_from_a_number_by_its_characters) {
    // In GBK the second byte of 珺 is a capital letter.
    for (const char* name : {"王珺", "li"})
        EXPECT_TRUE(f_ischinese(name)) << name;
    for (const char* number : {"", "0012", "王1", "A"})
        EXPECT_FALSE(f_ischinese(number)) << number;
}

TEST(Texts, initials_are_given_for_ascii_and_the_chinese_of_gb2312_alone) {
    const std::pair<const char*, const char*> cases[] = {
        {"张三A1", "zsa1"}, {"欧珺", "o"}, {"鑫婷镕喆 ", "xt "}, {"（Ａ）·—", ""}, {"王😀五", "ww"},
    };
    for (const auto& [text, initials] : cases)
        EXPECT_EQ(f_getfirstletter(text), initials) << text;
    EXPECT_EQ(mnemonic("欧珺", 8), "O");
}

TEST(Texts, tokens_are_taken_until_the_separator_is_gone) {
    QString rest = "tb.fds.x";
    EXPECT_EQ(f_getoken(rest, "."), "tb");
    EXPECT_EQ(f_getoken(rest, "("), "fds.x");
    EXPECT_EQ(rest, "fds.x");
}
