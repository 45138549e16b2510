// Offices that earlier builds made, opened by this one. old_offices/README.md says how each was made.
#include "finance/cashier/receipt_forms.h"
#include "finance/cashier/receipts.h"
#include "functions/configuration.h"
#include "functions/server.h"
#include "journeys/kept_offices.h"
#include "platform/db/connection.h"
#include "platform/db/ddl.h"
#include "platform/db/file_copies.h"
#include "platform/db/sqlite.h"
#include "sales/chart/chart_canvas.h"
#include "samples/records.h"
#include "support/desk/pdf.h"
#include "support/invariants/invariants.h"
#include "support/main/small_disk.h"
#include "support/office/office.h"
#include "system/reports/catalogue.h"
#include "system/staff/password.h"
#include "system/templates/library.h"

#include <QElapsedTimer>
#include <QFile>

using testing::AllOf;
using testing::HasSubstr;

namespace {

TEST(SchemaVersion, is_raised_with_every_change_of_the_schema) {
    const QString now = db::fingerprint(Schema::instance());
    EXPECT_EQ(now, QString(Schema::fingerprint))
        << "The schema has changed since version " << Schema::version << " was released. Raise Schema::version to "
        << Schema::version + 1 << " (unless " << Schema::version
        << " is still unreleased) and set Schema::fingerprint to \"" << now.toStdString() << "\".";
}

// Every row of every table, as text, sorted; without the columns `left_out`, named alone or after their table.
std::map<QString, QStringList> every_row(Database& database, Engine engine, const QStringList& left_out = {}) {
    std::map<QString, QStringList> tables;
    for (const QString& table : database.texts(
             Sql::from_source(engine == Engine::sqlite
                                  ? "select name from sqlite_master where type = 'table' and name not like 'sqlite%'"
                                  : "select relname from pg_class where relkind = 'r' and "
                                    "relnamespace = 'public'::regnamespace"))) {
        QStringList& rows = tables[table];
        for (const Record& row : database.rows(Sql::from_source("select * from " + table))) {
            QStringList cells;
            for (qsizetype i = 0; i < row.names().size(); ++i)
                if (!left_out.contains(row.names()[i]) && !left_out.contains(table + '.' + row.names()[i]))
                    cells << row[int(i)].text();
            rows << cells.join('|');
        }
        rows.sort();
    }
    return tables;
}

class OldOffice : public Office {
protected:
    // XS01 sells, and CW01 holds the only book of receipts.
    static inline const QString super_user = "00000000", project = "001001", salesperson = "00100002",
                                cashier = "00100006";

    // The office as the build left it, on the server its dump restored, and then `changed`, statements that end with
    // ";" at the end of a line. Its library of forms is
    // the one that its build wrote once the payment table had been adjusted in the designer.
    void move_in(const QString& build, const QString& changed = {}) {
        sqlca.close();
        const QString library = directory() + "/hopl_td.pbl";
        QFile::remove(library);
        ASSERT_TRUE(QFile::copy(":/journeys/old_offices/hopl_td-" + build + ".pbl", library));
        QFile::setPermissions(library, QFile::ReadOwner | QFile::WriteOwner);
        const QString kept = ":/journeys/old_offices/office-" + build;
        if (engine() == Engine::sqlite) {
            office_ = {.file = directory() + "/db/anywhere.db"};
            QDir().mkpath(directory() + "/db");
            QFile::remove(office_.file);
            ASSERT_TRUE(QFile::copy(kept + ".db", office_.file));
            QFile::setPermissions(office_.file, QFile::ReadOwner | QFile::WriteOwner);
        } else {
            office_ = empty_database();
            QFile dump(kept + ".pgsql");
            ASSERT_TRUE(dump.open(QIODevice::ReadOnly));
            db::connect_to_server(office_)->run_script(QString::fromUtf8(dump.readAll()));
        }
        configure_database(office_);
        Database before;
        before.open_bare(office_);
        for (const QString& statement : changed.split(";\n", Qt::SkipEmptyParts))
            if (!statement.trimmed().isEmpty())
                before.execute(Sql::from_source(statement));
        version_before_ = int(before.value("select max(version) from cyhopl_schema"_sql).integer());
        rows_before_ = every_row(before, engine());
    }

    // What the office held is all there, as it was; the upgrade only adds, the columns `added` among it.
    void expect_everything_kept(const QStringList& added = {}) {
        // The columns that set apart the twins of a key, which the upgrade adds, are no part of what was there.
        const std::map<QString, QStringList> after =
            every_row(sqlca, engine(), QStringList{"fds_cfbm", "fdi_cfbm"} + added);
        for (const auto& [table, rows] : rows_before_) {
            ASSERT_TRUE(after.contains(table)) << table.toStdString();
            QStringList lost;
            std::ranges::set_difference(rows, after.at(table), std::back_inserter(lost));
            EXPECT_THAT(lost, IsEmpty()) << table.toStdString();
        }
        EXPECT_EQ(sqlca.value("select max(version) from cyhopl_schema"_sql), Value(Schema::version));
        // A standalone office is copied aside before it is upgraded; one of this version is not upgraded at all.
        if (engine() == Engine::sqlite && version_before_ < Schema::version) {
            Database copy;
            copy.open_bare({.file = Database::copy_before_upgrade(office_.file, version_before_)});
            EXPECT_EQ(every_row(copy, engine()), rows_before_);
        }
    }

    // The rows that a new office starts with, each once: none is added again beside one that the office has already.
    void expect_shipped_rows_once() {
        Database fresh;
        fresh.open(empty_database());
        const std::map<QString, QStringList> shipped = every_row(fresh, engine(), {"fds_id"}),
                                             upgraded = every_row(sqlca, engine(), {"fds_id"});
        for (const auto& [table, rows] : shipped)
            for (const QString& row : rows)
                EXPECT_LE(upgraded.at(table).count(row), 1) << table.toStdString() << ": " << row.toStdString();
        EXPECT_EQ(upgraded.at("tb_zl_fksjmb"), shipped.at("tb_zl_fksjmb"));
    }

    QStringList read_the_chart() {
        desk.menu({"销售管理", "销控查询"});
        desk.fill("ddlb_3", "1号楼");
        const QStringList legend = desk.control<ChartCanvas>("dw_1").legend();
        desk.menu({"系统", "关闭所有窗口"});
        return legend;
    }

    // D000000004's payment table, as the office adjusted it before the upgrade, lists the receipts of the sale.
    void print_the_payment_table() {
        desk.open("w_cw_khjkb_td", payment_table("D000000004"));
        EXPECT_EQ(desk.column("dw_1", "fds_sjh"), (QStringList{"0000005", "0000006"}));
        desk.click("打印");
        desk.click("确定");
        EXPECT_THAT(Pdf(desk.printed().last()).text().toStdString(),
                    AllOf(HasSubstr("客户缴款表"), HasSubstr("李志芳"), HasSubstr("0000005"), HasSubstr("0000006")));
        desk.click("退出");
        Definition adjusted = layout_of("d_cw_khjkb_td");
        EXPECT_EQ(adjusted.object(u"t_title")->at.top(), 12);
        EXPECT_TRUE(adjusted.object(u"fds_khmc")->bold);
    }

    // 1-201, sold by D000000004 and paid, is surveyed a square metre larger, at 9,120 a square metre.
    void settle_the_title() {
        desk.open("w_kh_cqmjjs");
        desk.select("tv_1", {"所有项目", "滨江花园", "住宅", "1号楼"});
        desk.click("修改");
        desk.select("dw_1", desk.grid("dw_1").find("fds_fjh", "1-201").number(), "fdn_gtmj");
        desk.fill("dw_1", {{"fdn_gtmj", "26.3"}});
        desk.click("保存");
        desk.close();
    }

    Decimal owed(const QString& deal, const QString& fee_item) {
        return sqlca
            .value("select sum(fdn_sqje) from tb_xs_fksjb where fds_djbh = ? and fds_ejfybm = ? and fdb_scbs = 0"_sql(
                deal, fee_item))
            .number();
    }

    Decimal house_money() { return sqlca.value("select sum(fdn_mxje) from v_cw_hkmx"_sql).number(); }

    // The ledger came with this version: its entry among the reports is a shipped row that the upgrade adds.
    Decimal ledger_house_money() {
        desk.run([] { open_report("000067"); });
        EXPECT_EQ(desk.window_class(), "w_report_cwtz");
        desk.fill("uo_4", "2000-01-01");
        desk.fill("uo_5", f_getsysdate().toString(Qt::ISODate));
        desk.click("刷新");
        Decimal sum = 0;
        for (const Value& value : desk.grid("dw_1").column_values("fdn_hkje"))
            sum = sum + value.number();
        desk.close();
        return sum;
    }

    // From the upgrade at the first start to a settled title whose money the cashier takes.
    void walk_the_main_road(const QString& build) {
        move_in(build);
        start_program();
        log_in(super_user_number);
        ASSERT_EQ(sqlca.value("select max(version) from cyhopl_schema"_sql), Value(Schema::version));
        expect_everything_kept();
        expect_shipped_rows_once();
        while (desk.window() && desk.window_class() != "w_frame")
            desk.close();

        // The stored chart of the building shows its second floor.
        EXPECT_THAT(read_the_chart(), ElementsAre("●签约:2"));
        print_the_payment_table();
        sample::sit_down(super_user);
        const QString sale = sample::add_sale(sample::add_customer(project, salesperson, "赵六"), "001001001000003");
        EXPECT_EQ(sqlca.value("select fds_fczt from tb_zl_fczlb where fds_fcbm = '001001001000003'"_sql),
                  Value(unit_state::contracted));
        const Decimal before = house_money();
        const QString receipt = sample::add_receipt(cashier, sale, 100000);
        EXPECT_EQ(house_money(), before + 100000);
        refund_receipt(receipt, {.day = f_getsysdate()});
        EXPECT_EQ(house_money(), before);

        settle_the_title();
        EXPECT_EQ(owed("D000000004", fee::area_difference), Decimal(9120));
        sample::add_receipt(cashier, "D000000004", 9120);
        EXPECT_EQ(owed("D000000004", fee::area_difference), Decimal(0));
        EXPECT_EQ(house_money(), before + 9120);
        EXPECT_EQ(ledger_house_money(), before + 9120);
        expect_invariants();
    }

    // 数据恢复 from `file`, from the frame, whatever is open in it; the program ends.
    void restore_through_the_window(const QString& file) {
        while (desk.window() && desk.window_class() != "w_frame")
            desk.close();
        desk.menu({"系统管理", "数据恢复"});
        desk.will_choose_file(file);
        desk.click("确定");
        desk.see("恢复成功,请从新登录系统!");
    }

    void leave_the_program() {
        while (desk.window() && desk.window_class() != "w_frame")
            desk.close();
        desk.menu({"系统", "退出系统"});
        desk.answer("结束 房地产销售管理系统?", Answer::yes);
    }

    // The operators whose passwords are still kept in the reversible form.
    static QStringList reversible(Database& database) {
        return database.texts(
            "select fds_czybm from tb_gy_czyb where fds_pass <> '' and fds_pass not like ? and "
            "fds_pass not like ? and fds_pass not like ?"_sql(QString("$argon2id$%"), QString("$older$argon2id$%"),
                                                              QString("$earlier$argon2id$%")));
    }

    static QByteArray bytes_of(const QString& file) {
        QFile read(file);
        EXPECT_TRUE(read.open(QIODevice::ReadOnly)) << file.toStdString();
        return read.readAll();
    }

    // Each as its build left it.
    static inline const QStringList offices_of_schema_4_and_9 = {"e7fb4b1", "90597a1"};

    DatabaseAddress office_;
    int version_before_ = 0;
    std::map<QString, QStringList> rows_before_;
};

// Each office that old_offices/ keeps, a test of its own.
class KeptOffice final : public OldOffice {
public:
    explicit KeptOffice(QString build) : build_(std::move(build)) {}

private:
    void TestBody() override { walk_the_main_road(build_); }

    const QString build_;
};

const qsizetype kept_offices_registered = [] {
    const QStringList builds = kept_builds();
    for (const QString& build : builds)
        DatabaseTest::on_engines<OldOffice>("OldOffice", "of_build_" + build.toStdString() + "_is_upgraded_and_works",
                                            __FILE__, __LINE__, [build] { return new KeptOffice(build); });
    return builds.size();
}();

// None is left untested for being listed before the tests could read the folder.
TEST(OldOffices, each_has_its_test) {
    EXPECT_EQ(kept_offices_registered, kept_builds().size());
    EXPECT_GE(kept_offices_registered, 5);
}

// Each kept office, restored as a backup, holds what its upgrade at opening makes of it.
TEST_F(OldOffice, restored_as_a_backup_holds_what_it_holds_upgraded_as_it_opens) {
    for (const QString& build : kept_builds()) {
        SCOPED_TRACE(build.toStdString());
        const QString backup = directory() + "/backup.db";
        QFile::remove(backup);
        ASSERT_TRUE(QFile::copy(":/journeys/old_offices/office-" + build + ".db", backup));
        move_in(build);
        sqlca.open(office_);
        const std::map<QString, QStringList> upgraded = every_row(sqlca, engine());
        sqlca.restore_from(backup);
        EXPECT_EQ(every_row(sqlca, engine()), upgraded);
    }
}

// The copy that the upgrade left is the office as it was: restored, it is brought up to date again at the next start,
// and what was entered after the upgrade is gone.
TEST_F(OldOffice, restored_from_the_copy_before_its_upgrade_is_upgraded_again) {
    for (const QString& build : offices_of_schema_4_and_9) {
        SCOPED_TRACE(build.toStdString());
        move_in(build);
        start_program();
        log_in(super_user_number);
        const QString copy = Database::copy_before_upgrade(office_.file, version_before_);
        ASSERT_TRUE(QFile::exists(copy));
        const Value customers = sqlca.value("select count(*) from tb_kh_khzlb"_sql);
        sample::sit_down(super_user);
        sample::add_customer(project, salesperson, "赵六");
        ASSERT_NE(sqlca.value("select count(*) from tb_kh_khzlb"_sql), customers);
        restore_through_the_window(copy);
        EXPECT_EQ(desk.window(), nullptr);

        start_program();
        log_in(super_user_number);
        EXPECT_EQ(sqlca.value("select max(version) from cyhopl_schema"_sql), Value(Schema::version));
        EXPECT_EQ(sqlca.value("select count(*) from tb_kh_khzlb"_sql), customers);
        expect_everything_kept();
        expect_invariants();
        leave_the_program();
    }
}

// Keys that a window checks before it stores them, each stored twice by an earlier build, as two desks did that saved
// one at the same moment: the upgrade keeps every row as it was and sets the later twins apart, and no further row
// takes any of those keys.
DB_TEST_F(OldOffice, keeps_the_twins_of_a_key_and_takes_no_more) {
    move_in("052002c9", R"(
        insert into tb_zl_xmb (fds_xmbm, fds_xmdm, fds_xmmc, fdb_scbs)
        select '009009', fds_xmdm, fds_xmmc, 0 from tb_zl_xmb where fds_xmbm = '001001';
        insert into tb_zl_dlb (fds_dlbm, fds_xmbm, fds_dldm, fds_dlmc, fds_dldh, fdb_scbs)
        select '001001999', fds_xmbm, fds_dldm, fds_dlmc, fds_dldh, 0 from tb_zl_dlb where fds_dlbm = '001001001';
        insert into tb_gy_czyb (fds_czybm, fds_czybh, fds_czyxm, fdb_gzz, fdb_ztbz, fdb_scbs)
        values ('99999999', 'xs01', '同号', 0, 0, 0);
        insert into tb_kh_hylxb (fds_hylxbm, fds_hylxmc, fdb_scbs) values ('009001', ' 金卡', 0), ('009002', '金卡 ', 0);
        insert into tb_gy_xtzdwh (fds_zdbm, fds_bm, fds_sjmc, fdb_scbs)
        values ('066998', '066', '工程部', 0), ('066999', '066', '工程部', 0);
        insert into tb_dx_dxlb (fdv_lbmc, fdv_dxnr, fdb_scbs) values ('交房通知', '', 0), ('交房通知', '', 0);
        insert into tb_zl_wylxb (fds_lxbm, fds_lxmc, fdb_scbs) select '999999', fds_lxmc, 0 from tb_zl_wylxb
        where fds_lxmc = '住宅';
        insert into tb_xs_yydjb (fds_yybm, fds_yybh, fds_rgxmbm, fds_xmbm, fds_khbm, fds_yyzt, fdb_scbs)
        select 'C000000099', fds_yybh, fds_rgxmbm, fds_xmbm, fds_khbm, '0', 0 from tb_xs_yydjb
        where fds_yybm = 'C000000001';
        insert into tb_xs_xsdjb (fds_xsdjh, fds_xmbm, fds_khbm, fds_fcbm, fds_hth, fds_gmfs, fds_xszt, fdb_scbs)
        select 'D000000099', fds_xmbm, fds_khbm, '001001001000003', fds_hth, fds_gmfs, '0', 0 from tb_xs_xsdjb
        where fds_xsdjh = 'D000000002';
    )");
    sqlca.open(office_);
    expect_everything_kept();
    EXPECT_EQ(sqlca.texts("select fds_xmbm || ':' || fds_cfbm from tb_zl_xmb order by fds_xmbm"_sql),
              (QStringList{"001001:", "009009:009009"}));
    EXPECT_EQ(sqlca.texts("select fds_cfbm from tb_zl_dlb where fds_dlbm in ('001001001', '001001999') order by 1"_sql),
              (QStringList{"", "001001999"}));
    EXPECT_EQ(sqlca.texts("select fds_cfbm from tb_gy_czyb where lower(fds_czybh) = 'xs01' order by 1"_sql),
              (QStringList{"", "99999999"}));
    EXPECT_EQ(sqlca.texts("select fds_cfbm from tb_kh_hylxb where trim(fds_hylxmc) = '金卡' order by 1"_sql),
              (QStringList{"", "009002"}));
    EXPECT_EQ(sqlca.texts("select fds_cfbm from tb_gy_xtzdwh where fds_sjmc = '工程部' order by 1"_sql),
              (QStringList{"", "066999"}));
    EXPECT_EQ(sqlca.value("select count(*) from tb_dx_dxlb where fdv_lbmc = '交房通知' and fdi_cfbm = 0"_sql), 1);
    EXPECT_EQ(sqlca.texts("select fds_cfbm from tb_zl_wylxb where fds_lxmc = '住宅' order by 1"_sql),
              (QStringList{"", "999999"}));
    EXPECT_EQ(sqlca.texts("select fds_cfbm from tb_xs_yydjb where fds_yybh = '000001' order by 1"_sql),
              (QStringList{"", "C000000099"}));
    EXPECT_EQ(sqlca.texts("select fds_cfbm from tb_xs_xsdjb where fds_hth = '000002' order by 1"_sql),
              (QStringList{"", "D000000099"}));
    const auto refused = [](const char* table, const Fields& row) {
        try {
            sqlca.insert(table, row);
        } catch (const DatabaseError& error) {
            return error.cause == DatabaseError::Cause::constraint && error.index.endsWith("_once");
        }
        return false;
    };
    EXPECT_TRUE(refused("tb_zl_xmb", {{"fds_xmbm", "009010"}, {"fds_xmdm", "XX"}, {"fds_xmmc", "滨江花园"}}));
    EXPECT_TRUE(refused("tb_gy_czyb", {{"fds_czybm", "99999998"}, {"fds_czybh", "Xs01"}}));
    EXPECT_TRUE(refused("tb_kh_hylxb", {{"fds_hylxbm", "009003"}, {"fds_hylxmc", "金卡"}}));
    EXPECT_TRUE(refused("tb_gy_xtzdwh", {{"fds_zdbm", "066997"}, {"fds_bm", "066"}, {"fds_sjmc", "工程部"}}));
    EXPECT_TRUE(refused("tb_dx_dxlb", {{"fdv_lbmc", "交房通知"}}));
    EXPECT_TRUE(refused("tb_zl_wylxb", {{"fds_lxbm", "999998"}, {"fds_lxmc", "住宅"}}));
    EXPECT_TRUE(
        refused("tb_xs_yydjb", {{"fds_yybm", "C000000098"}, {"fds_yybh", "000001"}, {"fds_rgxmbm", "00100101"}}));
    // Every unit of the office is sold: a sale of the project signs with the number.
    try {
        sqlca.update("tb_xs_xsdjb", {{"fds_hth", "000002"}}, "fds_xsdjh = 'D000000001'"_sql);
        ADD_FAILURE() << "a contract number held twice";
    } catch (const DatabaseError& error) {
        EXPECT_EQ(error.index, "xs_xsdjb_contract_once");
    }
}

// The office's property types as if they had kept no time of entry, which the schema gives them with the moment of the
// upgrade for its default. A standalone file cannot add such a column in place: its upgrade makes the table afresh
// and copies the rows into it.
QString without_time_of_entry(Engine engine) {
    // The views that read it go with it, as the upgrade makes them all afresh.
    return engine == Engine::sqlite ? "drop trigger tb_zl_wylxb_tidy_insert;\n"
                                      "drop trigger tb_zl_wylxb_tidy_update;\n"
                                      "alter table tb_zl_wylxb drop column fdd_srsj;\n"
                                    : "alter table tb_zl_wylxb drop column fdd_srsj cascade;\n";
}

// The office opens with every row, each type stamped with the upgrade's time, takes a new type in 项目资料 and, closed,
// leaves nothing that holds its file.
DB_TEST_F(OldOffice, gains_a_column_whose_default_is_the_time_and_keeps_every_row) {
    move_in("052002c9", without_time_of_entry(engine()));
    start_program();
    log_in(super_user_number);
    while (desk.window() && desk.window_class() != "w_frame")
        desk.close();
    expect_everything_kept({"tb_zl_wylxb.fdd_srsj"});
    EXPECT_EQ(sqlca.value("select count(*) from tb_zl_wylxb where fdd_srsj is null or fdd_srsj > now() or "
                          "fdd_srsj < add_days(now(), -1)"_sql),
              Value(0));
    desk.open("w_zl_xmwh");
    desk.turn_to("物业类型");
    desk.click("新增");
    desk.fill("dw_3", {{"fds_lxmc", "车位"}});
    desk.click("保存");
    EXPECT_EQ(desk.read_box(), "");
    EXPECT_EQ(sqlca.value("select count(*) from tb_zl_wylxb where fds_lxmc = '车位' and fdd_srsj <= now()"_sql),
              Value(1));
    leave_the_program();
    if (engine() == Engine::sqlite) {
        sqlca.close();
        EXPECT_THAT(QDir(directory() + "/db").entryList({"anywhere.db*"}, QDir::Files), ElementsAre("anywhere.db"));
        db::SqliteConnection(office_.file, db::SqliteConnection::Mode::create)
            .run_script("begin immediate; update tb_zl_wylxb set fdn_qsbl = 3; commit");
    }
}

// A type's name past its width, written by another program, is refused by the table made afresh, half way through
// the upgrade, which says so and leaves the office as it was, and its file free.
TEST_F(OldOffice, whose_table_made_afresh_refuses_a_row_stays_as_it_was) {
    move_in("052002c9", without_time_of_entry(engine()) + "pragma ignore_check_constraints = on;\n"
                                                          "update tb_zl_wylxb set fds_lxmc = 'ABCDEFGHIJKLMNOPQ' "
                                                          "where fds_lxmc = '住宅';\n");
    start_program();
    desk.see(QString("数据库从版本 10 升级到版本 %1 失败，数据库保持原样。").arg(Schema::version));
    Database after;
    after.open_bare(office_);
    EXPECT_EQ(every_row(after, engine()), rows_before_);
    EXPECT_EQ(after.value(Sql::from_source("select count(*) from sqlite_master where name like 'tb_zl_wylxb%'")),
              Value(1));
    after.close();
    db::SqliteConnection(office_.file, db::SqliteConnection::Mode::create)
        .run_script(
            "begin immediate; update tb_zl_wylxb set fds_lxmc = '住宅' where fds_lxmc = 'ABCDEFGHIJKLMNOPQ'; commit");
}

// None of the passwords that an older office kept in the reversible form stays so, in the office or in the copy that
// its upgrade keeps, and each operator logs in as before. The older form kept "?" for a letter that GBK lacks, and let
// in whoever typed any such letter there; so it does after any login, until its operator sets a password anew. Each
// older form here is too long, or holds a sign that a hash's letters lack, to turn up in a file by chance, as the three
// letters "5DE" that "𠀀1" was kept as turned up in the salt of another operator's hash.
DB_TEST_F(OldOffice, keeps_no_password_in_the_reversible_form) {
    const struct {
        const char* code;
        QString password, typed, refused;
    } operators[]{
        {"00100001", "LAKE8", "lake8", "lake9"},
        {"00100002", "湖光8", "湖光8", "湖光9"},
        {"00100003", R"(O'K"\)", R"(o'k"\)", R"(O'K"/)"},
        {"00100004", "WHY?", "why?", "why!"},
        {"00100005", "湖😀", "湖😁", "湖光"},
        {"00100006", "𠀀1357", "𠀁1357", "𠀀1358"},
    };
    for (const QString& build : offices_of_schema_4_and_9) {
        SCOPED_TRACE(build.toStdString());
        move_in(build);
        QList<QByteArray> older_forms;
        {
            Database before;
            before.open_bare(office_);
            for (const auto& person : operators) {
                older_forms << f_passstring(person.password).toUtf8();
                before.execute("update tb_gy_czyb set fds_pass = ? where fds_czybm = ?"_sql(
                    f_passstring(person.password), person.code));
            }
        }
        start_program();
        log_in(super_user_number);
        EXPECT_THAT(reversible(sqlca), IsEmpty());
        for (const auto& [code, password, typed, refused] : operators) {
            const auto stored = [code] {
                return sqlca.value("select fds_pass from tb_gy_czyb where fds_czybm = ?"_sql(code)).text();
            };
            const QString hashed = stored();
            EXPECT_FALSE(check_password(code, refused)) << code;
            EXPECT_TRUE(check_password(code, typed)) << code;
            // His login takes nothing from the one whose letter the older form could not tell from his.
            EXPECT_EQ(stored(), hashed) << code;
            EXPECT_TRUE(check_password(code, password)) << code;
            EXPECT_TRUE(check_password(code, typed)) << code;
        }
        leave_the_program();
        if (engine() == Engine::sqlite) {
            sqlca.close();
            // Neither file holds an older form, not even in the space that the hash took it from.
            const QString kept = Database::copy_before_upgrade(office_.file, version_before_);
            for (const QString& name : {office_.file, kept}) {
                const QByteArray bytes = bytes_of(name);
                for (const QByteArray& older : older_forms)
                    EXPECT_FALSE(bytes.contains(older)) << name.toStdString() << ": " << older.toStdString();
            }
            {
                Database copy;
                copy.open_bare({.file = kept});
                EXPECT_THAT(reversible(copy), IsEmpty());
                EXPECT_EQ(copy.value("select max(version) from cyhopl_schema"_sql), Value(version_before_));
            }

            // Restored, the copy is upgraded again, and its operators log in as they did after the first upgrade.
            start_program();
            log_in(super_user_number);
            restore_through_the_window(kept);
            start_program();
            log_in(super_user_number);
            EXPECT_THAT(reversible(sqlca), IsEmpty());
            for (const auto& [code, password, typed, refused] : operators)
                EXPECT_TRUE(check_password(code, typed)) << code;
            leave_the_program();
        }
    }
}

// An office that an earlier build upgraded holds, for a password whose older form kept "?" for a letter that GBK lacks,
// the hash of that "?", which cannot be told from a hash of what was typed; a standalone one holds some of the older
// forms in its free space too, as that build overwrote nothing that it replaced. Upgraded again, it lets in whatever
// the older form let in, through the login window as well, in any order and as often as it is typed, until the operator
// sets a password anew; neither the file nor the copy kept beside it holds an older form.
DB_TEST_F(OldOffice, upgraded_by_a_build_that_hashed_the_older_forms_lets_in_what_they_let_in) {
    const struct {
        const char* code;
        const char* number;
        QString password, kept;
        QStringList let_in;
        const char* refused;
    } operators[]{
        {"00000000", "ADMIN", "ADMIN1", "ADMIN1", {"admin1"}, "admin2"},
        {"00100001", "JL01", "H한G4", "H?G4", {"h한g4", "h?g4", "hกg4", "h한g4"}, "hxg4"},
        {"00100002", "XS01", "WHY?", "WHY?", {"why?", "why한", "why?"}, "why!"},
        {"00100003", "XS02", "LAKE8", "LAKE8", {"lake8"}, "lake9"},
        {"00100004", "XS03", "湖光8", "湖光8", {"湖光8"}, "湖光9"},
        {"00100005", "XS04", "湖ก", "湖?", {"湖ก", "湖한", "湖?"}, "湖光"},
        {"00100006", "CW01", "CASH6", "CASH6", {"cash6"}, "cash7"},
    };
    move_in("052002c9");
    const auto stored = [](const QString& code) {
        return sqlca.value("select fds_pass from tb_gy_czyb where fds_czybm = ?"_sql(code)).text();
    };
    std::map<QString, QString> hashes;
    QList<QByteArray> older_forms;
    for (const auto& person : operators) {
        older_forms << f_passstring(person.password).toUtf8();
        hashes[person.code] = stored_password(person.kept);
    }
    {
        // The older forms as an office of schema 9 held them, and the hashes that that build's upgrade made of them.
        const auto set = [&](const auto& stored) {
            Database before;
            before.open_bare(office_);
            if (engine() == Engine::sqlite)
                before.execute("pragma secure_delete = off"_sql);
            for (const auto& person : operators)
                before.execute(
                    "update tb_gy_czyb set fds_pass = ? where fds_czybm = ?"_sql(stored(person), person.code));
        };
        if (engine() == Engine::sqlite)
            set([](const auto& person) { return f_passstring(person.password); });
        set([&](const auto& person) { return hashes[person.code]; });
    }
    if (engine() == Engine::sqlite) {
        const QByteArray bytes = bytes_of(office_.file);
        ASSERT_TRUE(std::ranges::any_of(older_forms, [&](const QByteArray& older) { return bytes.contains(older); }));
    }

    start_program();
    log_in(super_user_number, "admin1");
    while (desk.window() && desk.window_class() != "w_frame")
        desk.close();
    ASSERT_EQ(sqlca.value("select max(version) from cyhopl_schema"_sql), Value(Schema::version));
    if (engine() == Engine::sqlite) {
        for (const QString& name : {office_.file, Database::copy_before_upgrade(office_.file, version_before_)}) {
            const QByteArray bytes = bytes_of(name);
            for (const QByteArray& older : older_forms)
                EXPECT_FALSE(bytes.contains(older)) << name.toStdString() << ": " << older.toStdString();
        }
    }
    for (const auto& [code, number, password, kept, let_in, refused] : operators) {
        for (const QString& typed : let_in) {
            log_in(number, typed);
            while (desk.window() && !QStringList{"w_frame", "w_login"}.contains(desk.window_class()))
                desk.close();
            EXPECT_EQ(desk.window_class(), "w_frame") << code << ' ' << typed.toStdString();
        }
        EXPECT_FALSE(check_password(code, refused)) << code;
        EXPECT_EQ(stored(code), "$earlier" + hashes[code]) << code;
    }

    // A password set anew is his alone.
    log_in("JL01", "h?g4");
    while (desk.window() && desk.window_class() != "w_frame")
        desk.close();
    desk.menu({"系统", "自改密码"});
    desk.fill("sle_oldpass", "hกg4");
    desk.fill("sle_newpass", "h한g5");
    desk.fill("sle_verifypass", "h한g5");
    desk.click("确定");
    desk.see("启用新密码, 请牢记");
    for (const auto& [typed, let_in] : {std::pair{"h한g5", true}, {"h?g5", false}, {"hกg5", false}, {"h?g4", false}})
        EXPECT_EQ(check_password("00100001", typed), let_in) << typed;
}

// A desk that has opened an office keeps it in write-ahead mode, where a commit stays in the log until a checkpoint
// writes it into the file. The upgrade's hashes are in the file itself before the office opens, so that neither a desk
// stopped at once nor a copy of the file alone leaves an older form there.
TEST_F(OldOffice, in_write_ahead_mode_holds_its_hashes_in_the_file_itself_as_it_opens) {
    move_in("776ea75",
            QString("update tb_gy_czyb set fds_pass = '%1' where fds_czybm = '00100002'").arg(f_passstring("LAKE8")));
    db::SqliteConnection(office_.file, db::SqliteConnection::Mode::create).run_script("pragma journal_mode = wal");
    start_program();
    log_in(super_user_number);
    EXPECT_FALSE(bytes_of(office_.file).contains(f_passstring("LAKE8").toUtf8()));
    EXPECT_TRUE(check_password("00100002", "lake8"));
}

// The copy is written, its passwords hashed, before the office is upgraded; where that fails, neither is changed, and
// no copy with the older forms is left.
TEST_F(OldOffice, whose_copy_cannot_be_written_stays_as_it_was) {
    move_in("90597a1",
            QString("update tb_gy_czyb set fds_pass = '%1' where fds_czybm = '00100002'").arg(f_passstring("LAKE8")));
    db::SqliteConnection(office_.file, db::SqliteConnection::Mode::create)
        .run_script("create trigger refused before update of fds_pass on tb_gy_czyb "
                    "begin select raise(abort, 'refused'); end");
    start_program();
    desk.see(QString("数据库从版本 9 升级到版本 %1 失败，数据库保持原样。").arg(Schema::version));
    EXPECT_THAT(QDir(directory() + "/db").entryList(QDir::Files), ElementsAre("anywhere.db"));
    Database after;
    after.open_bare(office_);
    EXPECT_EQ(every_row(after, engine()), rows_before_);
}

// An office that an earlier build upgraded keeps the copy that that build wrote, with every password in the reversible
// form. The next start hashes them there, and leaves the rest of the copy as it was, of its version; restored, it lets
// every operator in.
TEST_F(OldOffice, whose_earlier_copy_holds_reversible_passwords_has_them_hashed_at_its_next_start) {
    const struct {
        const char* code;
        QString password, typed;
    } operators[]{
        {"00100001", "LAKE8", "lake8"},
        {"00100002", "湖光8", "湖光8"},
        {"00100003", R"(O'K"\)", R"(o'k"\)"},
        {"00100005", "湖😀", "湖😁"},
    };
    for (const QString& build : offices_of_schema_4_and_9) {
        SCOPED_TRACE(build.toStdString());
        move_in(build);
        {
            Database before;
            before.open_bare(office_);
            for (const auto& person : operators)
                before.execute("update tb_gy_czyb set fds_pass = ? where fds_czybm = ?"_sql(
                    f_passstring(person.password), person.code));
        }
        const QByteArray older = bytes_of(office_.file);
        start_program();
        log_in(super_user_number);
        leave_the_program();
        sqlca.close();
        // As the earlier build left it.
        const QString kept = Database::copy_before_upgrade(office_.file, version_before_);
        {
            QFile copy(kept);
            ASSERT_TRUE(copy.open(QIODevice::WriteOnly | QIODevice::Truncate));
            copy.write(older);
        }

        start_program();
        log_in(super_user_number);
        leave_the_program();
        sqlca.close();
        const QByteArray bytes = bytes_of(kept);
        for (const auto& person : operators)
            EXPECT_FALSE(bytes.contains(f_passstring(person.password).toUtf8())) << person.code;
        {
            Database copy;
            copy.open_bare({.file = kept});
            EXPECT_THAT(reversible(copy), IsEmpty());
            EXPECT_EQ(copy.value("select max(version) from cyhopl_schema"_sql), Value(version_before_));
            std::map<QString, QStringList> rows = every_row(copy, engine()), rows_before = rows_before_;
            rows.erase("tb_gy_czyb");
            rows_before.erase("tb_gy_czyb");
            EXPECT_EQ(rows, rows_before);
        }

        start_program();
        log_in(super_user_number);
        restore_through_the_window(kept);
        start_program();
        log_in(super_user_number);
        EXPECT_EQ(sqlca.value("select max(version) from cyhopl_schema"_sql), Value(Schema::version));
        for (const auto& [code, password, typed] : operators) {
            EXPECT_FALSE(check_password(code, "湖光9")) << code;
            EXPECT_TRUE(check_password(code, typed)) << code;
        }
        EXPECT_THAT(reversible(sqlca), IsEmpty());
        leave_the_program();
    }
}

// How often the work on a copy has been done, whether what it did was committed or not.
int copy_work_done = 0;
[[maybe_unused]] const bool copy_work_counted = [] {
    db::when_copying_before_upgrade([](db::Connection&) { return false; }, [](db::Connection&) { ++copy_work_done; });
    return true;
}();

// An earlier copy that cannot be hashed at once stays byte for byte as it was, and the office opens as ever, without
// waiting: one that can only be read, one that another desk is writing, one that is damaged, and one that is not what
// its name says. The one that was busy is hashed at a later start.
TEST_F(OldOffice, opens_whatever_its_earlier_copies_are) {
    move_in("90597a1",
            QString("update tb_gy_czyb set fds_pass = '%1' where fds_czybm = '00100002'").arg(f_passstring("LAKE8")));
    const QByteArray older = bytes_of(office_.file);
    start_program();
    log_in(super_user_number);
    leave_the_program();
    sqlca.close();
    const QString kept = Database::copy_before_upgrade(office_.file, version_before_);
    const auto put = [](const QString& file, const QByteArray& bytes) {
        QFile::remove(file);
        QFile copy(file);
        ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
        copy.write(bytes);
    };
    const auto opens_leaving_as_it_was = [&](const QString& copy) {
        const QByteArray before = bytes_of(copy);
        QElapsedTimer started;
        started.start();
        start_program();
        log_in(super_user_number);
        EXPECT_TRUE(find_window("w_frame"));
        // Another desk's hold of a file is waited for 10 seconds.
        EXPECT_LT(started.elapsed(), 10'000);
        leave_the_program();
        sqlca.close();
        EXPECT_TRUE(bytes_of(copy) == before) << copy.toStdString();
    };

    {
        SCOPED_TRACE("read-only");
        // Root writes any file that a plain disk holds.
        SmallDisk disk;
        if (disk.unavailable().isEmpty()) {
            put(disk.file("copy.db"), older);
            disk.make_read_only();
            QFile::remove(kept);
            ASSERT_TRUE(QFile::link(disk.file("copy.db"), kept));
        } else {
            put(kept, older);
            QFile::setPermissions(kept, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        }
        opens_leaving_as_it_was(kept);
        QFile::remove(kept);
    }
    {
        SCOPED_TRACE("damaged");
        QByteArray damaged = older;
        damaged.replace(0, 16, QByteArray(16, 'x'));
        put(kept, damaged);
        opens_leaving_as_it_was(kept);
        QFile::remove(kept);
    }
    {
        SCOPED_TRACE("of another version than its name says");
        const QString misnamed = Database::copy_before_upgrade(office_.file, 4);
        put(misnamed, older);
        opens_leaving_as_it_was(misnamed);
        QFile::remove(misnamed);
    }
    {
        SCOPED_TRACE("being read by another desk");
        put(kept, older);
        db::SqliteConnection other_desk(kept, db::SqliteConnection::Mode::read);
        other_desk.run_script("begin; select count(*) from tb_gy_czyb");
        const int done = copy_work_done;
        opens_leaving_as_it_was(kept);
        // Its passwords were not hashed for a commit that could not be made.
        EXPECT_EQ(copy_work_done, done);
        other_desk.run_script("commit");
    }
    {
        SCOPED_TRACE("being written by another desk");
        put(kept, older);
        {
            db::SqliteConnection other_desk(kept, db::SqliteConnection::Mode::create);
            other_desk.begin();
            other_desk.run_script("update tb_gy_czyb set fds_czyxm = fds_czyxm");
            opens_leaving_as_it_was(kept);
            other_desk.rollback();
        }
        start_program();
        log_in(super_user_number);
        leave_the_program();
        sqlca.close();
        Database copy;
        copy.open_bare({.file = kept});
        EXPECT_THAT(reversible(copy), IsEmpty());
    }
}

// A desk stopped while it committed the hashes of an earlier copy left the copy's journal beside it, which kept the
// copy from being read until a desk that may write it rolled it back. The next start does, and hashes the copy; it can
// be restored.
TEST_F(OldOffice, whose_earlier_copy_was_left_half_hashed_is_hashed_at_its_next_start) {
    move_in("90597a1",
            QString("update tb_gy_czyb set fds_pass = '%1' where fds_czybm = '00100002'").arg(f_passstring("LAKE8")));
    const QString older = directory() + "/older.db";
    QFile::remove(older);
    ASSERT_TRUE(QFile::copy(office_.file, older));
    start_program();
    log_in(super_user_number);
    leave_the_program();
    sqlca.close();
    const QString kept = Database::copy_before_upgrade(office_.file, version_before_);
    {
        // What the stopped desk had written: its journal holds the pages as they were, and a page that it had begun to
        // overwrite is lost from the file without it.
        db::SqliteConnection stopped(older, db::SqliteConnection::Mode::create);
        stopped.run_script("pragma journal_mode = delete; pragma cache_size = 1; begin;"
                           "update tb_gy_czyb set fds_pass = 'half';"
                           "update tb_gy_module set fds_mkname = fds_mkname || 'half'");
        for (const char* suffix : {"", "-journal"}) {
            QFile::remove(kept + suffix);
            ASSERT_TRUE(QFile::copy(older + suffix, kept + suffix));
        }
        stopped.rollback();
    }
    ASSERT_THROW(db::SqliteConnection(kept, db::SqliteConnection::Mode::read).run_script("select 1 from tb_gy_czyb"),
                 DatabaseError);

    start_program();
    log_in(super_user_number);
    EXPECT_FALSE(QFile::exists(kept + "-journal"));
    {
        Database copy;
        copy.open_bare({.file = kept});
        EXPECT_THAT(reversible(copy), IsEmpty());
        EXPECT_EQ(copy.value("select count(*) from tb_gy_czyb where fds_pass = 'half'"_sql), Value(0));
        EXPECT_EQ(copy.value("select count(*) from tb_gy_module where fds_mkname like '%half'"_sql), Value(0));
    }
    restore_through_the_window(kept);
    start_program();
    log_in(super_user_number);
    EXPECT_TRUE(check_password("00100002", "lake8"));
    EXPECT_FALSE(check_password("00100002", "lake9"));
}

// An earlier build restored a backup whole, with the triggers and views that it held of its own: here one that empties
// ADMIN's password at any update of the operators, one whose name begins as SQLite's own do that zeroes each new
// receipt, and a view of the passwords. Upgraded, the office holds the program's rules and views and no other.
TEST_F(OldOffice, that_restored_a_backup_holding_triggers_and_views_of_its_own_keeps_only_the_programs) {
    move_in("052002c9");
    db::SqliteConnection(office_.file, db::SqliteConnection::Mode::create)
        .run_script("create trigger empties_the_password after update on tb_gy_czyb begin "
                    "update tb_gy_czyb set fds_pass = '' where fds_czybm = '00000000'; end;"
                    "create trigger sqlitezero after insert on tb_cw_skzd begin "
                    "update tb_cw_skzd set fdn_skje = 0 where rowid = new.rowid; end;"
                    "create view v_passwords as select fds_czybm, fds_pass from tb_gy_czyb");
    const QString fresh = directory() + "/fresh.db";
    QFile::remove(fresh);
    db::SqliteConnection(fresh, db::SqliteConnection::Mode::create).run_script(db::sqlite_script(Schema::instance()));
    Database installed;
    installed.open_bare({.file = fresh});
    const auto triggers_and_views = [](Database& database) {
        return database.texts(Sql::from_source("select type || ' ' || name || ': ' || sql from sqlite_master "
                                               "where type in ('trigger', 'view') order by type, name"));
    };

    start_program();
    log_in(super_user_number);
    expect_everything_kept();
    EXPECT_EQ(triggers_and_views(sqlca), triggers_and_views(installed));
    const QString hash = stored_password("LAKE8");
    sqlca.execute("update tb_gy_czyb set fds_pass = ? where fds_czybm = ?"_sql(hash, super_user));
    sqlca.execute("update tb_gy_czyb set fds_czyxm = fds_czyxm"_sql);
    EXPECT_EQ(sqlca.value("select fds_pass from tb_gy_czyb where fds_czybm = ?"_sql(super_user)), Value(hash));
    sample::sit_down(super_user);
    const QString receipt = sample::add_receipt(cashier, "D000000004", 9120);
    EXPECT_EQ(sqlca.value("select sum(fdn_skje) from tb_cw_skzd where fds_sklsh = ?"_sql(receipt)).number(),
              Decimal(9120));
    expect_invariants();
}

// Each upgrade of an earlier build added the standard payment events again, numbered on after the last, and so did the
// restore of an older backup and the move of an older office. The next upgrade takes out those copies and nothing
// else: an event that the office added itself stays, the same as a standard one or not.
DB_TEST_F(OldOffice, that_an_earlier_upgrade_gave_the_standard_payment_events_twice_has_them_once) {
    const QString columns = "fds_gmfs, fds_wylx, fds_gslx, fds_qsbm, fdb_scfs, fdn_jgts, fdn_jgdw, fds_jsbm, "
                            "fds_ejfybm, fds_gsbm, fds_jegs, fdb_nbaj, fds_kxbz, fdn_zjnl, fdn_ajqs, fds_jsfs, "
                            "fds_sjzy, fdn_qje, fdn_hje";
    const auto copied = [&](const QString& which) {
        return QString("insert into tb_zl_fksjmb (%1) select %1 from tb_zl_fksjmb where %2 order by fds_id")
            .arg(columns, which);
    };
    move_in("052002c9");
    {
        Database before;
        before.open_bare(office_);
        for (const QString& statement : {
                 // 43: the office's own, the same as a standard one.
                 copied("fds_id = 5"),
                 // 44 to 85: an upgrade's copy.
                 copied("fds_id <= 42"),
                 // 86: the office's own method of a kind of its own.
                 QString("insert into tb_zl_fksjmb (fds_gmfs, fds_wylx, fds_gslx, fds_qsbm, fdn_jgts, fds_jsbm, "
                         "fds_ejfybm, fds_jegs, fds_kxbz, fds_sjzy) values ('签约', '000001', '004', '000001', 3, "
                         "'000013', '000001001', '100', '1', '自销售日期起3天内缴付首期房款')"),
                 // 87 to 128: another upgrade's copy.
                 copied("fds_id <= 42"),
                 // 129: the office's own again.
                 copied("fds_id = 1"),
                 // As a build of version 12 left it.
                 QString("insert into cyhopl_schema values (12)"),
             })
            before.execute(Sql::from_source(statement));
    }
    QStringList expected;
    for (int id = 1; id <= 42; ++id)
        expected << QString::number(id);
    expected << "43"
             << "86"
             << "129";
    const auto ids = [] { return sqlca.texts("select fds_id from tb_zl_fksjmb order by fds_id"_sql); };

    const QString backup = directory() + "/backup.db";
    if (engine() == Engine::sqlite) {
        QFile::remove(backup);
        ASSERT_TRUE(QFile::copy(office_.file, backup));
    }
    sqlca.open(office_);
    EXPECT_EQ(ids(), expected);
    // An older backup is upgraded as it is restored.
    if (engine() == Engine::sqlite) {
        sqlca.execute("delete from tb_zl_fksjmb where fds_id > 42"_sql);
        sqlca.restore_from(backup);
        EXPECT_EQ(ids(), expected);
    }
}

// This version lets no two live customers share a number.
DB_TEST_F(OldOffice, that_cannot_be_upgraded_stays_as_it_was_and_says_why) {
    move_in("5dec2d3", "update tb_kh_khzlb set fds_khbh = '000001'");
    start_program();
    desk.see(QString("数据库从版本 1 升级到版本 %1 失败，数据库保持原样。").arg(Schema::version));
    Database after;
    after.open_bare(office_);
    EXPECT_EQ(every_row(after, engine()), rows_before_);
}

} // namespace
