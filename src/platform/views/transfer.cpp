#include "platform/views/transfer.h"

#include "platform/core/error.h"
#include "platform/core/mask.h"
#include "platform/core/text.h"
#include "platform/datawindow/columns.h"
#include "platform/files/import_limits.h"
#include "platform/views/cell_style.h"
#include "platform/views/crosstab/crosstab.h"
#include "platform/views/editors/choices.h"
#include "platform/views/lines.h"
#include "platform/views/print/styles.h"

namespace {

bool shows_names(const ColumnDef& column) {
    return !column.list.isEmpty() || !column.values.empty() || column.check || column.password;
}

std::vector<int> exported_columns(const Definition& definition) {
    std::vector<int> columns = shown_columns(definition);
    if (!columns.empty())
        return columns;
    for (int i = 0; const ColumnDef& column : definition.columns) {
        const auto places_it = [&](const PageObject& object) {
            return object.content == column.name || object.content.contains('{' + column.name + '}');
        };
        if (!column.hidden && (definition.objects.empty() || std::ranges::any_of(definition.objects, places_it)))
            columns.push_back(i);
        ++i;
    }
    return columns;
}

QString heading_of(const Definition& definition, const ColumnDef& column) {
    QString label = column.label;
    for (const PageObject& object : definition.objects)
        if (label.isEmpty() && object.content == column.name)
            label = object.label;
    label = label.isEmpty() ? column.name : label.remove('\r').remove('\n');
    return column.over.isEmpty() ? label : column.over + ' ' + label;
}

// A figure that a text column shows under a number's mask, as a summary's "2200000.00", is given as that number, so
// that a workbook adds it up; a text that the mask would show otherwise, and one that begins with a 0 not followed by
// the point, as the codes "012" and "001001" do under "000000", stays a text.
Value figure_or_text(const Value& value, const ColumnDef& column) {
    if (value.type() != Type::text || spreadsheet_mask(column.mask, Type::number).isEmpty())
        return value;
    const QString text = value.text();
    if (text.size() > 1 && text.startsWith(u'0') && !text.startsWith(u"0."))
        return value;
    const std::optional<Value> number = value.as(Type::number);
    return number && format(*number, column.mask) == text ? *number : value;
}

Values cells_of(const DataStore& store, const std::vector<int>& columns, int row) {
    Values cells;
    for (const int index : columns) {
        const ColumnDef& column = store.definition().columns[index];
        if (!rule_holds(store, column.visible, store.row(row), true))
            cells.emplace_back();
        else
            cells.push_back(shows_names(column) ? Value(printed_text(store, row, index))
                                                : figure_or_text(store.value_at(row, index), column));
    }
    return cells;
}

// As the report shows it: a number at its column's places, however many the rule that made it worked out.
Value total_of(const DataStore& store, const ColumnDef& column, const RuleScope& scope) {
    const Value total = store.total(column.name, scope);
    const bool rounds = column.total != "count" && column.places >= 0 && total.type() == Type::number;
    return rounds ? Value(total.number().round(column.places)) : total;
}

// The caption takes the first column that has no total.
Values totals_of(const DataStore& store, const std::vector<int>& columns, QString caption, const RuleScope& scope) {
    Values cells;
    for (const int index : columns) {
        const ColumnDef& column = store.definition().columns[index];
        cells.push_back(!column.total.isEmpty() ? total_of(store, column, scope)
                        : caption.isEmpty()     ? null
                                                : Value(std::exchange(caption, {})));
    }
    return cells;
}

FileTable rows_of(const DataStore& store, bool with_groups) {
    const Definition& definition = store.definition();
    const std::vector<int> columns = exported_columns(definition);
    FileTable table;
    bool totals = false;
    for (const int index : columns) {
        const ColumnDef& column = definition.columns[index];
        table.columns.push_back({heading_of(definition, column), shows_names(column) ? QString() : column.mask});
        totals |= !column.total.isEmpty();
    }
    const Lines lines(store);
    for (int i = 0; i < lines.count(); ++i) {
        if (const Line line = lines[i]; line.kind == Line::Kind::row)
            table.rows.push_back(cells_of(store, columns, line.first_row));
        else if (with_groups && line.kind == Line::Kind::header)
            table.rows.push_back({group_text(store, line)});
        else if (with_groups)
            table.rows.push_back(totals_of(store, columns, group_text(store, line), line.scope()));
    }
    if (totals && store.row_count() > 0)
        table.footer.push_back(totals_of(store, columns, store.definition().trailer_text(), {}));
    return table;
}

// The codes that a column shows by name, by those names. A code stands for itself.
QHash<QString, Value> codes_by_name(DataStore& store, const ColumnDef& column) {
    std::vector<Choice> names;
    if (column.check)
        names = {{column.check->first, "√"}, {column.check->second, ""}};
    else if (shows_names(column))
        names = choices_for(store, column);
    QHash<QString, Value> codes;
    // Null marks a name that several codes share.
    for (const auto& [code, name] : names)
        codes[name] = codes.value(name, code) == code ? code : null;
    for (const auto& [code, name] : names)
        codes[code.text()] = code;
    return codes;
}

} // namespace

FileTable shown_table(const DataStore& store, bool with_groups) {
    const Definition& definition = store.definition();
    FileTable table;
    if (definition.style == Style::crosstab) {
        DataStore crossed(cross_tabulate(store));
        crossed.retrieve();
        table = rows_of(crossed, with_groups);
    } else {
        table = rows_of(store, with_groups);
    }
    table.title = store.fill_in(definition.title, store.row(1)).trimmed();
    for (const QStringList& line : definition.header) {
        QStringList texts;
        for (const QString& text : line)
            texts << store.fill_in(text, store.row(1)).trimmed();
        if (const QString joined = texts.join("    ").trimmed(); !joined.isEmpty())
            table.header.push_back({joined});
    }
    return table;
}

void check_imported(const Value& value, const ColumnDef& column, int line, int place, QStringView cell) {
    try {
        check_fits(value, column.length, column.places, caption_of(column));
        check_bounds(value, column);
    } catch (const Refusal& unfit) {
        throw import_refusal(line, place, cell, unfit.text());
    }
}

int import_rows(DataStore& store, const std::vector<Values>& rows, int first_line, std::vector<int>* lines,
                const std::function<void(qsizetype)>& checked) {
    std::vector<std::pair<ColumnDef, QHash<QString, Value>>> targets;
    for (const ColumnDef& column : store.definition().columns)
        if (column.compute.isEmpty())
            targets.emplace_back(column, codes_by_name(store, column));

    std::vector<Fields> records;
    std::vector<int> kept_lines;
    for (int line = first_line; const Values& row : rows) {
        Fields fields;
        for (std::size_t i = 0; i < std::min(row.size(), targets.size()); ++i) {
            const auto& [column, codes] = targets[i];
            const QString text = row[i].text().trimmed();
            std::optional<Value> value = null;
            if (const auto code = codes.find(text); code != codes.end())
                value = code->is_null() && !text.isEmpty() ? std::nullopt : code->as(column.type);
            else if (!text.isEmpty() && !codes.isEmpty() && !column.free_text)
                value.reset();
            else if (!text.isEmpty())
                value = row[i].type() == Type::text ? parse_typed(text, column.type) : row[i].as(column.type);
            const int place = static_cast<int>(i) + 1;
            if (!value)
                throw import_refusal(line, place, text, cell_fault(text));
            check_imported(*value, column, line, place, text);
            if (!value->is_null())
                fields.push_back({column.name, *value});
        }
        if (!std::ranges::all_of(row, &Value::is_blank)) {
            records.push_back(std::move(fields));
            kept_lines.push_back(line);
        }
        ++line;
        if (checked)
            checked(line - first_line);
    }
    for (const Fields& fields : records)
        store.add_row(fields);
    if (lines)
        *lines = std::move(kept_lines);
    return static_cast<int>(records.size());
}
