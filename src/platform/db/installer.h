#pragma once

#include "platform/db/connection.h"

namespace db {

class SqliteConnection;

// The database is as it was before the attempt.
class UpgradeFailed : public DatabaseError {
public:
    using DatabaseError::DatabaseError;
};

// Throws unless the database is this program's and no newer than it. It only reads.
void check_installed(Connection& connection);
// How long a desk waits for another that holds the database before its upgrade (waits::upgrade). Tests shorten it.
inline std::chrono::seconds upgrade_wait_bound = waits::upgrade;
// A try at this desk's turn at the upgrade: whether it took the turn, and otherwise for how long the desk that holds it
// has not been heard from, zero while it is.
struct TurnTry {
    bool taken = false;
    std::chrono::milliseconds silent{};
};
// Installs the schema in an empty database, or brings one of an older version up to it, each in one transaction; any
// other must pass check_installed. `before_upgrade` is told the older version first, and may throw to leave it so; it
// is told again only where the upgrade is tried again after a wait. Where desks that upgrade the same database take
// turns outside it, `take_turn` tries for a moment to take this desk's, which it then keeps, and says whether it did;
// a turn whose holder has gone unheard is told as such. Where another desk holds the database meanwhile, as one that
// upgrades it does, or holds a table that the upgrade changes, this one waits for it, telling `waiting` each time that
// it tries again, and then upgrades what is left to upgrade, if anything. Throws UpgradeFailed when the upgrade fails,
// and a DatabaseError that may pass when the other desk has not let go within upgrade_wait_bound.
void install_if_empty(Connection& connection, const std::function<void(int version)>& before_upgrade = {},
                      const std::function<void(const Database::UpgradeWait&)>& waiting = {},
                      const std::function<TurnTry()>& take_turn = {});
// What an upgrade does beyond the schema's own statements, for what only the program can work out: each is run, in
// the order added, in the upgrade's transaction once its statements have run. Added as the program starts, by the
// layer that knows the tables. Offices of the version that a work came with never run it, so a new one raises
// Schema::version.
void when_upgrading(std::function<void(Connection&)> work);
// As when_upgrading, for the offices older than `version` alone: for what only the builds before it left.
void when_upgrading_from_before(int version, std::function<void(Connection&)> work);
// A row where something that must hold does not: the row's table, its key, and what does not hold, in the operator's
// words.
struct Breach {
    QString table, key, what;
};
// What the rows that install_with_rows_of puts in must hold beyond each value's fitting its column, for what only the
// layer that knows the tables can tell: each gives a row where it does not hold, if any. Each is run on the rows in
// the order added, with the indexes in place, before they are committed. Added as the program starts.
void when_restoring(std::function<std::optional<Breach>(Connection&)> check);
// The first row of `file`, a database of this version, that holds what install_with_rows_of refuses: a value that
// does not fit its column, a row that a unique index or the key keeps apart from another, a counter that leaves no
// number for the next row, or a row where what when_restoring adds does not hold. It only reads.
std::optional<Breach> refused_in(SqliteConnection& file);
// The first row of the database `schema` of `file` that holds a text or a blob far longer than its column takes, found
// without reading any such value, however long: refused_in and install_with_rows_of look for it first.
std::optional<Breach> oversized_in(SqliteConnection& file, const QString& schema = "main");
// The operator's words for `breach`, of a row of `source` which therefore `failed`.
QString refused_text(const Breach& breach, const QString& source = "备份文件", const QString& failed = "无法恢复");
// The statements that install the schema in an empty database, and record its version.
QString installation_with_version(const Connection& connection);
// Installs the schema in `fresh`, an empty file, and puts in its tables, in their place, the rows of those tables in
// `file`, a database of this version, in the columns that the schema has; numbering goes on from where the file's left
// off. Nothing else of the file is taken: neither a table, column, index, view or trigger of its own, nor its own
// definition of one of the schema's, nor its settings. The rules do not run on the rows as they arrive, since what they
// wrote is among them; instead each value must be of its column's type and within its bounds, each counter must leave
// a number for the next row, and what when_restoring adds must hold. Throws DatabaseError, saying which, where the
// file lacks a table or column of the schema or holds rows that the schema refuses, naming the table, the row's key and
// what does not hold; `fresh` is then left empty.
// `step` is told as each of its install_steps() steps begins, with what it does: each table, the numbering, the indexes
// of each table and the checks of what must hold.
void install_with_rows_of(SqliteConnection& fresh, const QString& file,
                          const std::function<void(const QString& doing)>& step = {});
int install_steps();

} // namespace db
