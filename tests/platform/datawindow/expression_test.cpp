#include "platform/datawindow/functions.h"
#include "platform/datawindow/mutation.h"
#include "platform/datawindow/shop.h"
#include "support/main/growth.h"
#include "support/main/heap.h"

namespace {

// For the second row of d_numbers, where n is 1.5, t is "a" and d is null.
const std::pair<const char*, Value> examples[] = {
    {"1 + 2 * 3 - -2 ^ 2", 11},
    {"0.1 + 0.2 = 0.3", 1},
    {"N / 0", null},
    {"n + n[1]", null},
    {"n[-1] + twice", 6},
    {"n[-2]", null},
    {"t + \"'\" + 'it''s'", "a'it's"},
    {"d > 2024-01-01", null},
    {"d[1] = 2024-01-31 and d[1] < '2024-2-1'", 1},
    {"not d > 2024-01-01 or n > 1", 1},
    {"d > 2024-01-01 and n > 2", 0},
    {"'007' = 7 and '007' <> '7' and '李' < '张'", 1},
    {"'abcbd' like 'a%b_' and t not like '_%_'", 1},
    {"t in ('b', 'a') and n not in (1, 2) and n between 1 and 1.5", 1},
    {"d is null and not isnull(t) and t is not null", 1},
    {"If(d > 2024-01-01, 'x', 'y')", "y"},
    {"case(n when 0, 1 then 'few' when 1.1 to 2 then case(t when 'a' then 'some') else 'many')", "some"},
    {"case(n when is > 2 then 1)", null},
    {"if(mod(getrow(), 2) = 0, rgb(1, 2, 3), 0)", 1 + 2 * 256 + 3 * 65536},
    {"currentrow() * 10 + rowcount()", 14},
    {"round(-2.345, 2) + int(-0.5) + ceiling(0.1) + truncate(0.99, 1)", -1.45_d},
    {"string(d[1], 'yyyy年m月') + string(d) + string(n, '0.00')", "2024年1月1.50"},
    {"mid('一二三四', 2, 2) + left(t, 5) + right('xyz', 1) + fill('-', 2) + len('一二') + pos('abc', 'c')",
     "二三az--23"},
    {"daysafter(d[1], relativedate(d[-1], 1)) + month(d[1])", 32},
    {"sum(n for all) + sum(twice)", 22.5_d},
    {"avg(n for all)", 2.5_d},
    {"count(n for all) * 100 + count(n for all distinct) * 10 + count(1 for all distinct n, t)", 324},
    {"string(min(d for all)) + max(t for all) + first(t) + last(t)", "2024-01-31bb007"},
    {"count(t for group 1) + sum(n for group 1)", 3.5_d},
    {"cumulativesum(n for all)", 4.5_d},
    {"sum(n / sum(n for all) for all)", 1},
    {"true", 1},
};

TEST(Expressions, GiveTheirValues) {
    const DataStore numbers("d_numbers");
    for (const auto& [rule, expected] : examples)
        EXPECT_EQ(numbers.evaluate(rule, numbers.row(2)), expected) << rule;
}

TEST(Expressions, TellWhereTheyAreWrong) {
    const DataStore numbers("d_numbers");
    const std::pair<QString, const char*> faults[] = {
        {"n + ", "第 5 个字符"},
        {"1 + nn", "第 5 个字符处有误：d_numbers 中没有列 nn"},
        {"if(n, 1)", "函数 if"},
        {"t = 'a", "引号"},
        {"(n", "缺少 )"},
        {"n 1", "多余"},
        {"d = 2024-02-30", "无效的日期"},
        {QString(100'000, u'('), "嵌套太深"},
        {QString(100'000, u'-'), "嵌套太深"},
        {QString("1+").repeated(100'000) + "1", "太长"},
        {QString("t = '") + QChar(0xD800) + "'", "第 6 个字符处有误：无法识别的字符"},
    };
    for (const auto& fault : faults)
        EXPECT_THAT([&] { numbers.evaluate(fault.first); }, fails_with(fault.second));

    // A long rule is quoted by its start, and a long name by its own, which leaves the message readable.
    const QString forty(40, u'x'), long_name = forty + QString(2'000'000, u'y');
    const std::pair<QString, QString> quoted[] = {
        {QString(200'000, u'(') + "1", QString("表达式“%1…”第 33 个字符处有误：嵌套太深。").arg(QString(40, u'('))},
        {long_name, QString("表达式“%1…”第 1 个字符处有误：d_numbers 中没有列 %1…。").arg(forty)},
        {long_name + "()", QString("表达式“%1…”第 1 个字符处有误：没有函数 %1…。").arg(forty)},
    };
    for (const auto& [rule, message] : quoted)
        EXPECT_THAT([&] { numbers.evaluate(rule); },
                    testing::ThrowsMessage<Error>(testing::StrEq(message.toStdString())));
}

// A rule, or a text with marks, ten times as long takes about ten times the work to read, where going through the rest
// of it again at each token or mark took a hundred.
TEST(Expressions, AreReadInTimeInProportionToTheirLength) {
    const DataStore numbers("d_numbers");
    // A tenth of the longest that a stored layout was seen to hold: rules, and a text whose marks never close.
    const struct {
        const char* form;
        int count;
        QString (*made)(int count);
        bool rule = true;
    } readings[] = {
        {"in", 20'000, [](int items) { return "if(n in (" + QString("1, ").repeated(items - 1) + "1.5), 1, 0)"; }},
        {"case", 2'000, [](int arms) { return "case(n " + QString("when 1 then 0 ").repeated(arms) + "else 1)"; }},
        {"{", 20'000, [](int marks) { return QString("{ '").repeated(marks); }, false},
    };
    for (const auto& [form, count, made, rule] : readings) {
        const double growth = tenfold_growth(
            [&](int count, int round) {
                // Another text at each round, which the store has not compiled yet.
                const QString text = made(count) + QString(round, u' ');
                if (rule)
                    EXPECT_EQ(numbers.evaluate(text, numbers.row(2)), 1);
                else
                    EXPECT_EQ(numbers.fill_in(text), text);
            },
            count);
        EXPECT_LT(growth, 30) << form;
    }
}

// A long rule that a store keeps takes memory in proportion to its letters, and a few dozen bytes a letter: the largest
// that a form may hold, 2 M letters, was seen to take 604 MB in its lists of values.
TEST(Expressions, KeepLittleMoreThanTheirLetters) {
    const DataStore numbers("d_numbers");
    const std::pair<const char*, const char*> lists[] = {
        {"1, ", "1"}, {"-1, ", "-1"}, {"1, d, 't', ", "2"}, {"3 to 4, ", "5 to 6"}, {"n + 1 - n * 2 / n, ", "2"}};
    for (const auto& [items, last] : lists) {
        const QString rule = "if(n in (" + QString(items).repeated(100'000) + last + "), 0, 1)";
        const std::size_t before = heap_in_use();
        EXPECT_EQ(numbers.evaluate(rule, numbers.row(2)), 1) << items;
        EXPECT_LT(double(heap_in_use() - before) / rule.size(), 48) << items;
    }
}

// A mark ends at the first } outside quotes; one that never ends is shown as it stands, and a mark may begin inside it.
TEST(Expressions, FillTheMarksOfATextThatEnd) {
    const DataStore numbers("d_numbers");
    const std::pair<const char*, const char*> texts[] = {
        {R"({ '{t} "{'}"})", R"({t} "{"})"},
        {"{ '{t}", "{ 'a"},
        {"{{t}} {'}'}", "{t}} }"},
    };
    for (const auto& [text, filled] : texts)
        EXPECT_EQ(numbers.fill_in(text, numbers.row(2)), filled) << text;
}

TEST(Expressions, SurviveDamage) {
    const DataStore numbers("d_numbers");
    QRandomGenerator random(1);
    int accepted = 0;
    for (const auto& [rule, expected] : examples) {
        for (int round = 0; round < 200; ++round) {
            try {
                numbers.fill_in("{" + mutated(rule, random) + "}", numbers.row(round % 6));
                ++accepted;
            } catch (const Error&) {
            }
        }
    }
    EXPECT_GT(accepted, 0);
}

TEST(Expressions, KeepAnAggregateUntilWhatItReadsChanges) {
    static int calls;
    calls = 0;
    register_function("f_counted", [](const Values& a) { return ++calls, a.at(0); });
    DataStore numbers("d_numbers");
    const QString rule = "sum(f_counted(twice) for all)";
    for (const DataRow row : numbers.rows())
        row.set("t", numbers.evaluate(rule, row));
    EXPECT_EQ(calls, 4);

    numbers.row(3).set("n", 10);
    EXPECT_EQ(numbers.evaluate(rule), 35);
    numbers.delete_row(numbers.row(1));
    EXPECT_EQ(numbers.evaluate(rule), 29);
    numbers.reset();
    EXPECT_EQ(numbers.evaluate(rule), 0);
}

// A field that reads another twice, down a chain of sixty, asks for the first once a row: the rule's work grows with
// the chain, not with two to its length. So does a chain through the row before.
TEST(Expressions, ComputeEachFieldOnceARow) {
    static int calls;
    calls = 0;
    register_function("f_counted_once", [](const Values& a) { return ++calls, a.at(0); });
    DataStore numbers("d_numbers");
    numbers.change_definition([](Definition& changed) {
        changed.columns.push_back({.name = "e0", .compute = "f_counted_once(n)"});
        for (int i = 1; i <= 60; ++i) {
            const QString before = QString("e%1").arg(i - 1);
            changed.columns.push_back({.name = QString("e%1").arg(i), .compute = before + " + " + before});
        }
        changed.columns.push_back({.name = "behind", .compute = "e60[-1] + e60[-1] + e60"});
    });
    EXPECT_EQ(numbers.evaluate("e60", numbers.row(2)), Decimal(1152921504606846976) * 1.5_d);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(numbers.evaluate("behind", numbers.row(2)), Decimal(1152921504606846976) * 7.5_d);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(numbers.evaluate("sum(e60 for all)"), Decimal(1152921504606846976) * 7.5_d);
    EXPECT_EQ(calls, 7);
}

// Stores of one definition compile a rule once between them, yet each gathers its own totals.
TEST(Expressions, AreSharedByTheStoresOfADefinitionButNotTheirTotals) {
    DataStore first("d_numbers"), second("d_numbers");
    second.share_rows_of(first);
    first.set_current(1);
    second.set_current(2);
    const QString rule = "sum(n * currentrow() for all)";
    EXPECT_EQ(first.evaluate(rule), 7.5_d);
    EXPECT_EQ(second.evaluate(rule), 15);

    EXPECT_EQ(first.evaluate("t", first.row(2)), "a");
    second.change_definition([](Definition& numbers) { std::ranges::reverse(numbers.columns); });
    EXPECT_EQ(second.evaluate("t", second.row(2)), "a");
    EXPECT_EQ(second.evaluate(rule), 15);
}

DB_TEST(Expressions, ServeTheBandsOfAReport) {
    DataStore report("d_items_by_shelf");
    report.retrieve();
    EXPECT_EQ(report.groups(1), (std::vector<std::pair<int, int>>{{1, 2}, {3, 3}, {4, 4}}));
    EXPECT_EQ(report.total("price"), 1260.5_d);
    EXPECT_EQ(report.total("price", {1, 2}), 1230.5_d);
    report.row(2).set("fdn_count", 2);
    EXPECT_EQ(report.total("worth", {1, 2}), 30);
    EXPECT_EQ(report.row(2)["share"], 0.024_d);
    EXPECT_EQ(report.fill_in("{shelf} {sum(price for group 1)} {{ {'}'} {page()}/{pagecount()}", report.row(2),
                             {.page = 2, .page_count = 3}),
              "东架 1,230.50 { } 2/3");
}

} // namespace
