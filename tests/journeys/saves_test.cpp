// The saves that an office cannot afford to lose or to double, made at their windows while the database fails.

#include "framework/parameters.h"
#include "journeys/contents.h"
#include "platform/db/watch.h"
#include "sales/changes/w_xs_hflr.h"
#include "support/engines/cable.h"
#include "support/office/sales_office.h"

#include <QLineEdit>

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

        for (const Broken broken : {Broken::not_at_all, Broken::a_while, Broken::until_mended}) {
            EXPECT_THAT(save_losing(Cable::Loss::request, broken),
                        HasSubstr(broken == Broken::until_mended ? "无法确定" : "没有保存"));
            EXPECT_EQ(times_stored(), 0);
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

} // namespace
