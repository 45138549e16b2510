#include "platform/views/transfer.h"

#include "platform/core/error.h"
#include "platform/core/mask.h"

#include <gmock/gmock.h>

namespace {

TEST(Import, RefusesWhatDoesNotFitAndThenAddsNothing) {
    DataStore store(Definition::parse(R"yaml(d:
  columns:
    room:   {type: "varchar(6)", label: 房号}
    state:  {type: integer, values: {0: 待售, 3: 签约}}
    amount: {type: "decimal(6,2)", label: 总价, lowest: 0}
)yaml"));
    const std::vector<Values> sound{{"101", "签约", "9,999.99"}, {"一二三", 0, 12.345_d}};
    EXPECT_EQ(import_rows(store, sound), 2);
    EXPECT_EQ(store.row(1)["state"], 3);
    EXPECT_EQ(store.row(2)["amount"], 12.35_d);

    const std::tuple<Values, QString, const char*> refused[] = {
        {{"一二三四", 0, 1}, "第4行第1列的“一二三四”", "“房号”太长"},
        {{"101", 0, 10000}, "第4行第3列的“10000”", "整数部分最多 4 位"},
        {{"101", 0, "-1"}, "第4行第3列的“-1”", "“总价”不能小于 0。"},
        {{"101", 0, "五元"}, "第4行第3列的“五元”", ""},
        {{"101", "出租", 1}, "第4行第2列的“出租”", ""},
        // A long cell is quoted by its start, whatever its length.
        {{QString(1'000'000, u'楼'), 0, 1}, "第4行第1列的“" + QString(40, u'楼') + "…”无法导入", "“房号”太长"},
        // A workbook's cells that hold what no number does.
        {{"101", 0, "#DIV/0!"}, "第4行第3列的“#DIV/0!”", "错误值"},
        {{"101", 0, "1E+308"}, "第4行第3列的“1E+308”", "太大"},
    };
    for (const auto& [row, place, why] : refused) {
        try {
            import_rows(store, {sound[0], row}, 3);
            ADD_FAILURE() << place.toStdString();
        } catch (const Refusal& refusal) {
            EXPECT_THAT(refusal.text().toStdString(), testing::StartsWith(place.toStdString()));
            EXPECT_THAT(refusal.detail.toStdString(), testing::HasSubstr(why));
        }
        EXPECT_EQ(store.row_count(), 2);
    }
}

// Each row checked is told, an empty one too, before any is added.
TEST(Import, TellsHowManyRowsItHasChecked) {
    DataStore store(Definition::parse("d: {columns: {room: {type: \"varchar(6)\"}}}"));
    std::vector<std::pair<qsizetype, int>> told;
    const auto checked = [&](qsizetype rows) { told.emplace_back(rows, store.row_count()); };
    EXPECT_EQ(import_rows(store, {{"101"}, {null}, {"102"}}, 2, nullptr, checked), 2);
    EXPECT_THAT(told, testing::ElementsAre(std::pair{1, 0}, std::pair{2, 0}, std::pair{3, 0}));
}

// A summary's figures are texts under a number's mask: a workbook is given each as the number that it shows, which the
// mask then shows as the report does, and what the mask would show otherwise stays the text.
TEST(Export, GivesTheFiguresOfATextColumnUnderANumbersMaskAsNumbers) {
    DataStore store(Definition::parse(R"yaml(d:
  columns:
    zd6:  {type: "varchar(30)", label: 销售金额, mask: "#########################0.00"}
    zd4:  {type: "varchar(30)", label: 套数, mask: "#########################0"}
    code: {type: "varchar(30)", label: 编码, mask: "000"}
    day:  {type: "varchar(30)", label: 日期, mask: "yyyy-mm-dd"}
)yaml"));
    const std::pair<QString, Value> cells[] = {
        {"2200000.00", 2200000_d},
        {"0.40", 0.4_d},
        {"-5.50", -5.5_d},
        {"3", "3"},
        {"012", "012"},
        {"0", "0"},
        {"12.5", "12.5"},
        {"1,000.00", "1,000.00"},
        {"销售金额", "销售金额"},
    };
    for (const auto& [text, _] : cells)
        store.add_row({{"zd6", text}, {"zd4", text}, {"code", text}, {"day", text}});
    const FileTable table = shown_table(store);
    ASSERT_EQ(table.rows.size(), std::size(cells));
    for (std::size_t i = 0; i < std::size(cells); ++i) {
        const auto& [text, given] = cells[i];
        const Values& row = table.rows[i];
        EXPECT_EQ(row[0], given) << text.toStdString();
        EXPECT_EQ(format(row[0], table.columns[0].mask), text) << text.toStdString();
        EXPECT_EQ(row[1].type(), text == "3" || text == "0" ? Type::number : Type::text) << text.toStdString();
        EXPECT_EQ(row[2], Value(text)) << text.toStdString();
        EXPECT_EQ(row[3], Value(text));
    }
}

} // namespace
