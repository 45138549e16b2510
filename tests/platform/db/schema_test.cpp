#include "platform/db/file_copies.h"
#include "platform/db/installer.h"
#include "platform/db/schema.h"
#include "platform/db/sqlite.h"
#include "support/engines/engines.h"
#include "support/main/named_pipe.h"
#include "support/main/peak_memory.h"
#include "support/main/small_disk.h"

#include <QElapsedTimer>
#include <QLockFile>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QThread>
#include <QUuid>
#include <future>
#include <sqlite3.h>

#ifdef Q_OS_LINUX
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace {

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void overwrite(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// `file` as a copy of `clean` that `statements` changed, as another program might have.
void copy_changed(const QString& clean, const QString& file, const QStringList& statements) {
    QFile::remove(file);
    ASSERT_TRUE(QFile::copy(clean, file));
    Database changed;
    changed.open_bare({.file = file});
    for (const QString& statement : statements)
        changed.execute(Sql::from_source(statement));
}

// The first page of `table` in `file` overwritten, as a disk's fault would leave it.
void damage_page(const QString& file, const QString& table) {
    qint64 page = 0, size = 0;
    {
        Database made;
        made.open_bare({.file = file});
        page =
            made.value(Sql::from_source("select rootpage from sqlite_master where name = '" + table + "'")).integer();
        size = made.value(Sql::from_source("pragma page_size")).integer();
    }
    QFile damaged(file);
    ASSERT_TRUE(damaged.open(QIODevice::ReadWrite));
    damaged.seek((page - 1) * size);
    damaged.write(QByteArray(size, 'x'));
}

Value trail(Database& database = sqlca) {
    return database.value("select trail from counter where name = 'rules'"_sql);
}

using Backup = DatabaseTest;

// As a reader of the covers would bound them.
[[maybe_unused]] const bool covers_bounded = [] {
    Database::bound_stored("book", "cover", 1000);
    Database::bound_stored("counter", "trail", 1000);
    return true;
}();

} // namespace

TEST(Schema, tables_are_read_with_their_comments) {
    const SchemaTable& book = *Schema::instance().table(u"book");
    EXPECT_EQ(book.comment, "Something for sale.");
    EXPECT_EQ(book.key, QStringList{"code"});
    EXPECT_EQ(book.column(u"code")->comment, "its code; never reused");
    EXPECT_EQ(book.column(u"price")->comment, "");
    const SchemaColumn& sold = *book.column(u"sold");
    EXPECT_EQ(std::tuple(sold.type, sold.width, sold.places, sold.kept, sold.has_default),
              std::tuple(Type::number, 18, 2, true, true));
    EXPECT_EQ(Schema::instance().column(u"code", {"counter", "sale"}),
              Schema::instance().table(u"sale")->column(u"code"));
}

TEST(Schema, a_slip_in_the_source_is_an_error) {
    for (const char* source : {"create table u (a money);", "create table u (a text)", "create index i on u (a);",
                               "create rule r after update of b on t begin delete from t; end;",
                               "create rule r after insert on t begin call missing(1); end;",
                               "create step to five begin update t set a = 1; end;"})
        EXPECT_THROW(Schema({"create table t (a text);", source}).rules(), Error) << source;
}

DB_TEST(Schema, defaults_stand_in_for_explicit_nulls) {
    sqlca.insert("book", {{"code", "a"}, {"price", null}, {"withdrawn", null}, {"entered", null}, {"copies", null}});
    const Record book = *sqlca.row("select price, withdrawn, copies, entered from book"_sql);
    EXPECT_EQ((Values{book[0], book[1], book[2]}), (Values{0, 0, null}));
    EXPECT_NEAR(book["entered"].datetime()->seconds(), sqlca.now().seconds(), 30);

    sqlca.update("book", {{"price", 5}}, {});
    sqlca.update("book", {{"price", null}}, {});
    EXPECT_EQ(sqlca.value("select price from book"_sql), Value(0));

    EXPECT_EQ(sqlca.value("insert into sale (id, code, amount) values (?, 'a', ?) returning id"_sql(null, null)),
              Value(8));
    EXPECT_EQ(sqlca.value("select sold from book"_sql), Value(1));
}

DB_TEST(Schema, rules_fire_in_the_order_written_and_do_not_loop) {
    sqlca.insert("book", {{"code", "a"}});
    EXPECT_EQ(sqlca.execute("insert into sale (code, amount) values ('a', 2.5)"_sql), 1);
    other_desk().execute("insert into sale (code, amount) values ('a', null)"_sql);
    sqlca.execute("insert into sale (code) values ('other')"_sql);
    EXPECT_EQ(trail(), Value("zzazAz"));
    EXPECT_EQ(sqlca.row("select sold, edits from book"_sql)->values(), (Values{3.5_d, 2}));
}

DB_TEST(Schema, failures_say_what_was_violated) {
    using enum DatabaseError::Cause;
    sqlca.execute("insert into book (code, title, withdrawn) values ('a', 't', 0), ('b', 't', 1)"_sql);
    const struct {
        const char* statement;
        DatabaseError::Cause cause;
        const char* index = "";
        const char* text = nullptr;
    } cases[] = {
        {"insert into sale (code) values ('a'), ('b')", rule, "", "该书已下架；100% 不能'销售'！"},
        {"insert into sale (code, amount) values ('a', 0.004)", rule, "", "金额不能为零"},
        {"insert into book (code) values ('a')", constraint, "book_pkey"},
        {"insert into sale (id) values (7)", constraint, "sale_pkey"},
        {"update book set withdrawn = 0", constraint, "book_live_title"},
        {"insert into book (code) values (null)", constraint},
        {"insert into book (code) values ('toolong')", constraint},
        {"select \"missing\" from book", statement},
        {"select 1; delete from book", statement},
        {"select ?", statement},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.statement);
        try {
            sqlca.execute(Sql::from_source(expected.statement));
            ADD_FAILURE() << "no error";
        } catch (const DatabaseError& error) {
            EXPECT_EQ(error.cause, expected.cause) << error.what();
            EXPECT_EQ(error.index, expected.index);
            EXPECT_STREQ(error.what(), expected.text ? expected.text : error.what());
        }
    }
    EXPECT_THROW(sqlca.insert("book", {{"code", "四个汉字"}}), DatabaseError);
    EXPECT_THROW(sqlca.update("book", {{"price", "12a"}}, {}), DatabaseError);
    EXPECT_THROW(sqlca.update("book", {{"price = 1, copies", 1}}, {}), DatabaseError);
    EXPECT_EQ(sqlca.value("select count(*) from sale"_sql), Value(1));
}

// A stored text or blob is read only where it is no longer than what the program reads of its column, which is asked
// for first; a text's letters count as their bytes.
DB_TEST(Stored, values_are_read_only_within_their_bound) {
    sqlca.insert("book", {{"code", "a"}});
    const QByteArray bytes(1000, '\xff'), letters = QString(333, u'龍').toUtf8();
    const struct {
        const char* column;
        Value value;
        std::optional<QByteArray> read;
        qint64 size;
    } cases[] = {
        {"cover", null, "", 0},
        {"cover", "", "", 0},
        {"cover", {}, bytes, 1000},
        {"cover", {}, std::nullopt, 1001},
        {"trail", QString::fromUtf8(letters), letters, 999},
        {"trail", QString::fromUtf8(letters) + u'龍', std::nullopt, 1002},
    };
    for (const auto& stored : cases) {
        SCOPED_TRACE(stored.size);
        const bool cover = QByteArrayView(stored.column) == "cover";
        const Sql row = cover ? "code = 'a'"_sql : "name = 'rules'"_sql;
        if (!cover)
            sqlca.update("counter", {{"trail", stored.value}}, row);
        else if (stored.size > 0)
            sqlca.put_bytes("book", "cover", QByteArray(stored.size, '\xff'), row);
        else
            sqlca.update("book", {{"cover", stored.value}}, row);
        const auto read = sqlca.stored(cover ? "book" : "counter", stored.column, row);
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(read->size, stored.size);
        EXPECT_EQ(read->too_large, !stored.read.has_value());
        EXPECT_EQ(read->bytes, stored.read.value_or(QByteArray()));
    }
    EXPECT_FALSE(sqlca.stored("book", "cover", "code = 'none'"_sql).has_value());
    EXPECT_THROW(sqlca.stored("book", "title", "code = 'a'"_sql), DatabaseError);
}

DB_TEST(Installer, desks_that_start_together_install_once) {
    const DatabaseAddress fresh = empty_database();
    std::vector<std::future<void>> desks;
    for (int i = 0; i < 4; ++i)
        desks.push_back(std::async(std::launch::async, [&] { Database().open(fresh); }));
    for (std::future<void>& desk : desks)
        desk.get();
    sqlca.open(fresh);
    EXPECT_EQ(trail(), Value("z"));
}

namespace {

// As an older version might have left it: without a table, a column, an index, a view and a rule, with a shipped row
// missing and another changed.
void make_older(Database& database, Engine engine) {
    database.execute("insert into book (code, title, price, withdrawn) values ('a', 't', 12.5, 0)"_sql);
    database.execute("update counter set trail = 'x' where name = 'rules'"_sql);
    database.execute("delete from counter where name = 'serial'"_sql);
    for (const char* statement :
         {"drop index book_live_title", "drop view unsold", "alter table book drop column copies", "drop table sale"})
        database.execute(Sql::from_source(statement));
    database.execute(
        Sql::from_source(engine == Engine::sqlite ? "drop trigger book_edits" : "drop function book_edits() cascade"));
    database.execute("update cyhopl_schema set version = 3"_sql);
}

// What the test's changes and the upgrade could touch.
QStringList what_it_holds(Database& database) {
    QStringList seen = database.texts("select code || ' ' || coalesce(title, '') || ' ' || number_text(price, 2) from "
                                      "book order by code"_sql);
    seen << database.texts("select name || ' ' || trail from counter order by name"_sql);
    seen << database.texts("select version from cyhopl_schema order by version"_sql);
    return seen;
}

// Tables, indexes, views and rules.
QStringList objects_in(Database& database, Engine engine) {
    return database.texts(Sql::from_source(
        engine == Engine::sqlite
            ? "select name from sqlite_master order by name"
            : "select relname from pg_class where relnamespace = 'public'::regnamespace union all select tgname from "
              "pg_trigger union all select proname from pg_proc where pronamespace = 'public'::regnamespace order by 1"));
}

} // namespace

DB_TEST(Installer, brings_a_database_of_an_older_version_up_to_date_and_keeps_what_it_holds) {
    make_older(sqlca, engine());
    std::vector<std::future<void>> desks;
    for (int i = 0; i < 3; ++i)
        desks.push_back(std::async(std::launch::async, [&] { Database().open(address()); }));
    for (std::future<void>& desk : desks)
        desk.get();
    sqlca.open(address());
    // The shipped sale came back, and its rule left a trail as it does in a new database.
    EXPECT_EQ(what_it_holds(sqlca),
              (QStringList{"a t 12.50", "rules xz", "serial ", "3", QString::number(Schema::version)}));
    // Of the two steps, the one to a later version than 3, once.
    EXPECT_EQ(sqlca.value("select last from counter where name = 'rules'"_sql), Value(1));

    sqlca.update("book", {{"copies", 3}}, "code = 'a'"_sql);
    EXPECT_EQ(sqlca.row("select price, copies, edits from book"_sql)->values(), (Values{12.5_d, 3, 1}));
    EXPECT_EQ(sqlca.value("insert into sale (code, amount) values ('a', 2) returning id"_sql), Value(8));
    EXPECT_EQ(sqlca.value("select rest from unsold"_sql), Value(10.5_d));
    EXPECT_EQ(trail(), Value("xzza"));
    EXPECT_THROW(sqlca.execute("insert into book (code, title, withdrawn) values ('b', 't', 0)"_sql), DatabaseError);

    if (engine() == Engine::sqlite) {
        // The copy beside it is a backup of the office as it was.
        const QString copy = Database::copy_before_upgrade(address().file, 3);
        EXPECT_TRUE(copy.endsWith("-v3.db")) << copy;
        EXPECT_NO_THROW(Database::check_backup(copy));
        Database before;
        before.open_bare({.file = copy});
        EXPECT_EQ(what_it_holds(before), (QStringList{"a t 12.50", "rules x", "3"}));
    }
}

// The upgrade tells each of its parts as it begins it, and that it is done; a database of this version has none.
DB_TEST(Installer, tells_how_far_the_upgrade_has_come) {
    make_older(sqlca, engine());
    sqlca.close();
    std::vector<Database::Upgrading> told;
    const auto tell = [&](const Database::Upgrading& part) { told.push_back(part); };
    Database desk;
    desk.open(address(), tell);
    ASSERT_GE(told.size(), 2u);
    for (std::size_t i = 0; i < told.size(); ++i) {
        EXPECT_EQ(told[i].from, 3);
        EXPECT_EQ(told[i].done, int(i));
        EXPECT_EQ(told[i].part.isEmpty(), i + 1 == told.size());
    }
    EXPECT_EQ(told.back().done, told.back().of);
    told.clear();
    desk.open(address(), tell);
    EXPECT_THAT(told, testing::IsEmpty());
}

namespace {

// What a desk that opens the office is told: the upgrade's parts, and each step of a wait for another desk; and of
// each part, how many steps of a wait were told before it.
struct Told {
    std::vector<Database::Upgrading> parts;
    std::vector<Database::UpgradeWait> waits;
    std::vector<std::size_t> waits_before;
};

Told opened_telling(Database& desk, const DatabaseAddress& address) {
    Told told;
    EXPECT_NO_THROW(desk.open(
        address,
        [&](const Database::Upgrading& part) {
            told.parts.push_back(part);
            told.waits_before.push_back(told.waits.size());
        },
        [&](const Database::UpgradeWait& wait) { told.waits.push_back(wait); }));
    return told;
}

// How many copies before an upgrade have been written.
int copies_written = 0;
[[maybe_unused]] const bool copies_counted = [] {
    db::when_copying_before_upgrade([](db::Connection&) { return false; }, [](db::Connection&) { ++copies_written; });
    return true;
}();

} // namespace

// Desks started at once on an office in a shared folder. Where another desk has taken its turn at the upgrade, as this
// program does, this one says from the start that it waits for that upgrade, copies nothing, and then opens the office
// that the other brought up to date. Where one holds the file for longer than a save is waited for without the turn,
// as another program does, this one's part that needs the file says from its first seconds that it waits for whoever
// holds the file, telling how long so far, and goes on with that part once the file is let go; it copies the office
// aside once.
TEST_F(Backup, a_desk_that_starts_while_another_upgrades_the_file_waits_for_that_upgrade) {
    make_older(sqlca, engine());
    sqlca.close();
    using enum Database::UpgradeWait::For;
    const struct {
        const char* other;
        std::chrono::seconds held, first_told;
        int copies;
        Database::UpgradeWait::For kind;
    } cases[] = {
        {"a program that holds the file alone", std::chrono::seconds(8), std::chrono::seconds(3), 1, held_file},
        {"an upgrade that has taken its turn", std::chrono::seconds(5), std::chrono::seconds(1), 0, another_upgrade},
    };
    for (const auto& other : cases) {
        SCOPED_TRACE(other.other);
        sqlca.open_bare(address());
        sqlca.execute("delete from cyhopl_schema where version > 3"_sql);
        sqlca.close();
        std::unique_ptr<db::WorkLock> turn = db::upgrading(address().file);
        if (other.copies == 0) {
            ASSERT_TRUE(turn->try_lock(0));
        }
        auto upgrading = std::make_unique<db::SqliteConnection>(address().file, db::SqliteConnection::Mode::create);
        upgrading->begin();
        upgrading->run_script(QString("insert into cyhopl_schema values (%1)").arg(Schema::version));
        std::future<void> upgraded = std::async(std::launch::async, [&] {
            QThread::sleep(other.held.count());
            upgrading->commit();
            upgrading.reset();
            turn.reset();
        });
        copies_written = 0;
        Database desk;
        const auto [told, waits, waits_before] = opened_telling(desk, address());
        upgraded.get();
        EXPECT_EQ(desk.value("select max(version) from cyhopl_schema"_sql), Value(Schema::version));
        EXPECT_EQ(copies_written, other.copies);
        ASSERT_FALSE(waits.empty());
        EXPECT_LE(waits.front().waited, other.first_told);
        EXPECT_GE(waits.back().waited, other.held - std::chrono::seconds(2));
        for (std::size_t i = 0; i < waits.size(); ++i) {
            EXPECT_EQ(waits[i].kind, other.kind);
            EXPECT_EQ(waits[i].bound, std::chrono::seconds(300));
            if (i > 0) {
                EXPECT_LE(waits[i - 1].waited, waits[i].waited);
            }
        }
        // It began its own upgrade only where nothing told it that another desk had; the part that waited for the
        // file is told again as the wait ends.
        EXPECT_EQ(told.empty(), other.copies == 0);
        for (const Database::Upgrading& part : told)
            EXPECT_EQ(part.from, 3);
        if (other.copies > 0) {
            const auto after = std::ranges::find(waits_before, waits.size());
            ASSERT_NE(after, waits_before.end());
            const Database::Upgrading& went_on = told[std::size_t(after - waits_before.begin())];
            EXPECT_EQ(went_on.part, "整理数据库文件");
            ASSERT_NE(after, waits_before.begin());
            EXPECT_EQ(told[std::size_t(after - waits_before.begin()) - 1].part, went_on.part);
        }
    }
}

// On a server, likewise: the desk waits for another's upgrade in steps, telling each, rather than on the server's lock
// with nothing said. So it does for a desk of an older build still at work that holds a table which the upgrade
// changes, saying so, rather than wait on the table's lock until it gives the server up for silent; and then upgrades.
SERVER_TEST_F(Backup, a_desk_that_starts_while_another_holds_the_server_waits_for_it) {
    make_older(sqlca, engine());
    using enum Database::UpgradeWait::For;
    for (const auto kind : {another_upgrade, held_table}) {
        SCOPED_TRACE(int(kind));
        sqlca.open_bare(address());
        sqlca.execute("delete from cyhopl_schema where version > 3"_sql);
        sqlca.close();
        const std::unique_ptr<db::Connection> other = db::connect_to_server(address());
        if (kind == another_upgrade) {
            other->begin_installing();
            other->run_script(QString("insert into cyhopl_schema values (%1)").arg(Schema::version));
        } else {
            other->begin();
            other->run_script("lock table book in access exclusive mode");
        }
        std::future<void> let_go = std::async(std::launch::async, [&] {
            QThread::sleep(5);
            other->commit();
        });
        Database desk;
        const auto [told, waits, waits_before] = opened_telling(desk, address());
        let_go.get();
        EXPECT_EQ(desk.value("select max(version) from cyhopl_schema"_sql), Value(Schema::version));
        // Told again each second or so, from the first.
        ASSERT_GE(waits.size(), 3u);
        EXPECT_LE(waits.front().waited.count(), 1);
        EXPECT_GE(waits.back().waited.count(), 3);
        for (const Database::UpgradeWait& wait : waits) {
            EXPECT_EQ(wait.kind, kind);
            EXPECT_EQ(wait.bound, std::chrono::seconds(300));
        }
        // Its part and its end, each once however often it was tried again, so that the wait is not told away.
        ASSERT_EQ(told.size(), 2u);
        EXPECT_EQ(told.back().done, told.back().of);
    }
}

// A wait that reaches its bound says what did not end in time, and that it may pass; the office stays as it was.
DB_TEST(Installer, a_wait_for_another_desk_that_does_not_let_go_says_so) {
    make_older(sqlca, engine());
    sqlca.close();
    const auto bound = db::upgrade_wait_bound;
    const auto bound_again = qScopeGuard([&] { db::upgrade_wait_bound = bound; });
    db::upgrade_wait_bound = std::chrono::seconds(2);
    enum class Holder { turn, file, table };
    const struct {
        const char* other;
        Holder holder;
        QString text;
    } cases[] = {
        {"another desk's upgrade", Holder::turn,
         QString("其他用户正在将数据库升级到版本 %1，2 秒内没有完成，已不再等待。请稍后重试。").arg(Schema::version)},
        {"a file that another program holds", Holder::file,
         QString(
             "其他用户或程序正在使用数据库文件，2 秒内没有使用完毕，数据库没有升级到版本 %1，保持原样。请稍后重试。")
             .arg(Schema::version)},
        {"a table that another desk holds", Holder::table,
         QString("其他用户正在使用数据库中的表，2 秒内没有使用完毕，数据库没有升级到版本 %1，保持原样。请稍后重试。")
             .arg(Schema::version)},
    };
    for (const auto& other : cases) {
        // A file has no table of its own for a desk to hold, and a server no file.
        if (other.holder != Holder::turn && (other.holder == Holder::file) != (engine() == Engine::sqlite))
            continue;
        SCOPED_TRACE(other.other);
        // Another desk that upgrades holds its turn at it, or on a server the installer's lock; one that holds a
        // table, the table; a program that holds the file, its lock.
        const std::unique_ptr<db::WorkLock> turn = engine() == Engine::sqlite ? db::upgrading(address().file) : nullptr;
        const std::unique_ptr<db::Connection> holder =
            engine() == Engine::sqlite ? std::unique_ptr<db::Connection>(std::make_unique<db::SqliteConnection>(
                                             address().file, db::SqliteConnection::Mode::create))
                                       : db::connect_to_server(address());
        if (other.holder == Holder::file) {
            holder->run_script("begin immediate");
        } else if (turn) {
            ASSERT_TRUE(turn->try_lock(0));
        } else if (other.holder == Holder::turn) {
            holder->begin_installing();
        } else {
            holder->begin();
            holder->run_script("lock table book in access exclusive mode");
        }
        try {
            Database().open(address());
            ADD_FAILURE() << "no error";
        } catch (const DatabaseError& error) {
            EXPECT_EQ(error.text(), other.text);
            EXPECT_TRUE(error.may_pass);
        }
        holder->rollback();
        Database before;
        before.open_bare(address());
        EXPECT_EQ(before.value("select max(version) from cyhopl_schema"_sql), Value(3));
    }
}

DB_TEST(Installer, a_failed_upgrade_leaves_the_database_as_it_was_and_says_why) {
    make_older(sqlca, engine());
    // The unique index that it lacks cannot be made again.
    sqlca.execute("insert into book (code, title, withdrawn) values ('b', 't', 0)"_sql);
    const QStringList before = what_it_holds(sqlca);
    const QStringList objects = objects_in(sqlca, engine());
    sqlca.close();

    try {
        sqlca.open(address());
        ADD_FAILURE() << "no error";
    } catch (const DatabaseError& error) {
        EXPECT_EQ(error.text(), QString("数据库从版本 3 升级到版本 %1 失败，数据库保持原样。").arg(Schema::version));
        EXPECT_THAT(error.detail.toStdString(), testing::HasSubstr("book"));
    }
    EXPECT_FALSE(sqlca.is_open());
    sqlca.open_bare(address());
    EXPECT_EQ(what_it_holds(sqlca), before);
    // A file of an older version is rewritten whole before its upgrade, which leaves out the counters' table of
    // SQLite's own while no table counts; SQLite makes it again as one does.
    QStringList after = objects_in(sqlca, engine()), kept = objects;
    after.removeAll("sqlite_sequence");
    kept.removeAll("sqlite_sequence");
    EXPECT_EQ(after, kept);

    sqlca.execute("delete from book where code = 'b'"_sql);
    EXPECT_NO_THROW(sqlca.open(address()));
    EXPECT_EQ(sqlca.value("select max(version) from cyhopl_schema"_sql), Value(Schema::version));
}

DB_TEST(Installer, refuses_a_foreign_or_newer_database_and_leaves_it_alone) {
    sqlca.execute("update cyhopl_schema set version = version + 1"_sql);
    EXPECT_THAT([&] { Database().open(address()); }, testing::ThrowsMessage<DatabaseError>(testing::HasSubstr("升级")));

    const DatabaseAddress foreign = empty_database();
    sqlca.open_bare(foreign);
    sqlca.execute("create table notes (line text)"_sql);
    const QByteArray before = contents(foreign.file);
    EXPECT_THROW(sqlca.open(foreign), DatabaseError);
    EXPECT_FALSE(sqlca.is_open());
    EXPECT_EQ(contents(foreign.file), before);
    sqlca.open_bare(foreign);
    EXPECT_THROW(trail(), DatabaseError);
}

TEST_F(Backup, a_start_clears_the_copy_that_a_stopped_upgrade_left_half_written) {
    const QString stopped = Database::copy_before_upgrade(address().file, 3) + ".0c1d.part",
                  writing = Database::copy_before_upgrade(address().file, 2) + ".2e3f.part",
                  whole = Database::copy_before_upgrade(address().file, 1);
    for (const QString& file : {stopped, stopped + "-journal", writing, whole})
        overwrite(file, QByteArray(5000, 'x'));
    // A process of this desk that is there no longer held it.
    overwrite(stopped + ".lock", "999999\ncyhopl\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    QLockFile another_desk(writing + ".lock");
    ASSERT_TRUE(another_desk.lock());

    Database().open(address());
    EXPECT_THAT(QDir(directory()).entryList({"*.part*"}),
                testing::ElementsAre(QFileInfo(writing).fileName(), QFileInfo(writing).fileName() + ".lock"));
    EXPECT_TRUE(QFile::exists(whole));
}

// A restore that was stopped leaves its files beside the office, as large as the backup and with what it held; the next
// start removes them, unless another desk is restoring still.
TEST_F(Backup, a_start_clears_what_a_stopped_restore_left) {
    const QString staged = address().file + ".restoring", made = address().file + ".restored";
    const QStringList left = {staged, staged + "-journal", staged + "-wal", made, made + "-journal"};
    for (const bool restoring : {false, true}) {
        SCOPED_TRACE(restoring);
        for (const QString& file : left)
            overwrite(file, QByteArray(5000, 'x'));
        overwrite(staged + ".lock", "999999\ncyhopl\n" + QSysInfo::machineHostName().toUtf8() + "\n");
        QLockFile another_desk(staged + ".lock");
        if (restoring) {
            ASSERT_TRUE(another_desk.lock());
        }
        Database().open(address());
        EXPECT_EQ(QDir(directory()).entryList({"*.restor*"}, QDir::Files | QDir::Hidden).size(),
                  restoring ? left.size() + 1 : 0);
    }
}

// A backup is only read, whatever its journal: one in WAL mode gives the rows that its log holds, and nothing is
// written beside it.
TEST_F(Backup, one_in_wal_mode_is_only_read) {
    sqlca.execute("insert into book (code, title, withdrawn) values ('a', 't', 0)"_sql);
    const QString folder = directory() + "/disc", written = directory() + "/written.db", file = folder + "/备份.db";
    QDir().mkpath(folder);
    sqlca.backup_to(written);
    {
        db::SqliteConnection writer(written, db::SqliteConnection::Mode::create);
        writer.run_script("pragma journal_mode = wal; pragma wal_autocheckpoint = 0;"
                          "insert into book (code, title, withdrawn) values ('w', 'in the log', 0)");
        // As it stood while it was written, the last rows in its log only.
        for (const char* suffix : {"", "-wal"})
            ASSERT_TRUE(QFile::copy(written + suffix, file + suffix));
    }
    for (const QStringList& beside : {QStringList{"备份.db", "备份.db-wal"}, QStringList{"备份.db"}}) {
        SCOPED_TRACE(beside.join(' ').toStdString());
        if (beside.size() == 1) {
            QFile::remove(file);
            QFile::remove(file + "-wal");
            ASSERT_TRUE(QFile::copy(written, file));
        }
        const QByteArray backup = contents(file), log = contents(file + "-wal");
        sqlca.restore_from(file);
        EXPECT_EQ(sqlca.texts("select code from book order by code"_sql), (QStringList{"a", "w"}));
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), beside);
        EXPECT_EQ(contents(file), backup);
        EXPECT_EQ(contents(file + "-wal"), log);
        sqlca.execute("delete from book where code = 'w'"_sql);
    }
    // Nor is anything written beside it where nothing can be.
    SmallDisk disc;
    SKIP_WITHOUT(disc);
    ASSERT_TRUE(QFile::copy(written, disc.file("备份.db")));
    disc.make_read_only();
    sqlca.restore_from(disc.file("备份.db"));
    EXPECT_EQ(sqlca.texts("select code from book order by code"_sql), (QStringList{"a", "w"}));
}

// The upgrade's last part writes it all into the file, waiting for a program that still reads what the file held
// before as its other parts wait for whoever holds the file, telling so from the first seconds, and going on once that
// reading ends. Where the reading outlasts the wait, the office opens all the same, upgraded: the log beside the file
// holds the upgrade, which every connection reads with the file, and the file alone holds it once the reading has
// ended and the next desk has closed the office.
TEST_F(Backup, an_upgrade_waits_for_a_reading_of_the_older_file_and_opens_upgraded_where_it_reads_on) {
    using namespace std::chrono_literals;
    make_older(sqlca, engine());
    sqlca.close();
    const QString file = address().file;
    const auto version_in_the_file_alone = [&] {
        db::SqliteConnection alone(file, db::SqliteConnection::Mode::as_it_stands);
        db::RecordSink version;
        alone.run("select max(version) from cyhopl_schema"_sql, {.sink = &version});
        return version.first_cell();
    };
    const QScopedValueRollback bound(db::upgrade_wait_bound, 6s);
    const struct {
        const char* reading;
        std::chrono::milliseconds held;
        bool read_on;
    } cases[] = {{"a reading that ends within the wait", 4500ms, false}, {"one that reads on past it", 14s, true}};
    for (const auto& [reading, held, read_on] : cases) {
        SCOPED_TRACE(reading);
        sqlca.open_bare(address());
        sqlca.execute("delete from cyhopl_schema where version > 3"_sql);
        sqlca.close();
        std::promise<void> begun;
        std::future<void> read = std::async(std::launch::async, [&, held] {
            db::SqliteConnection reader(file, db::SqliteConnection::Mode::read);
            reader.run_script("begin; select count(*) from book");
            begun.set_value();
            QThread::msleep(held.count());
            reader.run_script("commit");
        });
        begun.get_future().wait();
        const auto start = std::chrono::steady_clock::now();
        {
            Database desk;
            const Told told = opened_telling(desk, address());
            const auto took = std::chrono::steady_clock::now() - start;
            EXPECT_EQ(desk.value("select max(version) from cyhopl_schema"_sql), Value(Schema::version));
            EXPECT_EQ(version_in_the_file_alone(), Value(read_on ? 3 : Schema::version));
            if (read_on) {
                EXPECT_LT(took, held);
            } else {
                EXPECT_GE(took, held - 200ms);
                EXPECT_EQ(QFileInfo(file + "-wal").size(), 0);
            }
            ASSERT_FALSE(told.waits.empty());
            EXPECT_LE(told.waits.front().waited, 4s);
            for (const Database::UpgradeWait& wait : told.waits) {
                EXPECT_EQ(wait.kind, Database::UpgradeWait::For::held_file);
                EXPECT_EQ(wait.bound, 6s);
            }
            ASSERT_FALSE(told.parts.empty());
            // Told of the wait within the part that writes into the file, and, where it ended in time, told of that
            // part again as it goes on.
            const auto writing = std::ranges::find(told.parts, QString("写入数据库文件"), &Database::Upgrading::part);
            ASSERT_NE(writing, told.parts.end());
            EXPECT_EQ(told.waits_before[std::size_t(writing - told.parts.begin())], 0U);
            EXPECT_EQ(std::ranges::count(told.parts, QString("写入数据库文件"), &Database::Upgrading::part),
                      read_on ? 1 : 2);
        }
        read.get();
        {
            Database next;
            next.open(address());
            EXPECT_EQ(next.value("select max(version) from cyhopl_schema"_sql), Value(Schema::version));
        }
        EXPECT_EQ(version_in_the_file_alone(), Value(Schema::version));
    }
}

// A restore that the office's disk has no room for says so, and leaves the office as it was.
TEST_F(Backup, a_restore_onto_a_full_disk_says_so_and_changes_nothing) {
    SmallDisk disk(2 * 1024 * 1024);
    SKIP_WITHOUT(disk);
    const QString backup = directory() + "/备份.db";
    sqlca.transaction([] {
        for (int i = 0; i < 3000; ++i)
            sqlca.insert("book", {{"code", QString::number(i)}, {"title", QString::number(i)}});
    });
    sqlca.backup_to(backup);
    sqlca.open({.file = disk.file("office.db")});
    sqlca.insert("book", {{"code", "live"}});
    const auto guard = qScopeGuard([&] { sqlca.open(address()); });
    // Room for half the backup, and none at all, not even for the lock that a restore takes.
    for (const qint64 left : {QFileInfo(backup).size() / 2, qint64(0)}) {
        SCOPED_TRACE(left);
        disk.fill(left);
        try {
            sqlca.restore_from(backup);
            ADD_FAILURE() << "restored onto a full disk";
        } catch (const DatabaseError& error) {
            EXPECT_THAT(error.text().toStdString(), testing::HasSubstr("磁盘空间不足")) << error.reason().toStdString();
        }
        EXPECT_EQ(sqlca.texts("select code from book"_sql), QStringList{"live"});
        EXPECT_EQ(QDir(disk.path()).entryList({"*.restor*"}, QDir::Files | QDir::Hidden), QStringList());
    }
}

// What is no backup of this program is refused at once, for what it is, however little room the office's disk has:
// nothing of it is copied, and nothing is written beside it. So is a backup with a value far too long for its column.
TEST_F(Backup, what_is_no_backup_is_refused_before_anything_of_it_is_copied) {
    SmallDisk disk;
    SKIP_WITHOUT(disk);
    const QString folder = directory() + "/chosen", file = folder + "/备份.db";
    QDir().mkpath(folder);
    // Each larger than the office's disk.
    const auto padded = [&](const QStringList& statements) {
        Database made;
        made.open_bare({.file = file});
        for (const QString& statement : statements + QStringList{"create table padding (b blob)",
                                                                 "insert into padding values (zeroblob(1048576))"})
            made.execute(Sql::from_source(statement));
    };
    const struct {
        const char* what;
        std::function<void()> make;
        QString told;
    } cases[] = {
        {"no database", [&] { overwrite(file, QByteArray(1024 * 1024, 'x')); },
         QString("数据库文件 %1 已损坏，或不是本系统的数据库。").arg(QDir::toNativeSeparators(file))},
        {"another program's database", [&] { padded({}); },
         QString("数据库文件 %1 不是本系统的数据库。").arg(QDir::toNativeSeparators(file))},
        {"a database of a newer version",
         [&] {
             sqlca.backup_to(file);
             padded({"update cyhopl_schema set version = version + 1"});
         },
         QString("数据库文件 %1 的版本（%2）比本程序的版本（%3）新，请先升级程序。")
             .arg(QDir::toNativeSeparators(file))
             .arg(Schema::version + 1)
             .arg(Schema::version)},
        // The engine's own account, which names the page, goes to the log.
        {"a backup with a damaged page",
         [&] {
             sqlca.backup_to(file);
             padded({});
             damage_page(file, "book");
         },
         QString("数据库文件 %1 已损坏，无法使用。").arg(QDir::toNativeSeparators(file))},
        {"a backup with a value far too long for its column",
         [&] {
             sqlca.backup_to(file);
             Database made;
             made.open_bare({.file = file});
             made.execute(Sql::from_source("drop trigger book_tidy_update"));
             made.execute(Sql::from_source("update book set price = replace(hex(zeroblob(1048576)), '0', 'x')"));
         },
         "备份文件的表 book 中有本系统不能接受的数据，无法恢复：code 为 live 的一行，字段 price 的值 '" +
             QString(39, 'x') + "… 不是数值。"},
    };
    sqlca.open({.file = disk.file("office.db")});
    sqlca.insert("book", {{"code", "live"}});
    const auto guard = qScopeGuard([&] { sqlca.open(address()); });
    for (const auto& chosen : cases) {
        SCOPED_TRACE(chosen.what);
        QFile::remove(file);
        chosen.make();
        // All that the operator is told, below the heading as well.
        try {
            sqlca.restore_from(file);
            ADD_FAILURE() << "restored";
        } catch (const DatabaseError& error) {
            EXPECT_EQ(error.reason(), chosen.told);
        }
        EXPECT_EQ(sqlca.texts("select code from book"_sql), QStringList{"live"});
        EXPECT_EQ(QDir(disk.path()).entryList({"*.restor*"}, QDir::Files | QDir::Hidden), QStringList());
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"备份.db"});
    }
}

// A chosen path is taken for what it names: a folder, a pipe or a device is refused at once for what it is, nothing of
// it copied, and a backup is restored however its path is spelt.
TEST_F(Backup, a_chosen_path_that_names_no_file_is_refused_at_once_and_a_backup_however_spelt_is_restored) {
    const QString backup = directory() + "/backup.db", folder = directory() + "/chosen";
    sqlca.insert("book", {{"code", "kept"}});
    sqlca.backup_to(backup);
    QDir().mkpath(folder + "/备份.db");
    ASSERT_TRUE(QFile::link(backup, folder + "/link.db"));
    const NamedPipe pipe(folder + "/pipe.db");
    const auto native = [](const QString& path) { return QDir::toNativeSeparators(path); };
    const struct {
        QString chosen, told;
    } cases[] = {
        {folder + "/备份.db", native(folder + "/备份.db") + " 是文件夹，不是数据库文件。"},
        {pipe.path(), native(pipe.path()) + " 不是普通文件，不是数据库文件。"},
        {"/dev/zero", native("/dev/zero") + " 不是普通文件，不是数据库文件。"},
        // As a share on the network is named.
        {'/' + backup, {}},
        {folder + "/link.db", {}},
    };
    for (const auto& [chosen, told] : cases) {
        SCOPED_TRACE(chosen.toStdString());
        if (chosen == pipe.path() && !pipe.unavailable().isEmpty())
            continue;
        sqlca.execute("delete from book"_sql);
        sqlca.insert("book", {{"code", "live"}});
        QElapsedTimer took;
        took.start();
        if (told.isEmpty()) {
            sqlca.restore_from(chosen);
            EXPECT_EQ(sqlca.texts("select code from book"_sql), QStringList{"kept"});
        } else {
            EXPECT_THAT([&] { sqlca.restore_from(chosen); },
                        testing::ThrowsMessage<DatabaseError>(testing::Eq(told.toStdString())));
            // Nor is it opened as an office.
            EXPECT_THAT([&] { Database().open({.file = chosen}); },
                        testing::ThrowsMessage<DatabaseError>(testing::Eq(told.toStdString())));
            EXPECT_LT(took.elapsed(), 4000);
            EXPECT_EQ(sqlca.texts("select code from book"_sql), QStringList{"live"});
        }
        EXPECT_EQ(QDir(directory()).entryList({"*.restor*"}, QDir::Files | QDir::Hidden), QStringList());
    }
}

namespace {

// While it lives, this thread may read and write a file only as the file's mode allows, as a desk that is not run as
// the system's administrator.
class HeldToModes {
public:
    HeldToModes() {
#ifdef Q_OS_LINUX
        if (syscall(SYS_capget, &header_, saved_) != 0)
            return;
        __user_cap_data_struct held[2] = {saved_[0], saved_[1]};
        held[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        syscall(SYS_capset, &header_, held);
#endif
    }
    ~HeldToModes() {
#ifdef Q_OS_LINUX
        syscall(SYS_capset, &header_, saved_);
#endif
    }
    HeldToModes(const HeldToModes&) = delete;
    HeldToModes& operator=(const HeldToModes&) = delete;

#ifdef Q_OS_LINUX
private:
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved_[2] = {};
#endif
};

} // namespace

// A restore into an office whose folder may not be written says so, not that another desk is restoring it, and leaves
// the office as it was.
TEST_F(Backup, a_restore_into_a_read_only_folder_says_so_and_changes_nothing) {
    const QString backup = directory() + "/备份.db", folder = directory() + "/office";
    sqlca.backup_to(backup);
    QDir().mkpath(folder);
    sqlca.open({.file = folder + "/office.db"});
    sqlca.insert("book", {{"code", "live"}});
    const auto guard = qScopeGuard([&] {
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        sqlca.open(address());
    });
    ASSERT_TRUE(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    {
        const HeldToModes held;
        EXPECT_THAT([&] { sqlca.restore_from(backup); },
                    testing::ThrowsMessage<DatabaseError>(
                        testing::Eq(QString("文件夹 %1 只读，或没有写入的权限，无法在其中写入数据库文件。")
                                        .arg(QDir::toNativeSeparators(folder))
                                        .toStdString())));
    }
    EXPECT_EQ(sqlca.texts("select code from book"_sql), QStringList{"live"});
}

// A backup is read with its log and journal. Where one of them is no file, or any of its files cannot be read, the
// restore is refused at once for that, naming that file of the backup and what it is; nothing of the backup is
// touched, and the office stays as it was.
TEST_F(Backup, a_backup_whose_files_cannot_all_be_read_is_refused_for_the_one_that_cannot) {
    const QString backup = directory() + "/备份.db", log = backup + "-wal", journal = backup + "-journal";
    sqlca.insert("book", {{"code", "kept"}});
    sqlca.backup_to(backup);
    const auto native = [](const QString& path) { return QDir::toNativeSeparators(path); };
    const QString of_backup = "数据库文件 " + native(backup) + " 的日志文件";
    std::optional<NamedPipe> pipe;
    const struct {
        const char* what;
        QString file;
        std::function<void()> make;
        QString told;
    } cases[] = {
        {"a pipe for its log", log, [&] { pipe.emplace(log); }, native(log) + " 不是普通文件，不是" + of_backup + "。"},
        {"a folder for its journal", journal, [&] { QDir().mkpath(journal); },
         native(journal) + " 是文件夹，不是" + of_backup + "。"},
        {"a file that cannot be read", backup, [&] { QFile::setPermissions(backup, QFile::WriteOwner); },
         "无法读取数据库文件 " + native(backup) + "。"},
        {"a log that cannot be read", log,
         [&] {
             overwrite(log, {});
             QFile::setPermissions(log, QFile::WriteOwner);
         },
         "无法读取" + of_backup + " " + native(log) + "。"},
    };
    for (const auto& [what, file, make, told] : cases) {
        SCOPED_TRACE(what);
        sqlca.execute("delete from book"_sql);
        sqlca.insert("book", {{"code", "live"}});
        make();
        if (pipe && !pipe->unavailable().isEmpty()) {
            pipe.reset();
            continue;
        }
        QElapsedTimer took;
        took.start();
        {
            const HeldToModes held;
            EXPECT_THAT([&] { sqlca.restore_from(backup); },
                        testing::ThrowsMessage<DatabaseError>(testing::Eq(told.toStdString())));
        }
        EXPECT_LT(took.elapsed(), 4000);
        EXPECT_EQ(sqlca.texts("select code from book"_sql), QStringList{"live"});
        EXPECT_EQ(QDir(directory()).entryList({"*.restor*"}, QDir::Files | QDir::Hidden), QStringList());
        EXPECT_TRUE(QFileInfo::exists(file));
        pipe.reset();
        QDir().rmdir(journal);
        QFile::remove(log);
        QFile::setPermissions(backup, QFile::ReadOwner | QFile::WriteOwner);
    }
    sqlca.restore_from(backup);
    EXPECT_EQ(sqlca.texts("select code from book"_sql), QStringList{"kept"});
}

// A copy of an office, kept before an upgrade or written as a backup, may be read by whoever may read the office and
// by no one else: it holds all that the office does.
TEST_F(Backup, copies_of_an_office_may_be_read_as_the_office_may) {
    using std::filesystem::perms;
    const auto mode = [](const QString& file) { return std::filesystem::status(db::native_path(file)).permissions(); };
    make_older(sqlca, engine());
    const QString backup = directory() + "/备份.db", kept = Database::copy_before_upgrade(address().file, 3);
    for (const perms office :
         {perms::owner_read | perms::owner_write, perms::owner_read | perms::owner_write | perms::group_read}) {
        SCOPED_TRACE(int(office));
        std::filesystem::permissions(db::native_path(address().file), office);
        QFile::remove(backup);
        sqlca.backup_to(backup);
        EXPECT_EQ(mode(backup), office);
    }
    sqlca.close();
    Database().open(address());
    ASSERT_TRUE(QFile::exists(kept));
    EXPECT_EQ(mode(kept), perms::owner_read | perms::owner_write | perms::group_read);
}

// A desk elsewhere on the network that holds the turn at the upgrade touches it as it works. While that is heard, a
// desk that finds the office older waits for that upgrade up to the wait's bound; once it goes unheard, as when that
// desk has stopped, this one says so, and takes the turn over within the wait and upgrades.
TEST_F(Backup, a_turn_left_by_a_stopped_desk_elsewhere_is_taken_over_within_the_wait) {
    make_older(sqlca, engine());
    sqlca.close();
    const auto bound = db::upgrade_wait_bound;
    const auto bound_again = qScopeGuard([&] { db::upgrade_wait_bound = bound; });
    db::upgrade_wait_bound = std::chrono::seconds(25);
    const QString turn = address().file + ".upgrading.lock";
    using enum Database::UpgradeWait::For;
    for (const bool heard : {true, false}) {
        SCOPED_TRACE(heard);
        overwrite(turn, "4242\ncyhopl\ndesk-elsewhere-" + QUuid::createUuid().toString(QUuid::Id128).toUtf8() + "\n");
        std::promise<void> stop;
        std::future<void> beating = std::async(std::launch::async, [&, stopped = stop.get_future()] {
            while (heard && stopped.wait_for(std::chrono::seconds(2)) == std::future_status::timeout)
                std::filesystem::last_write_time(db::native_path(turn), std::filesystem::file_time_type::clock::now());
        });
        std::vector<Database::UpgradeWait> waits;
        std::optional<QString> refused;
        Database desk;
        try {
            desk.open(address(), {}, [&](const Database::UpgradeWait& wait) { waits.push_back(wait); });
        } catch (const DatabaseError& error) {
            refused = error.text();
        }
        stop.set_value();
        beating.get();
        ASSERT_FALSE(waits.empty());
        EXPECT_EQ(waits.front().kind, another_upgrade);
        if (heard) {
            EXPECT_EQ(refused, QString("其他用户正在将数据库升级到版本 %1，25 秒内没有完成，已不再等待。请稍后重试。")
                                   .arg(Schema::version));
            for (const Database::UpgradeWait& wait : waits)
                EXPECT_EQ(wait.kind, another_upgrade);
        } else {
            ASSERT_EQ(refused, std::nullopt);
            EXPECT_EQ(desk.value("select max(version) from cyhopl_schema"_sql), Value(Schema::version));
            EXPECT_GE(waits.back().waited, std::chrono::seconds(15));
            EXPECT_LT(waits.back().waited, std::chrono::seconds(25));
            EXPECT_EQ(waits.back().kind, unheard_upgrade);
            EXPECT_EQ(waits.back().text(),
                      QString("正在将数据库升级到版本 %1 的工作站没有响应，可能已经停止……\n"
                              "它 20 秒没有响应时，将由本工作站升级；25 秒内仍未完成时，将不再等待。")
                          .arg(Schema::version));
            // Its turn is let go of once it has upgraded.
            EXPECT_FALSE(QFile::exists(turn));
        }
    }
}

// A value far past its column's bound, or any long one in a column of numbers or dates, is found by its length alone,
// and quoted from its first letters: it is never read whole, neither for the check nor for the quotation, so that what
// the check and the restore take stays the same however large the value. A restore is refused for it, quoting it so.
TEST_F(Backup, a_long_value_past_its_bound_is_refused_for_it_without_reading_it) {
    constexpr qint64 size = 150 * 1024 * 1024;
    const struct {
        QStringList statements;
        QString what;
    } cases[] = {
        {{QString("update book set cover = zeroblob(%1)").arg(size)},
         "字段 cover 的值 X'" + QString(38, '0') + "… 超过 1000 字节"},
        // Named as another program might have written it.
        {{"alter table book rename to book_before", "create table BOOK as select * from book_before",
          QString("update book set title = 'it''s ' || replace(hex(zeroblob(%1)), '0', 'x')").arg(size / 2)},
         "字段 title 的值 'it''s " + QString(33, 'x') + "… 超过 10 个字符"},
        // A column of numbers or dates has no width, and takes no long text or blob at all.
        {{"drop trigger book_tidy_update",
          QString("update book set price = replace(hex(zeroblob(%1)), '0', 'x')").arg(size / 2)},
         "字段 price 的值 '" + QString(39, 'x') + "… 不是数值"},
        {{QString("update book set withdrawn = replace(hex(zeroblob(%1)), '0', 'x')").arg(size / 2)},
         "字段 withdrawn 的值 '" + QString(39, 'x') + "… 不是整数"},
        {{"drop trigger book_tidy_update", QString("update book set printed = zeroblob(%1)").arg(size)},
         "字段 printed 的值 X'" + QString(38, '0') + "… 不是日期时间"},
    };
    sqlca.execute("insert into book (code, title, withdrawn) values ('a', 't', 0)"_sql);
    const QString clean = directory() + "/clean.db", file = directory() + "/备份.db";
    sqlca.backup_to(clean);
    for (const auto& backup : cases) {
        SCOPED_TRACE(backup.what.toStdString());
        copy_changed(clean, file, backup.statements);
        {
            db::SqliteConnection checked(file, db::SqliteConnection::Mode::read);
            // What the pages read take is bounded apart.
            checked.keep_pages_read(false);
            sqlite3_int64 now = 0, most = 0;
            sqlite3_status64(SQLITE_STATUS_MEMORY_USED, &now, &most, 1);
            const std::optional<db::Breach> breach = db::refused_in(checked);
            sqlite3_status64(SQLITE_STATUS_MEMORY_USED, &now, &most, 0);
            ASSERT_TRUE(breach);
            EXPECT_EQ(std::tuple(breach->table, breach->key, breach->what), std::tuple("book", "a", backup.what));
            EXPECT_LT(most, 16 * 1024 * 1024) << most / 1024 / 1024 << " MB";
        }
        const std::optional<qint64> restoring = peak_growth([&] {
            EXPECT_THAT(
                [&] { sqlca.restore_from(file); },
                testing::ThrowsMessage<DatabaseError>(testing::Eq(
                    ("备份文件的表 book 中有本系统不能接受的数据，无法恢复：code 为 a 的一行，" + backup.what + "。")
                        .toStdString())));
        });
        // The pages that the restore reads are kept as for any office.
        if (restoring) {
            EXPECT_LT(*restoring, 100 * 1024 * 1024) << *restoring / 1024 / 1024 << " MB";
        }
        EXPECT_EQ(sqlca.texts("select code from book"_sql), QStringList{"a"});
    }
    // One that the log beside a backup brings, once the log has been read.
    const QString written = directory() + "/written.db";
    QFile::remove(file);
    ASSERT_TRUE(QFile::copy(clean, written));
    {
        db::SqliteConnection writer(written, db::SqliteConnection::Mode::create);
        writer.run_script(QString("pragma journal_mode = wal; pragma wal_autocheckpoint = 0; drop trigger "
                                  "book_tidy_update; update book set price = replace(hex(zeroblob(%1)), '0', 'x')")
                              .arg(size / 2));
        for (const char* suffix : {"", "-wal"})
            ASSERT_TRUE(QFile::copy(written + suffix, file + suffix));
    }
    const std::optional<qint64> restoring = peak_growth([&] {
        EXPECT_THAT([&] { sqlca.restore_from(file); },
                    testing::ThrowsMessage<DatabaseError>(
                        testing::EndsWith(("字段 price 的值 '" + QString(39, 'x') + "… 不是数值。").toStdString())));
    });
    if (restoring) {
        EXPECT_LT(*restoring, 100 * 1024 * 1024) << *restoring / 1024 / 1024 << " MB";
    }
}

// A restore holds its lock for as long as it works: a start on the same machine takes the restore for stopped only once
// its process has ended, however long ago it began, and a second restore waits for it only a while.
TEST_F(Backup, a_long_restore_keeps_its_files_and_a_second_one_is_told) {
    const QString backup = directory() + "/备份.db", staged = address().file + ".restoring";
    sqlca.backup_to(backup);
    const auto working = db::restoring(address().file);
    overwrite(staged, QByteArray(5000, 'x'));
    // Longer ago than a desk elsewhere that no longer refreshed it would be taken for stopped.
    std::filesystem::last_write_time(db::native_path(staged + ".lock"),
                                     std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    Database().open(address());
    EXPECT_TRUE(QFile::exists(staged));

    QElapsedTimer waited;
    waited.start();
    EXPECT_THAT([&] { sqlca.restore_from(backup); },
                testing::ThrowsMessage<DatabaseError>(testing::Eq("另一个工作站正在恢复这个数据库，请稍后重试。")));
    EXPECT_LT(waited.elapsed(), 30'000);
    EXPECT_TRUE(QFile::exists(staged));
}

// A backup that is stopped half way leaves no file under a name of its own: a later one clears what it left, and the
// name that was chosen holds the last whole backup.
TEST_F(Backup, a_backup_clears_what_a_stopped_backup_of_that_name_left_half_written) {
    const QString file = directory() + "/备份[1].db", stopped = file + ".0c1d.part", writing = file + ".2e3f.part",
                  another_name = directory() + "/备份1.db.4a5b.part";
    for (const QString& left : {stopped, stopped + "-journal", writing, another_name})
        overwrite(left, QByteArray(5000, 'x'));
    overwrite(stopped + ".lock", "999999\ncyhopl\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    QLockFile another_desk(writing + ".lock");
    ASSERT_TRUE(another_desk.lock());

    sqlca.backup_to(file);
    EXPECT_THAT(QDir(directory()).entryList({"*.part*"}),
                testing::UnorderedElementsAre(QFileInfo(writing).fileName(), QFileInfo(writing).fileName() + ".lock",
                                              QFileInfo(another_name).fileName()));
    EXPECT_NO_THROW(Database::check_backup(file));
}

// Any name that the disk takes is a backup's name, however long: the partial copy, its journal and its lock have names
// that the disk takes too. A stopped backup of a long name is cleared by the next one as any other is.
TEST_F(Backup, a_backup_takes_any_name_that_the_disk_takes) {
    const struct {
        QString name;
        qsizetype bytes;
    } names[] = {{QString(80, u'长') + ".db", 243},
                 {QString(214, u'a') + ".db", 217},
                 {QString(252, u'a') + ".db", 255},
                 {QString(84, u'长') + ".db", 255},
                 {QString(42, u'长') + "-v1.db", 132}};
    for (const auto& [name, bytes] : names) {
        SCOPED_TRACE(name.toStdString());
        ASSERT_EQ(QFile::encodeName(name).size(), bytes);
        const QString file = directory() + '/' + name;
        sqlca.backup_to(file);
        EXPECT_NO_THROW(Database::check_backup(file));
        EXPECT_THAT(QDir(directory()).entryList({"*.part*"}, QDir::Files | QDir::Hidden), testing::IsEmpty());
    }
    const QString stopped = directory() + '/' + QString(84, u'长').left(69) + ".0c1d.part";
    overwrite(stopped, QByteArray(5000, 'x'));
    sqlca.backup_to(directory() + '/' + QString(84, u'长') + ".db");
    EXPECT_FALSE(QFile::exists(stopped));
}

// What keeps a backup from being written is told in the operator's words, once, with the file; not in the engine's
// English nor twice.
TEST_F(Backup, a_backup_that_cannot_be_written_says_why_in_words_of_its_own) {
    const QString missing = directory() + "/没有的文件夹", file = missing + "/备份.db";
    try {
        sqlca.backup_to(file);
        FAIL() << "backed up";
    } catch (const DatabaseError& error) {
        EXPECT_EQ(error.text(), QString("无法打开数据库文件 %1。").arg(QDir::toNativeSeparators(file)));
        EXPECT_EQ(error.detail, QString("文件夹 %1 不存在。").arg(QDir::toNativeSeparators(missing)));
    }
    const QString too_long = directory() + '/' + QString(256, u'a') + ".db";
    try {
        sqlca.backup_to(too_long);
        FAIL() << "backed up";
    } catch (const DatabaseError& error) {
        EXPECT_EQ(error.reason(),
                  QString("无法写入备份文件 %1。\n文件名或路径过长。").arg(QDir::toNativeSeparators(too_long)));
    }
}

TEST_F(Backup, a_backup_that_fails_half_way_leaves_the_chosen_name_as_it_was) {
    SmallDisk disk;
    SKIP_WITHOUT(disk);
    const QString file = disk.file("备份.db"), first = disk.file("第一次.db");
    sqlca.backup_to(file);
    const QByteArray older = contents(file);
    // More than the disk has room for beside the older backup.
    sqlca.transaction([] {
        for (int i = 0; i < 3000; ++i)
            sqlca.insert("book", {{"code", QString::number(i)}, {"title", QString::number(i)}});
    });
    const auto tried = [&] {
        for (const QString& chosen : {file, first}) {
            SCOPED_TRACE(chosen.toStdString());
            try {
                sqlca.backup_to(chosen);
                ADD_FAILURE() << "backed up onto a full disk";
            } catch (const DatabaseError& error) {
                EXPECT_THAT(error.text().toStdString(), testing::HasSubstr("磁盘空间不足"));
            }
            EXPECT_EQ(contents(file), older);
            EXPECT_EQ(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden).filter(".db"), QStringList{"备份.db"});
            EXPECT_EQ(QDir(disk.path()).entryList({"*.part*"}, QDir::Files | QDir::Hidden), QStringList());
        }
    };
    tried();
    // With room for a part of the copy, its journal written or not, or none even for the lock that a copy takes.
    for (const qint64 left : {96 * 1024, 32 * 1024, 8 * 1024, 0}) {
        SCOPED_TRACE(left);
        disk.fill(left);
        tried();
    }
}

// A copy larger than the engine keeps in memory, 64 MB, writes its journal as it goes; one cut short by a disk too
// small leaves that behind as well as the copy, unless both are cleared.
TEST_F(Backup, a_backup_larger_than_its_disk_leaves_nothing_beside_it) {
    SmallDisk disk(1024 * 1024);
    SKIP_WITHOUT(disk);
    {
        Database office;
        office.open_bare(address());
        office.execute(Sql::from_source("create table padding (b blob)"));
        office.execute(Sql::from_source("insert into padding with recursive n(i) as (select 1 union all select i + 1 "
                                        "from n where i < 70) select zeroblob(1048576) from n"));
    }
    for (int attempt = 1; attempt <= 2; ++attempt) {
        SCOPED_TRACE(attempt);
        EXPECT_THAT([&] { sqlca.backup_to(disk.file("备份.db")); },
                    testing::ThrowsMessage<DatabaseError>(testing::HasSubstr("磁盘空间不足")));
        EXPECT_EQ(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }
}

TEST_F(Backup, a_backup_of_an_older_version_is_brought_up_to_date_as_it_is_restored) {
    const QString file = directory() + "/备份.db";
    sqlca.backup_to(file);
    {
        Database older;
        older.open_bare({.file = file});
        older.execute(Sql::from_source("drop index book_live_title"));
        older.execute("update cyhopl_schema set version = version - 1"_sql);
    }
    sqlca.restore_from(file);
    EXPECT_EQ(sqlca.value("select max(version) from cyhopl_schema"_sql), Value(Schema::version));
    sqlca.execute("insert into book (code, title, withdrawn) values ('a', 't', 0)"_sql);
    EXPECT_THROW(sqlca.execute("insert into book (code, title, withdrawn) values ('b', 't', 0)"_sql), DatabaseError);
}

TEST_F(Backup, an_older_backup_that_cannot_be_brought_up_to_date_leaves_the_live_database_alone) {
    const QString file = directory() + "/备份.db";
    sqlca.backup_to(file);
    {
        Database older;
        older.open_bare({.file = file});
        older.execute(Sql::from_source("drop index book_live_title"));
        older.execute("insert into book (code, title, withdrawn) values ('a', 't', 0), ('b', 't', 0)"_sql);
        older.execute("update cyhopl_schema set version = version - 1"_sql);
    }
    const QByteArray backup = contents(file);
    sqlca.insert("book", {{"code", "c"}, {"title", "live"}});
    EXPECT_THROW(sqlca.restore_from(file), DatabaseError);
    EXPECT_EQ(sqlca.texts("select code from book"_sql), QStringList{"c"});
    EXPECT_EQ(sqlca.value("select max(version) from cyhopl_schema"_sql), Value(Schema::version));
    EXPECT_EQ(contents(file), backup);
    EXPECT_NO_THROW(Database().open(address()));
}

TEST_F(Backup, restoring_brings_back_the_committed_data_for_every_desk) {
    const QString file = directory() + "/备份.db";
    overwrite(file, "an older backup");
    sqlca.insert("book", {{"code", "a"}});
    other_desk().begin();
    other_desk().insert("book", {{"code", "b"}});
    sqlca.backup_to(file);
    other_desk().commit();

    sqlca.restore_from(file);
    EXPECT_EQ(other_desk().texts("select code from book"_sql), QStringList{"a"});
    sqlca.insert("sale", {{"code", "a"}});
    EXPECT_EQ(trail(other_desk()), Value("zzA"));
    EXPECT_EQ(sqlca.value("pragma journal_mode"_sql), Value("wal"));
    EXPECT_EQ(QDir(directory()).entryList({"备份*"}), QStringList{"备份.db"});
}

TEST_F(Backup, an_unsound_file_is_never_restored) {
    const QString file = directory() + "/backup.db";
    EXPECT_THROW(sqlca.restore_from(file), DatabaseError);
    EXPECT_THROW(sqlca.backup_to(address().file), DatabaseError);
    EXPECT_THROW(sqlca.backup_to(directory() + "/no/such/folder.db"), DatabaseError);

    sqlca.backup_to(file);
    const QByteArray sound = contents(file);
    sqlca.insert("book", {{"code", "a"}});
    for (const QByteArray& unsound : {QByteArray(), QByteArray(5000, 'x'), sound.left(sound.size() / 2),
                                      QByteArray(sound).replace(4096, 4096, QByteArray(4096, 'x'))}) {
        overwrite(file, unsound);
        EXPECT_THROW(sqlca.restore_from(file), DatabaseError);
        EXPECT_TRUE(sqlca.exists("select 1 from book"_sql));
    }
    // A version that only a view gives is none, and that view is never read: this one would never end.
    overwrite(file, sound);
    {
        Database made;
        made.open_bare({.file = file});
        made.execute("drop table cyhopl_schema"_sql);
        made.execute(Sql::from_source("create view cyhopl_schema as with recursive c(version) as (select 1 union all "
                                      "select version + 1 from c) select version from c"));
    }
    EXPECT_THAT([&] { sqlca.restore_from(file); },
                testing::ThrowsMessage<DatabaseError>(testing::Eq(
                    QString("数据库文件 %1 不是本系统的数据库。").arg(QDir::toNativeSeparators(file)).toStdString())));
    EXPECT_TRUE(sqlca.exists("select 1 from book"_sql));
}

namespace {

// Every object as it was made, and the settings that the file holds.
QStringList schema_of(Database& database) {
    QStringList seen = database.texts(
        "select type || ' ' || name || ' ' || tbl_name || ' ' || coalesce(sql, '') from sqlite_master order by 1"_sql);
    for (const char* setting : {"user_version", "application_id", "page_size", "auto_vacuum"})
        seen << setting + (' ' + database.value(Sql::from_source(QString("pragma ") + setting)).text());
    return seen;
}

// Every row of the schema's tables, and the numbers drawn.
QStringList rows_of(Database& database) {
    QStringList seen;
    for (const QString& table : QStringList{"book", "sale", "counter", "cyhopl_schema", "sqlite_sequence"})
        for (const Record& row : database.rows(Sql::from_source("select * from " + table + " order by 1"))) {
            QStringList cells;
            for (const Value& cell : row.values())
                cells << (cell.is_null() ? "-" : cell.text());
            seen << table + ": " + cells.join(" | ");
        }
    return seen;
}

// What sets off every rule of the schema's, and would set off those that a file brings of its own.
void work_on(Database& database) {
    database.execute("update book set copies = 3 where code = 'a'"_sql);
    database.execute("insert into sale (code, amount) values ('a', 2)"_sql);
    // Entered at a moment of its own, so that the two files are not set apart by the clock.
    database.insert(
        "book",
        {{"code", "c"}, {"title", "new"}, {"withdrawn", 0}, {"entered", *DateTime::parse(u"2026-01-31 08:00:00")}});
    EXPECT_THROW(database.execute("insert into book (code, title, withdrawn) values ('d', 't', 0)"_sql), DatabaseError);
    EXPECT_THROW(database.execute("insert into book (code) values ('toolong')"_sql), DatabaseError);
}

} // namespace

// Whatever else the file holds, the office gets its rows and the program's own tables, indexes, views and rules, as a
// new installation has them, and a trigger of the file's fires no more.
TEST_F(Backup, a_restore_takes_the_rows_of_the_file_and_nothing_else_of_it) {
    const struct {
        const char* brings;
        bool older = false;
        QStringList statements;
    } cases[] = {
        {"triggers of its own",
         false,
         {"create trigger emptied after update on book begin update counter set trail = ''; end",
          "create trigger doubled after insert on sale begin update sale set amount = amount * 2 where id = new.id; end"}},
        {"a trigger of the program's name with another body",
         false,
         {"drop trigger book_edits",
          "create trigger book_edits after update on book begin update book set price = 0 where code = new.code; end"}},
        {"a view of its own, and the program's reading something else",
         false,
         {"create view titles as select title from book", "drop view unsold",
          "create view unsold as select name as code, trail as rest from counter"}},
        {"a table and an index of its own",
         false,
         {"create table notes (line text)", "insert into notes values ('x')",
          "create index book_by_price on book (price)"}},
        {"the program's table and index made otherwise, with a column of its own",
         false,
         {"alter table book rename to book_before",
          "create table book (code text, title text, price real default 99, sold real, copies integer, withdrawn "
          "integer, printed datetime, entered datetime, cover blob, edits integer, secret text default 's')",
          "insert into book (code, title, price, sold, copies, withdrawn, printed, entered, cover, edits) select code, "
          "title, price, sold, copies, withdrawn, printed, entered, cover, edits from book_before",
          "drop table book_before", "create index book_live_title on book (code)"}},
        {"statistics and settings of its own",
         false,
         {"analyze", "pragma user_version = 7", "pragma application_id = 99", "pragma page_size = 8192",
          "pragma auto_vacuum = full", "vacuum"}},
        {"a trigger that an upgrade would set off, in an older version",
         true,
         {"create trigger emptied after update on counter begin update counter set trail = 'emptied'; end",
          "create table notes (line text)"}},
    };
    sqlca.execute("insert into book (code, title, price, withdrawn, cover) values ('a', 't', 12.5, 0, 'x')"_sql);
    sqlca.execute("insert into sale (code, amount) values ('a', 1), ('a', 3)"_sql);
    // The file has drawn a number that no row keeps.
    sqlca.execute("delete from sale where amount = 3"_sql);
    const QString clean = directory() + "/clean.db", file = directory() + "/备份.db";
    sqlca.backup_to(clean);
    Database fresh;
    fresh.open(empty_database());
    const QStringList installed = schema_of(fresh);
    for (const auto& backup : cases) {
        SCOPED_TRACE(backup.brings);
        const QString as_made = directory() + "/as_made.db";
        for (const QString& copy : {file, as_made}) {
            QFile::remove(copy);
            ASSERT_TRUE(QFile::copy(clean, copy));
        }
        {
            Database changed;
            for (const QString& copy : {as_made, file}) {
                changed.open_bare({.file = copy});
                if (backup.older)
                    for (const char* statement :
                         {"drop index book_live_title", "drop view unsold", "update cyhopl_schema set version = 3"})
                        changed.execute(Sql::from_source(statement));
            }
            for (const QString& statement : backup.statements)
                changed.execute(Sql::from_source(statement));
        }
        // The file without what it brought of its own, as the program opens it.
        Database expected;
        expected.open({.file = as_made});

        sqlca.restore_from(file);
        EXPECT_EQ(schema_of(sqlca), installed);
        EXPECT_EQ(rows_of(sqlca), rows_of(expected));
        work_on(sqlca);
        work_on(expected);
        EXPECT_EQ(rows_of(sqlca), rows_of(expected));
        EXPECT_EQ(QDir(directory()).entryList({"*.restor*"}), QStringList());
    }
}

// A file that lacks what the program keeps, or holds rows that its rules refuse, changes nothing, and the operator is
// told which table, and which row and what of it where that is known. SQLite stores a value of any type in any column,
// and a counter up to its last number.
TEST_F(Backup, a_file_without_a_table_of_the_program_or_with_rows_that_it_refuses_is_not_restored) {
    const QString refused = "备份文件的表 %1 中有本系统不能接受的数据，无法恢复：%2。";
    const auto in_a = [&](const QString& what) { return refused.arg("book", "code 为 a 的一行，字段 " + what); };
    const struct {
        QStringList statements;
        QString told;
    } cases[] = {
        {{"drop table sale"}, "备份文件中没有表 sale，无法恢复。"},
        {{"alter table counter rename to counter_kept", "create view counter as select * from counter_kept"},
         "备份文件中没有表 counter，无法恢复。"},
        {{"alter table book drop column copies"}, "备份文件的表 book 中没有字段 copies，无法恢复。"},
        {{"alter table book rename to book_before", "create table book as select * from book_before",
          "insert into book (code) values ('toolong')"},
         refused.arg("book", "code 为 toolong 的一行，字段 code 的值 'toolong' 超过 6 个字符")},
        {{"alter table book rename to book_before", "create table book as select * from book_before",
          "insert into book (code, title) values (null, 'no code')"},
         refused.arg("book", "code 为 null 的一行，字段 code 的值 NULL 不能为空")},
        {{"drop trigger book_tidy_update", "update book set price = trim('abc')"}, in_a("price 的值 'abc' 不是数值")},
        {{"drop trigger book_tidy_update", "update book set price = zeroblob(2)"}, in_a("price 的值 X'0000' 不是数值")},
        {{"drop trigger book_tidy_update", "update book set price = 1000.123"},
         in_a("price 的值 1000.123 的小数多于 2 位")},
        {{"drop trigger book_tidy_update", "update book set price = -1e16"},
         in_a("price 的值 -1.0e+16 的整数部分多于 16 位")},
        {{"update book set withdrawn = trim('yes')"}, in_a("withdrawn 的值 'yes' 不是整数")},
        {{"update book set withdrawn = 10"}, in_a("withdrawn 的值 10 超出 -9 到 9 的范围")},
        {{"update book set copies = 2.5"}, in_a("copies 的值 2.5 不是整数")},
        {{"update book set copies = 2147483648"}, in_a("copies 的值 2147483648 超出 -2147483647 到 2147483647 的范围")},
        {{"drop trigger book_tidy_update", "update book set printed = trim('not a date')"},
         in_a("printed 的值 'not a date' 不是日期时间")},
        {{"drop trigger book_tidy_update", "update book set printed = trim('2026-02-30 00:00:00')"},
         in_a("printed 的值 '2026-02-30 00:00:00' 不是日期时间")},
        {{"drop trigger book_tidy_update", "update book set printed = 20260131"},
         in_a("printed 的值 20260131 不是日期时间")},
        {{"update book set title = cast(trim('t') as blob)"}, in_a("title 的值 X'74' 不是文字")},
        {{"insert into sale (code) values ('a')", "update sale set id = 2147483648 where code = 'a'"},
         refused.arg("sale", "id 为 2147483648 的一行，字段 id 的值 2147483648 超出 -2147483647 到 2147483647 的范围")},
        {{"insert into sale (code) values ('a')", "update sqlite_sequence set seq = 9223372036854775807"},
         "备份文件的表 sale 的编号已到 9223372036854775807，不能再为新的记录编号，无法恢复。"},
        {{"insert into sale (code) values ('a')", "update sqlite_sequence set seq = 2147483647"},
         "备份文件的表 sale 的编号已到 2147483647，不能再为新的记录编号，无法恢复。"},
        {{"insert into sale (code) values ('a')", "update sqlite_sequence set seq = 'zzz'"},
         "备份文件的表 sale 的编号 'zzz' 不是整数，无法恢复。"},
        {{"insert into sale (code) values ('a')", "update sqlite_sequence set seq = 9.5"},
         "备份文件的表 sale 的编号 9.5 不是整数，无法恢复。"},
        {{"update book set cover = zeroblob(1001)"}, in_a("cover 的值 X'" + QString(38, '0') + "… 超过 1000 字节")},
        {{"drop trigger book_tidy_update", "update book set price = '" + QString(50, 'x') + "'"},
         in_a("price 的值 '" + QString(39, 'x') + "… 不是数值")},
        {{"insert into sale (code) values ('a')", "update sqlite_sequence set seq = '" + QString(50, 'z') + "'"},
         "备份文件的表 sale 的编号 '" + QString(39, 'z') + "… 不是整数，无法恢复。"},
        {{"drop index book_live_title", "insert into book (code, title, withdrawn) values ('b', 't', 0)"},
         refused.arg("book", "code 为 b 的一行，字段 title 的值 't' 与另一行相同")},
        {{"alter table book rename to book_before", "create table book as select * from book_before",
          "insert into book (code, title) values ('a', 'again')"},
         in_a("code 的值 'a' 与另一行相同")},
        {{"alter table sale rename to sale_before", "create table sale as select * from sale_before",
          "insert into sale (id, code) values ('eight', 'a')"},
         "备份文件的表 sale 中有本系统不能接受的数据，无法恢复。"},
    };
    sqlca.execute("insert into book (code, title, withdrawn) values ('a', 't', 0)"_sql);
    const QString clean = directory() + "/clean.db", file = directory() + "/备份.db";
    sqlca.backup_to(clean);
    sqlca.execute("insert into book (code, title) values ('live', 'l')"_sql);
    const QStringList rows = rows_of(sqlca), objects = schema_of(sqlca);
    const QByteArray office = contents(address().file), log = contents(address().file + "-wal");
    for (const auto& backup : cases) {
        SCOPED_TRACE(backup.told.toStdString());
        copy_changed(clean, file, backup.statements);
        const QByteArray brought = contents(file);
        EXPECT_THAT([&] { sqlca.restore_from(file); },
                    testing::ThrowsMessage<DatabaseError>(testing::Eq(backup.told.toStdString())));
        EXPECT_EQ(rows_of(sqlca), rows);
        EXPECT_EQ(schema_of(sqlca), objects);
        EXPECT_EQ(contents(file), brought);
        EXPECT_EQ(contents(address().file), office);
        EXPECT_EQ(contents(address().file + "-wal"), log);
        EXPECT_EQ(QDir(directory()).entryList({"*.restor*"}), QStringList());
    }
}
