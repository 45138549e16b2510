#include "functions/globals.h"
#include "platform/db/filling.h"
#include "platform/db/schema.h"
#include "platform/runtime/layout.h"
#include "shell/admin/module_caption.h"
#include "shell/frame/modules.h"
#include "support/office/sales_office.h"
#include "system/rights/grants.h"
#include "system/staff/password.h"

#include <QProgressBar>

namespace {

int rows_in(const QString& table, Database& database = sqlca) {
    return database.value("select count(*) from {}"_sql(Sql::table(table))).integer();
}

class Administration : public SalesOffice {
protected:
    void confirm_with_file(const QString& file) {
        desk.will_choose_file(file);
        desk.click("确定");
    }

    // The live file under another spelling.
    QString live_file() const {
        const QFileInfo file(address().file);
        return file.path() + "/../" + file.dir().dirName() + '/' + file.fileName();
    }

    void start_initialising(bool basic_tables) {
        desk.fill("cbx_1", basic_tables ? "1" : "0");
        desk.click("确定");
        desk.answer(basic_tables ? "全部业务数据以及员工、权限和系统参数都将被删除，确实要初始化吗？"
                                 : "项目、房间、客户、销售和收款等全部业务数据都将被删除，确实要初始化吗？",
                    Answer::yes);
    }

    // Those that hold another number of rows than in a new installation.
    QStringList used_tables() {
        Database fresh;
        fresh.open(empty_database());
        QStringList used;
        for (const SchemaTable& table : Schema::instance().tables())
            if (rows_in(table.name) != rows_in(table.name, fresh))
                used << table.name;
        return used;
    }

    QStringList workstation() const {
        return sqlca.texts(
            "select mk_id || ':' || fdn_px from tb_gy_gzt where user_id = ? order by fdn_px"_sql(gs_czybm));
    }
};

TEST_F(Administration, a_backup_is_restored_and_the_program_ends) {
    const QString backup = desk.file("monday.DB");
    add_receipt(add_sale(add_customer("张三"), unit(1)), 50'000);
    log_in();
    desk.menu({"系统管理", "数据备份"});
    confirm_with_file("");
    confirm_with_file(live_file());
    desk.see("备份文件名称与路径不能与当前使用的相同！");
    confirm_with_file(desk.file("no/such/folder.DB"));
    desk.see("备份失败!");
    confirm_with_file(backup);
    // And where the file went.
    EXPECT_EQ(desk.read_box(), "备份成功!\n备份文件：" + QDir::toNativeSeparators(backup));
    desk.click("退出");

    add_customer("李四");
    const QString cut_short = desk.file("cut.DB"), foreign = desk.file("foreign.DB"), text = desk.file("text.DB"),
                  newer = desk.file("newer.DB");
    QFile::copy(backup, cut_short);
    QFile::resize(cut_short, QFileInfo(backup).size() / 2);
    QFile(foreign).open(QFile::WriteOnly);
    QFile written(text);
    written.open(QFile::WriteOnly);
    written.write(QByteArray(8192, 'x'));
    written.close();
    QFile::copy(backup, newer);
    {
        Database copy;
        copy.open({.file = newer});
        copy.execute("insert into cyhopl_schema values (?)"_sql(Schema::version + 1));
    }
    desk.menu({"系统管理", "数据恢复"});
    confirm_with_file(live_file());
    desk.see("恢复文件名称与路径不能与当前使用的源文件相同！");
    for (const QString& useless : {cut_short, foreign, text, newer, desk.file("missing.DB")}) {
        confirm_with_file(useless);
        desk.see("恢复失败!");
        EXPECT_EQ(rows_in("tb_kh_khzlb"), 2);
    }

    confirm_with_file(backup);
    desk.see("恢复成功,请从新登录系统!");
    EXPECT_EQ(desk.window(), nullptr);
    EXPECT_THAT(other_desk().texts("select fds_khmc from tb_kh_khzlb"_sql), ElementsAre("张三"));
    expect_invariants();
}

// A restore shows its bar from the click to its end, each step as it begins, over every window painted afresh: no
// event is taken meanwhile, and what the file dialog that has just closed leaves on the screen is painted over.
TEST_F(Administration, a_restore_shows_each_of_its_steps_over_windows_painted_afresh) {
    const QString backup = desk.file("monday.DB");
    sqlca.backup_to(backup);
    log_in();
    desk.menu({"系统管理", "数据恢复"});
    // What each bar shows as it is painted, and how often another window is painted meanwhile.
    struct Shown : QObject {
        Shown() { qApp->installEventFilter(this); }
        bool eventFilter(QObject* object, QEvent* event) override {
            if (event->type() != QEvent::Paint)
                return false;
            if (const auto* bar = qobject_cast<QProgressBar*>(object)) {
                if (steps.isEmpty() || steps.back() != bar->text())
                    steps << bar->text();
                shown_over = bar->window();
            } else if (const auto* window = qobject_cast<QWidget*>(object);
                       window && window->isWindow() && shown_over && window != shown_over) {
                ++others_painted;
            }
            return false;
        }
        QStringList steps;
        const QWidget* shown_over = nullptr;
        int others_painted = 0;
    } shown;
    confirm_with_file(backup);
    desk.see("恢复成功,请从新登录系统!");

    // Each table by its place among them, as "正在恢复数据（1/40）…", and by no name of the database's.
    const qsizetype tables = qsizetype(db::copied_tables().size());
    QStringList expected = {"正在检查备份文件…", "正在复制备份文件…", "正在检查备份文件的完整性…"};
    for (qsizetype at = 1; at <= tables; ++at)
        expected << QString("正在恢复数据（%1/%2）…").arg(at).arg(tables);
    expected << "正在设置编号…";
    for (qsizetype at = 1; at <= tables; ++at)
        expected << QString("正在建立索引（%1/%2）…").arg(at).arg(tables);
    expected << "正在检查数据…"
             << "正在写入数据库…";
    QStringList doing;
    std::vector<int> percents;
    for (const QString& step : shown.steps) {
        doing << step.section("  ", 0, 0);
        percents.push_back(step.section("  ", 1).chopped(1).toInt());
    }
    EXPECT_EQ(doing, expected);
    EXPECT_EQ(percents.front(), 0);
    EXPECT_TRUE(std::ranges::is_sorted(percents));
    EXPECT_GE(percents.back(), 90);
    EXPECT_GT(shown.others_painted, 0);
}

// A backup that brings triggers of its own, one that empties the super user's password at any change of an operator
// and one that alters each new receipt, with a view and a table, gives the office its rows and nothing else.
TEST_F(Administration, a_restored_backup_brings_its_rows_and_none_of_its_own_triggers) {
    const QString deal = add_sale(add_customer("张三"), unit(1));
    add_receipt(deal, 50'000);
    sqlca.update("tb_gy_czyb", {{"fds_pass", stored_password("boss")}}, "fds_czybm = ?"_sql(super_user_code));
    const Sql password = "select fds_pass from tb_gy_czyb where fds_czybm = ?"_sql(super_user_code);
    const Value kept = sqlca.value(password);
    const QString backup = desk.file("monday.DB"), clean = desk.file("clean.DB");
    sqlca.backup_to(backup);
    QFile::copy(backup, clean);
    {
        Database file;
        file.open_bare({.file = backup});
        for (const char* statement :
             {"create trigger emptied after update on tb_gy_czyb begin update tb_gy_czyb set fds_pass = '' where "
              "fds_czybh = 'ADMIN'; end",
              "create trigger tenfold after insert on tb_cw_skzd begin update tb_cw_skzd set fdn_skje = fdn_skje * 10 "
              "where fds_sklsh = new.fds_sklsh; end",
              "drop view v_kh_zshy", "create view v_kh_zshy as select fds_czybm, fds_pass from tb_gy_czyb",
              "create view passwords as select fds_pass from tb_gy_czyb", "create table kept (line text)"})
            file.execute(Sql::from_source(statement));
    }
    log_in(super_user_number, "boss");
    desk.menu({"系统管理", "数据恢复"});
    confirm_with_file(backup);
    desk.see("恢复成功,请从新登录系统!");

    const auto objects = [](Database& database) {
        return database.texts(
            "select type || ' ' || name || ' ' || coalesce(sql, '') from sqlite_master order by 1"_sql);
    };
    const auto rows = [](Database& database) {
        QStringList seen;
        for (const SchemaTable& table : Schema::instance().tables())
            for (const Record& row : database.rows(Sql::from_source("select * from " + table.name))) {
                QString line = table.name;
                for (const Value& cell : row.values())
                    line += '|' + cell.text();
                seen << line;
            }
        seen.sort();
        return seen;
    };
    Database fresh, as_backed_up;
    fresh.open(empty_database());
    as_backed_up.open({.file = clean});
    EXPECT_EQ(objects(sqlca), objects(fresh));
    EXPECT_EQ(rows(sqlca), rows(as_backed_up));

    sqlca.update("tb_gy_czyb", {{"fds_lxdh", "13800000000"}}, "fds_czybm = ?"_sql(salesperson));
    const QString receipt = add_receipt(deal, 10'000);
    EXPECT_EQ(sqlca.value(password), kept);
    EXPECT_EQ(sqlca.value("select fdn_skje from tb_cw_skzd where fds_sklsh = ?"_sql(receipt)), Value(10'000));
    expect_invariants();
}

// The rows come in with the rules resting. A backup whose values are not of their columns' types, whose books do not
// agree or whose counter has drawn its last number is refused, naming the table, the row and what does not hold, and
// the office stays byte for byte as it was.
TEST_F(Administration, a_backup_that_breaks_the_books_rules_is_refused_and_changes_nothing) {
    const QString deal = add_sale(add_customer("张三"), unit(1));
    const QString receipt = add_receipt(deal, 50'000);
    const QString line = sqlca.value("select fds_sjbm from tb_cw_skmx where fds_sklsh = ?"_sql(receipt)).text(),
                  paid = sqlca.value("select fds_skmxbm from tb_cw_skmx where fds_sklsh = ?"_sql(receipt)).text();
    const QString clean = desk.file("clean.DB"), backup = desk.file("monday.DB");
    sqlca.backup_to(clean);
    add_customer("李四");
    const QString refused = "备份文件的表 %1 中有本系统不能接受的数据，无法恢复：%2。";
    const auto in_the_line = [&](const QString& what) {
        return refused.arg("tb_xs_fksjb", "fds_sjbm 为 " + line + " 的一行，" + what);
    };
    const struct {
        Sql change;
        QString told;
    } cases[] = {
        {"update tb_xs_fksjb set fdn_yfje = fdn_yfje + 1000.123, fdn_sqje = -7 where fds_sjbm = ?"_sql(line),
         in_the_line("字段 fdn_yfje 的值 51000.123 的小数多于 2 位")},
        {"update tb_xs_fksjb set fdn_yfje = fdn_yfje + 1000, fdn_sqje = -7 where fds_sjbm = ?"_sql(line),
         in_the_line("不符合“付款事件的已付金额等于其收款明细之和”")},
        {"update tb_xs_fksjb set fdn_sqje = -7 where fds_sjbm = ?"_sql(line),
         in_the_line("不符合“尚欠金额等于应收金额减已付金额”")},
        {"update tb_xs_fksjb set fdn_ysje = trim('abc') where fds_sjbm = ?"_sql(line),
         in_the_line("字段 fdn_ysje 的值 'abc' 不是数值")},
        {"update tb_cw_skmx set fdn_mxje = zeroblob(1) where fds_sjbm = ?"_sql(line),
         refused.arg("tb_cw_skmx", "fds_skmxbm 为 " + paid + " 的一行，字段 fdn_mxje 的值 X'00' 不是数值")},
        {"update tb_xs_xsdjb set fdb_scbs = trim('yes') where fds_xsdjh = ?"_sql(deal),
         refused.arg("tb_xs_xsdjb", "fds_xsdjh 为 " + deal + " 的一行，字段 fdb_scbs 的值 'yes' 不是整数")},
        {"update tb_cw_skzd set fdd_sfrq = trim('not a date') where fds_sklsh = ?"_sql(receipt),
         refused.arg("tb_cw_skzd",
                     "fds_sklsh 为 " + receipt + " 的一行，字段 fdd_sfrq 的值 'not a date' 不是日期时间")},
        {"update sqlite_sequence set seq = 9223372036854775807 where name = 'tb_gy_login'"_sql,
         "备份文件的表 tb_gy_login 的编号已到 9223372036854775807，不能再为新的记录编号，无法恢复。"},
    };
    const auto bytes = [](const QString& file) {
        QFile read(file);
        return read.open(QIODevice::ReadOnly) ? read.readAll() : QByteArray();
    };
    const QByteArray office = bytes(address().file), log = bytes(address().file + "-wal");
    for (const auto& [change, told] : cases) {
        SCOPED_TRACE(told.toStdString());
        QFile::remove(backup);
        ASSERT_TRUE(QFile::copy(clean, backup));
        {
            // Written as no desk of this program writes it: past its rules.
            Database file;
            file.open_bare({.file = backup});
            for (const QString& rule : file.texts("select name from sqlite_master where type = 'trigger'"_sql))
                file.execute(Sql::from_source("drop trigger " + rule));
            file.execute("insert into tb_gy_login (fdsczyxm) values ('x')"_sql);
            file.execute(change);
        }
        EXPECT_THAT([&] { sqlca.restore_from(backup); },
                    testing::ThrowsMessage<DatabaseError>(testing::Eq(told.toStdString())));
        EXPECT_EQ(bytes(address().file), office);
        EXPECT_EQ(bytes(address().file + "-wal"), log);
    }
    EXPECT_EQ(rows_in("tb_kh_khzlb"), 2);

    // Told so in the window.
    log_in();
    desk.menu({"系统管理", "数据恢复"});
    confirm_with_file(backup);
    EXPECT_EQ(desk.read_box(), "恢复失败!\n" + std::rbegin(cases)->told);
    expect_invariants();
    sqlca.restore_from(clean);
    EXPECT_EQ(rows_in("tb_kh_khzlb"), 1);
}

DB_TEST_F(Administration, a_server_is_left_to_its_own_tools) {
    for (const auto& [window, caution] : {std::pair{"w_backup", "st_1"}, {"w_restore", "st_mess"}}) {
        desk.open(window);
        EXPECT_EQ(desk.text(caution).contains("pg_dump"), engine() == Engine::postgresql);
        desk.click("确定");
        EXPECT_EQ(desk.read_box().contains("pg_dump"), engine() == Engine::postgresql);
        desk.click("退出");
    }
}

DB_TEST_F(Administration, only_the_super_user_initialises_and_a_failure_deletes_nothing) {
    add_receipt(add_sale(add_customer(), unit(1)), 50'000);
    const QStringList before = used_tables();
    sit_down(salesperson);
    desk.open("w_init");
    desk.see("超级用户才能使用数据初始化！");
    EXPECT_EQ(desk.window(), nullptr);

    sit_down(super_user_code);
    sqlca.update("tb_gy_czyb", {{"fds_pass", stored_password("boss")}}, "fds_czybm = ?"_sql(super_user_code));
    desk.open("w_init");
    desk.click("确定");
    desk.see("密码错误，请重新输入！");
    desk.fill("uo_1", "boss");
    sqlca.fail_statement(50);
    start_initialising(true);
    desk.see("数据初始化失败！");
    EXPECT_EQ(used_tables(), before);
    expect_invariants();
}

DB_TEST_F(Administration, initialising_keeps_the_staff_and_then_only_what_was_shipped) {
    add_receipt(add_sale(add_customer(), unit(1)), 50'000);
    add_reservation(add_customer("李四"), unit(2));
    sqlca.insert("tb_gy_xtzdwh", {{"fds_zdbm", "066099"}, {"fds_bm", "066"}, {"fds_sjmc", "策划部"}});
    sqlca.insert("tb_zl_wylxb", {{"fds_lxbm", "001999"}});
    sqlca.insert("tb_gy_bbqxb", {{"fds_bm", cashier + "999999"}, {"fds_czybm", cashier}, {"fds_bbbm", "999999"}});
    log_in();
    desk.menu({"基础数据", "人事档案信息"});
    desk.menu({"系统管理", "系统初始化"});
    start_initialising(false);
    desk.see("数据初始化成功！");
    EXPECT_EQ(find_window("w_zl_rsdawh"), nullptr);
    EXPECT_EQ(gs_xmbm, "");
    EXPECT_THAT(used_tables(), testing::UnorderedElementsAre("tb_gy_czyb", "tb_gy_power", "tb_gy_bbqxb", "tb_xs_zkkzb",
                                                             "tb_gy_xtcsb", "tb_gy_xtzdwh"));
    EXPECT_EQ(add_customer(), "00000003");

    desk.menu({"系统管理", "系统初始化"});
    start_initialising(true);
    desk.see("数据初始化成功，请重新启动系统！");
    EXPECT_EQ(desk.window(), nullptr);
    EXPECT_THAT(used_tables(), IsEmpty());
}

DB_TEST_F(Administration, the_workstation_is_filled_from_what_the_operator_may_open) {
    const QString group =
        sample::add_operator("G1", "资料组", {"01", "0101", "0102", "0103", "0205", "06", "0604"}, {{"fdb_gzz", 1}});
    sit_down(sample::add_operator("A1", "赵敏", {}, {{"fds_gzzbm", group}}));
    desk.open("w_workstation");
    EXPECT_THAT(desk.column("dw_1", "mk_id"), ElementsAre("0101", "0102", "0103", "0604"));
    EXPECT_FALSE(desk.can_click("cb_6"));
    sqlca.fail_statement(2);
    desk.click("cb_5");
    desk.see("失败!");
    EXPECT_EQ(desk.grid("dw_2").row_count(), 0);
    for (int i = 0; i < 3; ++i)
        desk.click("cb_5");
    EXPECT_FALSE(desk.can_click("↓"));

    sqlca.fail_statement(3);
    desk.click("↑");
    desk.see("失败!");
    desk.click("↑");
    desk.click("↑");
    EXPECT_FALSE(desk.can_click("↑"));
    EXPECT_THAT(workstation(), ElementsAre("0103:1", "0101:2", "0102:3"));
    desk.click("↓");
    desk.click("cb_6");
    EXPECT_THAT(desk.column("dw_1", "mk_id"), ElementsAre("0103", "0604"));
    desk.click("cb_5");
    EXPECT_THAT(workstation(), ElementsAre("0101:1", "0102:3", "0103:4"));
    EXPECT_EQ(workstation_modules().size(), 3u);

    desk.click("业务提醒");
    desk.fill("uo_1", "15");
    desk.close();
    EXPECT_EQ(sqlca.row("select fdb_ckts, fdn_tqts from tb_gy_czyb where fds_czybm = ?"_sql(gs_czybm))->values(),
              (Values{1, 15}));
}

TEST_F(Administration, a_workstation_has_25_places) {
    desk.open("w_workstation");
    for (int i = 0; i < 26; ++i)
        desk.click("cb_5");
    desk.see("工作台只能添加25个模块");
    EXPECT_EQ(workstation().size(), 25);
}

class w_one_caption final : public Window {
public:
    w_one_caption() : Window({.title = "标题"}) {
        auto* caption = named("st_1", new ue_test("销售登记"));
        caption->tag = "0205";
        Column{caption}.fill(this);
    }
};
REGISTER_WINDOW(w_one_caption);

DB_TEST_F(Administration, a_caption_flags_its_module) {
    const auto choose = [&](const QString& entry) {
        desk.right_click("st_1");
        desk.choose(entry);
        return sqlca.value("select fdb_gzbs from mk_power where user_id = ? and mk_id = '0205'"_sql(gs_czybm));
    };
    desk.open("w_one_caption");
    EXPECT_EQ(choose("加入我的工作台"), 1);
    EXPECT_TRUE(choose("移出我的工作台").is_null());

    sit_down(salesperson);
    desk.right_click("st_1");
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    sqlca.insert("mk_power", {{"user_id", salesperson}, {"mk_id", "0205"}});
    EXPECT_EQ(choose("加入我的工作台"), 1);
    EXPECT_EQ(choose("移出我的工作台"), 0);
}

DB_TEST_F(Administration, the_login_log_deletes_one_entry_of_ones_own_or_all) {
    // All in the same second.
    const DateTime now = sqlca.now();
    for (const QString& who : {cashier, salesperson, salesperson})
        sqlca.insert("tb_gy_login", {{"fdsczybh", who}, {"fdsczyxm", who}, {"fddenter", now}, {"fdsmemo", "登录系统"}});
    module_grants.grant(salesperson, {"07", "0706"});
    sit_down(salesperson);
    desk.open("w_loginwh");
    const auto remove = [&](const QString& outcome) {
        desk.click("删除");
        desk.answer("你确实要删除吗?是/否?", Answer::yes);
        desk.see(outcome);
    };
    remove("删除失败!");

    desk.click_heading("dw_master", "fdnsno");
    EXPECT_THAT(desk.column("dw_master", "fdnsno"), ElementsAre("3", "2", "1"));
    desk.click_heading("dw_master", "fdsczyxm");
    EXPECT_THAT(desk.column("dw_master", "fdsczyxm"), ElementsAre(salesperson, salesperson, cashier));

    desk.run([&] { desk.window()->trigger("ue_action_print"); });
    EXPECT_EQ(desk.printed().size(), 1);
    desk.select("dw_master", 1);
    remove("删除成功!");
    EXPECT_EQ(rows_in("tb_gy_login"), 2);
    desk.click("全选");
    remove("删除成功!");
    EXPECT_EQ(rows_in("tb_gy_login"), 0);
    EXPECT_EQ(desk.grid("dw_master").row_count(), 0);
}

} // namespace
