#include "platform/core/mask.h"
#include "platform/datawindow/drawing.h"
#include "platform/datawindow/select_text.h"
#include "platform/datawindow/store_state.h"

#include <QScopedValueRollback>

// Values as texts: by a drop-down list, a code table or a mask.

namespace {

// For each place of `text`, the } that closes a rule starting there, passing over what is quoted; -1 for none. Found
// in one pass from the end, so that a text whose marks never close costs its length, and not its length at each mark.
std::vector<qsizetype> closing_braces(const QString& text) {
    std::vector<qsizetype> closing(text.size() + 1, -1);
    qsizetype next_single = -1, next_double = -1;
    for (qsizetype i = text.size() - 1; i >= 0; --i) {
        if (text[i] == u'}') {
            closing[i] = i;
        } else if (text[i] == u'\'' || text[i] == u'"') {
            const qsizetype quote_end = text[i] == u'\'' ? next_single : next_double;
            closing[i] = quote_end < 0 ? -1 : closing[quote_end + 1];
            (text[i] == u'\'' ? next_single : next_double) = i;
        } else {
            closing[i] = closing[i + 1];
        }
    }
    return closing;
}

// Where the drawing that is going on, if any, takes note of a lost connection.
std::exception_ptr* outage = nullptr;
// How many statements had been run by then, on which connection. Each further attempt could block for as long as
// connecting may take; an office opened since is reached afresh.
struct Reached {
    int connection = -1, statements = -1;
    bool operator==(const Reached&) const = default;
};
Reached at_outage;

Reached reached_now() {
    return {sqlca.connections_opened(), sqlca.statements_run()};
}

bool still_out() {
    return at_outage == reached_now();
}

void skip_during_outage() {
    if (outage && still_out())
        throw DatabaseError(DatabaseError::Cause::connection, {});
}

// False when a lost connection ended `work` while drawing.
template <class Work>
bool completes(const Work& work) {
    try {
        work();
        return true;
    } catch (const DatabaseError& error) {
        if (!outage || error.cause != DatabaseError::Cause::connection)
            throw;
        if (std::exchange(at_outage, reached_now()) != reached_now())
            *outage = std::current_exception();
        return false;
    }
}

} // namespace

std::exception_ptr draw_despite_outage(const std::function<void()>& draw) {
    std::exception_ptr failure;
    const QScopedValueRollback drawing(outage, &failure);
    completes(draw);
    return failure;
}

StoreState::List& StoreState::list_of(int index) {
    const ColumnDef& column = definition.columns[index];
    if (column.list.isEmpty())
        throw Error(QString("数据窗口 %1 的列 %2 没有下拉列表。").arg(definition.name, column.name));
    List& list = lists[column.name];
    if (!list.store) {
        skip_during_outage();
        list.store = std::make_unique<DataStore>(column.list);
        // Trust changes only what its SELECT may do, not its columns.
        list.store->state_->definition.untrusted = definition.untrusted;
        list.store->state_->list_owner = this;
        list.store->state_->list_condition = bound_condition(column.list_where) && list.condition;
        list.stamp.reset();
    }
    StoreState& its = *list.store->state_;
    if (is_to_be_read(its)) {
        // Whoever asks is about to see these rows anyway.
        const QScopedValueRollback<StoreState*> silently(its.list_owner, nullptr);
        skip_during_outage();
        list.store->refresh();
    }
    return list;
}

StoreState::List* StoreState::list_at_hand(int index) {
    const ColumnDef& column = definition.columns[index];
    if (column.list.isEmpty())
        return &list_of(index);
    List& list = lists[column.name];
    // One that is read is at hand, and whether a painting is going on is asked only of one that is not: that looks
    // through every widget, and a grid shows a list's names in many cells.
    if (list.store && !is_to_be_read(*list.store->state_))
        return &list;
    if (!painting.is_now || !painting.is_now())
        return &list_of(index);
    // Even making it may ask the database what its SELECT gives.
    read_after_painting(column.name, list);
    return list.store ? &list : nullptr;
}

bool StoreState::is_to_be_read(const StoreState& list) {
    const bool has_source = !list.definition.select.isEmpty() || !list.definition.source.isEmpty();
    // One with arguments is read by whoever gives them.
    return has_source && (list.view.retrieved ? list.view.stale : list.definition.arguments.isEmpty());
}

void StoreState::read_after_painting(const QString& column, List& list) {
    // After a failure, and while the connection is lost, the codes show until something else reaches the database.
    if (list.due || still_out() || list.failed_at == sqlca.statements_run())
        return;
    list.due = true;
    painting.read_after([owner = weak_from_this(), column] {
        const std::shared_ptr<StoreState> state = owner.lock();
        if (!state || !state->store)
            return false;
        const auto found = state->lists.find(column);
        if (found == state->lists.end() || !std::exchange(found->second.due, false) || still_out())
            return false;
        const auto place = state->indexes.constFind(column);
        if (place == state->indexes.cend())
            return false;
        try {
            state->list_of(*place);
        } catch (const DatabaseError& error) {
            // Told as a painting's first failure is.
            found->second.failed_at = sqlca.statements_run();
            if (error.cause == DatabaseError::Cause::connection)
                at_outage = reached_now();
            throw;
        }
        state->tell(Change::list);
        return true;
    });
}

std::pair<int, int> StoreState::code_and_display(int index) {
    // Its columns are known once it is made, whether its rows are read or not.
    const List& made = lists[definition.columns[index].name];
    const DataStore& list = made.store ? *made.store : *list_of(index).store;
    const ColumnDef& column = definition.columns[index];
    const auto pick = [&](const QString& own, const QString& its, int place) {
        if (own.isEmpty() && its.isEmpty() && !list.definition().columns.empty())
            return std::min(place, static_cast<int>(list.definition().columns.size()) - 1);
        return list.column_index(own.isEmpty() ? its : own);
    };
    return {pick(column.list_code, list.definition().code, 0), pick(column.list_display, list.definition().display, 1)};
}

QString StoreState::show(int index, const Value& value, const QString& mask) {
    const ColumnDef& column = definition.columns[index];
    if (column.password)
        return QString(value.text().size(), u'*');
    for (const auto& [stored, text] : column.values) {
        if (stored == value)
            return text;
    }
    List* at_hand = nullptr;
    if (!column.list.isEmpty() && !value.is_null() && completes([&] { at_hand = list_at_hand(index); }) && at_hand) {
        List& list = *at_hand;
        StoreState& its = *list.store->state_;
        if (list.stamp != its.rows->stamp()) {
            const auto [code, display] = code_and_display(index);
            list.names.clear();
            // A row that is filtered out still names its code; of two rows with one code the first does.
            for (const Buffer buffer : {Buffer::filtered, Buffer::primary}) {
                for (const RowId id : its.rows->in(buffer) | std::views::reverse)
                    list.names[its.value(id, code).text()] =
                        format(its.value(id, display), its.definition.columns[display].mask);
            }
            list.stamp = its.rows->stamp();
        }
        if (const auto found = list.names.constFind(value.text()); found != list.names.cend())
            return *found;
    }
    // A registered function's type is not known beforehand.
    return format(value, mask.isEmpty() ? default_mask(value.type(), -1) : mask);
}

QString StoreState::shown(RowId id, int index, const RuleScope& scope) {
    const ColumnDef& column = definition.columns[index];
    const QString mask = column.mask_by.isEmpty() ? QString() : evaluate(*rule(column.mask_by), id, scope).text();
    return show(index, compute(index, id, scope), mask.isEmpty() ? column.mask : mask);
}

DataStore& DataStore::list(const QString& column) {
    return *state_->list_of(column_index(column)).store;
}

const DataStore* DataStore::list_at_hand(const QString& column) {
    const StoreState::List* list = state_->list_at_hand(column_index(column));
    return list && !StoreState::is_to_be_read(*list->store->state_) ? list->store.get() : nullptr;
}

void DataStore::set_list_condition(const QString& name, const Sql& condition) {
    const ColumnDef& column = definition().columns[column_index(name)];
    StoreState::List& list = state_->lists[column.name];
    list.condition = condition;
    if (!list.store)
        return;
    StoreState& its = *list.store->state_;
    its.list_condition = bound_condition(column.list_where) && condition;
    its.view.stale = true;
    if (its.view_before)
        its.view_before->stale = true;
    state_->tell(Change::list);
}

Value DataStore::value_at(int row, int column) const {
    const RowId id = state_->rows->id_at(row);
    return id ? state_->value(id, column) : null;
}

QString DataStore::shown_at(int row, int column) const {
    const RowId id = state_->rows->id_at(row);
    return id ? state_->shown(id, column) : QString();
}

QString DataStore::show_as(int column, const Value& value) const {
    return state_->show(column, value, definition().columns.at(column).mask);
}

void DataStore::read_lists_for(DataRow row) const {
    StoreState& s = *state_;
    // Within a save the painting comes after its commit, and the lists with it.
    if (!row || sqlca.in_transaction())
        return;
    for (int index = 0; index < static_cast<int>(s.definition.columns.size()); ++index) {
        const ColumnDef& column = s.definition.columns[index];
        if (column.list.isEmpty() || column.password || s.places[index] < 0)
            continue;
        const auto found = s.lists.find(column.name);
        if (found != s.lists.end() && found->second.store && !StoreState::is_to_be_read(*found->second.store->state_))
            continue;
        const Value value = s.value(row.id_, index);
        if (value.is_null() ||
            std::ranges::any_of(column.values, [&](const auto& named) { return named.first == value; }))
            continue;
        // Asked only of a list to be read, as list_at_hand does.
        if (painting.is_now && painting.is_now())
            return;
        s.list_of(index);
    }
}

QString DataStore::fill_in(const QString& text, DataRow row, const RuleScope& scope) const {
    StoreState& s = *state_;
    QString filled;
    const std::vector<qsizetype> closing = closing_braces(text);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool doubled = text[i] == u'{' && i + 1 < text.size() && text[i + 1] == u'{';
        const qsizetype end = text[i] == u'{' && !doubled ? closing[i] : -1;
        if (end < 0) {
            filled += text[i];
            i += doubled;
            continue;
        }
        const StoreState::Rule rule = s.rule(text.mid(i + 1, end - i - 1));
        if (rule->op == Expression::Op::column && rule->offset == 0) {
            filled += s.shown(row.id_, rule->index, scope);
        } else {
            const Value value = s.evaluate(*rule, row.id_, scope);
            const ValueShape shape = shape_of(*rule, [&](int index) {
                return ValueShape{definition().columns[index].type, definition().columns[index].places};
            });
            filled += format(value, default_mask(value.type(), std::min(shape.places, 18)));
        }
        i = end;
    }
    return filled;
}
