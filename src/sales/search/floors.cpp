#include "sales/search/floors.h"

#include "platform/core/error.h"
#include "property/generation/item_lists.h"

namespace {

// The floors of one item.
QStringList wf_fjxhx(const QString& item, const QStringList& known) {
    if (known.contains(item) || !item.contains('-'))
        return {item};

    const int first = item.section('-', 0, 0).toInt(), second = item.section('-', 1).toInt();
    if (first >= 1 && second >= 1) {
        QStringList floors = known;
        floors.removeIf([&](const QString& floor) {
            return floor.toInt() < std::min(first, second) || floor.toInt() > std::max(first, second);
        });
        return floors;
    }

    const QStringList floors = wf_dgjx(item);
    require(known.contains(floors.first()) && known.contains(floors.last()), "符号“-”两边应是数字!");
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
