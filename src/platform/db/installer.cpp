#include "platform/db/installer.h"

#include "platform/core/text.h"
#include "platform/db/filling.h"
#include "platform/db/schema.h"
#include "platform/db/sqlite.h"

#include <QElapsedTimer>
#include <QScopeGuard>
#include <QThread>
#include <limits>
#include <map>

namespace {

// Who holds what the upgrade needs, other than another desk's upgrade, and what the upgrade needs of it.
struct Holder {
    QString who, what;
};

Holder holder_of(Database::UpgradeWait::For kind) {
    return kind == Database::UpgradeWait::For::held_table ? Holder{"其他用户正在使用数据库中的表", "这些表"}
                                                          : Holder{"其他用户或程序正在使用数据库文件", "这个文件"};
}

} // namespace

QString Database::UpgradeWait::text() const {
    if (kind == For::unheard_upgrade)
        return QString("正在将数据库升级到版本 %1 的工作站没有响应，可能已经停止……\n"
                       "它 %2 秒没有响应时，将由本工作站升级；%3 秒内仍未完成时，将不再等待。")
            .arg(Schema::version)
            .arg(std::chrono::duration_cast<std::chrono::seconds>(db::waits::heartbeat_silence).count())
            .arg(bound.count());
    if (kind == For::another_upgrade)
        return QString("其他用户正在将数据库升级到版本 %1，正在等待其完成……\n%2 秒内仍未完成时，将不再等待。")
            .arg(Schema::version)
            .arg(bound.count());
    const Holder holder = holder_of(kind);
    return QString("%1，正在等待其使用完毕……\n升级到版本 %2 要用到%3；%4 秒内仍没有使用完毕时，将不再等待。")
        .arg(holder.who)
        .arg(Schema::version)
        .arg(holder.what)
        .arg(bound.count());
}

QString Database::UpgradeWait::so_far() const {
    return QString("已等待 %1 秒").arg(waited.count());
}

QString db::doing_table(const QString& doing, qsizetype at, qsizetype of) {
    return QString("%1（%2/%3）…").arg(doing).arg(at).arg(of);
}

namespace db {
namespace {

// Null when the database is not this program's.
Value installed_version(Connection& connection) {
    RecordSink version;
    // A file's view of that name could work without end, and says nothing of what the file holds.
    if (connection.holds_table("cyhopl_schema"))
        connection.run("select max(version) from cyhopl_schema"_sql, {.sink = &version});
    return version.first_cell();
}

// In one transaction, like the installation; one that waits for another installer only a moment where `soon`.
template <class Work>
void installing(Connection& connection, const Work& work, bool soon = false) {
    QScopeGuard undo([&] { connection.rollback(); });
    soon ? connection.begin_installing_soon() : connection.begin_installing();
    work();
    connection.commit();
    undo.dismiss();
}

struct UpgradeWork {
    // The offices of this version and later have no need of it.
    int before;
    std::function<void(Connection&)> work;
};

std::vector<UpgradeWork>& upgrade_work() {
    static std::vector<UpgradeWork> work;
    return work;
}

QString record_version() {
    return QString("insert into cyhopl_schema values (%1)").arg(Schema::version);
}

std::vector<std::function<std::optional<Breach>(Connection&)>>& restore_checks() {
    static std::vector<std::function<std::optional<Breach>(Connection&)>> checks;
    return checks;
}

// The largest value that a whole number column holds: as many digits as it has, within the server's integer.
qint64 largest_whole(const SchemaColumn& column) {
    constexpr qint64 server_largest = std::numeric_limits<qint32>::max();
    qint64 largest = 0;
    for (int digit = 0; digit < column.width && largest < server_largest; ++digit)
        largest = largest * 10 + 9;
    return std::min(largest, server_largest);
}

// A way in which a value may not fit its column: where it holds, in SQLite's terms, and what is wrong with the value.
struct Misfit {
    QString condition, what;
    // The table's own definition refuses it as the row is written.
    bool refused_on_writing = false;
};

// Where the value `c` is no whole number: SQLite orders a number before any text, and a text before any blob.
QString not_whole(const QString& c) {
    return QString("%1 >= '' or %1 <> cast(%1 as integer)").arg(c);
}

// How a breach quotes the value of `column`: as SQL writes it, one letter past what an excerpt keeps, so that the
// excerpt shows where it goes on. A text or a blob is cut before it is quoted, as its quotation takes more than its
// size again: the first letters or bytes of it are all that the quotation's first letters show.
QString shown(const QString& column) {
    return QString("substr(quote(case when typeof(%1) in ('text', 'blob') then substr(%1, 1, %2) else %1 end), 1, %3)")
        .arg(column)
        .arg(excerpt_length)
        .arg(excerpt_length + 1);
}

// What is said of a value that is not of the type of `column` at all.
QString not_of_type(const SchemaColumn& column) {
    return column.binary                   ? "不是二进制数据"
           : column.type == Type::text     ? "不是文字"
           : column.type == Type::datetime ? "不是日期时间"
           : column.whole                  ? "不是整数"
                                           : "不是数值";
}

// The most bytes that a number or a date takes where it is stored as a text: a date's stored form has 19, and a
// number is stored as one. So a text or a blob longer than that in such a column is none.
constexpr qint64 longest_number_or_date = 64;

// Each is quick, for every row is read.
std::vector<Misfit> misfits(const SchemaTable& table, const SchemaColumn& column) {
    const QString& c = column.name;
    const QString text = QString("%1 >= ''").arg(c), blob = QString("%1 >= cast('' as blob)").arg(c);
    std::vector<Misfit> found;
    if (!column.nullable && !column.has_default)
        found.push_back({c + " is null", "不能为空", true});
    // No more than the program reads of it.
    if (const qint64 most = Database::stored_bound(table.name, c); most > 0)
        found.push_back({QString("length(cast(%1 as blob)) > %2").arg(c).arg(most), QString("超过 %1 字节").arg(most)});
    if (column.binary) {
        found.push_back({QString("%1 < ''").arg(c), not_of_type(column)});
    } else if (column.type == Type::text) {
        found.push_back({blob, not_of_type(column)});
        if (column.width > 0)
            found.push_back({QString("length(%1) > %2").arg(c).arg(column.width),
                             QString("超过 %1 个字符").arg(column.width), true});
    } else if (column.type == Type::datetime) {
        found.push_back(
            {QString("%1 < '' or %2 or %1 is not datetime(julianday(%1))").arg(c, blob), not_of_type(column)});
    } else if (column.whole) {
        const qint64 largest = largest_whole(column);
        found.push_back({not_whole(c), not_of_type(column)});
        found.push_back({QString("%1 not between %2 and %3").arg(c).arg(-largest).arg(largest),
                         QString("超出 %1 到 %2 的范围").arg(-largest).arg(largest)});
    } else {
        const QString bound = QString("1e%1").arg(column.width - column.places);
        found.push_back({text, not_of_type(column)});
        found.push_back({QString("%1 <= -%2 or %1 >= %2").arg(c, bound),
                         QString("的整数部分多于 %1 位").arg(column.width - column.places)});
        // Rounding takes longer, and a whole number needs none.
        found.push_back({QString("%1 <> cast(%1 as integer) and %1 <> round(%1, %2)").arg(c).arg(column.places),
                         QString("的小数多于 %1 位").arg(column.places)});
    }
    return found;
}

// The key of a row of `table`, as one text.
QString key_of(const SchemaTable& table) {
    QStringList parts;
    for (const QString& column : table.key)
        parts << QString("coalesce(cast(%1 as text), 'null')").arg(column);
    return parts.isEmpty() ? "cast(rowid as text)" : parts.join(" || ', ' || ");
}

// The first row of `table`, in the database `schema` of `connection`, that holds a value which its column does not
// take: one that the table refuses as it is written where it is not `written`, any other where it is, and any at all
// where that is not known.
std::optional<Breach> misfit_in(Connection& connection, const SchemaTable& table, const QString& schema,
                                std::optional<bool> written) {
    QStringList conditions, which;
    // What each condition says of its column's value, and of which column.
    QStringList whats, columns;
    for (const SchemaColumn& column : table.columns)
        for (const Misfit& misfit : misfits(table, column)) {
            if (written && misfit.refused_on_writing == *written)
                continue;
            conditions << '(' + misfit.condition + ')';
            which << QString("when %1 then %2").arg(misfit.condition).arg(whats.size());
            whats << QString("字段 %1 的值 %2 %3").arg(column.name, "%1", misfit.what);
            columns << column.name;
        }
    RecordSink found;
    connection.run(
        Sql::from_source(QString("select %1, rowid, case %2 end from %3.%4 where %5 limit 1")
                             .arg(key_of(table), which.join(' '), schema, table.name, conditions.join(" or "))),
        {.sink = &found});
    if (found.records.empty())
        return std::nullopt;
    const Record& row = found.records[0];
    const qsizetype what = row[2].integer();
    // The value is quoted by a statement of its own, from its row alone, so that a large one is not held again
    // beside the copies that the conditions of the search took of it.
    RecordSink quoted;
    connection.run(
        Sql::from_source(
            QString("select %1 from %2.%3 where rowid = ?").arg(shown(columns.at(what)), schema, table.name), {row[1]}),
        {.sink = &quoted});
    return Breach{table.name, row[0].text(), whats.at(what).arg(excerpt(quoted.first_cell().text()))};
}

// The first row of `table`, in the database `schema` of `file`, with a text or a blob that is plainly too long for its
// column, found by the values' lengths, which SQLite knows without reading them: so no such value is read, however
// long. A column of numbers or dates takes no long text or blob at all. What is longer than its bound by a few letters
// alone is left to misfit_in, which reads it. `largest_row`, where it is known, is the size of the table's largest row,
// and spares the look at each row where that fits.
std::optional<Breach> oversized_in(SqliteConnection& file, const SchemaTable& table, const QString& schema,
                                   std::optional<qint64> largest_row) {
    struct Bounded {
        const SchemaColumn* column;
        // As stored; past the longest, in bytes, that fits.
        qint64 stored, longest;
    };
    std::vector<Bounded> bounded;
    // What the largest row may hold where each of those fits, with room for the rest of it.
    qint64 fitting = 1024 * 1024;
    for (const SchemaColumn& column : table.columns) {
        const qint64 stored = Database::stored_bound(table.name, column.name);
        // A letter takes no more than four bytes. A text of no set width, and bytes of no set size, may be as long
        // as they are.
        const qint64 longest = stored > 0                  ? stored
                               : column.binary             ? 0
                               : column.type == Type::text ? 4 * qint64(column.width)
                                                           : longest_number_or_date;
        if (longest > 0) {
            bounded.push_back({&column, stored, longest});
            fitting += longest;
        }
    }
    if (bounded.empty())
        return std::nullopt;
    // Where no row is larger than that, no value needs a closer look.
    if (largest_row && *largest_row <= fitting)
        return std::nullopt;
    for (qint64 after = std::numeric_limits<qint64>::min();;) {
        RecordSink rows;
        file.run(
            Sql::from_source(
                QString("select rowid from %1.%2 where rowid > ? order by rowid limit 1000").arg(schema, table.name),
                {after}),
            {.sink = &rows});
        if (rows.records.empty())
            return std::nullopt;
        for (const Record& row : rows.records) {
            after = row[0].integer();
            for (const auto& [column, stored, longest] : bounded) {
                // What quotes the value: a byte of a blob, or a letter of a text, for each place of the excerpt.
                const std::optional<SqliteConnection::Piece> piece =
                    file.piece(schema, table.name, column->name, after, 4 * excerpt_length);
                if (!piece || piece->size <= longest)
                    continue;
                const QString what = stored > 0 && piece->size > stored ? QString("超过 %1 字节").arg(stored)
                                     : !piece->text || column->type != Type::text
                                         ? not_of_type(*column)
                                         : QString("超过 %1 个字符").arg(column->width);
                // As SQL's quote() writes it, from the excerpt's letters alone.
                const QString quoted =
                    piece->text ? "'" + QString::fromUtf8(piece->first).left(excerpt_length).replace("'", "''") + "'"
                                : "X'" + QString::fromLatin1(piece->first.left(excerpt_length).toHex().toUpper()) + "'";
                RecordSink key;
                file.run(Sql::from_source(
                             QString("select %1 from %2.%3 where rowid = ?").arg(key_of(table), schema, table.name),
                             {after}),
                         {.sink = &key});
                return Breach{
                    table.name, key.first_cell().text(),
                    QString("字段 %1 的值 %2 %3").arg(column->name, excerpt(quoted.left(excerpt_length + 1)), what)};
            }
        }
    }
}

// The later of two rows of `table`, in the database `schema` of `connection`, that have the same values of its unique
// index `index`, or of its key where it has no such index.
std::optional<Breach> duplicate_in(Connection& connection, const SchemaTable& table, const QString& schema,
                                   const QString& index) {
    QStringList columns = table.key, values;
    QString condition;
    for (const SchemaIndex& unique : table.indexes)
        if (unique.unique && unique.name == index)
            columns = unique.columns, condition = unique.condition;
    for (const QString& column : columns)
        values << shown(column);
    if (columns.isEmpty())
        return std::nullopt;
    // SQLite takes the other columns from the row of the largest rowid.
    RecordSink found;
    connection.run(Sql::from_source(QString("select %1, max(rowid), %2 from %3.%4 %5 group by %6 having count(*) > 1 "
                                            "limit 1")
                                        .arg(key_of(table), values.join(", "), schema, table.name,
                                             condition.isEmpty() ? "" : "where " + condition, columns.join(", "))),
                   {.sink = &found});
    if (found.records.empty())
        return std::nullopt;
    QStringList same;
    for (qsizetype place = 2; place < std::ssize(found.records[0].values()); ++place)
        same << excerpt(found.records[0].values()[place].text());
    return Breach{table.name, found.records[0][0].text(),
                  QString("字段 %1 的值 %2 与另一行相同").arg(columns.join("、"), same.join(", "))};
}

// The number that the counter of `table`, numbering its column `generated`, goes on from: the greater of the last that
// it drew, in the database `counters` where it has drawn any, and of the rows' own, in `rows`.
QString counter_of(const QString& table, const QString& generated, const QString& counters, const QString& rows) {
    const QString drawn =
        counters.isEmpty()
            ? "0"
            : QString("(select max(seq) from %1.sqlite_sequence where name = '%2')").arg(counters, table);
    return QString("max(coalesce(%1, 0), coalesce((select max(%2) from %3.%4), 0))").arg(drawn, generated, rows, table);
}

// What is wrong with the counter of `table`, which goes on from `counter`, if anything: the next row must get a whole
// number that fits its column.
std::optional<Breach> counter_breach(Connection& connection, const SchemaTable& table, const QString& counter) {
    const SchemaColumn* generated = nullptr;
    for (const SchemaColumn& column : table.columns)
        if (column.generated)
            generated = &column;
    if (!generated)
        return std::nullopt;
    RecordSink found;
    connection.run(
        Sql::from_source(
            QString("select %1, %2, last >= ? from (select %3 as last)").arg(shown("last"), not_whole("last"), counter),
            {largest_whole(*generated)}),
        {.sink = &found});
    const Record& last = found.records.at(0);
    if (last[1].flag())
        return Breach{table.name, {}, QString("编号 %1 不是整数").arg(excerpt(last[0].text()))};
    if (last[2].flag())
        return Breach{table.name, {}, QString("编号已到 %1，不能再为新的记录编号").arg(excerpt(last[0].text()))};
    return std::nullopt;
}

} // namespace

QString refused_text(const Breach& breach, const QString& source, const QString& failed) {
    if (breach.key.isEmpty())
        return QString("%1的表 %2 的%3，%4。").arg(source, breach.table, breach.what, failed);
    const SchemaTable* table = Schema::instance().table(breach.table);
    const QString key = table && !table->key.isEmpty() ? table->key.join(", ") : "rowid";
    return QString("%1的表 %2 中有本系统不能接受的数据，%3：%4 为 %5 的一行，%6。")
        .arg(source, breach.table, failed, key, breach.key, breach.what);
}

void check_installed(Connection& connection) {
    const Value version = installed_version(connection);
    if (version.is_null())
        throw DatabaseError(DatabaseError::Cause::connection,
                            QString("%1 不是本系统的数据库。").arg(connection.shown()));
    if (version.integer() > Schema::version)
        throw DatabaseError(DatabaseError::Cause::connection,
                            QString("%1 的版本（%2）比本程序的版本（%3）新，请先升级程序。")
                                .arg(connection.shown())
                                .arg(version.integer())
                                .arg(Schema::version));
}

void install_if_empty(Connection& connection, const std::function<void(int version)>& before_upgrade,
                      const std::function<void(const Database::UpgradeWait&)>& waiting,
                      const std::function<TurnTry()>& take_turn) {
    if (connection.table_names().isEmpty()) {
        connection.check_fit_to_fill();
        installing(connection, [&] {
            // Another desk may have got there first.
            if (connection.table_names().isEmpty())
                connection.run_script(installation_with_version(connection));
        });
    }
    check_installed(connection);
    const int older = int(installed_version(connection).integer());
    if (older == Schema::version)
        return;
    const auto failed = [&](const DatabaseError& error) {
        return UpgradeFailed(
            DatabaseError::Cause::connection,
            QString("数据库从版本 %1 升级到版本 %2 失败，数据库保持原样。").arg(older).arg(Schema::version), {},
            error.reason());
    };
    // Another desk may be upgrading it, and hold it for longer than a save is waited for: this one waits for that
    // upgrade, and then finds it done. Or a desk may hold a table that the upgrade changes: it waits for that desk.
    using enum Database::UpgradeWait::For;
    const auto not_let_go = [&](const Database::UpgradeWait& wait) {
        DatabaseError error(
            DatabaseError::Cause::connection,
            wait.kind == another_upgrade || wait.kind == unheard_upgrade
                ? QString("其他用户正在将数据库升级到版本 %1，%2 秒内没有完成，已不再等待。请稍后重试。")
                      .arg(Schema::version)
                      .arg(wait.bound.count())
                : QString("%1，%2 秒内没有使用完毕，数据库没有升级到版本 %3，保持原样。请稍后重试。")
                      .arg(holder_of(wait.kind).who)
                      .arg(wait.bound.count())
                      .arg(Schema::version));
        error.may_pass = true;
        return error;
    };
    QElapsedTimer since;
    since.start();
    const auto waited = [&] { return std::chrono::seconds(since.elapsed() / 1000); };
    bool has_turn = !take_turn;
    // How long the desk that holds the turn has gone unheard.
    std::chrono::milliseconds unheard{};
    for (int version = older;;) {
        // Once the upgrade has begun, what holds it up is a table.
        bool began = false;
        try {
            // What the desk that had the turn before this one left.
            if (!has_turn) {
                const TurnTry tried = take_turn();
                unheard = tried.silent;
                if ((has_turn = tried.taken))
                    version = int(installed_version(connection).integer());
            }
            if (version == Schema::version)
                return;
            if (has_turn) {
                if (before_upgrade)
                    before_upgrade(version);
                installing(
                    connection,
                    [&] {
                        began = true;
                        if (const Value now = installed_version(connection); now.integer() < Schema::version) {
                            connection.run_script(connection.upgrade_script(int(now.integer())) + record_version());
                            for (const auto& [before, work] : upgrade_work())
                                if (now.integer() < before)
                                    work(connection);
                        }
                    },
                    true);
                return;
            }
        } catch (const DatabaseError& error) {
            if (error.cause != DatabaseError::Cause::conflict)
                throw failed(error);
        }
        // Where desks take turns, only the turn held by another is another desk's upgrade; with the turn, what holds
        // this one up holds the file. A server's upgrade that has begun waits for a table.
        const Database::UpgradeWait wait{.waited = waited(),
                                         .bound = upgrade_wait_bound,
                                         .kind = !has_turn && unheard >= waits::heartbeat_late ? unheard_upgrade
                                                 : !has_turn                                   ? another_upgrade
                                                 : take_turn                                   ? held_file
                                                 : began                                       ? held_table
                                                                                               : another_upgrade};
        if (wait.waited >= wait.bound)
            throw not_let_go(wait);
        if (waiting)
            waiting(wait);
        // Some conflicts are told without the engine's own wait.
        QThread::msleep(200);
        try {
            version = int(installed_version(connection).integer());
        } catch (const DatabaseError& error) {
            if (error.cause != DatabaseError::Cause::conflict)
                throw failed(error);
        }
        if (version == Schema::version)
            return;
    }
}

void when_upgrading(std::function<void(Connection&)> work) {
    upgrade_work().push_back({std::numeric_limits<int>::max(), std::move(work)});
}

void when_upgrading_from_before(int version, std::function<void(Connection&)> work) {
    upgrade_work().push_back({version, std::move(work)});
}

void when_restoring(std::function<std::optional<Breach>(Connection&)> check) {
    restore_checks().push_back(std::move(check));
}

std::optional<Breach> oversized_in(SqliteConnection& file, const QString& schema) {
    // The largest row of each table, as SQLite's count of its pages says, in one pass through them.
    std::optional<std::map<QString, qint64>> largest;
    try {
        RecordSink rows;
        file.run(Sql::from_source("select lower(name), max(mx_payload) from dbstat where schema = ? and aggregate = 1 "
                                  "group by lower(name)",
                                  {schema}),
                 {.sink = &rows});
        largest.emplace();
        for (const Record& table : rows.records)
            (*largest)[table[0].text()] = table[1].integer();
    } catch (const DatabaseError&) {
        // A build of SQLite without that count: each row of a table is looked at.
    }
    for (const SchemaTable& table : Schema::instance().tables()) {
        std::optional<qint64> largest_row;
        if (largest)
            largest_row = largest->contains(table.name.toLower()) ? largest->at(table.name.toLower()) : 0;
        if (std::optional<Breach> oversized = oversized_in(file, table, schema, largest_row))
            return oversized;
    }
    return std::nullopt;
}

std::optional<Breach> refused_in(SqliteConnection& file) {
    if (std::optional<Breach> oversized = oversized_in(file))
        return oversized;
    const bool counted = file.table_names().contains("sqlite_sequence");
    for (const SchemaTable& table : Schema::instance().tables()) {
        if (std::optional<Breach> misfit = misfit_in(file, table, "main", std::nullopt))
            return misfit;
        for (const SchemaIndex& index : table.indexes)
            if (index.unique)
                if (std::optional<Breach> twice = duplicate_in(file, table, "main", index.name))
                    return twice;
        if (std::optional<Breach> twice = duplicate_in(file, table, "main", {}))
            return twice;
        for (const SchemaColumn& column : table.columns)
            if (column.generated)
                if (std::optional<Breach> breach =
                        counter_breach(file, table, counter_of(table.name, column.name, counted ? "main" : "", "main")))
                    return breach;
    }
    for (const auto& check : restore_checks())
        if (std::optional<Breach> breach = check(file))
            return breach;
    return std::nullopt;
}

QString installation_with_version(const Connection& connection) {
    return connection.installation_script() + "create table cyhopl_schema (version integer primary key);" +
           record_version();
}

int install_steps() {
    return 2 * int(copied_tables().size()) + 2;
}

void install_with_rows_of(SqliteConnection& fresh, const QString& file,
                          const std::function<void(const QString& doing)>& step) {
    const auto begin = [&](const QString& doing) {
        if (step)
            step(doing);
    };
    // A full disk is told as it is.
    const auto refused = [](const QString& table, const DatabaseError& error) {
        if (error.cause == DatabaseError::Cause::connection || error.cause == DatabaseError::Cause::conflict)
            return error;
        return DatabaseError(error.cause, QString("备份文件的表 %1 中有本系统不能接受的数据，无法恢复。").arg(table),
                             {}, error.reason());
    };
    const auto records = [&](const Sql& select) {
        RecordSink sink;
        fresh.run(select, {.sink = &sink});
        return std::move(sink.records);
    };
    fresh.run(Sql::from_source("attach database ? as backup", {file}), {});
    if (const std::optional<Breach> oversized = oversized_in(fresh, "backup"))
        throw DatabaseError(DatabaseError::Cause::constraint, refused_text(*oversized));
    QScopeGuard undo([&] { fresh.rollback(); });
    fresh.begin();
    fresh.run_script(installation_with_version(fresh));
    // The indexes and triggers rest while the rows arrive, and are made again from the schema's own statements.
    const std::vector<Record> resting = records(
        Sql::from_source("select type, name, tbl_name, sql from main.sqlite_master where type in ('index', 'trigger') "
                         "and sql is not null order by rowid"));
    for (const Record& object : resting)
        fresh.run_script(QString("drop %1 %2").arg(object[0].text(), quoted(object[1].text())));

    const std::vector<Copied> tables = copied_tables();
    const auto of_tables = [&](const QString& doing, const Copied& table) {
        return db::doing_table(doing, std::distance(tables.data(), &table) + 1, qsizetype(tables.size()));
    };
    for (const Copied& table : tables) {
        const Sql columns_of = Sql::from_source(
            "select lower(name) from pragma_table_info(?, 'backup') where exists (select 1 from backup.sqlite_master "
            "where type = 'table' and lower(name) = lower(?))",
            {table.name, table.name});
        QStringList present;
        for (const Record& column : records(columns_of))
            present << column[0].text();
        if (present.isEmpty())
            throw DatabaseError(DatabaseError::Cause::statement,
                                QString("备份文件中没有表 %1，无法恢复。").arg(table.name));
        for (const QString& column : table.columns)
            if (!present.contains(column.toLower()))
                throw DatabaseError(DatabaseError::Cause::statement,
                                    QString("备份文件的表 %1 中没有字段 %2，无法恢复。").arg(table.name, column));
        const QString columns = table.columns.join(", ");
        begin(of_tables("正在恢复数据", table));
        fresh.run_script("delete from main." + table.name);
        const SchemaTable* known = Schema::instance().table(table.name);
        try {
            fresh.run_script(QString("insert into main.%1 (%2) select %2 from backup.%1").arg(table.name, columns));
        } catch (const DatabaseError& error) {
            // The row that the table refused, where it is one that a value of it does not fit.
            if (error.cause == DatabaseError::Cause::constraint && known) {
                std::optional<Breach> refused_row = misfit_in(fresh, *known, "backup", false);
                if (!refused_row && !error.index.isEmpty())
                    refused_row = duplicate_in(fresh, *known, "backup", error.index);
                if (refused_row)
                    throw DatabaseError(error.cause, refused_text(*refused_row), {}, error.reason());
            }
            throw refused(table.name, error);
        }
        // Each value as its column holds it: what SQLite stores as it comes the schema's rules would not have written.
        if (known)
            if (const std::optional<Breach> misfit = misfit_in(fresh, *known, "main", true))
                throw DatabaseError(DatabaseError::Cause::constraint, refused_text(*misfit));
    }
    // The file's counters, so that a number that it drew is not drawn again.
    begin("正在设置编号…");
    const bool counted =
        !records(Sql::from_source("select 1 from backup.sqlite_master where name = 'sqlite_sequence'")).empty();
    for (const Copied& table : tables) {
        if (table.generated.isEmpty())
            continue;
        const QString counter = counter_of(table.name, table.generated, counted ? "backup" : "", "main");
        if (const std::optional<Breach> breach = counter_breach(fresh, *Schema::instance().table(table.name), counter))
            throw DatabaseError(DatabaseError::Cause::constraint, refused_text(*breach));
        fresh.run_script(QString("delete from main.sqlite_sequence where name = '%1';"
                                 "insert into main.sqlite_sequence (name, seq) select '%1', last from (select %2 as "
                                 "last) where last > 0")
                             .arg(table.name, counter));
    }
    const auto make_again = [&](const Record& object) {
        try {
            fresh.run_script(object[3].text());
        } catch (const DatabaseError& error) {
            const SchemaTable* known = Schema::instance().table(object[2].text());
            if (error.cause == DatabaseError::Cause::constraint && known && object[0].text() == "index")
                if (const std::optional<Breach> twice = duplicate_in(fresh, *known, "main", object[1].text()))
                    throw DatabaseError(error.cause, refused_text(*twice), {}, error.reason());
            throw refused(object[2].text(), error);
        }
    };
    // Table by table, so that the bar moves through a large office's seconds of it; what belongs to no table of the
    // rows comes last.
    std::vector<bool> made(resting.size(), false);
    for (const Copied& table : tables) {
        begin(of_tables("正在建立索引", table));
        for (std::size_t i = 0; i < resting.size(); ++i)
            if (!made[i] && resting[i][2].text().compare(table.name, Qt::CaseInsensitive) == 0) {
                make_again(resting[i]);
                made[i] = true;
            }
    }
    for (std::size_t i = 0; i < resting.size(); ++i)
        if (!made[i])
            make_again(resting[i]);
    // What the rules keep as the rows are written, which they did not do here.
    begin("正在检查数据…");
    for (const auto& check : restore_checks())
        if (const std::optional<Breach> breach = check(fresh))
            throw DatabaseError(DatabaseError::Cause::rule, refused_text(*breach));
    fresh.commit();
    undo.dismiss();
    fresh.run_script("detach database backup");
}

} // namespace db
