// Offices that outgrow one desk move from their file onto a server, and go on working there.
#include "finance/cashier/receipts.h"
#include "functions/configuration.h"
#include "functions/server.h"
#include "journeys/kept_offices.h"
#include "platform/core/text.h"
#include "platform/db/file_copies.h"
#include "platform/db/installer.h"
#include "platform/db/schema.h"
#include "platform/runtime/workpath.h"
#include "samples/records.h"
#include "samples/whole_office.h"
#include "shell/move/office_move.h"
#include "shell/startup/directory_claim.h"
#include "support/engines/engines.h"
#include "support/invariants/invariants.h"
#include "support/main/environment.h"
#include "support/main/named_pipe.h"
#include "support/main/peak_memory.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QThread>
#include <QUuid>

namespace {

using testing::HasSubstr;
using testing::IsEmpty;

// A cell as text that tells its kind: null, an empty text and a zero differ.
QString shown(const Value& cell) {
    switch (cell.type()) {
    case Type::null: return "∅";
    case Type::text: return '"' + cell.text() + '"';
    case Type::number: return cell.number().text();
    default: return cell.datetime()->text();
    }
}

// Every row of every table, each led by its key and sorted.
std::map<QString, QStringList> rows_by_key(Database& database) {
    std::vector<std::pair<QString, QStringList>> tables = {{"cyhopl_schema", {"version"}}};
    for (const SchemaTable& table : Schema::instance().tables())
        tables.emplace_back(table.name, table.key);
    std::map<QString, QStringList> rows;
    for (const auto& [table, key] : tables) {
        const QString order = key.isEmpty() ? "" : " order by " + key.join(", ");
        for (const Record& row : database.rows(Sql::from_source("select * from " + table + order))) {
            QStringList keys, cells;
            for (const QString& column : key)
                keys << shown(row[column]);
            for (qsizetype i = 0; i < row.names().size(); ++i)
                cells << row.names()[i] + '=' + shown(row[int(i)]);
            rows[table] << keys.join(',') + " | " + cells.join(", ");
        }
        rows[table].sort();
    }
    return rows;
}

// Names each row that only one side has.
void expect_same_rows(const std::map<QString, QStringList>& got, const std::map<QString, QStringList>& expected) {
    EXPECT_EQ(got.size(), expected.size());
    for (const auto& [table, rows] : expected) {
        const QStringList& there = got.contains(table) ? got.at(table) : QStringList();
        QStringList missing, surplus;
        std::ranges::set_difference(rows, there, std::back_inserter(missing));
        std::ranges::set_difference(there, rows, std::back_inserter(surplus));
        EXPECT_THAT(missing, IsEmpty()) << table.toStdString() << " lacks these";
        EXPECT_THAT(surplus, IsEmpty()) << table.toStdString() << " has these too";
    }
}

class OfficeMove : public DatabaseTest {
protected:
    OfficeMove() {
        sqlca.close();
        work_in(directory());
    }

    // A working directory of a standalone office, in which nothing is yet.
    void work_in(const QString& directory) {
        work_ = directory;
        file_ = {.file = directory + "/db/anywhere.db"};
        gs_workpath = directory + '/';
        QDir().mkpath(directory + "/db");
        configure_database(file_);
    }

    ~OfficeMove() override { sqlca.close(); }

    // The sample office that `./run --sample` makes.
    void make_sample_office() {
        sqlca.open(file_);
        sample::make_office(300);
        sqlca.close();
    }

    // As the sample-office of an earlier build left it.
    void take_old_office(const QString& kept) {
        ASSERT_TRUE(QFile::copy(kept, file_.file));
        QFile::setPermissions(file_.file, QFile::ReadOwner | QFile::WriteOwner);
    }

    void change_file(const QString& statements) {
        Database file;
        file.open_bare(file_);
        file.execute(Sql::from_source(statements));
    }

    std::map<QString, QStringList> file_rows() {
        Database file;
        file.open_bare(file_);
        return rows_by_key(file);
    }

    Value in_file(const Sql& select) {
        Database file;
        file.open_bare(file_);
        return file.value(select);
    }

    bool server_is_empty() {
        Database server;
        server.open_bare(server_);
        return server.is_empty();
    }

    // Each file of the office's folder, and what it holds.
    std::map<QString, QByteArray> folder() {
        std::map<QString, QByteArray> files;
        for (const QFileInfo& info : QDir(work_ + "/db").entryInfoList(QDir::Files | QDir::Hidden)) {
            QFile file(info.filePath());
            EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << info.fileName().toStdString();
            files[info.fileName()] = file.readAll();
        }
        return files;
    }

    // The names in the working directory, its office's folder among them.
    QStringList working_directory() const {
        return QDir(work_).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    // The move's refusal; the server stays empty, the office's folder as it was, and the working directory holds
    // nothing new.
    QString refusal(const std::function<void(const Database::Filling&)>& progress = {}) {
        const auto before = file_rows();
        const auto files = folder();
        const QStringList names_before = working_directory();
        QString text;
        try {
            move_office(work_, server_, progress);
            ADD_FAILURE() << "the move went through";
        } catch (const Refusal& refused) {
            text = refused.text() + '\n' + refused.detail;
        }
        expect_same_rows(file_rows(), before);
        const auto after = folder();
        const auto names = [](const std::map<QString, QByteArray>& files) {
            std::vector<std::string> names;
            for (const auto& [name, bytes] : files)
                names.push_back(name.toStdString());
            return names;
        };
        EXPECT_EQ(names(after), names(files));
        for (const auto& [name, bytes] : files)
            EXPECT_TRUE(after.contains(name) && after.at(name) == bytes) << name.toStdString() << " has changed";
        EXPECT_EQ(profile_string(application_section, "DatabaseName"), "anywhere");
        EXPECT_EQ(working_directory(), names_before);
        return text;
    }

    Value counter(const QString& kind) { return in_file("select fdn_lsh from tb_gy_qhb where fds_lx = ?"_sql(kind)); }

    // Every row is on the server as in the file, which the desks now find there; a desk sells, takes a receipt and
    // voids it, each numbered on from the file's counters and the cashier's book.
    void move_and_work_on(const QString& salesperson, const QString& unit,
                          const std::function<void(const Database::Upgrading&)>& upgrading = {}) {
        const QString cashier = in_file("select fds_czybm from tb_gy_czyb where fds_czybh = 'CW01'"_sql).text();
        const qint64 sales = counter(serial_kind::sale).number().to_integer(),
                     receipts = counter(serial_kind::receipt).number().to_integer();
        const QString form =
            in_file("select fds_dqph from tb_cw_sjglb where fds_lyr = ? and fdb_qybs = 1 and fdb_scbs = 0"_sql(cashier))
                .text();
        ASSERT_FALSE(form.isEmpty());

        const OfficeMoved moved = move_office(work_, server_, {}, upgrading);
        for (const char* journal : {"-wal", "-shm"})
            EXPECT_FALSE(QFile::exists(file_.file + journal)) << journal;
        const std::map<QString, QStringList> rows = file_rows();
        EXPECT_EQ(moved.tables, int(Schema::instance().tables().size()) + 1);
        qint64 all = 0;
        for (const auto& [table, table_rows] : rows)
            all += table_rows.size();
        EXPECT_EQ(moved.rows, all);
        EXPECT_EQ(moved.received, in_file("select sum(fdn_skje) from tb_cw_skzd"_sql).number());

        EXPECT_TRUE(QFile::exists(work_file("cyhopl-standalone.ini")));
        EXPECT_FALSE(QFile::exists(work_file("cyhopl.lock")));
        const DatabaseAddress configured = configured_database();
        EXPECT_EQ(configured.file, "");
        EXPECT_EQ(configured.name, server_.name);
        EXPECT_EQ(configured.host, server_.host);
        EXPECT_EQ(configured.port, server_.port);
        EXPECT_EQ(configured.user, server_.user);
        // As libpq took it for the move, and the desk would.
        EXPECT_EQ(configured.sslmode, qEnvironmentVariable("PGSSLMODE", "prefer"));
        EXPECT_EQ(moved.sslmode, configured.sslmode);

        sqlca.open(configured);
        expect_same_rows(rows_by_key(sqlca), rows);
        expect_invariants();
        // The planner knows what the tables hold, as it did when the checks before the commit ran.
        EXPECT_THAT(sqlca.texts(Sql::from_source(
                        "select c.relname from pg_class c where c.relkind = 'r' and left(c.relname, 3) = 'tb_' "
                        "and c.reltuples > 0 and not exists (select 1 from pg_statistic s where s.starelid = c.oid)")),
                    IsEmpty());

        sample::sit_down(cashier);
        const QString project = sqlca.value("select fds_xmbm from tb_zl_fczlb where fds_fcbm = ?"_sql(unit)).text();
        const QString sale = sample::add_sale(sample::add_customer(project, salesperson, "欧阳·龍"), unit);
        EXPECT_EQ(sale, serial_kind::sale + zero_padded(sales + 1, 9));
        const QString receipt = sample::add_receipt(cashier, sale, 100000);
        EXPECT_EQ(receipt, serial_kind::receipt + zero_padded(receipts + 1, 9));
        EXPECT_EQ(sqlca.value("select fds_sjh from tb_cw_skzd where fds_sklsh = ?"_sql(receipt)), Value(form));
        EXPECT_EQ(void_receipt(receipt), serial_kind::receipt + zero_padded(receipts + 2, 9));
        expect_invariants();
    }

    void move_old_office(const QString& kept) {
        take_old_office(kept);
        const int version = int(in_file("select max(version) from cyhopl_schema"_sql).integer());
        std::vector<Database::Upgrading> told;
        move_and_work_on("00100002", "001001001000003", [&](const Database::Upgrading& part) { told.push_back(part); });
        // The upgrade told each of its parts, up to the end, as the start would; an office of this version has none.
        if (version < Schema::version) {
            ASSERT_GE(told.size(), 2u);
            EXPECT_EQ(told.front().from, version);
            EXPECT_EQ(told.back().done, told.back().of);
        } else {
            EXPECT_THAT(told, testing::IsEmpty());
        }
        // An upgrade kept its copy of the office as the build left it; an office of this version needs none.
        EXPECT_EQ(QFile::exists(Database::copy_before_upgrade(file_.file, version)), version < Schema::version);
        EXPECT_EQ(sqlca.value("select max(version) from cyhopl_schema"_sql), Value(Schema::version));
    }

    QString work_;
    DatabaseAddress file_;
    DatabaseAddress server_ = empty_database();
};

SERVER_TEST_F(OfficeMove, of_the_sample_office_takes_every_row_and_counter) {
    make_sample_office();
    const QString salesperson = in_file("select fds_czybm from tb_gy_czyb where fds_czybh = 'XS01'"_sql).text();
    const QString unit =
        in_file("select fds_fcbm from tb_zl_fczlb where fds_fczt = '0' and fds_xsdjh = '' order by 1"_sql).text();
    move_and_work_on(salesperson, unit);
}

// Each in a working directory of its own, onto a server database of its own.
SERVER_TEST_F(OfficeMove, of_each_kept_old_office_brings_it_up_to_date_first) {
    const QStringList builds = kept_builds();
    ASSERT_GE(builds.size(), 4);
    for (const QString& build : builds) {
        SCOPED_TRACE(build.toStdString());
        work_in(directory() + "/office-" + build);
        server_ = empty_database();
        move_old_office(":/journeys/old_offices/office-" + build + ".db");
        sqlca.close();
    }
}

// What one engine would store otherwise survives: Chinese text, amounts of three places, the last days of months,
// empty texts against nulls. A number that the database draws goes on from the file's last, even one whose row is
// gone.
SERVER_TEST_F(OfficeMove, keeps_every_value_as_the_file_holds_it) {
    make_sample_office();
    struct Kept {
        QString table, column;
        Value value;
    };
    const std::vector<Kept> values = {
        {"tb_kh_khzlb", "fds_khmc", "龍鳳·欧阳"},
        {"tb_kh_khzlb", "fds_zjh", ""},
        {"tb_kh_khzlb", "fds_czhm", ""},
        {"tb_kh_khzlb", "fds_txdz", null},
        {"tb_kh_khzlb", "fdd_csrq", QDate(2024, 2, 29)},
        {"tb_kh_khzlb", "fdd_cjsj", DateTime(QDate(2025, 12, 31), QTime(23, 59, 59))},
        {"tb_zl_ejfyb", "fdn_zlj", Decimal::scaled(5, 3)},
        {"tb_zl_ejfyb", "fdn_zlj", Decimal::scaled(-1005, 3)},
    };
    const QByteArray document("PK\x03\x04\0\xff\xfe\x80", 8);
    // Each on a row of its own.
    std::vector<Value> keys;
    {
        Database file;
        file.open_bare(file_);
        for (const Kept& kept : values) {
            const QString key = Schema::instance().table(kept.table)->key.value(0);
            const Sql row = Sql::from_source(
                QString("select %1 from %2 order by 1 limit 1 offset %3").arg(key, kept.table).arg(keys.size()));
            keys.push_back(file.value(row));
            file.update(kept.table, {{kept.column, kept.value}}, Sql::from_source(key + " = ?", {keys.back()}));
        }
        file.put_bytes("tb_gy_tdmc", "fdi_bzmb", document, "fds_tdbm = '001'"_sql);
        file.put_bytes("tb_gy_tdmc", "fdi_bzmb", "", "fds_tdbm = '002'"_sql);
        for (int i = 0; i < 3; ++i)
            file.insert("tb_gy_zdxz", {{"fds_bbbm", "gone"}});
        file.execute("delete from tb_gy_zdxz where fds_bbbm = 'gone'"_sql);
    }
    const Value last_drawn = in_file(Sql::from_source("select seq from sqlite_sequence where name = 'tb_gy_zdxz'"));
    ASSERT_GT(last_drawn.integer(), in_file("select coalesce(max(fdn_gjz), 0) from tb_gy_zdxz"_sql).integer());

    move_office(work_, server_);
    sqlca.open(server_);
    for (std::size_t i = 0; i < values.size(); ++i) {
        const Kept& kept = values[i];
        SCOPED_TRACE((kept.table + '.' + kept.column + ' ' + shown(kept.value)).toStdString());
        const QString key = Schema::instance().table(kept.table)->key.value(0);
        EXPECT_EQ(sqlca.value(Sql::from_source(
                      QString("select %1 from %2 where %3 = ?").arg(kept.column, kept.table, key), {keys[i]})),
                  kept.value);
    }
    EXPECT_EQ(sqlca.bytes("select fdi_bzmb from tb_gy_tdmc where fds_tdbm = '001'"_sql), document);
    EXPECT_EQ(sqlca.value("select count(*) from tb_gy_tdmc where fdi_bzmb is null and fds_tdbm in ('001', '002')"_sql),
              Value(0));
    sqlca.insert("tb_gy_zdxz", {{"fds_bbbm", "next"}});
    EXPECT_EQ(sqlca.value("select fdn_gjz from tb_gy_zdxz where fds_bbbm = 'next'"_sql),
              Value(last_drawn.integer() + 1));
}

// Whatever stops a move leaves the server's database empty and the file and the settings as they were.
SERVER_TEST_F(OfficeMove, that_cannot_go_through_says_why_and_changes_nothing) {
    make_sample_office();
    Database administrator;
    administrator.open_bare({.host = server_.host, .port = server_.port, .name = "postgres", .user = server_.user});
    const DatabaseAddress empty = server_;
    const QString stranger = "mover_" + QUuid::createUuid().toString(QUuid::Id128);
    administrator.execute(Sql::from_source("create role " + stranger + " login"));
    const QScopeGuard drop_stranger([&] { administrator.execute(Sql::from_source("drop role " + stranger)); });
    // A role of its own, so that what is set on it holds no other test's connections.
    const QString reader = "reader_" + QUuid::createUuid().toString(QUuid::Id128);
    administrator.execute(Sql::from_source("create role " + reader + " login"));
    const QScopeGuard drop_reader([&] {
        administrator.execute(Sql::from_source("reassign owned by " + reader + " to current_user"));
        administrator.execute(Sql::from_source("drop role " + reader));
    });
    // A database of its own, which `reader` owns and uses, made read-only by `setting` (%1 the role, %2 the database).
    const auto read_only_for_reader = [&](const QString& setting) {
        server_ = empty_database();
        administrator.execute(Sql::from_source("alter database " + server_.name + " owner to " + reader));
        administrator.execute(
            Sql::from_source(QString(setting).replace("{role}", reader).replace("{database}", server_.name)));
        server_.user = reader;
    };
    const QString read_only = "只能读取，不能写入：%1设置了 default_transaction_read_only = on，须先%2。";
    // As an older build or another tool might have changed the file, without its rules on that table.
    const auto behind_the_rules = [&](const QString& table, const QString& change) {
        Database file;
        file.open_bare(file_);
        for (const QString& drop : file.texts(Sql::from_source(
                 "select 'drop trigger ' || name from sqlite_master where type = 'trigger' and tbl_name = ?", {table})))
            file.execute(Sql::from_source(drop));
        file.execute(Sql::from_source(change));
    };

    struct Case {
        const char* what;
        std::function<void()> before;
        QString says;
        // The move is cut off once it has copied that share of the rows.
        std::optional<double> cut_after;
        // The options of the connections, for this case alone.
        std::optional<QByteArray> options = {};
    };
    // A database of its own, which holds what `statements` make.
    const auto holding = [&](const QStringList& statements) {
        server_ = empty_database();
        Database owner;
        owner.open_bare(server_);
        for (const QString& statement : statements)
            owner.execute(Sql::from_source(statement));
    };
    const auto first_row = [](const QString& table) {
        return QString(" where rowid = (select min(rowid) from %1)").arg(table);
    };
    DirectoryClaim other_desk;
    const QString first_building =
        in_file(Sql::from_source("select fds_dlbm from tb_zl_dlb" + first_row("tb_zl_dlb"))).text();
    const QString may_not_create =
        QString("不许用户 %1 在其中建表，而它必须以 createdb --owner=%1 --template=template0").arg(stranger);
    const std::vector<Case> cases = {
        {"a server database that is not empty", [&] { server_ = address(); }, "不是空的，只能迁移到空数据库中"},
        {"a materialized view", [&] { holding({"create materialized view notes as select 'mine' as body"}); },
         "不是空的，只能迁移到空数据库中"},
        {"a table with rows in a schema of its own",
         [&] {
             holding({"create schema archive", "create table archive.notes (body text)",
                      "insert into archive.notes values ('mine')"});
         },
         "不是空的，只能迁移到空数据库中"},
        {"a server database named as the file", [&] { server_.name = "Anywhere"; }, "指的是单机版的数据库文件"},
        {"a mistyped sslmode", [&] { server_.sslmode = "requires"; },
         "sslmode=requires 无效，它只能是 disable、allow、prefer、require、verify-ca、verify-full 之一"},
        {"an office open at another desk", [&] { ASSERT_TRUE(other_desk.claim()); }, "正在使用，请先退出程序"},
        {"a server that is not there", [&] { server_.port = 1; }, "无法连接数据库服务器"},
        {"a user who may create nothing", [&] { server_.user = stranger; }, may_not_create},
        {"an older office, for a user who may create nothing",
         [&] {
             server_.user = stranger;
             ASSERT_TRUE(QFile::remove(file_.file));
             take_old_office(":/journeys/old_offices/office-" + kept_builds().value(0) + ".db");
         },
         may_not_create},
        // The server grants the right to create there all the same.
        {"an older office, onto a database that may only be read",
         [&] {
             server_ = empty_database();
             administrator.execute(
                 Sql::from_source("alter database " + server_.name + " set default_transaction_read_only = on"));
             ASSERT_TRUE(QFile::remove(file_.file));
             take_old_office(":/journeys/old_offices/office-" + kept_builds().value(0) + ".db");
         },
         read_only.arg("它", "在服务器上改为 off")},
        {"a role that may only read",
         [&] { read_only_for_reader("alter role {role} set default_transaction_read_only = on"); },
         read_only.arg("用户 " + reader + " ", "在服务器上改为 off")},
        {"a role that may only read in that database",
         [&] {
             read_only_for_reader("alter role {role} in database {database} set default_transaction_read_only = on");
         },
         read_only.arg("用户 " + reader + " 在其中", "在服务器上改为 off")},
        {"a connection's options that allow only reading",
         [] {},
         read_only.arg("连接的选项（PGOPTIONS）", "去掉它"),
         {},
         "-c default_transaction_read_only=on"},
        {"an older office, onto a standby",
         [&] {
             server_ = standby_database();
             ASSERT_TRUE(QFile::remove(file_.file));
             take_old_office(":/journeys/old_offices/office-" + kept_builds().value(0) + ".db");
         },
         "服务器上的数据库 standby_office 只能读取，不能写入：它所在的服务器是备用服务器，请迁移到主服务器上。"},
        {"a connection cut half way", [] {}, "保持为空", 0.5},
        {"a number with more places than its column",
         [&] {
             behind_the_rules(
                 "tb_zl_ejfyb",
                 "update tb_zl_ejfyb set fdn_zlj = 0.0004 where rowid = (select min(rowid) from tb_zl_ejfyb)");
         },
         "字段 fdn_zlj 的值 0.0004 的小数多于 3 位"},
        // Which the server would round.
        {"a number with one place more than its column",
         [&] { behind_the_rules("tb_zl_dlb", "update tb_zl_dlb set fdn_jzmj = 1.005" + first_row("tb_zl_dlb")); },
         "迁移失败，服务器上的数据库 " + empty.name +
             " 保持为空。\n文件的表 tb_zl_dlb 中有本系统不能接受的数据，无法迁移：" + "fds_dlbm 为 " + first_building +
             " 的一行，字段 fdn_jzmj 的值 1.005 的小数多于 2 位。"},
        {"a counter that is text",
         [&] { change_file("insert into sqlite_sequence (name, seq) values ('tb_gy_zdxz', 'zzz')"); },
         "文件的表 tb_gy_zdxz 的编号 'zzz' 不是整数，无法迁移。"},
        {"a table that this version lacks",
         [&] { change_file("create table tb_gone as select fds_fcbm from tb_zl_fczlb"); },
         "文件中的表 tb_gone 不属于本版本"},
        {"a table of a strange name", [&] { change_file("create table \"tb \"\"gone\" as select 1 as a"); },
         "文件中的表 tb \"gone 不属于本版本"},
        {"a text that is not UTF-8",
         [&] {
             behind_the_rules("tb_kh_khzlb", "select 1");
             Database file;
             file.open_bare(file_);
             file.put_bytes("tb_kh_khzlb", "fds_khmc", "\xe4\xb8\xff",
                            Sql::from_source(first_row("tb_kh_khzlb").section("where ", 1)));
         },
         "字段 fds_khmc 的值 X'E4B8FF' 不是文字"},
        {"a moment that the server would round",
         [&] {
             behind_the_rules("tb_kh_khzlb", "select 1");
             Database file;
             file.open_bare(file_);
             file.execute(Sql::from_source("update tb_kh_khzlb set fdd_cjsj = ?" + first_row("tb_kh_khzlb"),
                                           {"2025-12-31 23:59:59.7"}));
         },
         "字段 fdd_cjsj 的值 '2025-12-31 23:59:59.7' 不是日期时间"},
        {"a schedule line paid more than its receipts",
         [&] {
             behind_the_rules("tb_xs_fksjb", "update tb_xs_fksjb set fdn_yfje = fdn_yfje + 1, fdn_sqje = fdn_sqje - 1 "
                                             "where rowid = (select min(rowid) from tb_xs_fksjb where fdn_yfje > 0)");
         },
         "的一行，不符合“付款事件的已付金额等于其收款明细之和”。"},
    };
    const QString pristine = directory() + "/pristine.db";
    ASSERT_TRUE(QFile::copy(file_.file, pristine));
    for (const Case& refused : cases) {
        SCOPED_TRACE(refused.what);
        QFile::remove(file_.file);
        ASSERT_TRUE(QFile::copy(pristine, file_.file));
        server_ = empty;
        std::optional<EnvironmentSetting> options;
        if (refused.options)
            options.emplace("PGOPTIONS", *refused.options);
        refused.before();
        std::optional<qint64> cut;
        EXPECT_THAT(refusal([&](const Database::Filling& filling) {
                        if (refused.cut_after && !cut && filling.rows > filling.of_rows * *refused.cut_after) {
                            cut = filling.rows;
                            administrator.execute(
                                Sql::from_source("select pg_terminate_backend(pid) from pg_stat_activity "
                                                 "where datname = ? and pid <> pg_backend_pid()",
                                                 {server_.name}));
                        }
                    }).toStdString(),
                    HasSubstr(refused.says.toStdString()));
        options.reset();
        EXPECT_EQ(cut.has_value(), refused.cut_after.has_value());
        server_ = empty;
        EXPECT_TRUE(server_is_empty());
        other_desk = {};
    }
}

// The options that a case of a refusal sets for the connections are undone however the case ends, an exception
// included, so that no later test inherits them; options set before it come back as they were.
TEST(EnvironmentSetting, is_undone_however_its_scope_ends) {
    const EnvironmentSetting around("PGOPTIONS", {});
    for (const std::optional<QByteArray>& before : {std::optional<QByteArray>(), std::optional<QByteArray>("-c a=1")}) {
        before ? qputenv("PGOPTIONS", *before) : qunsetenv("PGOPTIONS");
        try {
            const EnvironmentSetting options("PGOPTIONS", "-c default_transaction_read_only=on");
            EXPECT_EQ(qgetenv("PGOPTIONS"), "-c default_transaction_read_only=on");
            throw Error("the case failed");
        } catch (const Error&) {
        }
        EXPECT_EQ(qEnvironmentVariableIsSet("PGOPTIONS"), before.has_value());
        EXPECT_EQ(qgetenv("PGOPTIONS"), before.value_or(""));
    }
}

// A database of another encoding is refused before anything is copied into it, and left as it was made; an office of an
// older version is not brought up to date for it.
SERVER_TEST_F(OfficeMove, onto_a_database_not_made_in_utf8_is_refused_before_anything_is_written) {
    make_sample_office();
    const QString older = ":/journeys/old_offices/office-" + kept_builds().value(0) + ".db";
    for (const auto& [office, encoding] :
         std::vector<std::pair<QString, QString>>{{"", "EUC_CN"}, {"", "SQL_ASCII"}, {older, "EUC_CN"}}) {
        SCOPED_TRACE((office + ' ' + encoding).toStdString());
        if (!office.isEmpty()) {
            ASSERT_TRUE(QFile::remove(file_.file));
            take_old_office(office);
        }
        server_ = server_database_in(encoding);
        EXPECT_EQ(refusal(),
                  QString("迁移失败，服务器上的数据库 %1 保持为空。\n服务器上的数据库 %1 的编码是 %2，而它必须以 "
                          "createdb --owner=%3 --template=template0 --encoding=UTF8 %1 建立。")
                      .arg(server_.name, encoding, server_.user));
        EXPECT_THAT(objects_in(server_), IsEmpty());
    }
}

// A move cut off once the server has its commit finishes at the next run, which finds this office there; a file changed
// since is not taken for it.
SERVER_TEST_F(OfficeMove, cut_off_after_its_commit_is_finished_by_the_next_run) {
    make_sample_office();
    // As if it had been killed then: the settings are not written.
    ASSERT_TRUE(QDir().mkpath(work_file("cyhopl-standalone.ini")));
    try {
        move_office(work_, server_);
        ADD_FAILURE() << "the move wrote its settings";
    } catch (const Refusal& refused) {
        EXPECT_THAT(refused.text().toStdString(), HasSubstr("但配置文件没有改好：请再运行一次同样的命令"));
    }
    ASSERT_TRUE(QDir(work_file("cyhopl-standalone.ini")).removeRecursively());
    EXPECT_EQ(profile_string(application_section, "DatabaseName"), "anywhere");
    const std::map<QString, QStringList> rows = file_rows();

    const QString pristine = directory() + "/pristine.db";
    ASSERT_TRUE(QFile::copy(file_.file, pristine));
    change_file("update tb_kh_khzlb set fds_khmc = '改过'" +
                QString(" where rowid = (select min(rowid) from tb_kh_khzlb)"));
    EXPECT_THAT(refusal().toStdString(), HasSubstr("迁移来的另一份数据"));
    ASSERT_TRUE(QFile::remove(file_.file) && QFile::copy(pristine, file_.file));

    const OfficeMoved moved = move_office(work_, server_);
    EXPECT_TRUE(moved.earlier);
    qint64 all = 0;
    for (const auto& [table, table_rows] : rows)
        all += table_rows.size();
    EXPECT_EQ(moved.rows, all);
    EXPECT_TRUE(QFile::exists(work_file("cyhopl-standalone.ini")));
    EXPECT_EQ(configured_database().name, server_.name);
    sqlca.open(configured_database());
    expect_same_rows(rows_by_key(sqlca), rows);
}

// Of two moves onto one database at once, the one that waited for the other says that the other took it, and what it
// holds.
SERVER_TEST_F(OfficeMove, that_waited_for_another_says_what_the_other_took) {
    make_sample_office();
    const QString other = directory() + "/other";
    ASSERT_TRUE(QDir().mkpath(other + "/db"));
    ASSERT_TRUE(QFile::copy(sinifile(), other + "/cyhopl.ini"));
    ASSERT_TRUE(QFile::copy(file_.file, other + "/db/anywhere.db"));
    {
        Database file;
        file.open_bare({.file = other + "/db/anywhere.db"});
        file.execute(Sql::from_source(
            "update tb_kh_khzlb set fds_khmc = '另一个' where rowid = (select min(rowid) from tb_kh_khzlb)"));
    }
    Database administrator;
    administrator.open_bare({.host = server_.host, .port = server_.port, .name = "postgres", .user = server_.user});
    const auto is_waiting = [&] {
        return administrator
                   .value(Sql::from_source(
                       "select count(*) from pg_stat_activity where datname = ? and wait_event_type = 'Lock'",
                       {server_.name}))
                   .integer() > 0;
    };

    QProcess second;
    bool started = false;
    move_office(work_, server_, [&](const Database::Filling&) {
        if (std::exchange(started, true))
            return;
        second.start(QCoreApplication::applicationDirPath() + "/cyhopl-move",
                     {other, "DatabaseName=" + server_.name, "Host=" + server_.host,
                      "Port=" + QString::number(server_.port), "User=" + server_.user});
        const QDeadlineTimer deadline(60'000);
        while (!is_waiting() && !deadline.hasExpired() && second.state() != QProcess::NotRunning)
            QThread::msleep(20);
        EXPECT_TRUE(is_waiting()) << second.readAllStandardError().toStdString();
    });
    ASSERT_TRUE(second.waitForFinished(60'000));
    EXPECT_EQ(second.exitCode(), 1);
    const std::string said = QString::fromUtf8(second.readAllStandardError()).toStdString();
    EXPECT_THAT(said, HasSubstr("迁移没有进行：在它等待期间，另一次迁移先占用了服务器上的数据库。"));
    EXPECT_THAT(said, HasSubstr(QString("（%1 张表").arg(Schema::instance().tables().size() + 1).toStdString()));
    QFile settings(other + "/cyhopl.ini");
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    EXPECT_THAT(settings.readAll().toStdString(), HasSubstr("DatabaseName=anywhere"));
}

// An older office whose file another program holds while the move upgrades it: the move's lines say that it waits for
// whoever holds the file, as a desk's start says it, and for how long so far, and once the file is let go the part
// that waited goes on below them, and the move upgrades the office and moves it.
SERVER_TEST_F(OfficeMove, whose_file_is_held_during_its_upgrade_tells_the_wait_and_goes_on) {
    take_old_office(":/journeys/old_offices/office-" + kept_builds().value(0) + ".db");
    Database holder;
    holder.open_bare(file_);
    holder.begin();
    holder.execute("delete from tb_gy_errmsg"_sql);
    QProcess move;
    move.start(QCoreApplication::applicationDirPath() + "/cyhopl-move",
               {work_, "DatabaseName=" + server_.name, "Host=" + server_.host, "Port=" + QString::number(server_.port),
                "User=" + server_.user});
    const QString waits =
        QString("其他用户或程序正在使用数据库文件，正在等待其使用完毕……\n升级到版本 %1 要用到这个文件；"
                "300 秒内仍没有使用完毕时，将不再等待。\n")
            .arg(Schema::version);
    QByteArray said;
    const QDeadlineTimer deadline(60'000);
    while (!QString::fromUtf8(said).contains(waits + "\r已等待 ") && !deadline.hasExpired() &&
           move.state() != QProcess::NotRunning) {
        move.waitForReadyRead(100);
        said += move.readAllStandardError();
    }
    holder.rollback();
    holder.close();
    ASSERT_TRUE(move.waitForFinished(120'000));
    const QString lines = QString::fromUtf8(said + move.readAllStandardError());
    EXPECT_EQ(move.exitCode(), 0) << lines.toStdString();
    EXPECT_EQ(lines.count(waits), 1) << lines.toStdString();
    EXPECT_THAT(lines.toStdString(), testing::ContainsRegex("\r已等待 [0-9]+ 秒 *\n"));
    EXPECT_LT(lines.indexOf(waits), lines.indexOf(QString("升级到版本 %1 100%").arg(Schema::version)));
    // The part that waited goes on below the wait.
    EXPECT_THAT(
        lines.mid(lines.lastIndexOf("已等待 ")).toStdString(),
        testing::ContainsRegex(
            QString("\n\r正在将数据库从版本 [0-9]+ 升级到版本 %1 [0-9]+%：").arg(Schema::version).toStdString()));
    EXPECT_FALSE(server_is_empty());
}

// A file that another program holds alone is told as a desk's start tells it, with what to do below, rather
// than as another desk's save; the server stays empty.
SERVER_TEST_F(OfficeMove, whose_file_another_program_holds_alone_says_so) {
    make_sample_office();
    {
        Database holder;
        holder.open_bare(file_);
        holder.execute(Sql::from_source("pragma locking_mode = exclusive"));
        holder.begin();
        holder.execute("delete from tb_gy_errmsg"_sql);
        try {
            move_office(work_, server_);
            ADD_FAILURE() << "the move went through";
        } catch (const Refusal& refused) {
            EXPECT_EQ(refused.text(), "数据库文件 " + QDir::toNativeSeparators(file_.file) + " 正被其他程序占用。");
            EXPECT_EQ(refused.detail, "请关闭正在使用它的程序，然后重试。");
        }
    }
    EXPECT_TRUE(server_is_empty());
    EXPECT_FALSE(QFile::exists(work_file("cyhopl.lock")));
}

// A move that waits for another desk's upgrade of the file for as long as a desk waits says which did not finish, and
// leaves the file and the server as they were.
SERVER_TEST_F(OfficeMove, whose_upgrade_waits_past_its_bound_says_what_did_not_finish) {
    take_old_office(":/journeys/old_offices/office-" + kept_builds().value(0) + ".db");
    const Value version = in_file("select max(version) from cyhopl_schema"_sql);
    const auto bound = db::upgrade_wait_bound;
    const auto bound_again = qScopeGuard([&] { db::upgrade_wait_bound = bound; });
    db::upgrade_wait_bound = std::chrono::seconds(2);
    const std::unique_ptr<db::WorkLock> turn = db::upgrading(file_.file);
    ASSERT_TRUE(turn->try_lock(0));
    std::vector<Database::UpgradeWait> waits;
    try {
        move_office(work_, server_, {}, {}, [&](const Database::UpgradeWait& wait) { waits.push_back(wait); });
        ADD_FAILURE() << "the move went through";
    } catch (const Refusal& refused) {
        EXPECT_EQ(refused.text(), QString("其他用户正在将数据库升级到版本 %1，2 秒内没有完成，已不再等待。请稍后重试。")
                                      .arg(Schema::version));
    }
    ASSERT_FALSE(waits.empty());
    for (const Database::UpgradeWait& wait : waits) {
        EXPECT_EQ(wait.kind, Database::UpgradeWait::For::another_upgrade);
        EXPECT_EQ(wait.bound, std::chrono::seconds(2));
    }
    EXPECT_EQ(in_file("select max(version) from cyhopl_schema"_sql), version);
    EXPECT_TRUE(server_is_empty());
}

// A directory that the move refuses for want of its file is left as it was.
SERVER_TEST_F(OfficeMove, of_a_directory_without_its_file_adds_nothing_to_it) {
    ASSERT_TRUE(QDir(work_ + "/db").removeRecursively());
    try {
        move_office(work_, server_);
        ADD_FAILURE() << "the move went through";
    } catch (const Refusal& refused) {
        EXPECT_THAT(refused.text().toStdString(), HasSubstr("没有数据库文件"));
    }
    EXPECT_FALSE(QFileInfo::exists(work_ + "/db"));
}

// The command on the page on installing, as it stands there with this test's places in those of the page.
SERVER_TEST_F(OfficeMove, by_the_command_of_the_page_on_installing) {
    make_sample_office();
    QFile page(QCoreApplication::applicationDirPath() + "/installing.md");
    ASSERT_TRUE(page.open(QIODevice::ReadOnly | QIODevice::Text));
    static const QRegularExpression command(R"(\n *(cyhopl-move [^\n]*)\n)");
    const QByteArray page_text = page.readAll();
    QString line = command.match(QString::fromUtf8(page_text)).captured(1);
    for (const auto& [there, here] : std::vector<std::pair<QString, QString>>{
             {"cyhopl-move", QCoreApplication::applicationDirPath() + "/cyhopl-move"},
             {"~/.local/share/cyhopl", directory()},
             {"DatabaseName=office", "DatabaseName=" + server_.name},
             {"Host=server", "Host=" + server_.host},
             {"Port=5432", "Port=" + QString::number(server_.port)},
             {"User=sales", "User=" + server_.user}}) {
        ASSERT_TRUE(line.contains(there)) << line.toStdString();
        line.replace(there, here);
    }
    QProcess move;
    move.start("bash", {"-c", line});
    ASSERT_TRUE(move.waitForFinished(60'000));
    const QString said = QString::fromUtf8(move.readAllStandardOutput());
    const QString progress = QString::fromUtf8(move.readAllStandardError());
    EXPECT_EQ(move.exitCode(), 0) << progress.toStdString();
    EXPECT_THAT(said.toStdString(),
                testing::ContainsRegex("^已迁移 [0-9]+ 张表，共 [0-9]+ 行，收款合计 [0-9]+\\.[0-9]{2} 元。\n"));
    // Its progress counts the tables of the final line, as the page shows it, and names none of the database's.
    const QString tables = QRegularExpression("已迁移 ([0-9]+) 张表").match(said).captured(1);
    EXPECT_THAT(progress.toStdString(),
                testing::ContainsRegex(QString("\r正在迁移数据（[0-9]+/%1）… 100%").arg(tables).toStdString()));
    EXPECT_THAT(progress.toStdString(), testing::Not(HasSubstr("tb_")));
    EXPECT_THAT(QString::fromUtf8(page_text).toStdString(),
                testing::ContainsRegex("正在迁移数据（[0-9]+/[0-9]+）… [0-9]+%"));
    EXPECT_EQ(configured_database().name, server_.name);
    // The page's command names no sslmode: the move says which one the desk will use, and writes it.
    EXPECT_THAT(said.toStdString(), HasSubstr("没有指定 sslmode"));
    EXPECT_EQ(configured_database().sslmode, qEnvironmentVariable("PGSSLMODE", "prefer"));
    EXPECT_FALSE(server_is_empty());
}

// A folder or a pipe where the office's file, its log or its journal should be is refused at once for what it is, and
// stays where it is.
SERVER_TEST_F(OfficeMove, of_what_is_no_file_is_refused_at_once) {
    const QString shown = QDir::toNativeSeparators(file_.file);
    const struct {
        const char* suffix;
        bool folder;
    } cases[] = {{"", true}, {"", false}, {"-wal", false}, {"-journal", false}};
    for (const auto& [suffix, folder] : cases) {
        const QString where = file_.file + suffix;
        SCOPED_TRACE(where.toStdString() + (folder ? " folder" : " pipe"));
        if (*suffix && !QFileInfo(file_.file).isFile())
            make_sample_office();
        std::optional<NamedPipe> pipe;
        if (folder) {
            ASSERT_TRUE(QDir().mkpath(where));
        } else if (!pipe.emplace(where).unavailable().isEmpty()) {
            GTEST_SKIP() << pipe->unavailable().toStdString();
        }
        QElapsedTimer took;
        took.start();
        try {
            move_office(work_, server_);
            ADD_FAILURE() << "the move went through";
        } catch (const Refusal& refused) {
            EXPECT_EQ(refused.text(),
                      "数据库文件 " + shown + " 无法迁移：" + QDir::toNativeSeparators(where) +
                          (folder ? " 是文件夹，不是" : " 不是普通文件，不是") +
                          (*suffix ? "数据库文件 " + shown + " 的日志文件。" : QString("数据库文件。")));
        }
        EXPECT_LT(took.elapsed(), 4000);
        EXPECT_TRUE(QFileInfo::exists(where));
        EXPECT_TRUE(server_is_empty());
        EXPECT_FALSE(QFile::exists(work_file("cyhopl.lock")));
        if (folder)
            QDir().rmdir(where);
    }
}

// A value far past its column's bound, or any long one in a column of numbers or dates, is refused by its length,
// before anything of it is read or sent to the server, in memory that does not grow with it.
SERVER_TEST_F(OfficeMove, of_a_value_far_past_its_bound_is_refused_without_reading_it) {
    make_sample_office();
    const QString first = "(select min(rowid) from tb_kh_khzlb)";
    {
        Database file;
        file.open_bare(file_);
        for (
            const QString& drop : file.texts(Sql::from_source(
                "select 'drop trigger ' || name from sqlite_master where type = 'trigger' and tbl_name = 'tb_kh_khzlb'")))
            file.execute(Sql::from_source(drop));
    }
    const QString clean = file_.file + ".clean";
    ASSERT_TRUE(QFile::copy(file_.file, clean));
    const QString customer =
        in_file(Sql::from_source("select fds_khbm from tb_kh_khzlb where rowid = " + first)).text();
    const struct {
        QString column, what;
    } cases[] = {
        {"fds_khmc", "超过 [0-9]+ 个字符"},
        {"fdn_khsg", "不是数值"},
        {"fdd_csrq", "不是日期时间"},
        {"fdb_khxb", "不是整数"},
    };
    for (const auto& [column, what] : cases) {
        SCOPED_TRACE(column.toStdString());
        QFile::remove(file_.file);
        ASSERT_TRUE(QFile::copy(clean, file_.file));
        {
            Database file;
            file.open_bare(file_);
            file.execute(Sql::from_source("pragma ignore_check_constraints = on"));
            file.execute(Sql::from_source(
                QString("update tb_kh_khzlb set %1 = replace(hex(zeroblob(%2)), '0', 'x') where rowid = " + first)
                    .arg(column)
                    .arg(100 * 1024 * 1024)));
        }
        QString refused;
        const std::optional<qint64> moving = peak_growth([&] {
            try {
                move_office(work_, server_);
                ADD_FAILURE() << "the move went through";
            } catch (const Refusal& refusal) {
                refused = refusal.text() + '\n' + refusal.detail;
            }
        });
        EXPECT_THAT(refused.toStdString(),
                    testing::ContainsRegex(("文件的表 tb_kh_khzlb 中有本系统不能接受的数据，无法迁移：fds_khbm 为 " +
                                            customer + " 的一行，字段 " + column + " 的值 '" +
                                            QString(excerpt_length - 1, 'x') + "… " + what + "。")
                                               .toStdString()));
        if (moving) {
            EXPECT_LT(*moving, 100 * 1024 * 1024) << *moving / 1024 / 1024 << " MB";
        }
        EXPECT_TRUE(server_is_empty());
    }
}

// A file that fails its integrity check is not moved: here the first page of the units, which nothing reads before
// that check, wherever the office's tables lie in the file.
SERVER_TEST_F(OfficeMove, of_a_damaged_file_is_refused) {
    make_sample_office();
    const qint64 page = in_file(Sql::from_source("select rootpage from sqlite_master where name = 'tb_zl_fczlb'"))
                            .integer(),
                 size = in_file(Sql::from_source("pragma page_size")).integer();
    QFile file(file_.file);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.seek((page - 1) * size);
    file.write(QByteArray(size, '\x55'));
    file.close();
    try {
        move_office(work_, server_);
        ADD_FAILURE() << "the move went through";
    } catch (const Refusal& refused) {
        // The engine's own account of the pages goes to the log.
        EXPECT_EQ(refused.text(),
                  QString("无法迁移：数据库文件 %1 已损坏，无法使用。").arg(QDir::toNativeSeparators(file_.file)));
        EXPECT_EQ(refused.detail, QString());
    }
    EXPECT_TRUE(server_is_empty());
    EXPECT_EQ(profile_string(application_section, "DatabaseName"), "anywhere");
}

} // namespace
