#include "platform/db/database.h"

#include "platform/db/database_state.h"
#include "platform/db/filling.h"
#include "platform/db/installer.h"
#include "platform/db/schema.h"
#include "platform/db/sqlite.h"

#include <QCryptographicHash>
#include <future>
#include <map>

using Cause = DatabaseError::Cause;
using db::Copied;
using db::SqliteConnection;

namespace {

// What the file holds, table by table, to be matched on the server: how many rows, the sum of each number column, and
// the sum of the rows' digests.
using Totals = std::map<QString, Values>;

Totals counted(SqliteConnection& source, const std::vector<Copied>& tables) {
    Totals totals;
    for (const Copied& table : tables) {
        db::RecordSink sums;
        source.run(db::totals_of(table), {.sink = &sums});
        totals[table.name] = sums.records.at(0).values();
    }
    return totals;
}

void add_digest(Values& totals, std::uint64_t digest) {
    totals.push_back(db::digest_number(digest));
}

// Tells one office's rows from any other's.
QString fingerprint(const std::vector<Copied>& tables, const Totals& totals) {
    QCryptographicHash hash(QCryptographicHash::Md5);
    for (const Copied& table : tables) {
        QStringList line = {table.name};
        for (const Value& value : totals.at(table.name))
            line << (value.is_null() ? "-" : value.text());
        hash.addData((line.join('|') + '\n').toUtf8());
    }
    return hash.result().toHex();
}

DatabaseError refusal(const db::Breach& breach) {
    return DatabaseError(Cause::rule, db::refused_text(breach, "文件", "无法迁移"));
}

} // namespace

void Database::check_lengths_to_fill(const QString& file) {
    std::optional<db::Breach> oversized;
    try {
        SqliteConnection source(file, SqliteConnection::Mode::read);
        oversized = db::oversized_in(source);
    } catch (const DatabaseError&) {
        // Told by the check of the file.
    }
    if (oversized)
        throw refusal(*oversized);
}

void Database::check_fit_to_fill() {
    state_->attempt([](db::Connection& engine) { engine.check_fit_to_fill(); });
}

Database::Filled Database::fill_from(const QString& file, const std::function<void(const Filling&)>& progress,
                                     const std::function<void()>& check) {
    if (is_standalone() || !is_open())
        throw DatabaseError(Cause::statement, "只能迁移到数据库服务器上。");
    if (in_transaction())
        throw DatabaseError(Cause::statement, "上一个事务尚未结束。");
    const QString not_empty = QString("服务器上的数据库 %1 不是空的。").arg(state_->address.name);
    if (!is_empty())
        throw DatabaseError(Cause::statement, not_empty);
    check_fit_to_fill();
    SqliteConnection source(file, SqliteConnection::Mode::read);
    const std::vector<Copied> tables = db::copied_tables();
    // A value far past its bound is found by its length before anything reads it, here or on the server.
    if (const std::optional<db::Breach> oversized = db::oversized_in(source))
        throw refusal(*oversized);

    // What the file holds, to be matched before the commit.
    Totals expected = counted(source, tables);
    Filling filling{.of_tables = int(tables.size())};
    for (const Copied& table : tables)
        filling.of_rows += expected[table.name][0].number().to_integer();
    // A table that this version no longer has would be left behind with its rows.
    for (const QString& name : source.table_names()) {
        if (name.startsWith("sqlite_") || Schema::instance().has_view(name) ||
            std::ranges::any_of(tables, [&](const Copied& table) { return table.name == name; }))
            continue;
        db::RecordSink rows;
        source.run(Sql::from_source("select count(*) from " + db::quoted(name)), {.sink = &rows});
        if (rows.first_cell().integer() > 0)
            throw DatabaseError(Cause::statement, QString("文件中的表 %1 不属于本版本，无法迁移。").arg(name));
    }
    std::map<QString, Value> counters;
    if (source.table_names().contains("sqlite_sequence")) {
        db::RecordSink drawn;
        source.run(Sql::from_source("select name, seq from sqlite_sequence"), {.sink = &drawn});
        for (const Record& counter : drawn.records)
            counters[counter[0].text()] = counter[1];
    }

    // What a restore refuses, a move refuses as well. It is looked for while the rows are copied, and is told in place
    // of anything that it brings about on the server.
    std::future<std::optional<db::Breach>> refused = std::async(std::launch::async, [file] {
        SqliteConnection checked(file, SqliteConnection::Mode::read);
        return db::refused_in(checked);
    });

    const auto run_script = [this](const QString& script) {
        state_->attempt([&](db::Connection& engine) { engine.run_script(script); });
    };
    state_->attempt([](db::Connection& engine) { engine.begin_installing(); });
    state_->transaction.emplace();
    Filled filled{.tables = int(tables.size())};
    try {
        // Another move may have filled it while this one waited for its turn.
        if (!state_->attempt([](db::Connection& engine) { return engine.holds_nothing(); }))
            throw DatabaseError(Cause::statement, not_empty);
        run_script(db::installation_with_version(*state_->connection));
        const db::Resting resting = db::resting_while_copying(tables, rows(db::rebuilt_indexes()));
        run_script(resting.before);

        // Each table is checked while the next one is read.
        db::FileReader reader(source, tables);
        for (const Copied& table : tables) {
            filling.table = table.name;
            ++filling.at;
            Values& file_has = expected[table.name];
            state_->attempt([&](db::Connection& engine) {
                engine.begin_copy(db::copy_into(table));
                db::FileReader::Chunk chunk;
                try {
                    for (chunk = reader.next(); !chunk.last; chunk = reader.next()) {
                        engine.send_copy(chunk.rows);
                        filling.rows += chunk.count;
                        if (progress)
                            progress(filling);
                    }
                } catch (...) {
                    try {
                        engine.end_copy();
                    } catch (const DatabaseError&) {
                    }
                    throw;
                }
                try {
                    engine.end_copy();
                } catch (const DatabaseError& error) {
                    // The server's own words go below.
                    throw DatabaseError(error.cause,
                                        QString("表 %1 中有服务器不能接受的数据，无法迁移。").arg(table.name), {},
                                        error.reason());
                }
                add_digest(file_has, chunk.digest);
            });
            if (!table.generated.isEmpty())
                state_->run(db::numbering_on(table, counters.contains(table.name) ? counters[table.name] : Value(0)));

            const Values copied = rows(db::server_totals_of(table)).at(0).values();
            if (copied.at(0) != file_has.at(0))
                throw DatabaseError(Cause::statement, QString("表 %1 迁移后有 %2 行，文件中有 %3 行。")
                                                          .arg(table.name, copied[0].text(), file_has[0].text()));
            for (qsizetype i = 0; i < table.numbers.size(); ++i)
                if (copied.at(i + 1).number() != file_has.at(i + 1).number() ||
                    copied[i + 1].is_null() != file_has[i + 1].is_null())
                    throw DatabaseError(Cause::statement, QString("表 %1 迁移后 %2 的合计是 %3，文件中是 %4。")
                                                              .arg(table.name, table.numbers[i], copied[i + 1].text(),
                                                                   file_has[i + 1].text()));
            const qsizetype digest = table.numbers.size() + 1;
            if (copied.at(digest).number() != file_has.at(digest).number())
                throw DatabaseError(Cause::statement,
                                    QString("表 %1 迁移后的文字或日期与文件中的不同。").arg(table.name));
        }
        run_script(resting.after);
        filled.rows = filling.rows;
        filled.at = now();
        run_script(db::marked(fingerprint(tables, expected), filled.tables, filled.rows, filled.at));
        if (const std::optional<db::Breach> breach = refused.get())
            throw refusal(*breach);
        if (check)
            check();
        try {
            state_->send_commit();
        } catch (const db::CommitInDoubt& unanswered) {
            // Asked once more, the server may tell how it ended.
            db::Outcome outcome = db::Outcome::unknown;
            try {
                outcome = unanswered.ask_again(true);
            } catch (const DatabaseError&) {
            }
            if (outcome == db::Outcome::unknown)
                throw;
            state_->doubt.reset();
            if (outcome == db::Outcome::rolled_back)
                throw DatabaseError(Cause::connection, "提交时与数据库服务器的连接中断，数据没有保存。");
        }
    } catch (...) {
        rollback();
        std::optional<db::Breach> breach;
        try {
            if (refused.valid())
                breach = refused.get();
        } catch (const DatabaseError&) {
            // What stopped the copy is told.
        }
        if (breach)
            throw refusal(*breach);
        throw;
    }
    state_->after_commit();
    return filled;
}

std::optional<Database::Filler> Database::filled_from(const QString& file) {
    if (is_standalone() ||
        !state_->attempt([](db::Connection& engine) { return engine.table_names(); }).contains(db::filled_mark))
        return std::nullopt;
    const Record mark = rows(db::mark()).at(0);
    Filler filler{.filled = {.tables = int(mark[1].integer()),
                             .rows = mark[2].number().to_integer(),
                             .at = mark[3].datetime().value_or(DateTime())}};
    SqliteConnection source(file, SqliteConnection::Mode::read);
    const std::vector<Copied> tables = db::copied_tables();
    Totals totals = counted(source, tables);
    for (const Copied& table : tables) {
        db::RowCopy digest(table);
        source.run(db::all_rows(table), {.sink = &digest});
        add_digest(totals[table.name], digest.digest());
    }
    filler.is_file = fingerprint(tables, totals) == mark[0].text();
    return filler;
}
