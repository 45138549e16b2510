#include "functions/configuration.h"
#include "functions/globals.h"
#include "platform/db/connection.h"
#include "platform/db/database.h"
#include "platform/runtime/actions.h"
#include "platform/runtime/window.h"
#include "platform/runtime/workpath.h"
#include "shell/startup/application.h"
#include "shell/startup/directory_claim.h"
#include "support/desk/pdf.h"
#include "support/main/small_disk.h"
#include "support/office/office.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QScopeGuard>
#include <QSysInfo>
#include <atomic>
#include <thread>

namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::StartsWith;

class StartUp : public Office {};

DB_TEST_F(StartUp, AnEmptyDirectoryLeadsToTheFrame) {
    start_program_afresh();
    ASSERT_EQ(desk.window_class(), "w_admsin");
    desk.press(Qt::Key_Return);
    desk.see("超级用户必须要有口令!");
    desk.type(" Secret");
    desk.press(Qt::Key_Return);
    desk.type("secrets");
    desk.press(Qt::Key_Return);
    desk.see("重输口令不相同,请重输!");
    desk.click("确认");
    desk.see("超级用户名口令输入不一致，请检查！");
    desk.type("secret ");
    sqlca.fail_statement(3);
    desk.press(Qt::Key_Return);
    desk.see("设置失败!");
    desk.press(Qt::Key_Return);
    desk.see("设置成功!");

    ASSERT_EQ(desk.window_class(), "w_logo");
    desk.press(Qt::Key_Return);
    EXPECT_EQ(desk.text("sle_1"), "ADMIN");
    log_in(" admin", "SECRET");
    ASSERT_EQ(desk.window_class(), "w_xtcsb");
    desk.fill("dw_2", {{"fds_ywddm", "01"}, {"fds_ywdmc", "湖畔售楼处"}, {"fds_dybt", "湖畔置业"}});
    desk.click("确定");
    desk.see("保存成功!");
    desk.click("退出");

    // What falls due is shown to a newcomer, until he unticks it.
    ASSERT_EQ(desk.window_class(), "w_qkcs");
    desk.click("退出");
    EXPECT_EQ(desk.window_class(), "w_frame");
    EXPECT_EQ(gs_ywdmc, "湖畔售楼处");
    EXPECT_TRUE(sqlca.value("select fds_pass from tb_gy_czyb"_sql).text().startsWith("$argon2id$"));
    EXPECT_EQ(QFile::exists(work_file("db/anywhere.db")), engine() == Engine::sqlite);
}

// The logo stands before the database is opened; a login asked for meanwhile waits for it and for its super user.
DB_TEST_F(StartUp, TheLogoComesFirstAndTheLoginWaitsForTheDatabase) {
    sqlca.close();
    if (engine() == Engine::postgresql)
        configure_database(empty_database());
    n_pfc_appsrv program;
    desk.run([&] {
        program.pfc_open(directory());
        EXPECT_FALSE(sqlca.is_open());
        find_window("w_logo")->findChild<QAbstractButton*>("p_3")->click();
    });
    ASSERT_EQ(desk.window_class(), "w_admsin");
    EXPECT_EQ(find_window("w_login"), nullptr);
    desk.type("secret");
    desk.press(Qt::Key_Return);
    desk.type("secret");
    desk.press(Qt::Key_Return);
    desk.see("设置成功!");
    EXPECT_EQ(desk.window_class(), "w_login");
    EXPECT_FALSE(program.failed());
}

TEST_F(StartUp, WithoutASuperUserOrParametersTheProgramEnds) {
    sqlca.execute("delete from tb_gy_xtcsb"_sql);
    log_in();
    desk.click("退出");
    desk.see("未设置系统参数无法使用该系统，请下次登录时设置！");
    EXPECT_THAT(open_windows(), IsEmpty());

    sqlca.execute("delete from tb_gy_czyb"_sql);
    start_program();
    desk.click("关闭");
    EXPECT_THAT(open_windows(), IsEmpty());
}

// A database that fails when asked for the super user has not lost him: nobody is offered his password.
TEST_F(StartUp, ADatabaseThatFailsAtTheStartIsNotTakenForANewOne) {
    QString reported;
    set_error_handler([&](const Failure& failure) { reported = failure.text; });
    sqlca.fail_statement(1);
    start_program();
    EXPECT_FALSE(reported.isEmpty());
    EXPECT_THAT(open_windows(), IsEmpty());
    EXPECT_EQ(sqlca.value("select count(*) from tb_gy_czyb where fds_czybm = ?"_sql(super_user_code)).integer(), 1);
}

// Only a program that runs keeps the directory: a lock file left by one that died, as an older release wrote it, does
// not keep the next start out.
TEST_F(StartUp, ASecondStartInTheSameDirectoryIsRefused) {
    QFile left(work_file("cyhopl.lock"));
    ASSERT_TRUE(left.open(QIODevice::WriteOnly) &&
                left.write("999999999\ncyhopl\n" + QSysInfo::machineHostName().toUtf8() + "\n") > 0);
    left.close();
    start_program();
    ASSERT_EQ(desk.window_class(), "w_logo");
    n_pfc_appsrv second;
    desk.run([&] { second.pfc_open(directory()); });
    desk.see("房地产销售管理系统正在运行, 不允许多次启动.");
    EXPECT_EQ(open_windows().size(), 1);
}

// Desks that start in one directory at the same moment, and leave it again, never hold it two at a time: not even one
// that opened the file of a claim as that claim ended, and locked it once it was gone.
TEST_F(StartUp, ClaimsOnTheDirectoryAtTheSameMomentHaveOneHolderAtATime) {
    std::atomic<int> holders = 0, overlaps = 0, held = 0;
    std::vector<std::thread> desks;
    for (int desk = 0; desk < 6; ++desk)
        desks.emplace_back([&] {
            for (int attempt = 0; attempt < 3'000; ++attempt) {
                DirectoryClaim claim;
                if (!claim.claim())
                    continue;
                ++held;
                if (++holders > 1)
                    ++overlaps;
                std::this_thread::yield();
                --holders;
            }
        });
    for (std::thread& desk : desks)
        desk.join();
    EXPECT_GT(held, 6);
    EXPECT_EQ(overlaps, 0);
    EXPECT_FALSE(QFile::exists(work_file("cyhopl.lock")));
}

// A working directory on a disk that can only be read is refused with the system's reason below, where the box said
// only that the directory could not be written.
TEST(DirectoryClaiming, a_directory_that_can_only_be_read_says_why) {
    SmallDisk disk;
    SKIP_WITHOUT(disk);
    disk.make_read_only();
    const QString before = std::exchange(gs_workpath, disk.path() + '/');
    const auto back = qScopeGuard([&] { gs_workpath = before; });
    try {
        DirectoryClaim claim;
        claim.claim();
        ADD_FAILURE() << "the directory was claimed";
    } catch (const Refusal& refused) {
        EXPECT_EQ(refused.text(), "无法写入工作目录 " + QDir::toNativeSeparators(disk.path() + '/') + "。");
        EXPECT_EQ(refused.detail, "磁盘或文件系统只读。");
    }
}

TEST_F(StartUp, AServerThatIsNotThereGivesOneBoxThatNamesTheSettings) {
    sqlca.close();
    configure_database({.host = "127.0.0.1", .port = 1, .name = "office", .user = "desk"});
    start_program();
    EXPECT_THAT(desk.read_box().toStdString(), AllOf(HasSubstr("cyhopl.ini"), HasSubstr("Host")));
    EXPECT_EQ(desk.read_box(), "");
    EXPECT_THAT(open_windows(), IsEmpty());
}

// A server that takes the connection and says nothing may be off, or out of reach, or too busy: he chooses whether to
// try again, with the settings read afresh, or to leave. The first try is shown only after its first seconds, as any
// wait; his own try again from its start, over the window that the box leaves.
SERVER_TEST_F(StartUp, AServerThatDoesNotAnswerInTimeIsTriedAgainOrLeft) {
    sqlca.close();
    const DatabaseAddress office = address();
    const SilentPort silent;
    const auto silent_server = [&] {
        configure_database({.host = "127.0.0.1", .port = silent.port(), .name = "office", .user = "desk"});
        write_profile_string("Database", "Timeout", "2");
    };
    const QString question = QString("数据库服务器 127.0.0.1:%1 没有及时应答：它可能没有开机、网络不通，或太忙。"
                                     "若服务器的地址不对，请检查配置文件 %2 中的 Host、Port。")
                                 .arg(silent.port())
                                 .arg(QDir::toNativeSeparators(sinifile()));
    using namespace std::chrono_literals;
    struct Told {
        std::chrono::milliseconds waited;
        bool over, shown;
    };
    static std::vector<Told> told;
    static const auto shows = db::on_wait;
    told.clear();
    db::on_wait = [](const db::Wait& wait) {
        shows(wait);
        const QWidget* logo = find_window("w_logo");
        const auto* panel = logo ? logo->findChild<QProgressBar*>() : nullptr;
        told.push_back({wait.waited, wait.over, panel && panel->isVisible() && !QApplication::activeModalWidget()});
    };
    const auto told_as_before = qScopeGuard([] { db::on_wait = shows; });
    silent_server();
    start_program();
    const auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_TRUE(box);
    EXPECT_EQ(box->button(QMessageBox::Yes)->text() + box->button(QMessageBox::No)->text(), "重试退出");
    EXPECT_THAT(told, IsEmpty());
    desk.answer(question, Answer::yes);
    ASSERT_GE(told.size(), 2U);
    EXPECT_LT(told.front().waited, 500ms);
    EXPECT_TRUE(told.front().shown);
    EXPECT_TRUE(told.back().over);
    desk.answer(question, Answer::no);
    EXPECT_EQ(desk.read_box(), "");
    EXPECT_THAT(open_windows(), IsEmpty());

    silent_server();
    start_program();
    configure_database(office);
    desk.answer(question, Answer::yes);
    EXPECT_EQ(desk.window_class(), "w_logo");
    EXPECT_TRUE(sqlca.is_open());
}

// What a panel's lines say as they are painted.
class PaintedLines final : public QObject {
public:
    PaintedLines() { qApp->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (const auto* line = qobject_cast<QLabel*>(watched); line && event->type() == QEvent::Paint)
            painted << line->text();
        return false;
    }

    QStringList painted;
};

// A program that holds the office's file alone may let go of it: he is told that the desk waits for it, and for how
// long at most, and once it has waited that long he chooses whether to try again or to leave, and the office opens once
// it has let go. His try again says so from its start, over what the box leaves on the screen, as the file may still
// be held for a while.
TEST_F(StartUp, AFileThatAnotherProgramHoldsIsWaitedForThenTriedAgainOrLeft) {
    sqlca.close();
    const DatabaseAddress office = configured_database();
    Database().open(office);
    auto holder = std::make_unique<Database>();
    holder->open_bare(office);
    holder->execute(Sql::from_source("pragma locking_mode = exclusive"));
    holder->begin();
    holder->execute("delete from tb_gy_errmsg"_sql);
    QStringList waited;
    {
        const PaintedLines lines;
        start_program();
        for (QString line : lines.painted)
            waited << line.remove(u'\n').remove(u' ');
    }
    EXPECT_THAT(waited,
                Contains(QString("数据库文件%1正被其他程序占用，正在等待其释放……请关闭正在使用它的程序；%2"
                                 "秒内仍未释放时，将不再等待。")
                             .arg(QDir::toNativeSeparators(office.file).remove(u' '))
                             .arg(std::chrono::duration_cast<std::chrono::seconds>(db::waits::untold_lock).count())));
    const auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_TRUE(box);
    // The wait is over as the box comes.
    for (const QWidget* window : QApplication::topLevelWidgets())
        EXPECT_FALSE(window->isVisible() && window->findChild<QProgressBar*>()) << window->metaObject()->className();
    ASSERT_TRUE(box->button(QMessageBox::Yes) && box->button(QMessageBox::No));
    EXPECT_EQ(box->button(QMessageBox::Yes)->text() + box->button(QMessageBox::No)->text(), "重试退出");
    holder.reset();
    const PaintedLines lines;
    desk.answer("数据库文件 " + QDir::toNativeSeparators(office.file) + " 正被其他程序占用。", Answer::yes);
    EXPECT_THAT(lines.painted, Contains("正在重新打开数据库文件 " + QDir::toNativeSeparators(office.file) + "……"));
    // The office that it opened has no super user yet.
    EXPECT_EQ(desk.window_class(), "w_admsin");
    EXPECT_TRUE(sqlca.is_open());
}

// A damaged standalone office is the file's trouble; a server's database that is not there may be a misspelt name.
DB_TEST_F(StartUp, AnOfficeThatCannotBeOpenedPointsAtTheSettingsOnlyWhereTheyMayBeWrong) {
    sqlca.close();
    const QString settings = "请检查配置文件 " + QDir::toNativeSeparators(sinifile()) + " 中的 ";
    QString expected;
    if (engine() == Engine::sqlite) {
        QDir().mkpath(work_file("db"));
        QFile office(work_file("db/anywhere.db"));
        ASSERT_TRUE(office.open(QIODevice::WriteOnly) && office.write(QByteArray(8192, 'x')) > 0);
        office.close();
        expected = "数据库文件 " + QDir::toNativeSeparators(office.fileName()) + " 已损坏，或不是本系统的数据库。";
    } else {
        DatabaseAddress misspelt = address();
        misspelt.name += "x";
        configure_database(misspelt);
        expected = "数据库服务器上没有数据库 " + misspelt.name + "：数据库不存在。" + settings + "DatabaseName。";
    }
    start_program();
    EXPECT_EQ(desk.read_box().section('\n', 0, 0), expected);
    EXPECT_THAT(open_windows(), IsEmpty());
}

DB_TEST_F(StartUp, AFaultIsShownPrintedAndLoggedAmongTheLastHundred) {
    for (int i = 0; i < 100; ++i)
        sqlca.insert("tb_gy_errmsg", {{"err_message", QString::number(i)}});
    log_in();
    const QString text = "boom " + QString(300, u'错');
    desk.open("w_system_error", Failure{text, "w_frame", "ue_power", "13", 27});
    EXPECT_EQ(desk.shown("dw_error", "message"), text);
    EXPECT_EQ(desk.shown("dw_error", "errornum") + ' ' + desk.shown("dw_error", "line"), "13 27");
    desk.click("打印");
    const std::string printed = Pdf(desk.printed().value(0)).text().toStdString();
    EXPECT_THAT(printed,
                AllOf(HasSubstr("Event : ue_power"), HasSubstr("Error Number : 13"), HasSubstr("Line Number : 27")));
    EXPECT_EQ(sqlca.row("select err_num, err_line from tb_gy_errmsg where err_message like 'boom%'"_sql)->values(),
              (Values{"13", "27"}));

    const QStringList logged = sqlca.texts("select err_message from tb_gy_errmsg order by err_id"_sql);
    EXPECT_EQ(logged.size(), 100);
    EXPECT_EQ(logged.front(), "1");
    EXPECT_TRUE(logged.back().startsWith("boom"));
    desk.click("退出");
    desk.answer("结束 房地产销售管理系统?", Answer::yes);
    EXPECT_THAT(open_windows(), IsEmpty());
}

// The log of a fault is no save of the operator's: its commit that went unanswered is told to nobody and leaves no
// doubt, and it neither settles nor takes over one that his save left.
DB_TEST_F(StartUp, AFaultsLogIsNoSaveOfTheOperators) {
    log_in();
    sqlca.doubt_next_commit();
    desk.open("w_system_error", Failure{"boom", "w_frame", "ue_power", "13", 27});
    EXPECT_FALSE(sqlca.in_doubt());
    desk.click("继续");
    EXPECT_EQ(desk.read_box(), "");
    EXPECT_EQ(sqlca.value("select count(*) from tb_gy_errmsg where err_message = 'boom'"_sql), Value(1));

    sqlca.doubt_next_commit();
    EXPECT_THROW(sqlca.transaction([] { sqlca.execute("update tb_gy_xtcsb set fds_ywdmc = fds_ywdmc"_sql); }),
                 db::CommitInDoubt);
    desk.open("w_system_error", Failure{"bang", "w_frame", "ue_power", "13", 27});
    EXPECT_TRUE(sqlca.in_doubt());
    EXPECT_EQ(sqlca.value("select count(*) from tb_gy_errmsg where err_message = 'bang'"_sql), Value(1));
}

// A login whose record's commit went unanswered lets the operator in at his next 确认 once the record is found kept,
// which is recorded once. His password, typed again, is no part of what the window held.
DB_TEST_F(StartUp, ALoginWhoseRecordWentUnansweredLetsHimInOnceItIsFoundKept) {
    sqlca.doubt_next_commit();
    log_in();
    EXPECT_THAT(desk.read_box().toStdString(), StartsWith("无法确定是否已经保存！"));
    EXPECT_EQ(desk.window_class(), "w_login");
    desk.run([this] { desk.control<QLineEdit>("sle_pwd").setText("ANOTHER"); });
    desk.click("确认");
    EXPECT_EQ(desk.read_box(), "数据已经保存！\n连接中断时的那次保存已经成功，请先查询核对，不要重复保存。");
    EXPECT_EQ(desk.window_class(), "w_frame");
    EXPECT_EQ(gs_czybm, super_user_code);
    EXPECT_EQ(sqlca.value("select count(*) from tb_gy_login where fdsmemo = '登录系统'"_sql), Value(1));
}

// 退出 leaves as 退出系统 does, asking about what a sheet holds unsaved; whoever declines stays.
DB_TEST_F(StartUp, AFaultIsLeftThroughTheFramesExitWhichAsksAboutUnsavedEdits) {
    log_in();
    desk.menu({"基础数据", "人事档案信息"});
    desk.select("tv_1", {"在职", "销售部"});
    desk.click("新增");
    desk.fill("dw_1", {{"fds_czybh", "S09"}, {"fds_czyxm", "未存"}});
    desk.open("w_system_error", Failure{"boom", "w_zl_rsdawh", "clicked", "1", 1});
    desk.click("退出");
    desk.answer("结束 房地产销售管理系统?", Answer::no);
    EXPECT_EQ(desk.window_class(), "w_system_error");
    desk.click("继续");
    EXPECT_EQ(desk.window_class(), "w_zl_rsdawh");

    desk.open("w_system_error", Failure{"boom", "w_zl_rsdawh", "clicked", "1", 1});
    desk.click("退出");
    desk.answer("结束 房地产销售管理系统?", Answer::yes);
    desk.answer("要先保存数据吗？", Answer::yes);
    EXPECT_THAT(open_windows(), IsEmpty());
    EXPECT_EQ(sqlca.value("select fds_czyxm from tb_gy_czyb where fds_czybh = 'S09'"_sql), "未存");
}

} // namespace
