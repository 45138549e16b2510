#include "sales/search/floors.h"

#include "platform/core/error.h"
#include "property/generation/item_lists.h"

#include <algorithm>
#include <optional>

namespace {

constexpr const char* bad_range = "符号“-”两边应是数字!";

// The ends of a range between two numbers from 1 up, the lower first.
std::optional<std::pair<int, int>> numbered_range(const QString& item) {
    const int first = item.section('-', 0, 0).toInt(), second = item.section('-', 1).toInt();
    if (first < 1 || second < 1)
        return std::nullopt;
    return std::minmax(first, second);
}

// The floors of one item.
QStringList wf_fjxhx(const QString& item, const QStringList& known) {
    if (known.contains(item) || !item.contains('-'))
        return {item};

    if (const auto range = numbered_range(item)) {
        QStringList floors = known;
        floors.removeIf(
            [&](const QString& floor) { return floor.toInt() < range->first || floor.toInt() > range->second; });
        return floors;
    }

    const QStringList floors = wf_dgjx(item);
    require(known.contains(floors.first()) && known.contains(floors.last()), bad_range);
    return floors;
}

} // namespace

QString floor_text(QStringList floors) {
    std::ranges::sort(floors, {}, [](const QString& floor) { return std::pair{floor.toInt(), floor}; });
    return wf_xmhc(floors);
}

QStringList wf_fjlc(const QString& as_tj, const QStringList& known) {
    QStringList named;
    for (const QString& item : as_tj.split(','))
        named << wf_fjxhx(item, known);
    QStringList floors = known;
    floors.removeIf([&](const QString& floor) { return !named.contains(floor); });
    return floors;
}

QStringList wf_yxlc(const QString& as_tj) {
    QStringList floors;
    for (const QString& item : as_tj.split(',')) {
        const auto range = numbered_range(item);
        require(range || !item.contains('-'), bad_range);
        floors << (range ? wf_dgjx(QString("%1-%2").arg(range->first).arg(range->second)) : QStringList{item});
    }
    return floors;
}
