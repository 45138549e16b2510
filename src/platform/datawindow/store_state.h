#pragma once

#include "platform/datawindow/columns.h"
#include "platform/datawindow/row_set.h"

#include <QHash>
#include <map>
#include <tuple>

// The inside of a DataStore, shared by the files that implement it. Columns go by their place in the definition.
struct StoreState : std::enable_shared_from_this<StoreState> {
    using Change = DataStore::Change;
    using Rule = std::shared_ptr<const Expression>;

    // How the rows were last asked for.
    struct Retrieval {
        Values arguments;
        Sql condition;
        // In place of the definition's.
        Sql select;
        // On the columns of the result.
        Sql outcome;
    };

    // This store's own part of what a rollback restores.
    struct View {
        RowId current = 0;
        Retrieval retrieval;
        bool retrieved = false;
        // Its rows are those of a retrieval, not yet reset.
        bool holds_retrieval = false;
        // A list whose condition has changed since.
        bool stale = false;
        QString sort, filter;
        std::function<bool(DataRow)> test;
        // To be read again after the commit.
        std::vector<RowId> written;
        bool owes_row_changed = false, owes_retrieved = false;
    };

    // A column's drop-down list, and the names of its codes.
    struct List {
        std::unique_ptr<DataStore> store;
        Sql condition;
        QHash<QString, QString> names;
        std::optional<Stamp> stamp;
        // To be read once the painting that met it unread has ended.
        bool due = false;
        // How many statements had been run when reading it after a painting last failed.
        int failed_at = -1;
    };

    struct Groups {
        Stamp stamp = 0;
        std::vector<std::pair<int, int>> ranges;
    };

    // Null once the store has died.
    DataStore* store = nullptr;
    Definition definition;
    std::vector<ColumnBinding> plans;
    QHash<QString, int> indexes;
    // Each column's place in a row; -1 for a computed field.
    std::vector<int> places;

    std::shared_ptr<RowSet> rows;
    // The rows are another store's.
    bool borrowed = false;
    View view;
    std::optional<View> view_before;

    std::map<QString, List> lists;
    // Of a list: whose it is, and what narrows every retrieval.
    StoreState* list_owner = nullptr;
    Sql list_condition;

    QHash<QString, Rule> rules;
    // What each computed field of a row came to while the outermost rule is worked out, and for a total or not, so
    // that a field which several others read is computed once; forgotten when that rule is done.
    std::map<std::tuple<RowId, int, bool>, Value> computed;
    int evaluating = 0;
    // Those of the completed definition that this one still is; null once it has been changed.
    std::shared_ptr<CompiledRules> common_rules;
    std::map<int, Groups> groups_by_level;

    std::vector<std::pair<QString, std::function<void(Edit&)>>> before_change;
    std::vector<std::pair<QString, std::function<void(DataRow)>>> after_change;
    std::vector<std::function<void()>> on_row_changed, on_retrieved;

    static StoreState& of(const DataStore& store) { return *store.state_; }

    // datastore.cpp
    void adopt(Definition completed, std::vector<ColumnBinding> new_plans, std::shared_ptr<CompiledRules> common = {},
               const StorePlaces* known = nullptr);
    // Drops the rows and what was made of the old definition. `known` are the definition's places, when they are.
    void start_anew(Definition completed, std::vector<ColumnBinding> new_plans,
                    std::shared_ptr<CompiledRules> common = {}, const StorePlaces* known = nullptr);
    // `known` are the places of the definition's columns in `other`, when they are.
    void use_rows(std::shared_ptr<RowSet> other, const StorePlaces* known = nullptr);
    int index_of(const QString& column) const;
    DataRow handle(RowId id) const;
    void tell(Change change, int row = 0);
    void tell_cell(RowId id);
    // Runs `change`, keeps each store on a row that is shown, and tells them all.
    void change_rows(const std::function<void()>& change);
    void raise_handlers();
    void rolled_back();

    // datarow.cpp
    const HeldRow& existing(RowId id) const;
    Value value(RowId id, int column);
    // Throws Error when it does not convert.
    Value storable(int column, const Value& value) const;
    void set(RowId id, int column, const Value& value);
    HeldRow new_row(const Fields& fields) const;

    // evaluation.cpp
    Rule rule(const QString& text);
    Rule compiled(const QString& text) const;
    Value evaluate(const Expression& rule, RowId id, const RuleScope& scope = {}, bool is_total = false);
    Value compute(int column, RowId id, const RuleScope& scope = {});
    Stamp stamp_of(int column) const;
    const std::vector<std::pair<int, int>>& groups(int level);

    // showing.cpp
    List& list_of(int column);
    // The same, but within a painting a list that is still to be made or read is left as it stands, null if not yet
    // made, and read once the painting has ended.
    List* list_at_hand(int column);
    static bool is_to_be_read(const StoreState& list);
    void read_after_painting(const QString& column, List& list);
    std::pair<int, int> code_and_display(int column);
    QString show(int column, const Value& value, const QString& mask);
    QString shown(RowId id, int column, const RuleScope& scope = {});

    // ordering.cpp
    std::vector<std::pair<Rule, bool>> sort_keys(const QString& order);
    void apply_filter();
    void apply_sort();

    // retrieving.cpp
    int retrieve(Retrieval retrieval, bool stay = false);
    Sql select_for(const Retrieval& retrieval) const;
    std::vector<std::shared_ptr<HeldRow>> rows_of(const std::vector<Values>& all) const;
    // Returns how many of them the database still has.
    int reread(const std::vector<RowId>& ids, bool keep_changes);
    void reread_written();

    // saving.cpp
    std::vector<int> key_columns() const;
};
