#include "platform/core/error.h"
#include "sales/chart/chart_canvas.h"
#include "sales/chart/chart_contents.h"
#include "sales/chart/chart_layout.h"
#include "support/main/printers.h"
#include "support/main/small_stack.h"

#include <QScrollBar>
#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

// A text for each row, with a dot for an empty cell.
QStringList picture_of(const ChartLayout& layout) {
    QStringList rows(layout.rows, QString());
    for (int spot = 0; const ChartLayout::Cell& cell : layout.cells)
        rows[spot++ / layout.columns] += cell.unit.isEmpty() ? "." : cell.unit;
    return rows;
}

ChartLayout irregular_building() {
    return lay_out_building("1号楼",
                            {{"a", {2, "东"}, {9, "9"}, {1, "01"}},
                             {"b", {1, "西"}, {10, "10"}, {2, "02"}},
                             {"c", {1, "西"}, {-1, "B1"}, {1, "01"}},
                             {"d", {1, "西"}, {10, "10"}, {2, "02"}},
                             {"e", {1, "西"}, {9, "9A"}, {1, "01"}}},
                            {.ii_width = 420, .ll_color = 255});
}

TEST(ChartLayout, every_unit_gets_a_cell_of_its_own_with_the_highest_floor_on_top) {
    const ChartLayout layout = irregular_building();
    EXPECT_THAT(picture_of(layout), ElementsAre(".bd.", "e...", "...a", "c..."));
    EXPECT_THAT(layout.floors, ElementsAre("10", "9A", "9", "B1"));
    EXPECT_THAT(layout.rooms, ElementsAre("01", "02", "02", "01"));
    EXPECT_THAT(layout.entrances, ElementsAre(ChartLayout::Entrance{"西", 3}, ChartLayout::Entrance{"东", 1}));

    EXPECT_EQ(lay_out_building("", {{"a", {0, ""}, {1, "1"}, {1, "01"}}}, {}).heading_rows(), 1);
}

TEST(ChartLayout, survives_being_stored_and_refuses_a_damaged_text) {
    ChartLayout custom = wf_create_grid("\"东区\" ~'{x}'", 1, 2, {});
    custom.cells[1] = {"", "会所\\"};
    for (const ChartLayout& layout : {irregular_building(), custom, lay_out_building("空", {}, {})})
        EXPECT_EQ(ChartLayout::parse(layout.text()), layout);

    const QString sound = irregular_building().text();
    for (const QString& damaged :
         {QString(), sound.chopped(9), QString(sound).replace("\"rows\":4", "\"rows\":5"),
          QString(sound).replace("\"B1\"", "\"B1\",\"B2\""), QString(sound).replace("\"columns\":3", "\"columns\":7")})
        EXPECT_THROW(ChartLayout::parse(damaged), Refusal) << damaged.toStdString();
}

// A bare layout of so many rows and columns, with so many empty cells.
QString stored_grid(int rows, int columns, qint64 cells, const QString& more = {}) {
    return QString(R"({"rows":%1,"columns":%2,"units":[%3]%4})")
        .arg(rows)
        .arg(columns)
        .arg(cells == 0 ? QString() : QString("\"\",").repeated(cells).chopped(1), more);
}

TEST(ChartLayout, refuses_a_stored_text_beyond_what_a_building_needs) {
    constexpr int most_rows = ChartLayout::most_rows, most_columns = ChartLayout::most_columns;
    const qint64 most_cells = ChartLayout::most_cells;
    const QString sound = irregular_building().text();
    const std::pair<const char*, QString> cases[] = {
        {"the text", sound + QString(ChartLayout::most_text, ' ')},
        {"one row of ten million cells", stored_grid(1, 10'000'000, 10'000'000)},
        {"columns without rows", stored_grid(0, 2'000'000'000, 0)},
        {"rows without columns", stored_grid(2'000'000'000, 0, 0)},
        {"columns", stored_grid(1, most_columns + 1, most_columns + 1)},
        {"rows", stored_grid(most_rows + 1, 1, most_rows + 1)},
        {"cells", stored_grid(int(most_cells / most_columns) + 1, most_columns, most_cells + most_columns)},
        {"a measure below nought", stored_grid(1, 1, 1, R"(,"t_y":-2147483648)")},
        {"a measure beyond a 16-bit one", stored_grid(1, 1, 1, R"(,"t_width":32768)")},
    };
    for (const auto& [what, text] : cases) {
        try {
            ChartLayout::parse(text);
            ADD_FAILURE() << what << " is taken";
        } catch (const Refusal& refusal) {
            EXPECT_EQ(refusal.text(), "保存的销控表格式不正确！") << what;
        }
    }

    // The most of each is taken.
    for (const auto& [rows, columns] : {std::pair{most_rows, 1}, {1, most_columns}, {10, most_columns}}) {
        const ChartLayout largest =
            wf_create_grid("大", rows, columns, {.ii_width = ChartGeometry::largest, .ll_color = 0xFFFFFF});
        EXPECT_EQ(ChartLayout::parse(largest.text()), largest) << rows << " × " << columns;
    }
    EXPECT_EQ(ChartLayout::parse(stored_grid(0, 0, 0)).cells.size(), 0);
}

// However deep a stored text nests, it is refused as nested too deep, on a small stack; brackets within its texts are
// letters like any other.
TEST(ChartLayout, refuses_a_stored_text_nested_too_deep) {
    for (const int depth : {40, 1'000, 100'000}) {
        const QString floors = ",\"floors\":" + QString("[").repeated(depth) + QString("]").repeated(depth);
        try {
            on_small_stack([&] { ChartLayout::parse(stored_grid(0, 0, 0, floors)); });
            ADD_FAILURE() << depth << " levels are taken";
        } catch (const Refusal& refusal) {
            EXPECT_EQ(refusal.text(), "保存的销控表嵌套太深，无法读取！") << depth;
        }
    }
    const QString title = QString("[{\"").repeated(100'000);
    on_small_stack([&] { EXPECT_EQ(ChartLayout::parse(wf_create_grid(title, 1, 1, {}).text()).title, title); });
}

TEST(ChartCanvas, counts_the_width_of_many_columns_without_overflowing) {
    ChartCanvas canvas(ChartCanvas::designing);
    canvas.resize(1024, 600);
    canvas.show_chart({.rows = 0, .columns = 2'000'000'000}, {});
    EXPECT_EQ(canvas.horizontalScrollBar()->maximum(), std::numeric_limits<int>::max());
    canvas.show_chart({.rows = 1, .columns = 1'000'000, .cells = std::vector<ChartLayout::Cell>(1'000'000)}, {});
    EXPECT_GE(canvas.horizontalScrollBar()->maximum(), 1'000'000 * 75 - 1024);
}

TEST(ChartCell, has_a_line_for_each_value_from_the_first_that_is_not_empty) {
    for (const auto& [values, text] : std::vector<std::pair<Values, QString>>{
             {{"", 12, null}, "12\n"},
             {{"A", null, "B"}, "A\n\nB"},
             {{85.50_d, 120.00_d, DateTime(QDate(2012, 11, 27), QTime(10, 30))}, "85.5\n120\n2012-11-27"}})
        EXPECT_EQ(wf_getxsnr(values), text);
}

} // namespace
