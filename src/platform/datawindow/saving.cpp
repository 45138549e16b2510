#include "platform/datawindow/store_state.h"

#include <QRegularExpression>
#include <QSet>

namespace {

// Works out and sends the statements of one store's save.
class Writer {
public:
    explicit Writer(StoreState& store) : s_(store) {}

    bool has_work() const {
        if (s_.definition.update.isEmpty())
            return false;
        return !select(Buffer::deleted, &Writer::needs_delete).empty() || !kept_rows(&Writer::needs_update).empty() ||
               !kept_rows(&Writer::needs_insert).empty();
    }

    // In the order that frees a key before it is used again.
    void write() {
        const std::vector<RowId> deleted = select(Buffer::deleted, &Writer::needs_delete),
                                 updated = kept_rows(&Writer::needs_update),
                                 inserted = kept_rows(&Writer::needs_insert);
        Told told(std::ssize(deleted) + std::ssize(updated) + std::ssize(inserted));
        for (const RowId id : deleted) {
            erase(id);
            told.step();
        }
        const Apart apart = set_apart(updated, std::ssize(updated) + std::ssize(inserted));
        for (const RowId id : updated) {
            update(id);
            told.step();
        }
        for (const RowId id : inserted) {
            insert(id);
            told.step();
        }
        for (const Sql& row : apart.rows)
            sqlca.execute(Sql::from_source("update") + table() + "set {} = {} where"_sql(apart.twins, apart.none) +
                          row);
        pass_over_the_rest();
    }

    // Changes to columns that are not written end with the save too.
    void pass_over_the_rest() {
        for (const RowId id : kept_rows(&Writer::is_modified)) {
            HeldRow& row = s_.rows->edit(id);
            row.saved = row.cells;
        }
    }

private:
    using Test = bool (Writer::*)(const HeldRow&) const;

    // What on_save_progress hears of a save of many rows.
    class Told {
    public:
        explicit Told(qsizetype rows)
            : progress_{.of = rows}, told_(rows > SaveProgress::told_above && on_save_progress) {
            if (told_)
                on_save_progress(progress_);
        }
        ~Told() {
            if (told_) {
                progress_.over = true;
                on_save_progress(progress_);
            }
        }
        Told(const Told&) = delete;
        Told& operator=(const Told&) = delete;

        void step() {
            ++progress_.written;
            if (told_ && progress_.written * 100 / progress_.of != (progress_.written - 1) * 100 / progress_.of)
                on_save_progress(progress_);
        }

    private:
        SaveProgress progress_;
        const bool told_;
    };

    std::vector<RowId> select(Buffer buffer, Test test) const {
        std::vector<RowId> ids;
        for (const RowId id : s_.rows->in(buffer)) {
            if ((this->*test)(s_.existing(id)))
                ids.push_back(id);
        }
        return ids;
    }

    std::vector<RowId> kept_rows(Test test) const {
        std::vector<RowId> ids = select(Buffer::primary, test);
        std::ranges::copy(select(Buffer::filtered, test), std::back_inserter(ids));
        return ids;
    }

    // The rows set apart by their own key in the table's column of twins while the save writes, by their key.
    struct Apart {
        Sql twins, none;
        std::vector<Sql> rows;
    };

    // Rows written one by one in one save may take each other's names, or one that another gives up, where a unique
    // index keeps the name: a changed row that another could meet in it is set apart by its own key, as a twin is,
    // until every row is written, and then comes back. A name then held twice is refused by the index as the row comes
    // back.
    Apart set_apart(const std::vector<RowId>& updated, qsizetype written) const {
        Apart apart;
        const SchemaTable* schema = written > 1 ? Schema::instance().table(s_.definition.update) : nullptr;
        if (!schema || schema->key.size() != 1)
            return apart;
        QSet<QString> kept;
        for (const SchemaIndex* index : schema->twins_indexes())
            for (const QString& column : index->columns.mid(0, index->columns.size() - 1))
                for (const QString& word : column.split(QRegularExpression("\\W+"), Qt::SkipEmptyParts))
                    kept.insert(word);
        if (kept.isEmpty())
            return apart;
        const QString twins = schema->twins_indexes().front()->columns.back();
        const SchemaColumn* column = schema->column(twins);
        if (!column)
            return apart;
        apart.twins = Sql::column(twins);
        apart.none = column->type == Type::text ? "''"_sql : "0"_sql;
        for (const RowId id : updated) {
            const HeldRow& row = s_.existing(id);
            if (std::ranges::none_of(unsent(row), [&](int c) { return kept.contains(s_.plans[c].stored->name); }))
                continue;
            const Sql of_row = by_key(row);
            if (sqlca.execute(Sql::from_source("update") + table() +
                              "set {} = {} where {} = {} and"_sql(apart.twins, Sql::column(schema->key.front()),
                                                                  apart.twins, apart.none) +
                              of_row) > 0)
                apart.rows.push_back(of_row);
        }
        return apart;
    }

    bool is_sent(int column, bool in_new_row) const {
        const SchemaColumn* stored = s_.plans[column].stored;
        return stored && !stored->generated &&
               s_.definition.columns[column].update.value_or(in_new_row || !stored->kept);
    }

    // The columns whose changes the database has not had yet.
    std::vector<int> unsent(const HeldRow& row) const {
        std::vector<int> columns;
        if (row.status == Status::unchanged && row.saved.empty())
            return columns;
        for (int i = 0; i < std::ssize(s_.plans); ++i) {
            const int place = s_.places[i];
            if (is_sent(i, !row.is_stored()) &&
                (row.saved.empty() ? row.is_changed(place) : value_in(row.cells, place) != value_in(row.saved, place)))
                columns.push_back(i);
        }
        return columns;
    }

    bool is_modified(const HeldRow& row) const { return row.status == Status::modified; }
    bool needs_delete(const HeldRow& row) const { return row.is_stored(); }
    bool needs_update(const HeldRow& row) const { return row.is_stored() && !unsent(row).empty(); }
    bool needs_insert(const HeldRow& row) const {
        return !row.is_stored() && (row.wanted || row.erased || !unsent(row).empty());
    }

    Sql table() const { return Sql::table(s_.definition.update); }
    Sql name_of(int column) const { return Sql::column(s_.plans[column].stored->name); }

    Value old_value(const HeldRow& row, int column) const {
        return value_in(!row.saved.empty()     ? row.saved
                        : row.original.empty() ? row.cells
                                               : row.original,
                        s_.places[column]);
    }

    Value checked_value(const HeldRow& row, int column) const {
        const ColumnDef& own = s_.definition.columns[column];
        const SchemaColumn& stored = *s_.plans[column].stored;
        const Value value = value_in(row.cells, s_.places[column]);
        if (own.required && value.is_blank())
            throw Refusal(blank_refusal(own));
        check_bounds(value, own);
        const Value sent = converted(value, {.type = stored.type, .places = stored.places}).value_or(value);
        check_fits(sent, stored.width, stored.places, caption_of(own));
        return sent;
    }

    Sql holds(int column, const Value& value) const {
        const SchemaColumn& stored = *s_.plans[column].stored;
        if (value.is_null())
            return name_of(column) + "is null"_sql;
        // SQLite's decimals are binary fractions, which arithmetic leaves a hair off.
        if (stored.type == Type::number && stored.places > 0)
            return "abs({} - ?) < ?"_sql(name_of(column), value, Decimal::scaled(5, stored.places + 1));
        return "{} = ?"_sql(name_of(column), value.as(stored.type).value_or(value));
    }

    Sql by_key(const HeldRow& row) const {
        const SchemaTable& schema = *Schema::instance().table(s_.definition.update);
        if (s_.definition.key.isEmpty() && !schema.key.isEmpty())
            throw Error(QString("数据窗口 %1 缺少主键列 %2。").arg(s_.definition.name, schema.key.join("、")));
        std::vector<Sql> conditions;
        for (const int column : s_.key_columns()) {
            if (!s_.plans[column].stored)
                throw Error(QString("数据窗口 %1 的主键不属于表 %2。").arg(s_.definition.name, schema.name));
            // A new row that was declared stored has its key only in its cells.
            const Value old = old_value(row, column);
            const bool is_given_later = old.is_null() && schema.key.contains(s_.plans[column].stored->name);
            conditions.push_back(holds(column, is_given_later ? value_in(row.cells, s_.places[column]) : old));
        }
        if (conditions.empty())
            throw Error(QString("数据窗口 %1 没有主键。").arg(s_.definition.name));
        return all_of(conditions);
    }

    // Side by side: && would nest a bracket for each, and SQLite's parser takes only so many.
    static Sql all_of(const std::vector<Sql>& conditions) {
        Sql all;
        for (const Sql& condition : conditions)
            all = all.empty() ? condition : all + "and"_sql + condition;
        return all;
    }

    // Writes a row that was read, by what it held then. A row that another desk's save holds for longer than a desk
    // waits is being changed there, and waiting again would not make what was read current.
    static void write_as_read(const Sql& statement) {
        int count = 0;
        try {
            count = sqlca.execute(statement);
        } catch (const DatabaseError& error) {
            if (!error.waited_for_lock)
                throw;
        }
        require_current(count > 0, "该记录已被其他用户修改或删除，请刷新后重试。");
    }

    void note_written(RowId id) {
        HeldRow& row = s_.rows->edit(id);
        row.cells.resize(s_.rows->width());
        row.saved = row.cells;
        row.written = true;
        row.erased = false;
        s_.view.written.push_back(id);
    }

    void erase(RowId id) {
        write_as_read(Sql::from_source("delete from") + table() + "where"_sql + by_key(s_.existing(id)));
        HeldRow& row = s_.rows->edit(id);
        row.written = row.erased = true;
    }

    void update(RowId id) {
        const HeldRow& row = s_.existing(id);
        std::vector<Sql> assignments, conditions{by_key(row)};
        for (const int column : unsent(row)) {
            assignments.push_back("{} = ?"_sql(name_of(column), checked_value(row, column)));
            // No other desk can have touched a row that this transaction has written.
            if (!row.written && s_.plans[column].exact && !s_.plans[column].stored->kept)
                conditions.push_back(holds(column, old_value(row, column)));
        }
        write_as_read(Sql::from_source("update") + table() + "set"_sql + comma_list(assignments) + "where"_sql +
                      all_of(conditions));
        note_written(id);
    }

    void insert(RowId id) {
        const HeldRow& row = s_.existing(id);
        const std::vector<int> key = s_.key_columns();
        std::vector<Sql> names, values, returned;
        std::vector<int> filled;
        std::set<const SchemaColumn*> named;
        for (int column = 0; column < std::ssize(s_.plans); ++column) {
            const SchemaColumn* stored = s_.plans[column].stored;
            const Value value = is_sent(column, true) ? checked_value(row, column) : null;
            if (!value.is_null() && named.insert(stored).second) {
                names.push_back(name_of(column));
                values.push_back(Sql::bound(value));
            } else if (stored && (stored->generated || (stored->has_default && std::ranges::count(key, column) > 0))) {
                filled.push_back(column);
                returned.push_back(name_of(column));
            }
        }
        const Sql statement =
            Sql::from_source("insert into") + table() +
            (names.empty() ? "default values"_sql : "({}) values ({})"_sql(comma_list(names), comma_list(values)));
        if (filled.empty()) {
            sqlca.execute(statement);
        } else {
            const Record keys = sqlca.rows(statement + "returning"_sql + comma_list(returned)).at(0);
            for (int i = 0; i < std::ssize(filled); ++i)
                s_.set(id, filled[i], keys[i]);
        }
        note_written(id);
    }

    StoreState& s_;
};

} // namespace

// Without a key, a row is known by all that it holds.
std::vector<int> StoreState::key_columns() const {
    std::vector<int> columns;
    for (const QString& name : definition.key) {
        if (places[columns.emplace_back(index_of(name))] < 0)
            throw Error(QString("数据窗口 %1 的计算列 %2 不能作主键。").arg(definition.name, name));
    }
    for (int i = 0; definition.key.isEmpty() && i < std::ssize(plans); ++i) {
        const ColumnBinding& plan = plans[i];
        if (definition.update.isEmpty() ? !plan.compute && !plan.constant
                                        : plan.stored && plan.exact && !plan.stored->kept)
            columns.push_back(i);
    }
    return columns;
}

bool DataStore::modified() const {
    return Writer(*state_).has_work();
}

void DataStore::save() {
    const auto s = state_;
    if (definition().update.isEmpty())
        throw Error(QString("数据窗口 %1 没有可更新的表。").arg(definition().name));
    if (modified())
        return sqlca.transaction([&] { Writer(*s).write(); });
    Writer(*s).pass_over_the_rest();
    if (!s->rows->in_transaction())
        s->rows->settle();
}

void DataStore::mark_saved() {
    RowSet& rows = *state_->rows;
    rows.drop_deleted([](const HeldRow&) { return true; });
    for (const Buffer buffer : {Buffer::primary, Buffer::filtered}) {
        for (const RowId id : rows.in(buffer)) {
            if (rows.find(id)->status != Status::unchanged)
                rows.edit(id).clean(Status::unchanged);
        }
    }
    for (const auto& other : rows.stores())
        other->tell(Change::rows);
}

void DataStore::revert() {
    const auto s = state_;
    RowSet& rows = *s->rows;
    drop_pending_text();
    s->change_rows([&] {
        std::vector<RowId> restored;
        for (const Buffer buffer : {Buffer::primary, Buffer::filtered, Buffer::deleted}) {
            for (const RowId id : std::vector(rows.in(buffer))) {
                if (rows.find(id)->is_new()) {
                    rows.move(id, std::nullopt);
                    continue;
                }
                if (buffer == Buffer::deleted) {
                    rows.move(id, Buffer::primary);
                    restored.push_back(id);
                }
                if (rows.find(id)->status == Status::unchanged)
                    continue;
                HeldRow& row = rows.edit(id);
                if (!row.original.empty())
                    row.cells = row.original;
                row.clean(Status::unchanged);
            }
        }
        if (restored.empty())
            return;
        // A deleted row goes back before the first that came after it, and the filter and the sort hold again.
        std::ranges::sort(restored);
        const std::set<RowId> back(restored.begin(), restored.end());
        std::vector<RowId> primary;
        auto next = restored.begin();
        for (const RowId id : rows.in(Buffer::primary)) {
            if (back.contains(id))
                continue;
            for (; next != restored.end() && *next < id; ++next)
                primary.push_back(*next);
            primary.push_back(id);
        }
        primary.insert(primary.end(), next, restored.end());
        rows.arrange(std::move(primary), rows.in(Buffer::filtered));
        s->apply_filter();
        s->apply_sort();
    });
}
