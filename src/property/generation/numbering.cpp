#include "property/generation/numbering.h"

#include "platform/core/error.h"
#include "platform/core/text.h"
#include "property/generation/item_lists.h"

#include <QSet>

namespace {

// Whatever is read here becomes a unit, so blanks and Chinese commas must not end up in its number.
QStringList items_of(QString list) {
    QStringList items = wf_xmjx(list.replace("，", ",").simplified().remove(' '));
    items.removeAll(QString());
    return items;
}

QStringList optional_items_of(const QString& list) {
    const QStringList items = items_of(list);
    return items.isEmpty() ? QStringList{""} : items;
}

QString followed_by(const QString& part, const QString& separator) {
    return part.isEmpty() ? part : part + separator;
}

// The rooms of the next floor when the numbering runs on: 01-04 become 05-08. What is no number stays as it is.
QStringList carried_on(QStringList rooms) {
    std::vector<qint64> numbers;
    for (const QString& room : rooms)
        if (is_digits(room))
            numbers.push_back(room.toInt());
    if (numbers.empty())
        return rooms;
    const auto [lowest, highest] = std::ranges::minmax(numbers);
    for (QString& room : rooms)
        if (is_digits(room))
            room = zero_padded(room.toInt() + highest - lowest + 1, static_cast<int>(room.size()));
    return rooms;
}

} // namespace

std::vector<UnitNumber> number_units(std::span<const NumberingLine> lines) {
    std::vector<UnitNumber> units;
    QSet<QString> used;
    for (const NumberingLine& line : lines) {
        const QStringList floors = optional_items_of(line.floors), lowest_rooms = items_of(line.rooms);
        if (lowest_rooms.isEmpty())
            continue;
        for (const QString& entrance : optional_items_of(line.entrances)) {
            QStringList rooms = lowest_rooms;
            for (const QString& floor : floors) {
                const QString start = followed_by(line.building, line.after_building) +
                                      followed_by(entrance, line.after_entrance) + followed_by(floor, line.after_floor);
                for (const QString& room : rooms) {
                    const QString number = start + room;
                    require(!used.contains(number), "房号“" + number + "”在规则中重复，请检查！");
                    used.insert(number);
                    units.push_back({number, entrance, floor, room});
                }
                require(used.size() <= most_units_generated,
                        QString("一次生成的房号不能超过%1套，请检查规则！").arg(most_units_generated));
                if (!line.restarts_each_floor)
                    rooms = carried_on(rooms);
            }
        }
    }
    return units;
}
