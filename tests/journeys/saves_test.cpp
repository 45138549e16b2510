// The saves that an office cannot afford to lose or to double, made at their windows while the database fails.

#include "framework/parameters.h"
#include "functions/server.h"
#include "journeys/contents.h"
#include "platform/db/watch.h"
#include "sales/changes/w_xs_hflr.h"
#include "support/engines/cable.h"
#include "support/office/sales_office.h"

#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>

using testing::HasSubstr;

namespace {

enum class Save { reservation, sale, receipt, voiding, unit_change };

class FailingSave : public SalesOffice {
protected:
    FailingSave() {
        // The program would show these in its error window.
        set_error_handler([this](const Failure& failure) { errors_ << failure.text; });
    }

    void TearDown() override {
        sqlca.fail_statement(0);
        expect_invariants();
    }

    // Everything up to the last click, for a further unit and buyer.
    void enter(Save kind) {
        kind_ = kind;
        while (desk.window())
            desk.run([this] { desk.window()->close_with(null); });
        buyer_ = QString("买家%1号").arg(++entries_);
        const QString fresh_unit =
            sample::add_unit(building, {.area = 100, .code = type_a}, {.floor = 10 + entries_, .unit_price = 10000});
        if (kind == Save::reservation || kind == Save::sale)
            enter_deal("1-" + QString::number(10 + entries_) + "01");
        else if (kind == Save::unit_change)
            enter_change("1-" + QString::number(10 + entries_) + "01");
        else
            enter_payment(add_sale(add_customer(buyer_), fresh_unit, {.mode = purchase_mode::instalments}));
        stored_before_ = stored();
    }

    // Returns what he was told, other than that it worked.
    QString save() {
        if (kind_ == Save::voiding) {
            desk.click("收据作废");
            if (const auto* box = QApplication::activeModalWidget();
                box && box->property("text").toString().endsWith("作废吗？"))
                desk.answer(box->property("text").toString(), Answer::yes);
        } else if (kind_ == Save::unit_change) {
            if (desk.window_class() == "w_xs_hflr")
                desk.click("确定");
        } else if (desk.can_click("保存")) {
            desk.click("保存");
        }
        QStringList told = std::exchange(errors_, {});
        for (QString box; !(box = desk.read_box()).isEmpty();)
            told << box;
        told.removeAll("收据保存成功！");
        return told.join('\n');
    }

    int times_stored() const { return stored() - stored_before_; }
    const QString& buyer() const { return buyer_; }

    QStringList screen() const {
        QStringList texts;
        for (QWidget* control : desk.window()->findChildren<QWidget*>()) {
            if (const auto* view = dynamic_cast<DataWindow*>(control)) {
                for (const DataRow row : view->rows())
                    for (const ColumnDef& column : view->definition().columns)
                        texts << column.name + '=' + row[column.name].text();
            } else if (const auto* box = qobject_cast<QLineEdit*>(control); box && !box->objectName().isEmpty()) {
                texts << box->text();
            }
        }
        return texts;
    }

    void fail_each_statement(Save kind) {
        int failures = 0;
        for (int statement = 1;; ++statement) {
            SCOPED_TRACE(statement);
            // An entry that was not stored serves again, so that the failures also pile up on it.
            if (statement == 1 || times_stored() > 0)
                enter(kind);
            const DatabaseContents before;
            const QStringList entry = screen();
            const int first = sqlca.statements_run();
            sqlca.fail_statement(statement);
            const QString told = save();
            sqlca.fail_statement(0);
            if (sqlca.statements_run() - first < statement) {
                EXPECT_EQ(told, "");
                EXPECT_EQ(times_stored(), 1);
                break;
            }
            if (times_stored() == 0) {
                ++failures;
                EXPECT_THAT(told.toStdString(), HasSubstr("模拟的数据库故障"));
                ASSERT_THAT(before.changed_tables(), IsEmpty());
                ASSERT_EQ(screen(), entry);
            } else {
                // It was the reading back that failed.
                EXPECT_THAT(told.toStdString(), testing::Not(HasSubstr("保存失败")));
                save();
                ASSERT_EQ(times_stored(), 1);
            }
        }
        EXPECT_GT(failures, 8);
    }

    // Through a cable that loses a commit's request or its answer, and then stays broken: not at all, for less than
    // the desk asks what became of the commit, or until it is mended.
    void lose_each_commit(Save kind) {
        Cable cable(address());
        // The desk asks for twice as long as a connection may take to be made: 4 seconds, with the least bound that a
        // connection takes.
        DatabaseAddress through = cable.address();
        through.timeout = std::chrono::seconds(2);
        sqlca.open(through);
        const auto reconnect = qScopeGuard([this] { sqlca.open(address()); });
        enum class Broken { not_at_all, a_while, until_mended };
        const auto save_losing = [&](Cable::Loss loss, Broken broken) {
            enter(kind);
            cable.lose(loss, broken != Broken::not_at_all,
                       broken == Broken::a_while ? std::chrono::milliseconds(1500) : std::chrono::milliseconds());
            const QString told = save();
            cable.mend();
            return told.toStdString();
        };

        for (const Broken broken : {Broken::not_at_all, Broken::a_while}) {
            EXPECT_EQ(save_losing(Cable::Loss::answer, broken), "");
            save();
            EXPECT_EQ(times_stored(), 1);
        }

        // Found not kept only once the server is back, it is told so at the next click, which goes no further.
        for (const Broken broken : {Broken::not_at_all, Broken::a_while, Broken::until_mended}) {
            EXPECT_THAT(save_losing(Cable::Loss::request, broken),
                        HasSubstr(broken == Broken::until_mended ? "无法确定" : "没有保存"));
            EXPECT_EQ(times_stored(), 0);
            if (broken == Broken::until_mended) {
                EXPECT_EQ(save(), "保存失败！\n保存时与数据库服务器的连接中断，数据没有保存，请重新保存。");
                EXPECT_EQ(times_stored(), 0);
            }
            EXPECT_EQ(save(), "");
            EXPECT_EQ(times_stored(), 1);
        }

        // Told in the window that saved it at the next 保存, which shows what is stored from then on.
        EXPECT_THAT(save_losing(Cable::Loss::answer, Broken::until_mended), HasSubstr("无法确定"));
        EXPECT_THAT(save().toStdString(), HasSubstr("连接中断时的那次保存已经成功"));
        for (int again = 0; again < 3; ++again)
            save();
        EXPECT_EQ(times_stored(), 1);
    }

private:
    void enter_deal(const QString& room) {
        const bool is_sale = kind_ == Save::sale;
        sit_down(salesperson);
        desk.open(is_sale ? "w_xs_xsdj" : "w_xs_yydj");
        desk.click("新增");
        desk.fill(is_sale ? "dw_2" : "dw_1", {{"fds_khmc", buyer_}});
        desk.click(is_sale ? "cb_fjh" : "cb_11");
        desk.fill("ddlb_2", "滨江花园");
        desk.fill("uo_1", room);
        desk.click("查找");
        desk.double_click("dw_1", 1);
        if (is_sale)
            desk.fill("dw_3", {{"fds_fsbm", "按揭"}});
        else
            desk.fill("dw_3", {{"fds_yxlc", "3-5"}});
    }

    // The buyer of a sale of another unit moves to this room.
    void enter_change(const QString& room) {
        const QString former_unit =
            sample::add_unit(building, {.area = 100, .code = type_a}, {.floor = 60 + entries_, .unit_price = 10000});
        const QString former = add_sale(add_customer(buyer_), former_unit);
        desk.open("w_xs_hflr", ChangeRequest{.kind = change_kind::unit_change, .sale = former});
        desk.fill("dw_1", {{"fds_thfyy", "换房"}});
        desk.click("cb_fjh");
        desk.fill("ddlb_2", "滨江花园");
        desk.fill("uo_1", room);
        desk.click("查找");
        desk.double_click("dw_1", 1);
        desk.fill("dw_3", {{"fds_fsbm", "按揭"}});
    }

    void enter_payment(const QString& sale) {
        if (kind_ == Save::voiding)
            add_receipt(sale, 400000);
        sit_down(cashier);
        desk.open("w_cw_cwsk");
        desk.click("销售");
        desk.fill("uo_5", buyer_);
        desk.click("查找");
        if (kind_ == Save::receipt) {
            desk.double_click("dw_2", 1, "fdn_sqje");
            desk.double_click("dw_2", 2, "fdn_sqje");
            desk.click("收据收款");
        }
    }

    int stored() const {
        const char* table = kind_ == Save::reservation   ? "tb_xs_yydjb"
                            : kind_ == Save::sale        ? "tb_xs_xsdjb"
                            : kind_ == Save::unit_change ? "tb_xs_thfjlb"
                                                         : "tb_cw_skzd";
        return sqlca.value("select count(*) from {}"_sql(Sql::table(table))).integer();
    }

    Save kind_ = Save::sale;
    QString buyer_;
    int entries_ = 0, stored_before_ = 0;
    QStringList errors_;
};

DB_TEST_F(FailingSave, each_statement_of_a_reservation) {
    fail_each_statement(Save::reservation);
}
DB_TEST_F(FailingSave, each_statement_of_a_sale) {
    fail_each_statement(Save::sale);
}
DB_TEST_F(FailingSave, each_statement_of_a_receipt) {
    fail_each_statement(Save::receipt);
}
DB_TEST_F(FailingSave, each_statement_of_a_void) {
    fail_each_statement(Save::voiding);
}
DB_TEST_F(FailingSave, each_statement_of_a_unit_change) {
    fail_each_statement(Save::unit_change);
}

// A save whose commit went unanswered, found kept at the next 保存, leaves its window as a save that was answered
// does: the deal that it stored current in the list and on the form, which is no longer being entered, or the dialog
// closed with the new sale's number for the window that opened it. The number that the save gave outlasts the
// restored stores.
DB_TEST_F(FailingSave, a_save_found_kept_shows_its_window_as_after_the_save) {
    const QString kept = "数据已经保存！\n连接中断时的那次保存已经成功，请先查询核对，不要重复保存。";
    const auto newest = [](const char* table, const char* key) {
        return sqlca.value("select max({}) from {}"_sql(Sql::column(key), Sql::table(table))).text();
    };
    // Its list, the list's column of the deal, its form, the table, the form of the buyer, and a button that works
    // only while a deal is entered.
    const struct {
        Save kind;
        const char *list, *listed, *form, *table, *key, *buyer_form, *entering;
    } deals[] = {
        {Save::reservation, "dw_6", "tb_xs_yydjb_fds_yybm", "dw_2", "tb_xs_yydjb", "fds_yybm", "dw_1", "cb_11"},
        {Save::sale, "dw_1", "tb_xs_xsdjb_fds_xsdjh", "dw_3", "tb_xs_xsdjb", "fds_xsdjh", "dw_2", "cb_fjh"},
        {Save::unit_change},
    };
    for (const auto& deal : deals) {
        SCOPED_TRACE(int(deal.kind));
        const auto shown = [&] {
            if (!deal.list)
                return desk.window_class() + ' ' + desk.result().text();
            return QStringList{desk.grid(deal.list).get(deal.listed).text(), desk.grid(deal.form).get(deal.key).text(),
                               desk.grid(deal.buyer_form).get("fds_khmc").text(),
                               desk.can_click(deal.entering) ? "录入中" : "已保存"}
                .join(' ');
        };
        const auto stored = [&] {
            if (!deal.list)
                return ' ' + newest("tb_xs_xsdjb", "fds_xsdjh");
            const QString code = newest(deal.table, deal.key);
            return code + ' ' + code + ' ' + buyer() + " 已保存";
        };
        enter(deal.kind);
        EXPECT_EQ(save(), "");
        const QString answered = shown();
        EXPECT_EQ(answered, stored());

        enter(deal.kind);
        sqlca.doubt_next_commit();
        EXPECT_THAT(save().toStdString(), testing::StartsWith("无法确定是否已经保存！"));
        EXPECT_EQ(times_stored(), 1);
        EXPECT_EQ(save(), kept);
        EXPECT_EQ(times_stored(), 1);
        EXPECT_EQ(shown(), stored());
        EXPECT_NE(shown(), answered);
    }
}

// With the server stopped, each statement fails, whether it is a check, a number or the transaction: the save is told
// as the one that failed, and is stored once the server is back.
DB_TEST_F(FailingSave, a_save_with_the_server_stopped_is_told_as_not_saved) {
    const auto restore = qScopeGuard([] { db::watch.before = nullptr; });
    for (const Save kind : {Save::reservation, Save::sale, Save::receipt, Save::voiding, Save::unit_change}) {
        SCOPED_TRACE(int(kind));
        enter(kind);
        const DatabaseContents before;
        const QStringList entry = screen();
        db::watch.before = [] {
            throw DatabaseError(DatabaseError::Cause::connection, "数据库服务器未启动，或不在 127.0.0.1:5432 上。");
        };
        const QString told = save();
        db::watch.before = nullptr;
        // The heading, with the server's words below it.
        EXPECT_THAT(told.section('\n', 0, 0).toStdString(), HasSubstr("失败"));
        ASSERT_THAT(before.changed_tables(), IsEmpty());
        ASSERT_EQ(screen(), entry);
        EXPECT_EQ(save(), "");
        EXPECT_EQ(times_stored(), 1);
    }
}

SERVER_TEST_F(FailingSave, a_commit_or_its_answer_is_lost_on_the_way) {
    for (const Save kind : {Save::reservation, Save::sale, Save::receipt, Save::voiding, Save::unit_change}) {
        SCOPED_TRACE(int(kind));
        lose_each_commit(kind);
    }
}

// The server's process for the desk stops answering in the middle of a save: the desk gives up at its bound, as on a
// lost connection, keeps nothing of the save and leaves it on the screen, and the next 保存 stores it once.
// On a server of its own, since a transaction that stands still holds back the others' on a shared one.
class StalledSave : protected OwnServer, public FailingSave {};

SERVER_TEST_F(StalledSave, a_save_that_the_server_stops_answering_is_given_up_and_then_stored_once) {
    DatabaseAddress quick = address();
    quick.timeout = std::chrono::seconds(4);
    sqlca.open(quick);
    const auto reconnect = qScopeGuard([this] {
        db::watch.before = nullptr;
        sqlca.open(address());
    });
    for (const Save kind : {Save::reservation, Save::sale, Save::receipt, Save::voiding, Save::unit_change}) {
        SCOPED_TRACE(int(kind));
        enter(kind);
        const DatabaseContents before;
        const QStringList entry = screen();
        std::optional<StalledServer> stalled;
        int statements = 0;
        db::watch.before = [&] {
            if (++statements == 3)
                stalled.emplace(sqlca);
        };
        EXPECT_THAT(save().toStdString(), HasSubstr("与数据库服务器的连接已中断，请稍后重试。"));
        db::watch.before = nullptr;
        ASSERT_TRUE(stalled);
        EXPECT_THAT(before.changed_tables(), IsEmpty());
        stalled->go_on_to_its_end();
        EXPECT_EQ(screen(), entry);
        EXPECT_EQ(save(), "");
        EXPECT_EQ(times_stored(), 1);
    }
}

class RestartedServer : protected OwnServer, public FailingSave {};

SERVER_TEST_F(RestartedServer, the_entry_waits_on_the_screen_and_is_then_stored_once) {
    for (const Save kind : {Save::reservation, Save::sale, Save::receipt, Save::voiding}) {
        SCOPED_TRACE(int(kind));
        enter(kind);
        const DatabaseContents before;
        const QStringList entry = screen();
        stop_server(kind == Save::sale || kind == Save::receipt ? "immediate" : "fast");
        EXPECT_THAT(save().toStdString(), HasSubstr("数据库服务器"));
        EXPECT_EQ(screen(), entry);

        start_server();
        EXPECT_THAT(before.changed_tables(), IsEmpty());
        EXPECT_EQ(save(), "");
        EXPECT_EQ(times_stored(), 1);
    }

    // A restart between two of his actions goes unnoticed.
    enter(Save::sale);
    stop_server("fast");
    start_server();
    EXPECT_EQ(save(), "");
    EXPECT_EQ(times_stored(), 1);

    // After a crash the server's word on a lost commit is no longer proof.
    Cable cable(address());
    sqlca.open(cable.address());
    enter(Save::receipt);
    cable.lose(Cable::Loss::answer, true);
    EXPECT_THAT(save().toStdString(), HasSubstr("无法确定"));
    stop_server("immediate");
    start_server();
    cable.mend();
    EXPECT_THAT(save().toStdString(), HasSubstr("可能已经成功"));
    EXPECT_THAT(save().toStdString(), HasSubstr("该收据已经保存"));
    EXPECT_EQ(times_stored(), 1);
    sqlca.open(address());
}

// Saves whose commit went unanswered in windows that the menus open over a page of the frame.
class SaveInDoubt : public SalesOffice {
protected:
    SaveInDoubt() { log_in(); }
    void TearDown() override { expect_invariants(); }

    // The text of the box that is up, and its title.
    QString read_box_with_title() {
        const auto* box = qobject_cast<const QMessageBox*>(QApplication::activeModalWidget());
        const QString title = box ? box->windowTitle() : QString();
        return title + ": " + desk.read_box();
    }

    const QMdiArea& pages() const { return *find_window("w_frame")->findChild<QMdiArea*>(); }
    QString page_in_front() const {
        const QMdiSubWindow* page = pages().currentSubWindow();
        return page ? page->widget()->objectName() : QString();
    }

    static int books() { return sqlca.value("select count(*) from tb_cw_sjglb where fdb_scbs = 0"_sql).integer(); }

    // What the next click in a window still open tells of its save in doubt, under its title, as it was kept or not.
    struct Told {
        db::Outcome outcome;
        QString told;
        bool kept;
    };
    static std::vector<Told> told_under(const QString& title) {
        return {{db::Outcome::committed,
                 title + ": 数据已经保存！\n连接中断时的那次保存已经成功，请先查询核对，不要重复保存。", true},
                {db::Outcome::rolled_back,
                 title + ": 保存失败！\n保存时与数据库服务器的连接中断，数据没有保存，请重新保存。", false}};
    }
};

// 票据领退, opened from the menu over the page 付款方式设置, issues a book whose commit goes unanswered, and the
// dialog of the book is closed while the server is out of reach. Once it answers, the next save in 票据领退 is told
// there, under its title, whether the book was kept, and does nothing more: 票据领退 stays open over the page that was
// in front, which stays as it was. A book not kept is told by the dialog's name, and issued again once.
DB_TEST_F(SaveInDoubt, a_closed_dialog_is_told_in_the_window_that_opened_it) {
    const struct {
        db::Outcome outcome;
        QString told;
        int stored;
    } outcomes[] = {
        {db::Outcome::committed, "票据领退: 连接中断时的那次保存已经成功！\n请先查询核对，不要重复输入那次的数据。", 1},
        {db::Outcome::rolled_back,
         "票据领退: 保存失败！\n保存时与数据库服务器的连接中断，“票据领用”的数据没有保存，请重新输入。", 0},
    };
    desk.menu({"资料管理", "付款方式定义"});
    int first = 101;
    for (const auto& [outcome, told, stored] : outcomes) {
        SCOPED_TRACE(stored ? "kept" : "not kept");
        const int before = books();
        const auto issue = [&] {
            desk.click("个人领用");
            desk.fill("dw_4", "李静");
            desk.click("新增");
            desk.fill("dw_1", {{"fds_kshm", QString::number(first)}, {"fds_jshm", QString::number(first + 99)}});
        };
        desk.menu({"财务管理", "票据领退"});
        issue();
        sqlca.doubt_next_commit(1, outcome);
        desk.click("确定");
        EXPECT_THAT(desk.read_box().toStdString(), testing::StartsWith("无法确定是否已经保存！"));
        // The server out of reach, the dialog closes, and the first 保存 of 票据领退 is refused for the doubt.
        desk.close();
        ASSERT_EQ(desk.window_class(), "w_cw_pjly");
        desk.click("保存");
        EXPECT_THAT(desk.read_box().toStdString(), testing::EndsWith("这次的数据没有保存，请稍后重新保存。"));
        desk.click("保存");
        EXPECT_EQ(read_box_with_title(), told);
        EXPECT_EQ(desk.window_class(), "w_cw_pjly");
        EXPECT_EQ(page_in_front(), "w_zl_fkfs");
        EXPECT_EQ(books(), before + stored);
        EXPECT_EQ(desk.grid("dw_2").row_count(), books());
        if (!stored) {
            issue();
            desk.click("确定");
            desk.see("保存成功！");
            desk.click("退出");
            EXPECT_EQ(books(), before + 1);
        }
        desk.close();
        first += 100;
    }
}

// 系统参数, opened from the menu, saves and its commit goes unanswered. Its next click is told there whether that save
// was kept and does nothing more; one not kept is still on the form, and its next 确定 stores it.
DB_TEST_F(SaveInDoubt, a_dialog_is_told_whether_its_save_was_kept_and_its_next_click_goes_no_further) {
    const std::vector<Told> outcomes = told_under("系统参数");
    desk.menu({"销售管理", "销售登记"});
    for (const auto& [outcome, told, kept] : outcomes) {
        SCOPED_TRACE(kept ? "kept" : "not kept");
        const QString heading = kept ? "保存过的表头" : "没保存的表头";
        const QString before = site_parameter("fds_dybt").text();
        desk.menu({"系统管理", "系统参数"});
        desk.fill("dw_2", {{"fds_dybt", heading}});
        sqlca.doubt_next_commit(0, outcome);
        desk.click("确定");
        EXPECT_THAT(desk.read_box().toStdString(), testing::StartsWith("无法确定是否已经保存！"));
        desk.click("退出");
        EXPECT_EQ(read_box_with_title(), told);
        EXPECT_EQ(desk.window_class(), "w_xtcsb");
        EXPECT_EQ(site_parameter("fds_dybt").text(), kept ? heading : before);
        if (!kept) {
            EXPECT_EQ(desk.shown("dw_2", "fds_dybt"), heading);
            desk.click("确定");
            desk.see("保存成功!");
            EXPECT_EQ(site_parameter("fds_dybt").text(), heading);
        }
        desk.click("退出");
        EXPECT_EQ(desk.window_class(), "w_xs_xsdj");
    }
}

// A tick of 用户权限, stored as it is made, goes unanswered. The next click there is told whether it was kept and does
// nothing more: the tick shows what is stored, and one not kept is made again by the next click.
DB_TEST_F(SaveInDoubt, a_tick_of_rights_in_doubt_is_told_and_shown_as_stored) {
    const std::vector<Told> outcomes = told_under("用户权限");
    const auto of_finance = [] {
        return sqlca
                   .value(
                       "select count(*) from tb_gy_power where fds_czybm = ? and fds_mkid like '04%'"_sql(salesperson))
                   .integer() > 0;
    };
    const auto ticked = [this] {
        const DataWindow& rights = desk.grid("dw_1");
        return rights.row(rights.find("fds_mkid", "04").number())["fdb_power"].flag();
    };
    desk.menu({"系统管理", "用户权限"});
    desk.select("tv_1", {"王芳[XS01]"});
    for (const auto& [outcome, told, kept] : outcomes) {
        SCOPED_TRACE(kept ? "kept" : "not kept");
        ASSERT_FALSE(of_finance());
        sqlca.doubt_next_commit(0, outcome);
        tick_right("04");
        EXPECT_THAT(desk.read_box().toStdString(), testing::StartsWith("无法确定是否已经保存！"));
        tick_right("04");
        EXPECT_EQ(read_box_with_title(), told);
        EXPECT_EQ(of_finance(), kept);
        EXPECT_EQ(ticked(), kept);
        tick_right("04");
        EXPECT_EQ(of_finance(), !kept);
        EXPECT_EQ(ticked(), !kept);
        if (!kept)
            tick_right("04");
    }
}

// The same through a cable that loses the commit's request or its answer, and then refuses connections until it is
// mended, in each window that saves so. Once the server answers, the next click is told what became of the save, and
// goes no further: in the window that saved; once that has closed, one not kept is told where the operator is, naming
// it, and one kept in the window that opened it, which comes forward to show it. A save that never reached the server
// is not stored, and the click after it, in a window still open, stores it once.
SERVER_TEST_F(SaveInDoubt, a_save_whose_request_or_answer_was_lost_is_told_what_became_of_it_once_the_server_answers) {
    const auto count = [](const Sql& query) { return sqlca.value(query).text(); };
    const QString sale = add_sale(add_customer("张三"), unit(1));
    const QStringList payers{"李四", "赵六"};
    add_receipt(add_sale(add_customer(payers[0]), unit(2)), 300'000);
    add_receipt(add_sale(add_customer(payers[1]), unit(4)), 300'000);
    add_sale(add_customer("王五"), unit(3),
             {.mode = purchase_mode::mortgage, .more = {{"fds_hth", "HT-3"}, {"fdn_dknx", 20}}});
    const QString other_sale = add_sale(add_customer("孙七"), unit(5));
    const auto refund = [&](const QString& refunded, const QString& typed) {
        desk.menu({"销售管理", "退房处理"});
        desk.click("cb_3");
        desk.select("dw_1", desk.grid("dw_1").find("tb_xs_xsdjb_fds_xsdjh", refunded).number());
        desk.click("新增");
        desk.fill("dw_1", {{"fds_thfyy", "工作调动" + typed}});
    };
    const auto reason = [&](const QString& refunded) {
        return count("select max(fds_thfyy) from tb_xs_thfjlb where fds_xsdjh = ?"_sql(refunded));
    };
    const QString book = sample::add_receipt_book(salesperson, 100, 101);
    sqlca.update("tb_cw_sjglb", {{"fdb_qybs", 0}}, "fds_lybm = ?"_sql(book));

    struct Where {
        QString title;
        const char* window;
    };
    // Each window is tried with the request lost and then with the answer lost, `typed` telling the two apart.
    const struct {
        const char* name;
        // Opens the window and types what it saves, and the click that saves it.
        std::function<void(const QString& typed)> open;
        std::function<void()> save;
        // The dialog that saved, named so, is closed while the server is out of reach.
        QString closed;
        // The next click, and the window whose title the save is told under and the one in front after it.
        std::function<void()> next;
        Where told;
        // What is stored of the save.
        std::function<QString()> stored;
        // The same of a save found kept, where it differs: the dialog closed as after a save that was answered, or
        // the window that opened the dialog brought forward to show what is stored.
        std::optional<Where> told_kept = {};
        // Where the operator goes once the dialog has closed, the server still out of reach.
        std::function<void()> away = [] {};
    } windows[] = {
        {"系统参数",
         [&](const QString& typed) {
             desk.menu({"系统管理", "系统参数"});
             desk.fill("dw_2", {{"fds_dybt", "表头" + typed}});
         },
         [&] { desk.click("确定"); },
         {},
         [&] { desk.click("退出"); },
         {"系统参数", "w_xtcsb"},
         [] { return site_parameter("fds_dybt").text(); }},
        {"用户权限",
         [&](const QString&) {
             desk.menu({"系统管理", "用户权限"});
             desk.select("tv_1", {"王芳[XS01]"});
         },
         [&] { tick_right("04"); },
         {},
         [&] { tick_right("04"); },
         {"用户权限", "w_usergl"},
         [&] {
             const DataWindow& rights = desk.grid("dw_1");
             return count("select count(*) from tb_gy_power where fds_czybm = ? and fds_mkid like '04%'"_sql(
                        salesperson)) +
                    (rights.row(rights.find("fds_mkid", "04").number())["fdb_power"].flag() ? " 勾上" : " 没勾");
         }},
        {"退房",
         [&](const QString& typed) { refund(sale, typed); },
         [&] { desk.click("确定"); },
         "退房处理",
         [&] { desk.click("新增"); },
         {"退房处理", "w_xs_tfcl"},
         [&] { return reason(sale); }},
        {"退房, the operator gone on to 销售登记",
         [&](const QString& typed) {
             desk.menu({"销售管理", "销售登记"});
             refund(other_sale, typed);
         },
         [&] { desk.click("确定"); },
         "退房处理",
         [&] { desk.click("查找"); },
         {"销售登记", "w_xs_xsdj"},
         [&] { return reason(other_sale); },
         Where{"退房处理", "w_xs_tfcl"},
         [&] {
             desk.menu({"销售管理", "销售登记"});
         }},
        {"付款方式",
         [&](const QString& typed) {
             desk.menu({"资料管理", "付款方式定义"});
             const QString method = typed == "甲" ? "按揭" : "一次性付款";
             desk.select("tv_1", {"住宅", "签约", method, method});
             desk.click("修改");
             desk.fill("dw_master", {{"fds_fsmc", method + typed}});
         },
         [&] { desk.click("保存"); },
         {},
         [&] { desk.click("保存"); },
         {"付款方式设置", "w_zl_fkfs"},
         [&] { return count("select count(*) from tb_zl_fkfsb where fds_fsmc in ('按揭甲', '一次性付款乙')"_sql); }},
        {"票据启用",
         [&](const QString&) {
             desk.menu({"财务管理", "票据领退"});
             desk.select("dw_2", desk.grid("dw_2").find("fds_lybm", book).number());
             desk.click("票据启用");
         },
         [&] { desk.click("确定"); },
         "票据领用",
         [&] { desk.click("保存"); },
         {"票据领退", "w_cw_pjly"},
         [&] { return count("select fdb_qybs from tb_cw_sjglb where fds_lybm = ?"_sql(book)); }},
        {"按揭办理",
         [&](const QString& typed) {
             desk.menu({"客户管理", "按揭办理"});
             desk.click("查找");
             if (!sqlca.exists("select 1 from tb_kh_ajzlb"_sql)) {
                 desk.click("新增");
                 desk.click("保存");
             }
             desk.click("修改");
             desk.fill("dw_3", {{"fds_bz", "待核对" + typed}});
         },
         [&] { desk.click("保存"); },
         {},
         [&] { desk.click("保存"); },
         {"按揭办理", "w_kh_ajbl"},
         [] { return sqlca.value("select fds_bz from tb_kh_ajzlb"_sql).text(); }},
        {"退款处理",
         [&](const QString& typed) {
             desk.menu({"财务管理", "财务收款"});
             desk.click("销售");
             desk.fill("uo_5", payers[typed == "甲" ? 0 : 1]);
             desk.click("查找");
             desk.select("dw_5", 1);
             desk.click("退款处理");
         },
         [&] { desk.click("确定"); },
         {},
         [&] { desk.click("确定"); },
         {"退款处理", "w_cw_tklr"},
         [] { return sqlca.value("select count(*) from tb_cw_skzd where fdn_skje < 0"_sql).text(); },
         Where{"退款处理", "w_cw_cwsk"}},
    };
    const struct {
        Cable::Loss loss;
        QString typed;
        bool kept;
    } losses[] = {{Cable::Loss::request, "甲", false}, {Cable::Loss::answer, "乙", true}};

    Cable cable(address());
    DatabaseAddress through = cable.address();
    through.timeout = std::chrono::seconds(2);
    sqlca.open(through);
    const auto reconnect = qScopeGuard([this] { sqlca.open(address()); });
    for (const auto& window : windows)
        for (const auto& [loss, typed, kept] : losses) {
            SCOPED_TRACE(window.name);
            SCOPED_TRACE(kept ? "kept" : "not kept");
            const Where where = kept && window.told_kept ? *window.told_kept : window.told;
            const QString told =
                where.title + ": " +
                (kept ? window.closed.isEmpty()
                            ? "数据已经保存！\n连接中断时的那次保存已经成功，请先查询核对，不要重复保存。"
                            : "连接中断时的那次保存已经成功！\n请先查询核对，不要重复输入那次的数据。"
                 : window.closed.isEmpty() ? "保存失败！\n保存时与数据库服务器的连接中断，数据没有保存，请重新保存。"
                                           : "保存失败！\n保存时与数据库服务器的连接中断，“" + window.closed +
                                                 "”的数据没有保存，请重新输入。");
            window.open(typed);
            const QString before = window.stored();
            cable.lose(loss, true);
            window.save();
            EXPECT_THAT(desk.read_box().toStdString(), testing::StartsWith("无法确定是否已经保存！"));
            if (!window.closed.isEmpty()) {
                desk.click("退出");
                window.away();
            }
            cable.mend();
            window.next();
            EXPECT_EQ(read_box_with_title(), told);
            EXPECT_EQ(desk.window_class(), where.window);
            EXPECT_EQ(window.stored() != before, kept);
            if (!kept && window.closed.isEmpty()) {
                window.save();
                desk.read_box();
                EXPECT_NE(window.stored(), before);
            }
            while (desk.window_class() != "w_frame")
                desk.close();
        }
}

} // namespace
