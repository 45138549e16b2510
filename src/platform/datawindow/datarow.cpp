#include "platform/core/mask.h"
#include "platform/datawindow/store_state.h"

namespace {

// What the operator gave, as the column would hold it. Throws Refusal.
Value accepted(Value value, const ColumnDef& column) {
    const bool typed = value.type() == Type::text;
    if (typed && column.upper)
        value = value.text().toUpper();
    auto result = typed ? parse_typed(value.text(), column.type) : std::optional(value);
    if (result)
        result = converted(*result, column);
    if (!result) {
        throw Refusal(QString("“%1”应为%2，“%3”无效。")
                          .arg(caption_of(column), column.type == Type::number ? "数字" : "日期", value.text()));
    }
    check_fits(*result, column.length, column.places, caption_of(column));
    check_bounds(*result, column);
    return *result;
}

Value initial_value(const ColumnDef& column) {
    if (column.type == Type::datetime && column.initial == Value("today"))
        return QDate::currentDate();
    if (column.type == Type::datetime && column.initial == Value("now"))
        return DateTime(QDate::currentDate(), QTime::currentTime());
    return column.initial;
}

[[noreturn]] void no_such_row(const QString& definition) {
    throw Error(QString("数据窗口 %1 中没有这一行。").arg(definition));
}

} // namespace

const HeldRow& StoreState::existing(RowId id) const {
    const HeldRow* row = rows->find(id);
    if (!row)
        no_such_row(definition.name);
    return *row;
}

Value StoreState::value(RowId id, int column) {
    if (places[column] < 0)
        return compute(column, id);
    const HeldRow* row = rows->find(id);
    return row ? value_in(row->cells, places[column]) : null;
}

Value StoreState::storable(int column, const Value& value) const {
    const ColumnDef& target = definition.columns[column];
    if (places[column] < 0)
        throw Error(QString("数据窗口 %1 的计算列 %2 不能赋值。").arg(definition.name, target.name));
    const auto result = converted(value, target);
    if (!result)
        throw Error(QString("数据窗口 %1 的列 %2 不能存放“%3”。").arg(definition.name, target.name, value.text()));
    return *result;
}

void StoreState::set(RowId id, int column, const Value& given) {
    const Value value = storable(column, given);
    const int place = places[column];
    if (value == value_in(existing(id).cells, place))
        return;
    HeldRow& row = rows->edit(id, place);
    if (row.original.empty()) {
        row.cells.resize(rows->width());
        row.original = row.cells;
    }
    put_in(row.cells, place, value);
    row.mark(place, row.is_new() || value != value_in(row.original, place));
    tell_cell(id);
}

HeldRow StoreState::new_row(const Fields& fields) const {
    HeldRow row{.cells = Cells(rows->width()), .status = Status::fresh};
    for (int i = 0; i < std::ssize(places); ++i) {
        if (places[i] >= 0 && !definition.columns[i].initial.is_null())
            put_in(row.cells, places[i], storable(i, initial_value(definition.columns[i])));
    }
    for (const auto& [name, given] : fields) {
        const int column = index_of(name);
        put_in(row.cells, places[column], storable(column, given));
    }
    return row;
}

DataRow::operator bool() const {
    return store_ && store_->state_->rows->find(id_);
}

int DataRow::number() const {
    return store_ ? store_->state_->rows->number_of(id_) : 0;
}

Value DataRow::operator[](const QString& column) const {
    if (!store_)
        return null;
    const int index = store_->column_index(column);
    return *this ? store_->state_->value(id_, index) : null;
}

Value DataRow::original(const QString& column) const {
    if (*this) {
        const StoreState& s = *store_->state_;
        const int place = s.places[s.index_of(column)];
        if (place >= 0 && !s.existing(id_).original.empty())
            return value_in(s.existing(id_).original, place);
    }
    return (*this)[column];
}

QString DataRow::shown(const QString& column) const {
    if (!store_)
        return {};
    const int index = store_->column_index(column);
    return *this ? store_->state_->shown(id_, index) : QString();
}

void DataRow::set(const QString& column, const Value& value) const {
    if (!store_)
        no_such_row({});
    store_->state_->set(id_, store_->column_index(column), value);
}

void DataRow::set(const Fields& fields) const {
    for (const auto& [column, value] : fields)
        set(column, value);
}

void DataRow::enter(const QString& name, const Value& value) const {
    if (!*this)
        no_such_row(store_ ? store_->definition().name : QString());
    // A handler may change the definition, delete the row or close the window.
    const auto s = store_->state_;
    const auto is_there = [&] { return s->store && s->rows->find(id_); };
    const ColumnDef column = s->definition.columns[s->index_of(name)];
    const auto concerns = [&](const QString& wanted) { return wanted.isEmpty() || wanted == column.name; };

    const Value old = (*this)[name];
    Edit edit{*this, column.name, accepted(value, column)};
    if (edit.value == old || (old.is_null() && edit.value == Value("")))
        return;
    if (column.required && edit.value.is_blank())
        throw Refusal(blank_refusal(column));
    for (const auto& [wanted, handler] : std::vector(s->before_change)) {
        if (concerns(wanted) && is_there())
            handler(edit);
    }
    if (!is_there())
        return;
    set(column.name, accepted(edit.value, column));
    for (const auto& [wanted, handler] : std::vector(s->after_change)) {
        if (concerns(wanted) && is_there())
            handler(edit.row);
    }
}

Status DataRow::status() const {
    return *this ? store_->state_->existing(id_).status : Status::unchanged;
}

void DataRow::set_status(Status status) const {
    if (!*this)
        no_such_row(store_ ? store_->definition().name : QString());
    HeldRow& row = store_->state_->rows->edit(id_);
    if (status == Status::unchanged || status == Status::fresh)
        row.clean(status);
    row.status = status;
    row.wanted = status == Status::fresh_modified;
    store_->state_->tell_cell(id_);
}

bool DataRow::is_new() const {
    return *this && store_->state_->existing(id_).is_new();
}

bool DataRow::changed(const QString& column) const {
    if (!store_)
        return false;
    const StoreState& s = *store_->state_;
    const int place = s.places[s.index_of(column)];
    return *this && place >= 0 && s.existing(id_).is_changed(place);
}

void DataRow::set_changed(const QString& column, bool changed) const {
    if (!*this)
        no_such_row(store_ ? store_->definition().name : QString());
    StoreState& s = *store_->state_;
    if (const int place = s.places[s.index_of(column)]; place >= 0) {
        HeldRow& row = s.rows->edit(id_, place);
        row.mark(place, changed);
        // A cell without a change holds what is stored, and that is what a later save must match.
        if (!changed && !row.original.empty())
            put_in(row.original, place, value_in(row.cells, place));
        s.tell_cell(id_);
    }
}
