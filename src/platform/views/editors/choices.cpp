#include "platform/views/editors/choices.h"

#include "platform/core/text.h"
#include "platform/views/cell_style.h"

#include <array>

std::vector<Choice> choices_for(DataStore& store, const ColumnDef& column) {
    std::vector<Choice> choices;
    if (column.list.isEmpty()) {
        for (const auto& [code, name] : column.values)
            choices.push_back({code, name});
        return choices;
    }

    // None yet within a painting, which reads no list.
    const DataStore* at_hand = store.list_at_hand(column.name);
    if (!at_hand)
        return choices;
    const DataStore& list = *at_hand;
    const Definition& definition = list.definition();
    const auto named = [&](const QString& own, const QString& usual, std::size_t place) {
        if (!own.isEmpty() || !usual.isEmpty())
            return own.isEmpty() ? usual : own;
        return definition.columns.at(std::min(place, definition.columns.size() - 1)).name;
    };
    const QString code = named(column.list_code, definition.code, 0);
    const QString display = named(column.list_display, definition.display, 1);
    for (DataRow row : list.rows())
        if (rule_holds(list, definition.offer, row, definition.offer.isEmpty()))
            choices.push_back({row[code], row[display].text()});
    return choices;
}

std::vector<Choice> search_choices(const std::vector<Choice>& choices, const QString& typed) {
    constexpr auto blind = Qt::CaseInsensitive;
    const QString sought = typed.trimmed();
    std::array<std::vector<Choice>, 4> ranks;
    for (const Choice& choice : choices) {
        const QString code = choice.code.text();
        const QString initials = pinyin_initials(choice.name);
        if (choice.name.compare(sought, blind) == 0)
            ranks[0].push_back(choice);
        else if (code.compare(sought, blind) == 0 || initials.compare(sought, blind) == 0)
            ranks[1].push_back(choice);
        else if (choice.name.startsWith(sought, blind) || initials.startsWith(sought, blind) ||
                 code.startsWith(sought, blind))
            ranks[2].push_back(choice);
        else if (choice.name.contains(sought, blind) || initials.contains(sought, blind))
            ranks[3].push_back(choice);
    }
    std::vector<Choice> found;
    for (const auto& rank : ranks)
        found.insert(found.end(), rank.begin(), rank.end());
    return found;
}
