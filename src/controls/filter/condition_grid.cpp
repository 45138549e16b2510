#include "controls/filter/condition_grid.h"

#include "platform/core/text.h"

ConditionGrid::ConditionGrid(const QString& definition_name, int rows, QWidget* parent)
    : DataWindow(definition_name, parent) {
    for (int i = 0; i < rows; ++i)
        insert_row();
    set_read_only(false);
    set_header_sort(false);

    before_change("precol", [](Edit& edit) { edit.value = as_opening_brackets(edit.value.text()); });
    before_change("column1", [this](Edit& edit) { field_changes(edit); });
    after_change("column1", [this](DataRow) { offer_values(); });
    on_row_changed([this] { offer_values(); });
}

void ConditionGrid::set_fields(std::vector<FilterField> fields) {
    fields_ = std::move(fields);
    column("column1").change([this](ColumnDef& column) {
        column.values.clear();
        for (const FilterField& field : fields_)
            column.values.emplace_back(field.name, field.caption);
    });
    offer_values();
}

const FilterField* ConditionGrid::field_of(DataRow row) const {
    const auto found = std::ranges::find(fields_, row["column1"].text(), &FilterField::name);
    return found == fields_.end() ? nullptr : &*found;
}

void ConditionGrid::field_changes(const Edit& edit) {
    const auto chosen = std::ranges::find(fields_, edit.value.text(), &FilterField::name);
    if (chosen == fields_.end())
        return;
    // A name from one field's list means nothing to another field.
    if (const FilterField* former = field_of(edit.row); chosen->coded || (former && former->coded))
        edit.row.set("value", null);
    if (edit.row["operator"].is_blank())
        edit.row.set("operator", "=");
    if (const DataRow above = row(edit.row.number() - 1); field_of(above) && above["logical"].is_blank())
        above.set("logical", "and");
}

void ConditionGrid::offer_values() {
    const FilterField* field = field_of(current());
    column("value").change([&](ColumnDef& column) {
        column.values.clear();
        // A name may be typed in part, or with closing brackets after it.
        column.free_text = true;
        if (field)
            for (const Choice& choice : field->choices)
                column.values.emplace_back(choice.name, choice.name);
    });
}

void ConditionGrid::remove_condition(DataRow row) {
    discard_row(row);
    insert_row();
}

void ConditionGrid::clear_condition(DataRow row) {
    if (!row)
        return;
    drop_pending_text();
    for (const char* cell : {"precol", "column1", "operator", "value", "logical"})
        row.set(cell, null);
    offer_values();
}

QString as_opening_brackets(const QString& typed) {
    return QString(gbk_width(QString(typed).replace("（", "(")), u'(');
}

int take_closing_brackets(QString& value) {
    value = value.trimmed();
    qsizetype unopened = value.count(u')') - value.count(u'('), end = value.size();
    int count = 0;
    for (; unopened > 0 && end > 0 && value[end - 1] == u')'; ++count, --unopened) {
        --end;
        while (end > 0 && value[end - 1].isSpace())
            --end;
    }
    value.truncate(end);
    return count;
}
