#include "platform/views/transfer.h"

#include "platform/core/error.h"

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

} // namespace
