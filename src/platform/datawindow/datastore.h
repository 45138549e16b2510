#pragma once

#include "platform/datawindow/definition.h"
#include "platform/db/database.h"

#include <functional>
#include <memory>

// How far a save of many rows has come: `written` of the `of` rows that it deletes, changes and adds. A save of more
// than `told_above` rows is told of at its start, at each hundredth of its rows, and once it is `over`, however it
// ended; a smaller one is not. Set by the layer that has windows, which may show it but run nothing meanwhile, as the
// save's transaction is open.
struct SaveProgress {
    static constexpr qsizetype told_above = 2'000;
    qsizetype written = 0, of = 0;
    bool over = false;
};
inline void (*on_save_progress)(const SaveProgress&) = nullptr;

class DataStore;
struct StoreState;
struct CompletedDefinition;

enum class Status { unchanged, modified, fresh, fresh_modified };
enum class Buffer { primary, filtered, deleted };

// One row of a store. It stays that row through sorts, filters and the deletion of others. A row that is not there
// (the current row of an empty store, a search that found nothing) is false and reads as null.
class DataRow {
public:
    DataRow() = default;

    explicit operator bool() const;
    // From 1 in the primary buffer; 0 when it is not there.
    int number() const;

    // A column or a computed field. An unknown name throws Error.
    Value operator[](const QString& column) const;
    // As it was retrieved or last saved.
    Value original(const QString& column) const;
    // As it is shown: masked, or by its name in a list.
    QString shown(const QString& column) const;

    // Raises no handler. The value is converted to the column's type and rounded to its places.
    void set(const QString& column, const Value& value) const;
    void set(const Fields& fields) const;
    // Sets it as if the operator had typed it: checked, and through the handlers. Throws Refusal.
    void enter(const QString& column, const Value& value) const;

    Status status() const;
    void set_status(Status status) const;
    // Not stored yet.
    bool is_new() const;
    bool changed(const QString& column) const;
    void set_changed(const QString& column, bool changed) const;

    friend bool operator==(const DataRow& a, const DataRow& b) { return a.id_ == b.id_; }

private:
    friend class DataStore;
    friend struct StoreState;
    DataStore* store_ = nullptr;
    std::uint64_t id_ = 0;
};

// A value on its way into a cell, which still holds the old one. A handler may replace `value`, or throw Refusal.
struct Edit {
    DataRow row;
    QString column;
    Value value;
};

// What a rule is evaluated for, beyond its row.
struct RuleScope {
    // The rows that "for group n" and a total cover; 0 for all.
    int first_row = 0, last_row = 0;
    int page = 1, page_count = 1;
};

// Changes how a column is shown and edited, in one store: `form->column("fdn_ajcs").read_only().label("成数")`.
class ColumnHandle {
public:
    ColumnHandle(DataStore& store, QString name) : store_(store), name_(std::move(name)) {}

    const ColumnDef* operator->() const;
    ColumnHandle& change(const std::function<void(ColumnDef&)>& edit);
    ColumnHandle& read_only(bool on = true);
    ColumnHandle& protect_when(const QString& rule);
    ColumnHandle& show(bool on = true);
    ColumnHandle& label(const QString& text);
    ColumnHandle& mask(const QString& mask);

private:
    DataStore& store_;
    QString name_;
};

// The rows of a definition, without a widget. Rows count from 1.
//
// Whatever is done to its rows inside a transaction is undone if that rolls back, and they are clean only once it has
// committed; so a save that is retried, or that fails, starts again from what the operator entered.
class DataStore {
public:
    DataStore();
    explicit DataStore(const QString& definition_name);
    explicit DataStore(const char* definition_name) : DataStore(QString(definition_name)) {}
    explicit DataStore(Definition definition);
    virtual ~DataStore();
    DataStore(const DataStore&) = delete;
    DataStore& operator=(const DataStore&) = delete;

    // With every column's type filled in.
    const Definition& definition() const;
    // The same for every store whose definition is still the one that it was completed as; null once it has changed.
    std::shared_ptr<const void> completion() const;
    // Drops the rows. Handlers stay.
    void set_definition(Definition definition);
    void set_definition(const QString& name);
    // For presentation and computed fields; the rows stay.
    void change_definition(const std::function<void(Definition&)>& edit);
    ColumnHandle column(const QString& name);
    bool has_column(const QString& name) const;
    // Its place in definition().columns.
    int column_index(const QString& name) const;
    // Throws Error unless every rule compiles, every name stands for something and the SELECTs run.
    void check() const;

    // Each replaces the rows, makes the first one current and returns how many are shown.
    int retrieve(const Values& arguments = {});
    int retrieve_where(const Sql& condition, const Values& arguments = {});
    // From another SELECT with the same columns.
    int retrieve_from(const Sql& select);
    // The last retrieval again, staying on the current record if it is still there.
    int refresh();
    // Drops its changes. False when the record is no longer in the database.
    bool reread(DataRow row);
    void reset();
    // Whether what it holds was retrieved: not before the first retrieval, nor after a reset or another definition.
    bool holds_retrieval() const;

    int row_count(Buffer buffer = Buffer::primary) const;
    DataRow row(int number, Buffer buffer = Buffer::primary) const;
    // A snapshot, so the loop may delete.
    std::vector<DataRow> rows(Buffer buffer = Buffer::primary) const;

    DataRow current() const;
    int current_row() const;
    // Asks no handler's leave; tells on_row_changed. 0 for none.
    void set_current(int number);
    void set_current(DataRow row) { set_current(row.number()); }
    // Of the current row. A computed total can be read without one.
    Value get(const QString& column) const;
    void set(const QString& column, const Value& value) { current().set(column, value); }

    // A new row with the initial values and `fields`, which count as initial too: it is not saved until it is changed.
    // It goes before row `before`, or last, and becomes current only in a store that had no rows.
    DataRow insert_row(const Fields& fields = {}, int before = 0);
    // A new row that is saved as it is.
    DataRow add_row(const Fields& fields);
    // To the delete buffer: the next save deletes it.
    void delete_row(DataRow row);
    // Out of the store, and nothing else.
    void discard_row(DataRow row);
    // Columns are matched by name. A copy is new; a moved row keeps its status and its original values.
    DataRow copy_row(DataRow from);
    DataRow move_row(DataRow from);

    DataRow find(const QString& column, const Value& value) const;
    DataRow find_if(const std::function<bool(DataRow)>& test) const;
    DataRow find_where(const QString& rule, int from = 1) const;
    // Stays in force over a retrieve. Empty shows every row.
    void set_filter(const QString& rule);
    void set_filter(std::function<bool(DataRow)> test);
    // "fdd_ysrq, fds_sjbm desc"; stays in force over a retrieve.
    void set_sort(const QString& order);
    QString sort() const;
    Decimal sum(const QString& column) const;
    Values column_values(const QString& column) const;
    // Each rule is compiled once, and its aggregates are kept until the rows change.
    Value evaluate(const QString& rule, DataRow row = {}, const RuleScope& scope = {}) const;
    // A text with its {rules} filled in.
    QString fill_in(const QString& text, DataRow row = {}, const RuleScope& scope = {}) const;
    // Whether the rule may yield another value on another page: it asks for the page, or reads a column that does.
    bool tells_page(const QString& rule) const;
    // A column's `total`, all of whose aggregates cover the scope.
    Value total(const QString& column, const RuleScope& scope = {}) const;
    // The first and last row of each group of that level, from 1.
    std::vector<std::pair<int, int>> groups(int level) const;

    // Whether a save would write anything.
    bool modified() const;
    // Writes the deleted, new and changed rows in one transaction (the open one, if any), and after the commit shows
    // what the database's rules made of them. An update sends only the changed columns and matches on their old values:
    // a row that another desk changed or removed meanwhile is a Refusal, and so is a text that is too wide.
    void save();
    void mark_saved();
    // Takes back every change since the last retrieve or save, and what is being typed.
    void revert();

    // From now on both show the same rows, each with its own current row. Their columns are matched by name.
    void share_rows_of(DataStore& owner);
    void stop_sharing();

    // The rows of a column's drop-down list, retrieved when first needed.
    DataStore& list(const QString& column);
    // The same, but null within a painting while the list is still to be made or read: it is read once the painting
    // has ended, and the views are told.
    const DataStore* list_at_hand(const QString& column);
    // Narrows what the list retrieves, from its next use on.
    void set_list_condition(const QString& column, const Sql& condition);

    // Handlers of what the operator enters, in the order added. An empty `column` is every column.
    void before_change(const QString& column, std::function<void(Edit&)> handler);
    void after_change(const QString& column, std::function<void(DataRow)> handler);
    // Another record is current, or none: after a move, a retrieve, a reset or a deletion.
    void on_row_changed(std::function<void()> handler);
    void on_retrieved(std::function<void()> handler);

    // For views, which go by a column's place in definition().columns.
    Value value_at(int row, int column) const;
    QString shown_at(int row, int column) const;
    // A value as that column would show it.
    QString show_as(int column, const Value& value) const;
    // Reads the drop-down lists that `row` takes names from and that are still to be read, so that painting it runs
    // no statement for them.
    void read_lists_for(DataRow row) const;

protected:
    // What a view must redraw. `row` is given for a cell; totals and computed fields may change with any cell.
    enum class Change { cell, rows, current_row, list, presentation, definition };
    virtual void changed(Change, int /*row*/) {}
    virtual void drop_pending_text() {}

private:
    friend class DataRow;
    friend struct StoreState;
    void start_from(const CompletedDefinition& completed);
    std::shared_ptr<StoreState> state_;
};
