#include "functions/grids.h"
#include "functions/rights.h"
#include "functions/server.h"
#include "functions/transact.h"
#include "platform/db/connection.h"
#include "platform/db/watch.h"
#include "support/office/office.h"

namespace {

using Saving = Office;

void add_entry(const QString& code, Database& database = sqlca) {
    database.insert("tb_gy_xtzdwh", {{"fds_zdbm", code}, {"fds_bm", code.left(3)}, {"fds_sjmc", code}});
}

Refusal refusal_of(const std::function<void()>& action) {
    try {
        action();
    } catch (const Refusal& refusal) {
        return refusal;
    }
    return Refusal("nothing was refused");
}

DB_TEST_F(Saving, the_next_code_is_above_the_highest_serial_until_they_run_out) {
    const auto next = [] { return next_code("tb_gy_xtzdwh", "fds_zdbm", "900", 3); };
    EXPECT_EQ(next(), "900001");
    for (const char* code : {"900009", "90001A", "9005", "901500"})
        add_entry(code);
    EXPECT_EQ(next(), "900010");
    add_entry("900999");
    EXPECT_EQ(refusal_of(next).text(), "编码已经用到 900999，不能再增加！");
}

DB_TEST_F(Saving, a_serial_is_never_drawn_twice) {
    EXPECT_EQ(f_getqhb("A"), "00000001");
    refusal_of([] { transact("", [] { require(f_getqhb("D") != "D000000001", "taken back"); }); });
    EXPECT_EQ(f_getqhb("D"), "D000000002");
}

DB_TEST_F(Saving, the_servers_clock_is_read_without_any_table) {
    sqlca.execute("delete from tb_gy_czyb"_sql);
    const QDateTime here = QDateTime::currentDateTime();
    const DateTime now = get_datetime();
    EXPECT_LE(std::abs(QDateTime(now.date(), now.time()).secsTo(here)), 60);
    EXPECT_EQ(f_getsysdate(), now.date());
}

DB_TEST_F(Saving, a_failed_step_is_named_and_leaves_every_store_unsaved) {
    DataStore first("d_zl_zdwh_detail"), second("d_zl_zdwh_detail");
    first.add_row({{"fds_zdbm", "900001"}, {"fds_bm", "900"}});
    second.add_row({{"fds_zdbm", "066001"}, {"fds_bm", "066"}});
    const auto save = [&] { save_together({{&first, "甲失败"}, {&second, "乙失败"}}); };

    const Refusal refusal = refusal_of(save);
    EXPECT_EQ(refusal.text(), "乙失败");
    EXPECT_FALSE(refusal.detail.isEmpty());
    EXPECT_TRUE(first.modified());

    second.current().set({{"fds_zdbm", "900002"}, {"fds_bm", "900"}});
    save();
    EXPECT_THAT(sqlca.texts("select fds_zdbm from tb_gy_xtzdwh where fds_bm = '900' order by 1"_sql),
                ElementsAre("900001", "900002"));
}

// A commit that the server did not answer may have kept the whole save, and no step is told as having failed.
DB_TEST_F(Saving, a_commit_left_unanswered_is_told_as_not_known_to_be_saved) {
    DataStore first("d_zl_zdwh_detail"), second("d_zl_zdwh_detail");
    first.add_row({{"fds_zdbm", "900001"}, {"fds_bm", "900"}});
    second.add_row({{"fds_zdbm", "900002"}, {"fds_bm", "900"}});
    bool committing = false;
    db::watch.before = [&] {
        if (std::exchange(committing, false))
            throw db::CommitInDoubt([](bool) { return db::Outcome::unknown; });
    };
    const Refusal refusal = refusal_of([&] {
        transact("收据主单保存失败！", [&] {
            save_together({{&first, "甲失败"}, {&second, "乙失败"}});
            committing = true;
        });
    });
    db::watch.before = nullptr;
    EXPECT_EQ(refusal.text(), "无法确定是否已经保存！");
    EXPECT_EQ(refusal.detail, "保存时与数据库服务器的连接中断，无法确定是否已保存，请先查询核对。");
    EXPECT_TRUE(first.modified() && second.modified());
}

// The database refused the commit itself: the save is told as failed whole, not as its first step, and nothing of it is
// kept.
DB_TEST_F(Saving, a_refused_commit_is_told_as_the_save_that_failed) {
    DataStore first("d_zl_zdwh_detail");
    first.add_row({{"fds_zdbm", "900001"}, {"fds_bm", "900"}});
    bool committing = false;
    db::watch.before = [&] {
        if (std::exchange(committing, false))
            throw DatabaseError(DatabaseError::Cause::connection, "与数据库服务器的连接已中断，请稍后重试。", {},
                                "FATAL:  terminating connection due to administrator command");
    };
    const Refusal refusal = refusal_of([&] {
        transact("收据主单保存失败！", [&] {
            transact("甲失败", [&] { first.save(); });
            committing = true;
        });
    });
    db::watch.before = nullptr;
    EXPECT_EQ(refusal.text(), "保存失败！");
    EXPECT_EQ(refusal.detail,
              "与数据库服务器的连接已中断，请稍后重试。\nFATAL:  terminating connection due to administrator command");
    EXPECT_TRUE(first.modified());
    EXPECT_EQ(sqlca.value("select count(*) from tb_gy_xtzdwh where fds_bm = '900'"_sql), Value(0));
}

// With the server stopped, a save fails at its first statement, which is often a check or a number before its
// transaction: it is told as the save that failed, since nothing was stored. Once its transaction has begun, the
// transaction tells its own failures; and what fails after the commit is no failed save.
DB_TEST_F(Saving, a_database_that_fails_before_the_transaction_is_told_as_the_save_that_failed) {
    const QString stopped = "数据库服务器未启动，或不在 127.0.0.1:5432 上。";
    // The statement that fails, counted from the save's start; or, once `committed`, the next one.
    int statements_left = 0;
    bool committed = false, fails_after_commit = false;
    db::watch.before = [&] {
        if ((statements_left > 0 && --statements_left == 0) || std::exchange(committed, false))
            throw DatabaseError(DatabaseError::Cause::connection, stopped);
    };
    const auto restore = qScopeGuard([] { db::watch.before = nullptr; });
    DataStore entries("d_zl_zdwh_detail");
    const auto save = [&] {
        as_a_save("收据主单保存失败！", [&] {
            f_getqhb("A");
            transact("收据主单保存失败！", [&] {
                entries.reset();
                entries.add_row({{"fds_zdbm", "900001"}, {"fds_bm", "900"}});
                entries.save();
            });
            committed = fails_after_commit;
            sqlca.now();
        });
    };
    for (const int statement : {1, 2, 3}) {
        statements_left = statement;
        const Refusal refusal = refusal_of(save);
        EXPECT_EQ(refusal.text(), "收据主单保存失败！") << statement;
        EXPECT_EQ(refusal.detail, stopped) << statement;
    }
    EXPECT_EQ(sqlca.value("select count(*) from tb_gy_xtzdwh where fds_bm = '900'"_sql), Value(0));

    fails_after_commit = true;
    try {
        save();
        ADD_FAILURE() << "the read after the commit went through";
    } catch (const Refusal& refusal) {
        ADD_FAILURE() << "a stored save was told as failed: " << refusal.text().toStdString();
    } catch (const DatabaseError& error) {
        EXPECT_EQ(error.text(), stopped);
    }
    EXPECT_EQ(sqlca.value("select count(*) from tb_gy_xtzdwh where fds_bm = '900'"_sql), Value(1));
}

DB_TEST_F(Saving, an_or_does_not_escape_the_stores_own_condition) {
    DataStore entries("d_zl_zdwh_detail");
    sqlca.execute("update tb_gy_xtzdwh set fdb_scbs = 1 where fds_zdbm = '066002'"_sql);
    EXPECT_EQ(f_setwhere(entries, "fds_zdbm = '066001' or fds_zdbm = '066002'"_sql), 1);
}

DB_TEST_F(Saving, a_condition_may_end_in_the_order_of_the_rows) {
    DataStore entries("d_zl_zdwh_detail");
    ASSERT_GT(f_setwhere(entries, "fds_bm = '066' order by fds_zdbm desc"_sql), 1);
    EXPECT_GT(entries.row(1)["fds_zdbm"].text(), entries.row(2)["fds_zdbm"].text());
}

DB_TEST_F(Saving, grids_are_checked_for_repeats_and_for_gaps_in_changed_rows) {
    DataWindow entries("d_zl_zdwh_detail");
    f_setwhere(entries, "fds_bm = '066'"_sql);
    entries.column("fds_bz").change([](ColumnDef& column) { column.required = true; });
    f_check_required(entries);

    entries.row(3).set("fds_sjmc", entries.row(1)["fds_sjmc"]);
    EXPECT_EQ(refusal_of([&] { gf_check_mult(entries, "fds_sjmc"); }).text(), "'名称' 第1行与第3重复,存盘失败!");
    EXPECT_EQ(refusal_of([&] { f_check_required(entries); }).text(), "备注 为空值, 请输入数据");
    EXPECT_EQ(entries.current_row(), 3);
}

DB_TEST_F(Saving, a_member_of_a_work_group_has_its_rights_and_not_his_own) {
    const QString group = add_operator("G1", "销售组", {"0201"});
    sit_down(add_operator("A1", "赵敏", {"0205"}));
    EXPECT_TRUE(has_right("0205") && !has_right("0201"));
    sqlca.execute("update tb_gy_czyb set fds_gzzbm = ? where fds_czybm = ?"_sql(group, gs_czybm));
    EXPECT_TRUE(has_right("0201") && !has_right("0205"));
}

DB_TEST_F(Saving, a_handler_that_fails_after_the_commit_is_not_a_failed_save) {
    DataStore entries("d_zl_zdwh_detail");
    entries.on_row_changed([] {
        sqlca.fail_statement(1);
        sqlca.now();
    });
    bool went_on = false;
    desk.run([&] {
        transact("保存失败", [&] {
            entries.add_row({{"fds_zdbm", "900001"}, {"fds_bm", "900"}});
            entries.save();
        });
        went_on = true;
    });
    desk.see("数据已经保存，但窗口未能刷新。");
    EXPECT_TRUE(went_on);
    EXPECT_FALSE(entries.modified());
}

} // namespace
