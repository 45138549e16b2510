#include "sales/chart/chart_layout.h"

#include "platform/core/error.h"
#include "platform/files/json.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <map>

namespace {

constexpr std::pair<const char*, int ChartGeometry::*> measures[] = {
    {"t_row1", &ChartGeometry::ii_row1}, {"t_width", &ChartGeometry::ii_width}, {"t_height", &ChartGeometry::ii_height},
    {"t_x", &ChartGeometry::ii_x},       {"t_y", &ChartGeometry::ii_y},         {"t_color", &ChartGeometry::ll_color}};

QStringList texts_of(const QJsonValue& array) {
    return array.toVariant().toStringList();
}

// Numbers the keys from 0, in their order.
template <class Map>
void number_keys(Map& places) {
    for (int next = 0; auto& [key, place] : places)
        place = next++;
}

} // namespace

QStringList ChartLayout::units() const {
    QStringList codes;
    for (const Cell& cell : cells)
        if (!cell.unit.isEmpty())
            codes << cell.unit;
    codes.removeDuplicates();
    return codes;
}

QString ChartLayout::text() const {
    QJsonArray codes, texts, spans;
    for (const Cell& cell : cells) {
        codes << cell.unit;
        texts << cell.text;
    }
    for (const Entrance& entrance : entrances)
        spans << QJsonObject{{"name", entrance.name}, {"columns", entrance.columns}};
    QJsonObject chart{{"t_title", title},
                      {"rows", rows},
                      {"columns", columns},
                      {"units", codes},
                      {"texts", texts},
                      {"floors", QJsonArray::fromStringList(floors)},
                      {"rooms", QJsonArray::fromStringList(rooms)},
                      {"entrances", spans}};
    for (const auto& [name, measure] : measures)
        chart[name] = geometry.*measure;
    return QJsonDocument(chart).toJson(QJsonDocument::Compact);
}

ChartLayout ChartLayout::parse(const QString& text) {
    require(text.size() <= most_text, faulty);
    QJsonObject chart;
    try {
        chart = read_json(text.toUtf8()).object();
    } catch (const Error& error) {
        throw Refusal(QString("保存的销控表%1，无法读取！").arg(error.text()));
    }
    require(chart.contains("units"), faulty);

    ChartLayout layout{.title = chart["t_title"].toString(),
                       .rows = chart["rows"].toInt(),
                       .columns = chart["columns"].toInt(),
                       .floors = texts_of(chart["floors"]),
                       .rooms = texts_of(chart["rooms"])};
    for (const auto& [name, measure] : measures)
        layout.geometry.*measure = chart[name].toInt(layout.geometry.*measure);
    // The measures are those of the settings, the colour any.
    const auto within = [](qint64 number, qint64 most) { return number >= 0 && number <= most; };
    const bool measured = std::ranges::all_of(measures, [&](const auto& named) {
        return named.second == &ChartGeometry::ll_color ||
               within(layout.geometry.*named.second, ChartGeometry::largest);
    });
    require(measured && within(layout.rows, most_rows) && within(layout.columns, most_columns) &&
                within(qint64(layout.rows) * layout.columns, most_cells),
            faulty);
    const QJsonArray codes = chart["units"].toArray(), texts = chart["texts"].toArray();
    qint64 spanned = 0;
    for (const QJsonValue entrance : chart["entrances"].toArray()) {
        layout.entrances.push_back({entrance["name"].toString(), std::max(1, entrance["columns"].toInt())});
        spanned += layout.entrances.back().columns;
    }
    const bool whole = codes.size() == qint64(layout.rows) * layout.columns;
    const bool bare = layout.floors.isEmpty() && layout.rooms.isEmpty() && spanned == 0;
    const bool headed = layout.floors.size() == layout.rows && layout.rooms.size() == layout.columns &&
                        (spanned == 0 || spanned == layout.columns);
    require(whole && (bare || headed), "保存的销控表不完整！");

    layout.cells.reserve(codes.size());
    // Walked, not indexed: an index makes a value of each element before its text is read.
    auto cell_text = texts.begin();
    for (const QJsonValueConstRef code : codes)
        layout.cells.push_back({code.toString(), cell_text != texts.end() ? (cell_text++)->toString() : QString()});
    return layout;
}

ChartLayout wf_create_grid(const QString& title, int rows, int columns, const ChartGeometry& geometry) {
    return {.title = title,
            .geometry = geometry,
            .rows = rows,
            .columns = columns,
            .cells = std::vector<ChartLayout::Cell>(std::size_t(rows) * columns)};
}

ChartLayout lay_out_building(const QString& title, const std::vector<UnitPosition>& units,
                             const ChartGeometry& geometry) {
    using Key = UnitPosition::Key;
    // Entrance, room, and how many units of that position came before.
    using ColumnKey = std::tuple<Key, Key, int>;
    std::map<Key, int, std::greater<>> rows;
    std::map<ColumnKey, int> columns;
    std::map<std::tuple<Key, Key, Key>, int> occupants;
    std::vector<const int*> column_of;
    for (const UnitPosition& unit : units) {
        rows[unit.floor];
        column_of.push_back(&columns[{unit.entrance, unit.room, occupants[{unit.entrance, unit.room, unit.floor}]++}]);
    }
    number_keys(rows);
    number_keys(columns);

    ChartLayout layout = wf_create_grid(title, int(rows.size()), int(columns.size()), geometry);
    for (const auto& [floor, row] : rows)
        layout.floors << floor.second;
    for (const Key* previous = nullptr; const auto& [key, column] : columns) {
        const auto& [entrance, room, occupant] = key;
        layout.rooms << room.second;
        if (!previous || *previous != entrance)
            layout.entrances.push_back({entrance.second});
        ++layout.entrances.back().columns;
        previous = &entrance;
    }
    if (std::ranges::all_of(layout.entrances, &QString::isEmpty, &ChartLayout::Entrance::name))
        layout.entrances.clear();
    for (std::size_t i = 0; i < units.size(); ++i)
        layout.cells[rows[units[i].floor] * layout.columns + *column_of[i]].unit = units[i].unit;
    return layout;
}
