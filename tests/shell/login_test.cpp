#include "functions/configuration.h"
#include "functions/globals.h"
#include "platform/runtime/workpath.h"
#include "support/main/small_disk.h"
#include "support/office/office.h"
#include "system/staff/password.h"

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

namespace {

class Login : public Office {
protected:
    void change_clerk(const Fields& fields) { sqlca.update("tb_gy_czyb", fields, "fds_czybm = ?"_sql(clerk)); }
    QString stored() { return sqlca.value("select fds_pass from tb_gy_czyb where fds_czybm = ?"_sql(clerk)).text(); }
    QStringList log() { return sqlca.texts("select fdsczyxm || fdsmemo from tb_gy_login order by fdnsno"_sql); }

    const QString clerk = add_operator("Li01", "李明", {"06", "0601", "060101"});
};

DB_TEST_F(Login, OnlyAnOperatorInServiceIsLetInAndOnlyOnceItIsRecorded) {
    for (const auto& [column, barred] : {std::pair{"fdb_ztbz", 1}, {"fdb_scbs", 1}, {"fdb_gzz", 1}, {"fdb_czy", 0}}) {
        change_clerk({{column, barred}});
        log_in("Li01");
        desk.see("没有你输入的操作员，请检查！");
        change_clerk({{column, 1 - barred}});
    }
    log_in("");
    desk.see("没有你输入的操作员，请检查！");

    change_clerk({{"fdb_xsy", 1}, {"fdb_ckqx", 1}});
    desk.fill("sle_1", "lI01");
    sqlca.fail_statement(5);
    desk.click("确认");
    desk.see("登录失败！");
    EXPECT_EQ(gs_czybm, "");
    EXPECT_FALSE(gi_fdb_xsy);

    desk.click("确认");
    EXPECT_EQ(desk.window_class(), "w_frame");
    // The logo goes out of sight beneath the frame, where its 登录 would log in again.
    ASSERT_NE(find_window("w_logo"), nullptr);
    EXPECT_FALSE(find_window("w_logo")->isVisible());
    EXPECT_EQ(gs_czybm, clerk);
    EXPECT_TRUE(gi_fdb_xsy && gi_fdb_ckqx);
    EXPECT_EQ(profile_string("application", "userid"), "Li01");
    EXPECT_THAT(log(), ElementsAre("李明登录系统"));
}

// A log whose counter has drawn its last number says so, not that a disk is full; the login is not made.
DB_TEST_F(Login, OneThatCannotNumberItsRecordSaysWhy) {
    if (engine() == Engine::sqlite) {
        sqlca.execute("delete from sqlite_sequence where name = 'tb_gy_login'"_sql);
        sqlca.execute("insert into sqlite_sequence (name, seq) values ('tb_gy_login', 9223372036854775807)"_sql);
    } else {
        sqlca.execute("select setval(pg_get_serial_sequence('tb_gy_login', 'fdnsno'), 2147483647)"_sql);
    }
    log_in("Li01");
    EXPECT_THAT(desk.read_box().toStdString(),
                AllOf(HasSubstr("登录失败！\n表 tb_gy_login 的编号已经用完，无法再写入新的记录。"),
                      Not(HasSubstr("磁盘空间不足")), Not(HasSubstr("disk is full"))));
    EXPECT_EQ(gs_czybm, "");
    EXPECT_THAT(log(), IsEmpty());
}

// The database is elsewhere; the desk's own disk is full.
DB_TEST_F(Login, OnAFullDiskTheSettingsStayAsTheyWereAndTheLoginSaysSo) {
    SmallDisk disk;
    SKIP_WITHOUT(disk);
    gs_workpath = disk.path();
    ASSERT_TRUE(set_profile_string(application_section, "UserID", "ADMIN"));
    QFile settings(sinifile());
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    const QByteArray before = settings.readAll();
    settings.close();
    disk.fill();
    start_program(disk.path());
    log_in("Li01");
    desk.see("磁盘空间不足，无法写入文件 " + QDir::toNativeSeparators(sinifile()) + "。");
    EXPECT_EQ(desk.window_class(), "w_frame");
    EXPECT_EQ(gs_czybm, clerk);
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    EXPECT_EQ(settings.readAll(), before);
}

TEST_F(Login, ThreeWrongPasswordsEndTheProgramAndANullOneMatchesNothing) {
    change_clerk({{"fds_pass", null}});
    for (const auto& [number, password] : {std::pair{"Li01", ""}, {"ADMIN", "x"}, {"Li01", "x"}}) {
        log_in(number, password);
        desk.see("该操作员的口令输入有误！");
    }
    desk.see("操作员口令三次输入有误,系统将关闭！");
    EXPECT_THAT(open_windows(), IsEmpty());
    EXPECT_THAT(log(), IsEmpty());
}

DB_TEST_F(Login, AnOlderPasswordIsReplacedByItsHashAndCanBeChanged) {
    change_clerk({{"fds_pass", "5GG"}}); // "AB1"
    EXPECT_FALSE(check_password(clerk, "5GG"));
    log_in("Li01", "ab1");
    EXPECT_TRUE(stored().startsWith("$argon2id$"));

    desk.menu({"系统", "自改密码"});
    desk.fill("sle_oldpass", "ab2");
    desk.fill("sle_newpass", "fresh");
    desk.fill("sle_verifypass", "flesh");
    desk.press(Qt::Key_Return);
    desk.see("重输密码不相同");
    desk.click("确定");
    desk.see("原密码错误,请重新输入");
    desk.type("ab1");
    desk.click("确定");
    desk.see("新密码与校验密码不同");
    desk.type("flesh");
    desk.click("确定");
    desk.see("启用新密码, 请牢记");
    EXPECT_TRUE(check_password(clerk, "Flesh"));
    EXPECT_FALSE(check_password(clerk, "ab1"));
}

// A blank around a password is taken off as its field is left, and is a difference in the field that Enter is
// pressed in.
DB_TEST_F(Login, ThePasswordChangeTakesTheBlanksOffTheFieldsThatAreLeft) {
    change_clerk({{"fds_pass", stored_password("AB1")}});
    log_in("Li01", "ab1");
    desk.menu({"系统", "自改密码"});
    desk.fill("sle_oldpass", " ab1 ");
    desk.fill("sle_newpass", " next ");
    desk.fill("sle_verifypass", "next ");
    desk.press(Qt::Key_Return);
    desk.see("新密码与校验密码不同");
    EXPECT_EQ(desk.control<QLineEdit>("sle_newpass").text(), "NEXT");
    desk.fill("sle_verifypass", "next ");
    desk.click("确定");
    desk.see("启用新密码, 请牢记");
    EXPECT_TRUE(check_password(clerk, "next"));
    EXPECT_FALSE(check_password(clerk, " next "));
}

// A password is typed folded to capitals and with its blanks; the dialogs that set one take no more than the login can.
// A hash that this program made lets in only what was typed. What the older form let in, where "?" stood for itself and
// for any letter that GBK lacks (Hangul and Thai here), it goes on letting in whoever logs in first: a hash that an
// office kept from before version 12, marked so by its upgrade, may be the one that an earlier upgrade made of it.
DB_TEST_F(Login, TheHardCasesOfThePassword) {
    const QString earlier = "$earlier";
    const struct {
        const char* what;
        Value stored;
        const char* typed;
        bool matches;
        // After that login, one that is let in still and one that is refused.
        const char* then_let_in = nullptr;
        const char* then_refused = nullptr;
    } cases[]{
        {"an empty one", "", "", true},
        {"a blank is not empty", "", " ", false},
        {"any case", stored_password("SECRET"), "sEcReT", true, "secret", "secre"},
        {"blanks count", stored_password("SECRET"), " SECRET", false},
        {"a part is not the whole", stored_password("SECRET"), "SECRE", false},
        {"the longest", stored_password("ABCDEFGHIJKL"), "abcdefghijkl", true},
        {"double-byte characters", stored_password("口令A"), "口令a", true},
        {"a hash of a \"?\" takes no letter that GBK lacks", stored_password("口?"), "口한", false},
        {"a hash of a \"?\", typed", stored_password("口?"), "口?", true, "口?", "口한"},
        {"a hash of a letter that GBK lacks takes no other", stored_password("口한"), "口ก", false},
        {"a hash of a letter that GBK lacks, typed", stored_password("口한"), "口한", true, "口한", "口?"},
        {"the older form, in any case", f_passstring("AB1"), "ab1", true, "AB1", "ab2"},
        {"the older form is not typed", f_passstring("AB1"), "5GG", false},
        {"the older form of an empty one", f_passstring(""), "", true},
        {"the older form, for any letter that GBK lacks", f_passstring("口😀"), "口😁", true, "口😀", "口令"},
        {"the older form of a \"?\", for any letter that GBK lacks", f_passstring("口?"), "口한", true, "口?", "口令"},
        {"the older form, for no other letter", f_passstring("口😀"), "口令", false},
        {"an earlier hash of a \"?\", for any letter that GBK lacks", earlier + stored_password("口?"), "口한", true,
         "口?", "口令"},
        {"an earlier hash of a \"?\", typed as it was kept", earlier + stored_password("口?"), "口?", true, "口ก",
         "日한"},
        {"an earlier hash of a \"?\", for no other letter", earlier + stored_password("口?"), "口令", false},
        {"an earlier hash of a \"?\", not for a wrong password", earlier + stored_password("口?"), "日한", false},
        {"an earlier hash of what was typed", earlier + stored_password("口한"), "口한", true, "口한", "口?"},
        {"an earlier hash of what was typed takes no other letter", earlier + stored_password("口한"), "口ก", false},
        {"an earlier hash without a \"?\"", earlier + stored_password("口令"), "口令", true, "口令", "口한"},
        {"none at all", null, "", false},
    };
    for (const auto& [what, stored, typed, matches, then_let_in, then_refused] : cases) {
        change_clerk({{"fds_pass", stored}});
        EXPECT_EQ(check_password(clerk, typed), matches) << what;
        // A hash stays as it was; the reversible form becomes one, and lets in what it let in.
        if (stored.text().startsWith('$')) {
            EXPECT_EQ(this->stored(), stored.text()) << what;
        } else if (matches && !QString(typed).isEmpty()) {
            EXPECT_TRUE(this->stored().startsWith("$argon2id$") || this->stored().startsWith("$older$argon2id$"))
                << what;
        }
        if (then_let_in) {
            EXPECT_TRUE(check_password(clerk, then_let_in)) << what;
        }
        if (then_refused) {
            EXPECT_FALSE(check_password(clerk, then_refused)) << what;
        }
    }

    // The entry dialog refuses what the login field could not hold; the login field holds 12 characters.
    desk.open("w_czywh", clerk);
    desk.fill("dw_1", {{"fds_pass", "ABCDEFGHIJKLM"}});
    desk.see("“密码”太长，最多 12 个字符（一个汉字算两个）。");
    desk.fill("dw_1", {{"fds_pass", "abcdefghijkl"}});
    desk.click("确定");
    log_in("li01", "ABCDEFGHIJKLM");
    EXPECT_EQ(desk.window_class(), "w_frame");
}

// A second desk that set the super user up first keeps him; this one is told, and starts with him.
DB_TEST_F(Login, TheSuperUserIsSetUpOnce) {
    start_program_afresh();
    ASSERT_EQ(desk.window_class(), "w_admsin");
    desk.type("mine");
    desk.press(Qt::Key_Return);
    sqlca.insert("tb_gy_czyb", {{"fds_czybm", super_user_code},
                                {"fds_czybh", super_user_number},
                                {"fds_czyxm", "超级用户"},
                                {"fds_pass", stored_password("THEIRS")},
                                {"fds_ywdbm", "000"}});
    desk.type("mine");
    desk.press(Qt::Key_Return);
    desk.see("超级用户已在另一台电脑上设置，请关闭本窗口后登录。");
    EXPECT_EQ(desk.window_class(), "w_admsin");
    desk.click("关闭");
    ASSERT_EQ(desk.window_class(), "w_logo");
    EXPECT_EQ(profile_string(application_section, "UserID"), "");
    EXPECT_EQ(sqlca.value("select count(*) from tb_gy_czyb"_sql).integer(), 1);
    EXPECT_TRUE(check_password(super_user_code, "theirs"));
}

DB_TEST_F(Login, TheDefaultProjectIsTheOperatorsOwnAndALackOfGrantsIsTold) {
    for (const char* project : {"001001", "001002"})
        sqlca.insert("tb_zl_xmb", {{"fds_xmbm", project}, {"fds_xmmc", project}});
    sqlca.insert("tb_gy_xmsqb", {{"fds_bm", "1"}, {"fds_czybm", super_user_code}, {"fds_xmbm", "001001"}});
    sqlca.insert("tb_gy_xmsqb",
                 {{"fds_bm", "2"}, {"fds_czybm", super_user_code}, {"fds_xmbm", "001002"}, {"fdb_ssxm", 1}});
    log_in();
    EXPECT_EQ(gs_xmbm, "001002");
    log_in("Li01");
    desk.see("未进行项目授权,你将无法查询出某些数据！");
    EXPECT_EQ(gs_xmbm, "");
}

DB_TEST_F(Login, NobodyTakesOverOrLeavesWhileASheetRefusesToClose) {
    log_in("Li01");
    desk.menu({"基础数据", "人事档案信息"});
    desk.click("新增");
    desk.fill("dw_1", {{"fds_czyxm", "无编号"}});
    const auto refuse = [this] {
        desk.answer("要先保存数据吗？", Answer::yes);
        desk.see("请输入员工编号！");
        EXPECT_EQ(desk.window_class(), "w_zl_rsdawh");
        EXPECT_EQ(gs_czybm, clerk);
    };
    desk.menu({"系统", "重新登录"});
    refuse();
    desk.menu({"系统", "退出系统"});
    desk.answer("结束 房地产销售管理系统?", Answer::yes);
    refuse();

    desk.menu({"系统", "重新登录"});
    desk.answer("要先保存数据吗？", Answer::no);
    log_in();
    EXPECT_EQ(desk.window_class(), "w_frame");
    desk.menu({"系统", "退出系统"});
    desk.answer("结束 房地产销售管理系统?", Answer::yes);
    EXPECT_THAT(open_windows(), IsEmpty());
    EXPECT_THAT(log(), ElementsAre("李明登录系统", "李明退出系统", "超级用户登录系统", "超级用户退出系统"));
}

TEST_F(Login, CancellingReturnsToTheLogoAtFirstAndEndsTheProgramLater) {
    start_program();
    desk.click("登录");
    desk.click("取消");
    EXPECT_EQ(desk.window_class(), "w_logo");
    log_in();
    desk.menu({"系统", "重新登录"});
    desk.close();
    EXPECT_THAT(open_windows(), IsEmpty());
}

} // namespace
