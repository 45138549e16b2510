#include "platform/db/ddl.h"

#include "platform/db/dialect.h"

#include <QCryptographicHash>
#include <ranges>

namespace db {
namespace {

// refuse '<message>' [where <condition>]
struct Guard {
    QString message;
    QString condition;
};

std::optional<Guard> as_guard(const QString& statement) {
    const std::vector<Token> tokens = scan(statement);
    if (tokens.size() < 2 || !tokens[0].is(u"refuse"))
        return std::nullopt;
    return Guard{tokens[1].text.toString(), tokens.size() > 3 ? spelled(Tokens(tokens).subspan(3)) : "1 = 1"};
}

QString event_of(const SchemaRule& rule) {
    return QString("%1 %2%3 on %4")
        .arg(rule.before ? "before" : "after", rule.on_insert ? "insert" : "update",
             rule.columns.isEmpty() ? "" : " of " + rule.columns.join(", "), rule.table);
}

// Writes the script; what the engines do differently is left to its two kinds.
class ScriptWriter {
public:
    ScriptWriter(const Schema& schema, Dialect dialect) : schema(schema), dialect_(dialect) {}

    QString write() {
        for (const SchemaTable& table : schema.tables()) {
            add_table(table);
            add_indexes(table, "");
        }
        for (const QString& view : schema.view_statements())
            add(sql(view));
        add_rules(schema.rules());
        for (const QString& insert : schema.insert_statements())
            add(sql(insert));
        finish();
        return script_;
    }

    QString write_upgrade(const InstalledObjects& installed) {
        for (const QString& view : installed.views)
            drop_view(view);
        for (const QString& rule : installed.rules)
            drop_rule(rule);
        for (const SchemaTable& table : schema.tables()) {
            const auto present = installed.columns.constFind(table.name);
            if (present == installed.columns.cend()) {
                add_table(table);
                add_indexes(table, "");
            } else if (!std::ranges::all_of(
                           table.columns, [&](const SchemaColumn& column) { return present->contains(column.name); })) {
                add_columns(table, *present);
            }
        }
        // Before the rules, which would take the data carried over for new entries.
        for (const SchemaStep& step : schema.steps())
            if (step.version > installed.version)
                for (const QString& statement : step.statements)
                    add(sql(statement));
        for (const SchemaTable& table : schema.tables())
            if (const auto present = installed.columns.constFind(table.name); present != installed.columns.cend()) {
                set_twins_apart(table, *present);
                add_indexes(table, "if not exists ");
            }
        for (const QString& view : schema.view_statements())
            add(sql(view));
        add_rules(schema.rules());
        for (const QString& insert : schema.insert_statements())
            add(unless_there(sql(insert)));
        finish();
        return script_;
    }

protected:
    ~ScriptWriter() = default;

    virtual void add_table(const SchemaTable& table) = 0;
    virtual void add_rules(const std::vector<SchemaRule>& rules) = 0;
    virtual void finish() {}
    // For an upgrade: gives the table the columns that are not `present`; its indexes come after the steps.
    virtual void add_columns(const SchemaTable& table, const QStringList& present) = 0;
    virtual void drop_view(const QString& name) = 0;
    virtual void drop_rule(const QString& name) = 0;
    // `insert` with the rows whose keys are there left out.
    virtual QString unless_there(const QString& insert) const = 0;

    // A unique index whose last column is the table's column of twins, which the office lacks so far, holds the rows
    // that an earlier build stored under one key, the first of them as it is and each later one under its own key
    // in that column: that which keeps a key that the program checks holds every row that the office has.
    void set_twins_apart(const SchemaTable& table, const QStringList& present) {
        for (const SchemaIndex* twins : table.twins_indexes()) {
            const SchemaIndex& index = *twins;
            if (table.key.size() != 1 || present.contains(index.columns.back()))
                continue;
            const QString key = table.key.front();
            add(sql(QString("update %1 set %2 = %3 where %3 in (select %3 from (select %3, row_number() over "
                            "(partition by %4 order by %3) as place from %1%5) ranked where place > 1)")
                        .arg(table.name, index.columns.back(), key,
                             index.columns.mid(0, index.columns.size() - 1).join(", "),
                             index.condition.isEmpty() ? "" : " where " + index.condition)));
        }
    }

    void add_indexes(const SchemaTable& table, const QString& unless) {
        for (const SchemaIndex& index : table.indexes)
            add(sql(QString("create %1index %2%3 on %4 (%5)%6")
                        .arg(index.unique ? "unique " : "", unless, index.name, table.name, index.columns.join(", "),
                             index.condition.isEmpty() ? "" : " where " + index.condition)));
    }

    QString sql(const QString& portable) const { return translate(portable, dialect_); }
    void add(const QString& statement) { script_ += statement + ";\n"; }

    void create_table(const SchemaTable& table, QStringList lines, bool with_key) {
        if (with_key && !table.key.isEmpty())
            lines << "primary key (" + table.key.join(", ") + ')';
        add("create table " + table.name + " (\n    " + lines.join(",\n    ") + "\n)");
    }

    const Schema& schema;

private:
    Dialect dialect_;
    QString script_;
};

class SqliteWriter final : public ScriptWriter {
public:
    explicit SqliteWriter(const Schema& schema) : ScriptWriter(schema, Dialect::stored_sqlite) {}

private:
    static bool is_decimal(const SchemaColumn& column) { return column.type == Type::number && !column.whole; }

    // A column that is `added` to a table takes its default as the constant that it is: SQLite adds none that is
    // written as an expression.
    QString definition(const SchemaColumn& column, bool added = false) const {
        if (column.generated)
            return "integer primary key autoincrement";
        QString text = column.binary                   ? "blob"
                       : column.whole                  ? "integer"
                       : column.type == Type::number   ? "real"
                       : column.type == Type::datetime ? "datetime"
                                                       : "text";
        // "Replace" puts the default in the place of a null, at no cost.
        if (column.has_default)
            text += " not null on conflict replace default " +
                    (added ? sql(column.default_value) : '(' + sql(column.default_value) + ')');
        else if (!column.nullable)
            text += " not null";
        if (column.type == Type::text && column.width > 0)
            text += QString(" check (length(%1) <= %2)").arg(column.name).arg(column.width);
        return text;
    }

    void add_table(const SchemaTable& table) override {
        QStringList lines;
        for (const SchemaColumn& column : table.columns)
            lines << column.name + ' ' + definition(column);
        create_table(table, lines, std::ranges::none_of(table.columns, &SchemaColumn::generated));
    }

    // SQLite cannot add a column whose default is an expression, so the table is made afresh and its rows copied.
    void add_columns(const SchemaTable& table, const QStringList& present) override {
        // A column whose default is a constant is added in place, as SQLite allows, without a copy of the table.
        const auto in_place = [](const SchemaColumn& column) {
            return !column.generated && (column.has_default ? column.default_value != "now()" : column.nullable);
        };
        if (std::ranges::all_of(table.columns, [&](const SchemaColumn& column) {
                return present.contains(column.name) || in_place(column);
            })) {
            for (const SchemaColumn& column : table.columns)
                if (!present.contains(column.name))
                    add(QString("alter table %1 add column %2 %3")
                            .arg(table.name, column.name, definition(column, true)));
            return;
        }
        QStringList kept;
        for (const SchemaColumn& column : table.columns)
            if (present.contains(column.name))
                kept << column.name;
        const QString old = table.name + "_before_upgrade";
        add(QString("alter table %1 rename to %2").arg(table.name, old));
        add_table(table);
        add(QString("insert into %1 (%3) select %3 from %2").arg(table.name, old, kept.join(", ")));
        add("drop table " + old);
    }

    void drop_view(const QString& name) override { add("drop view if exists " + quoted_name(name)); }
    void drop_rule(const QString& name) override { add("drop trigger if exists " + quoted_name(name)); }
    QString unless_there(const QString& insert) const override {
        return insert.startsWith("insert ", Qt::CaseInsensitive) ? "insert or ignore " + insert.mid(7) : insert;
    }

    // `value` as the column would hold it on the server.
    static QString stored_form(const SchemaColumn& column, const QString& value) {
        if (is_decimal(column))
            return QString("round(%1, %2)").arg(value).arg(column.places);
        return column.type == Type::datetime ? QString("coalesce(datetime(%1), %1)").arg(value) : value;
    }

    // SQLite stores whatever it is given, so a row with surplus places or a bare date is put right afterwards.
    void add_tidying(const SchemaTable& table) {
        QStringList names, untidy, assignments;
        for (const SchemaColumn& column : table.columns) {
            if (!is_decimal(column) && column.type != Type::datetime)
                continue;
            const QString written = "new." + column.name;
            names << column.name;
            untidy << (is_decimal(column) ? written + " <> " + stored_form(column, written)
                                          : "length(" + written + ") <> 19");
            assignments << column.name + " = " + stored_form(column, column.name);
        }
        if (names.isEmpty())
            return;
        const QString action = QString("on %1 when %2 begin\n    update %1 set %3 where rowid = new.rowid;\nend")
                                   .arg(table.name, untidy.join(" or "), assignments.join(", "));
        add(QString("create trigger %1_tidy_insert after insert %2").arg(table.name, action));
        add(QString("create trigger %1_tidy_update after update of %2 %3").arg(table.name, names.join(", "), action));
    }

    // Lets a rule see the new row as it will be stored: tidied, and with its defaults even before the write.
    QString rule_sql(const QString& portable, const SchemaRule& rule) const {
        const QString translated = sql(portable);
        const std::vector<Token> tokens = scan(translated);
        QString text;
        for (std::size_t i = 0; i < tokens.size(); ++i) {
            if (tokens[i].after_blank)
                text += ' ';
            const SchemaColumn* column = tokens[i].is(u"new") && i + 2 < tokens.size()
                                             ? schema.table(rule.table)->column(tokens[i + 2].text)
                                             : nullptr;
            if (!column) {
                text += tokens[i].text;
                continue;
            }
            QString value = "new." + column->name;
            if (rule.before && column->has_default)
                value = "coalesce(" + value + ", " + sql(column->default_value) + ')';
            text += stored_form(*column, value);
            i += 2;
        }
        return text;
    }

    // The trigger that was made last fires first.
    void add_rules(const std::vector<SchemaRule>& rules) override {
        for (const SchemaTable& table : schema.tables())
            add_tidying(table);
        for (const SchemaRule& rule : rules | std::views::reverse) {
            QString text = "create trigger " + rule.name + ' ' + event_of(rule);
            if (!rule.condition.isEmpty())
                text += " when " + rule_sql(rule.condition, rule);
            text += " begin\n";
            for (const QString& statement : rule.statements) {
                if (const std::optional<Guard> guard = as_guard(statement))
                    text += "    select raise(abort, " + guard->message + ") where " + rule_sql(guard->condition, rule);
                else
                    text += "    " + rule_sql(statement, rule);
                text += ";\n";
            }
            add(text + "end");
        }
    }
};

class PostgresqlWriter final : public ScriptWriter {
public:
    explicit PostgresqlWriter(const Schema& schema) : ScriptWriter(schema, Dialect::postgresql) {}

private:
    static QString type_of(const SchemaColumn& column) {
        if (column.binary)
            return "bytea";
        if (column.whole)
            return column.generated ? "integer generated by default as identity" : "integer";
        if (column.type == Type::number)
            return QString("numeric(%1, %2)").arg(column.width).arg(column.places);
        if (column.type == Type::datetime)
            return "timestamp(0)";
        return (column.width > 0 ? QString("varchar(%1)").arg(column.width) : "text") + " collate \"C\"";
    }

    static QString sequence_of(const SchemaTable& table, const SchemaColumn& column) {
        return QString("pg_get_serial_sequence('%1', '%2')").arg(table.name, column.name);
    }

    QString definition(const SchemaColumn& column) const {
        return column.name + ' ' + type_of(column) + (column.nullable && !column.has_default ? "" : " not null") +
               (column.has_default ? " default " + sql(column.default_value) : "");
    }

    void add_table(const SchemaTable& table) override {
        QStringList lines;
        for (const SchemaColumn& column : table.columns)
            lines << definition(column);
        create_table(table, lines, true);
        add("comment on table " + table.name + " is " + string_literal(table.comment));
        for (const SchemaColumn& column : table.columns)
            add_comment(table, column);
    }

    void add_comment(const SchemaTable& table, const SchemaColumn& column) {
        add("comment on column " + table.name + '.' + column.name + " is " + string_literal(column.comment));
    }

    // The rows that are there take the default.
    void add_columns(const SchemaTable& table, const QStringList& present) override {
        for (const SchemaColumn& column : table.columns) {
            if (present.contains(column.name))
                continue;
            add(QString("alter table %1 add column %2").arg(table.name, definition(column)));
            add_comment(table, column);
        }
    }

    void drop_view(const QString& name) override { add("drop view if exists " + quoted_name(name) + " cascade"); }
    // Its triggers go with it.
    void drop_rule(const QString& name) override { add("drop function if exists " + quoted_name(name) + "() cascade"); }
    QString unless_there(const QString& insert) const override { return insert + " on conflict do nothing"; }

    // Triggers fire in the order of their names, so each name starts with `rank`.
    void add_trigger(int rank, const QString& name, const QString& event, const QString& condition,
                     const QString& body) {
        // A rule keeps the plans that it made while a table was small. A scan in one of them grows slow with the table,
        // and makes every save conflict with every other.
        add(QString("create function %1() returns trigger language plpgsql set enable_seqscan = off set jit = off "
                    "as $rule$\nbegin\n%2    return new;\nend $rule$")
                .arg(name, body));
        add(QString("create trigger r%1_%2 %3 for each row%4 execute function %2()")
                .arg(QString::number(rank).rightJustified(4, '0'), name, event,
                     condition.isEmpty() ? "" : " when (" + condition + ')'));
    }

    void add_defaults(const SchemaTable& table) {
        QStringList missing;
        QString body;
        for (const SchemaColumn& column : table.columns) {
            if (!column.has_default && !column.generated)
                continue;
            missing << "new." + column.name + " is null";
            body += QString("    if new.%1 is null then new.%1 := %2; end if;\n")
                        .arg(column.name, column.generated ? "nextval(" + sequence_of(table, column) + ')'
                                                           : sql(column.default_value));
        }
        if (!missing.isEmpty())
            add_trigger(0, table.name + "_defaults", "before insert or update on " + table.name, missing.join(" or "),
                        body);
    }

    void add_rule(int rank, const SchemaRule& rule) {
        QString body;
        bool writes = false;
        for (const QString& statement : rule.statements) {
            const std::optional<Guard> guard = as_guard(statement);
            writes |= !guard;
            body += guard ? QString("    if (%1) then raise exception using message = %2; end if;\n")
                                .arg(sql(guard->condition), guard->message)
                          : "    " + sql(statement) + ";\n";
        }
        // As on SQLite, a rule that is running is not set off again by what it writes.
        if (writes)
            body = QString("    if current_setting('rule.%1', true) = 'running' then return new; end if;\n"
                           "    perform set_config('rule.%1', 'running', true);\n%2"
                           "    perform set_config('rule.%1', '', true);\n")
                       .arg(rule.name, body);
        // A trigger's own condition cannot hold a subquery.
        QString condition = sql(rule.condition);
        if (condition.contains("select", Qt::CaseInsensitive))
            body.prepend("    if (" + std::exchange(condition, {}) + ") is not true then return new; end if;\n");
        add_trigger(rank, rule.name, event_of(rule), condition, body);
    }

    void add_rules(const std::vector<SchemaRule>& rules) override {
        for (const SchemaTable& table : schema.tables())
            add_defaults(table);
        int rank = 0;
        for (const SchemaRule& rule : rules)
            add_rule(++rank, rule);
    }

    // Numbering goes on after the shipped rows.
    void finish() override {
        for (const SchemaTable& table : schema.tables())
            for (const SchemaColumn& column : table.columns)
                if (column.generated)
                    add(QString("select setval(%1, max(%2)) from %3")
                            .arg(sequence_of(table, column), column.name, table.name));
    }
};

} // namespace

QString sqlite_script(const Schema& schema) {
    return SqliteWriter(schema).write();
}
QString postgresql_script(const Schema& schema) {
    return PostgresqlWriter(schema).write();
}
QString sqlite_upgrade_script(const Schema& schema, const InstalledObjects& installed) {
    return SqliteWriter(schema).write_upgrade(installed);
}
QString postgresql_upgrade_script(const Schema& schema, const InstalledObjects& installed) {
    return PostgresqlWriter(schema).write_upgrade(installed);
}

QString fingerprint(const Schema& schema) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(sqlite_script(schema).toUtf8());
    hash.addData(postgresql_script(schema).toUtf8());
    for (const SchemaStep& step : schema.steps())
        hash.addData((QString::number(step.version) + step.statements.join(';')).toUtf8());
    return hash.result().toHex().left(16);
}

} // namespace db
