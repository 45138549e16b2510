#include "platform/views/cell_style.h"

#include "platform/core/mask.h"

namespace {

bool shows_names(const ColumnDef& column) {
    return !column.list.isEmpty() || !column.values.empty();
}

} // namespace

bool rule_holds(const DataStore& store, const QString& rule, DataRow row, bool otherwise, const RuleScope& scope) {
    if (rule.isEmpty())
        return otherwise;
    const Value result = store.evaluate(rule, row, scope);
    return result.is_null() ? otherwise : result.flag();
}

QColor rule_colour(const DataStore& store, const QString& rule, DataRow row, const RuleScope& scope) {
    if (rule.isEmpty())
        return {};
    const Value result = store.evaluate(rule, row, scope);
    if (result.is_blank() || result.number() < 0 || result.number() > 0xffffff)
        return {};
    const int number = result.integer();
    return {number & 0xff, number >> 8 & 0xff, number >> 16};
}

CellStyle cell_style(const DataStore& store, const ColumnDef& column, DataRow row) {
    return {.visible = rule_holds(store, column.visible, row, true),
            .colour = rule_colour(store, column.colour, row),
            .background = rule_colour(store, column.background, row),
            .border = rule_holds(store, column.border, row, false),
            .bold = rule_holds(store, column.bold, row, false),
            .alignment = alignment_of(column)};
}

bool is_protected(const DataStore& store, const ColumnDef& column, DataRow row) {
    return rule_holds(store, column.protect, row, false);
}

Qt::Alignment alignment_of(const ColumnDef& column) {
    switch (column.align) {
    case Align::left: return Qt::AlignLeft;
    case Align::centre: return Qt::AlignHCenter;
    case Align::right: return Qt::AlignRight;
    case Align::justified: return Qt::AlignJustify;
    case Align::automatic: break;
    }
    if (column.check)
        return Qt::AlignHCenter;
    if (shows_names(column))
        return Qt::AlignLeft;
    if (column.type == Type::datetime)
        return Qt::AlignHCenter;
    return column.type == Type::number ? Qt::AlignRight : Qt::AlignLeft;
}

std::vector<int> shown_columns(const Definition& definition) {
    std::vector<int> shown;
    for (int place = 0; const ColumnDef& column : definition.columns) {
        if (!column.label.isEmpty() && !column.hidden)
            shown.push_back(place);
        ++place;
    }
    return shown;
}

bool is_repeat(const DataStore& store, int row, int column) {
    const auto& columns = store.definition().columns;
    if (row <= 1 || !columns[column].suppress_repeats)
        return false;
    if (const QString& by = columns[column].repeats_by; !by.isEmpty()) {
        const int key = store.column_index(by);
        return store.value_at(row, key) == store.value_at(row - 1, key);
    }
    for (int place = 0; place <= column; ++place)
        if (columns[place].suppress_repeats && store.value_at(row, place) != store.value_at(row - 1, place))
            return false;
    return true;
}

QString total_text(const DataStore& store, int column, const RuleScope& scope) {
    const ColumnDef& def = store.definition().columns[column];
    return def.total.isEmpty() ? QString() : shown_total(store, column, store.total(def.name, scope));
}

QString shown_total(const DataStore& store, int column, const Value& total) {
    const ColumnDef& def = store.definition().columns[column];
    if (def.total == "count" || def.check || shows_names(def))
        return format(total, {});
    // A figure added up from texts takes the places that the column's mask gives them.
    if (total.type() != def.type)
        return format(total, def.mask);
    return store.show_as(column, total);
}
