#include "customers/marketing/marketing.h"
#include "customers/questionnaires/questionnaire.h"
#include "functions/globals.h"
#include "functions/server.h"
#include "platform/core/text.h"
#include "platform/views/cell_style.h"
#include "support/desk/pdf.h"
#include "support/office/sales_office.h"

#include <QTest>

namespace {

class Questionnaires : public SalesOffice {
protected:
    static QString today() { return gs_ywdbm + f_getsysdate().toString("yyyyMMdd"); }

    static QString drawn(const std::function<QString()>& next) {
        QString code;
        sqlca.transaction([&] { code = next(); });
        return code;
    }

    // Clicks `button` with a fault at each statement of its save in turn, until one runs through or has stored what it
    // saves (past the commit only the reading back can fail). Each failure tells `failure` and then meets `check`.
    int failing_saves(const QString& button, const QString& failure, const std::function<bool()>& stored,
                      const std::function<void()>& check) {
        int failures = 0, refused_commits = 0;
        for (int statement = 1;; ++statement) {
            SCOPED_TRACE(statement);
            const int first = sqlca.statements_run();
            sqlca.fail_statement(statement);
            desk.click(button);
            const QString told = desk.read_box();
            sqlca.fail_statement(0);
            if (sqlca.statements_run() - first < statement || stored()) {
                EXPECT_EQ(refused_commits, 1);
                return failures;
            }
            ++failures;
            // The last statement is the commit, which fails as the whole save.
            EXPECT_EQ(refused_commits, 0) << told.toStdString();
            refused_commits += told.startsWith("保存失败！");
            EXPECT_TRUE(told.startsWith(failure) || refused_commits == 1) << told.toStdString();
            check();
        }
    }

    static std::vector<Values> rows(const Sql& select) {
        std::vector<Values> found;
        for (const Record& row : sqlca.rows(select))
            found.push_back(row.values());
        return found;
    }

    // A questionnaire of the estate: a single-choice question of three answers, a multiple-choice one of two, and one
    // to be answered in words.
    static QString add_topic(const QString& name = "购房意向调查") {
        const QString topic = drawn(wf_getztbm);
        sqlca.execute("insert into tb_kh_wjzjb (fds_ztbm, fds_ztmc, fds_xmbm, fdb_scbs) values (?, ?, ?, 0)"_sql(
            topic, name, project));
        const std::pair<QString, QStringList> questions[] = {
            {"1", {"A", "B", "C"}}, {"2", {"报纸", "网络"}}, {"0", {""}}};
        int position = 0;
        for (const auto& [kind, answers] : questions) {
            const QString question = topic + zero_padded(++position, 3);
            sqlca.execute(R"(
                insert into tb_kh_wjnrb (fds_wtbm, fds_ztbm, fds_wtmc, fds_dalx, fdb_scbs, fdn_px) values (?, ?, ?, ?, 0, ?)
            )"_sql(question, topic, "问题" + QString::number(position), kind, position));
            int place = 0;
            for (const QString& answer : answers) {
                sqlca.execute(R"(
                    insert into tb_kh_wjdab (fds_dabm, fds_wtbm, fds_ztbm, fds_danr, fdb_scbs, fdn_dapx)
                    values (?, ?, ?, ?, 0, ?)
                )"_sql(question + zero_padded(++place, 2), question, topic, answer, place));
            }
        }
        return topic;
    }
};

DB_TEST_F(Questionnaires, keys_follow_the_highest_serial_behind_their_prefix_and_refuse_to_overflow) {
    const QString day = today(), question = day + "01001";
    const struct {
        const char* table;
        const char* key;
        QStringList stored;
        std::function<QString()> next;
        QString expected;
    } cases[] = {
        {"tb_kh_wjzjb", "fds_ztbm", {}, wf_getztbm, day + "01"},
        // Another day's topics and deleted ones: the serial goes on behind today's prefix.
        {"tb_kh_wjzjb", "fds_ztbm", {day + "01", day + "02", gs_ywdbm + "20200101" + "07"}, wf_getztbm, day + "03"},
        {"tb_kh_wjnrb", "fds_wtbm", {}, [&] { return wf_getwtbm(day + "01"); }, day + "01001"},
        {"tb_kh_wjnrb",
         "fds_wtbm",
         {day + "01009", day + "02011"},
         [&] { return wf_getwtbm(day + "01"); },
         day + "01010"},
        {"tb_kh_wjdab", "fds_dabm", {}, [&] { return wf_getdabm(question); }, question + "01"},
        {"tb_kh_wjdab",
         "fds_dabm",
         {question + "01", question + "02"},
         [&] { return wf_getdabm(question); },
         question + "03"},
        {"tb_kh_chhdb", "fds_hdbm", {}, [] { return wf_gethdbm(project); }, project + "001"},
        {"tb_kh_chhdb",
         "fds_hdbm",
         {project + "001", project + "002", "001002001"},
         [] { return wf_gethdbm(project); },
         project + "003"},
        {"tb_kh_chhdb", "fds_hdbm", {}, [] { return wf_gethdbm("001002"); }, "001002002"},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(one.expected.toStdString());
        for (const QString& code : one.stored)
            sqlca.execute("insert into {} ({}, fdb_scbs) values (?, ?)"_sql(Sql::table(one.table), Sql::column(one.key),
                                                                            code, code.endsWith("2") ? 1 : 0));
        EXPECT_EQ(drawn(one.next), one.expected);
    }

    sqlca.execute("insert into tb_kh_wjdab (fds_dabm, fdb_scbs) values (?, 0)"_sql(question + "99"));
    try {
        drawn([&] { return wf_getdabm(question); });
        ADD_FAILURE() << "a hundredth answer was given a code";
    } catch (const Refusal& refusal) {
        EXPECT_EQ(refusal.text(), "编码已经用到 " + question + "99，不能再增加！");
    }
}

DB_TEST_F(Questionnaires, a_questionnaire_is_designed_question_by_question) {
    desk.open("w_kh_khwj");
    desk.select("tv_1", {"滨江花园"});
    desk.click("新增");
    desk.click("cb_1");
    desk.see("请输入问卷主题！");
    desk.fill("dw_1", {{"fds_ztmc", "购房意向调查"}});
    // The questionnaire is stored first, and its first question comes with its first answer.
    desk.click("cb_1");
    const QString topic = today() + "01";
    EXPECT_EQ(rows("select fds_ztbm, fds_ztmc, fds_xmbm, fdb_scbs from tb_kh_wjzjb"_sql),
              (std::vector<Values>{{topic, "购房意向调查", project, 0}}));
    EXPECT_EQ(desk.text("tv_1"), "购房意向调查");
    desk.click("cb_3");
    desk.fill("dw_3", {{"fds_danr", "三十岁以下"}});
    // Choosing another question keeps what was typed for this one.
    desk.click("cb_1");
    desk.fill("dw_2", {{"fds_wtmc", "您的意见"}, {"fds_dalx", "填空"}});
    // A question without choices keeps its one answer.
    desk.click("cb_3");
    EXPECT_EQ(desk.grid("dw_3").row_count(), 1);
    desk.fill("dw_3", {{"fds_danr", "请填写"}});
    desk.select("dw_2", 1);
    EXPECT_EQ(desk.column("dw_3", "fds_danr"), (QStringList{"答案1", "三十岁以下"}));
    desk.fill("dw_2", {{"fds_wtmc", "您的年龄"}, {"fds_dalx", "单选"}});
    desk.click("保存");
    EXPECT_EQ(
        rows("select fds_wtbm, fds_ztbm, fds_wtmc, fds_dalx, fdn_px from tb_kh_wjnrb order by 1"_sql),
        (std::vector<Values>{{topic + "001", topic, "您的年龄", "1", 1}, {topic + "002", topic, "您的意见", "0", 2}}));
    EXPECT_EQ(rows("select fds_dabm, fds_wtbm, fds_ztbm, fds_danr, fdn_dapx from tb_kh_wjdab order by 1"_sql),
              (std::vector<Values>{{topic + "00101", topic + "001", topic, "答案1", 1},
                                   {topic + "00102", topic + "001", topic, "三十岁以下", 2},
                                   {topic + "00201", topic + "002", topic, "请填写", 1}}));

    // A question is deleted with its answers; what remains is what the grids show.
    desk.select("dw_2", 1);
    desk.click("cb_2");
    EXPECT_EQ(desk.column("dw_2", "fds_wtmc"), QStringList{"您的意见"});
    EXPECT_EQ(rows("select fds_wtbm from tb_kh_wjnrb where fdb_scbs = 1"_sql), (std::vector<Values>{{topic + "001"}}));
    EXPECT_EQ(sqlca.value("select count(*) from tb_kh_wjdab where fdb_scbs = 1"_sql), 2);
    EXPECT_EQ(desk.column("dw_3", "fds_danr"), QStringList{"请填写"});
}

// The keys of the questions' buttons and of the answers' each press their own button from a field of either list, as
// F1 says, where the two 增加 bore Alt+A and the two 删除 Alt+D, and the key only moved the cursor between them.
DB_TEST_F(Questionnaires, each_key_of_the_questions_and_the_answers_presses_its_own_button) {
    desk.open("w_kh_khwj");
    desk.select("tv_1", {"滨江花园"});
    desk.click("新增");
    desk.fill("dw_1", {{"fds_ztmc", "购房意向调查"}});
    desk.click("cb_1");
    ASSERT_EQ(desk.grid("dw_2").row_count(), 1);
    ASSERT_EQ(desk.grid("dw_3").row_count(), 1);
    const auto press_in = [&](const char* list, Qt::Key key) {
        desk.run([&] { desk.control<QWidget>(list).setFocus(Qt::TabFocusReason); });
        desk.press(key, Qt::AltModifier);
        desk.run([] { QTest::qWait(250); });
    };
    press_in("dw_3", Qt::Key_A);
    EXPECT_EQ(desk.grid("dw_2").row_count(), 2);
    press_in("dw_2", Qt::Key_N);
    EXPECT_EQ(desk.grid("dw_3").row_count(), 2);
    press_in("dw_2", Qt::Key_L);
    EXPECT_EQ(desk.grid("dw_3").row_count(), 1);
    EXPECT_EQ(desk.grid("dw_2").row_count(), 2);

    desk.press(Qt::Key_F1);
    ASSERT_EQ(desk.window_class(), "w_help");
    EXPECT_THAT(desk.text("mle_page").toStdString(),
                testing::AllOf(testing::HasSubstr("Alt+A"), testing::HasSubstr("Alt+D"), testing::HasSubstr("Alt+N"),
                               testing::HasSubstr("Alt+L")));
    desk.close();
}

DB_TEST_F(Questionnaires, a_title_is_unique_among_the_live_questionnaires_of_its_project) {
    add_topic("购房意向调查");
    desk.open("w_kh_khwj");
    desk.select("tv_1", {"购房意向调查"});
    EXPECT_EQ(desk.column("dw_3", "fds_danr"), (QStringList{"A", "B", "C"}));
    desk.select("tv_1", {"滨江花园"});
    desk.click("新增");
    desk.fill("dw_1", {{"fds_ztmc", "购房意向调查"}});
    desk.click("保存");
    desk.see("该项目中已经存在该问卷主题，请检查！");
    desk.fill("dw_1", {{"fds_ztmc", "满意度调查"}});
    desk.click("保存");
    // A questionnaire without questions shows no answers of another.
    EXPECT_EQ(desk.grid("dw_3").row_count(), 0);
    EXPECT_THAT(desk.items("tv_1"),
                testing::IsSupersetOf({"所有项目/滨江花园/购房意向调查", "所有项目/滨江花园/满意度调查"}));

    desk.select("tv_1", {"购房意向调查"});
    // A delete that failed leaves nothing behind for the next save to delete.
    desk.click("删除");
    sqlca.fail_statement(1);
    desk.answer("你确定要删除该问卷吗？", Answer::yes);
    EXPECT_TRUE(desk.read_box().startsWith("删除失败！"));
    sqlca.fail_statement(0);
    desk.click("修改");
    desk.fill("dw_1", {{"fds_ztmc", "购房意向"}});
    desk.click("保存");
    EXPECT_EQ(sqlca.texts("select fds_ztmc from tb_kh_wjzjb where fdb_scbs = 0 order by fds_ztbm"_sql),
              (QStringList{"购房意向", "满意度调查"}));
    desk.click("删除");
    desk.answer("你确定要删除该问卷吗？", Answer::yes);
    EXPECT_THAT(desk.items("tv_1"), testing::Not(testing::Contains("所有项目/滨江花园/购房意向")));
    // Its questions stay as they were.
    EXPECT_EQ(sqlca.value("select count(*) from tb_kh_wjnrb where fdb_scbs = 0"_sql), 3);
    EXPECT_EQ(sqlca.value("select count(*) from tb_kh_wjzjb where fdb_scbs = 0"_sql), 1);
}

// Answers given to a question or a choice do not hold back its deletion, and stay as they were given: they are still
// counted, and the deleted choice's serial is not given again.
DB_TEST_F(Questionnaires, a_question_or_a_choice_that_was_answered_is_deleted_all_the_same) {
    const QString topic = add_topic(), customer = add_customer("张三");
    desk.open("w_kh_khwjb", customer);
    for (const int row : {2, 4}) {
        desk.select("dw_1", row, "fdb_xz");
        desk.fill("dw_1", {{"fdb_xz", "1"}});
    }
    desk.fill("uo_2", "2026-03-01");
    desk.click("退出");
    const auto answers = [] { return sqlca.texts("select fds_dabm from tb_kh_khwjb order by 1"_sql); };
    const QStringList given{topic + "00102", topic + "00201"};
    ASSERT_EQ(answers(), given);

    desk.open("w_kh_khwj");
    desk.select("tv_1", {"购房意向调查"});
    desk.click("修改");
    desk.select("dw_3", 2);
    desk.click("cb_4");
    desk.select("dw_2", 2);
    desk.click("cb_2");
    EXPECT_EQ(sqlca.texts("select fds_dabm from tb_kh_wjdab where fdb_scbs = 1 order by 1"_sql),
              (QStringList{topic + "00102", topic + "00201", topic + "00202"}));
    EXPECT_EQ(sqlca.texts("select fds_wtbm from tb_kh_wjnrb where fdb_scbs = 1"_sql), QStringList{topic + "002"});
    EXPECT_EQ(answers(), given);
    desk.select("dw_2", 1);
    desk.click("cb_3");
    EXPECT_EQ(sqlca.value("select max(fds_dabm) from tb_kh_wjdab where fds_wtbm = ?"_sql(topic + "001")),
              topic + "00104");
    desk.click("保存");
    desk.click("退出");

    desk.open("w_kh_khwjfx");
    EXPECT_EQ(desk.items("ddlb_2"), (QStringList{"问题1", "问题3"}));
    desk.fill("ddlb_2", "问题1");
    EXPECT_EQ(desk.column("dw_1", "fds_danr"), QStringList{"B"});
    EXPECT_EQ(desk.column("dw_1", "compute_1"), QStringList{"100.00"});
}

DB_TEST_F(Questionnaires, a_customers_answers_replace_his_former_ones_all_at_once) {
    const QString topic = add_topic(), customer = add_customer("张三");
    const auto stored = [&] {
        return rows("select fds_bm, fds_wtbm, fds_danr, fdd_wjrq, fds_czybm from tb_kh_khwjb order by 1"_sql);
    };
    desk.open("w_kh_khwjb", customer);
    EXPECT_EQ(desk.column("dw_1", "fds_danr"), (QStringList{"A", "B", "C", "报纸", "网络", ""}));
    EXPECT_EQ(desk.grid("dw_1").get("fds_wtmc"), "1、问题1（单选）");
    // One choice of a single-choice question, any of a multiple-choice one.
    for (const int row : {1, 2, 4, 5}) {
        desk.select("dw_1", row, "fdb_xz");
        desk.fill("dw_1", {{"fdb_xz", "1"}});
    }
    desk.select("dw_1", 6, "fds_danr");
    desk.fill("dw_1", {{"fds_danr", "离公司近"}});
    desk.fill("uo_2", "2026-03-01");
    desk.click("保存");
    const QString q = topic;
    const Value day = QDate(2026, 3, 1);
    EXPECT_EQ(stored(), (std::vector<Values>{{customer + q + "00102", q + "001", "B", day, gs_czybm},
                                             {customer + q + "00201", q + "002", "报纸", day, gs_czybm},
                                             {customer + q + "00202", q + "002", "网络", day, gs_czybm},
                                             {customer + q + "00301", q + "003", "离公司近", day, gs_czybm}}));

    desk.click("退出");
    desk.open("w_kh_khwjb", customer);
    EXPECT_EQ(desk.column("dw_1", "fdb_xz"), (QStringList{"0", "1", "0", "1", "1", "1"}));
    EXPECT_EQ(desk.text("uo_2"), "2026-03-01");
    // Another day alone is stored too.
    desk.fill("uo_2", "2026-03-05");
    desk.click("保存");
    EXPECT_EQ(sqlca.value("select min(fdd_wjrq) from tb_kh_khwjb"_sql), QDate(2026, 3, 5));
    desk.select("dw_1", 4, "fdb_xz");
    desk.fill("dw_1", {{"fdb_xz", "0"}});
    desk.select("dw_1", 6, "fds_danr");
    desk.fill("dw_1", {{"fds_danr", ""}});
    // Opened for another customer, it stores the first one's answers before it shows the other's.
    const QString other = add_customer("李四");
    desk.open("w_kh_khwjb", other);
    const Value later = QDate(2026, 3, 5);
    EXPECT_EQ(stored(), (std::vector<Values>{{customer + q + "00102", q + "001", "B", later, gs_czybm},
                                             {customer + q + "00202", q + "002", "网络", later, gs_czybm}}));
    EXPECT_EQ(desk.column("dw_1", "fdb_xz"), (QStringList{"0", "0", "0", "0", "0", "0"}));
}

// A single-choice question keeps one tick at most, whatever order the ticks come in; a multiple-choice one keeps all.
DB_TEST_F(Questionnaires, a_single_choice_keeps_its_last_tick_alone) {
    const QString customer = add_customer("张三");
    add_topic();
    const struct {
        std::vector<std::pair<int, const char*>> ticks;
        QStringList shown;
    } cases[] = {
        {{{1, "1"}, {2, "1"}}, {"0", "1", "0", "0", "0", ""}},
        {{{1, "1"}, {1, "1"}}, {"1", "0", "0", "0", "0", ""}},
        {{{1, "1"}, {3, "1"}, {2, "1"}}, {"0", "1", "0", "0", "0", ""}},
        {{{1, "1"}, {2, "1"}, {2, "0"}}, {"0", "0", "0", "0", "0", ""}},
        {{{4, "1"}, {1, "1"}, {5, "1"}, {2, "1"}}, {"0", "1", "0", "1", "1", ""}},
    };
    for (const auto& [ticks, shown] : cases) {
        SCOPED_TRACE(shown.join(' ').toStdString());
        desk.open("w_kh_khwjb", customer);
        for (const auto& [row, tick] : ticks) {
            desk.select("dw_1", row, "fdb_xz");
            desk.fill("dw_1", {{"fdb_xz", tick}});
        }
        EXPECT_EQ(desk.column("dw_1", "fdb_xz").mid(0, 5), shown.mid(0, 5));
        desk.click("退出");
        QStringList stored;
        for (int row = 0; row < 5; ++row)
            if (shown[row] == "1")
                stored << QStringList{"A", "B", "C", "报纸", "网络"}[row];
        EXPECT_EQ(sqlca.texts("select fds_danr from tb_kh_khwjb order by fds_bm"_sql), stored);
        sqlca.execute("delete from tb_kh_khwjb"_sql);
    }
}

// A text of blanks is an answer, stored as typed; an emptied one is no answer.
DB_TEST_F(Questionnaires, a_text_answer_is_stored_as_typed) {
    const QString customer = add_customer("张三");
    add_topic();
    for (const QString& typed : {QString("  "), QString(" 近 "), QString()}) {
        SCOPED_TRACE(typed.toStdString());
        desk.open("w_kh_khwjb", customer);
        desk.select("dw_1", 6, "fds_danr");
        desk.fill("dw_1", {{"fds_danr", typed}});
        desk.click("退出");
        EXPECT_EQ(sqlca.texts("select fds_danr from tb_kh_khwjb"_sql),
                  typed.isEmpty() ? QStringList() : QStringList{typed});
    }
}

// Whichever statement of the save fails, his former answers stay, and so do the new ones on the screen.
DB_TEST_F(Questionnaires, a_failing_save_of_answers_keeps_the_former_ones_and_the_window_open) {
    const QString topic = add_topic(), customer = add_customer("张三");
    const auto stored = [] { return sqlca.texts("select fds_danr from tb_kh_khwjb order by fds_bm"_sql); };
    desk.open("w_kh_khwjb", customer);
    desk.select("dw_1", 1, "fdb_xz");
    desk.fill("dw_1", {{"fdb_xz", "1"}});
    desk.click("保存");
    desk.select("dw_1", 2, "fdb_xz");
    desk.fill("dw_1", {{"fdb_xz", "1"}});
    desk.select("dw_1", 4, "fdb_xz");
    desk.fill("dw_1", {{"fdb_xz", "1"}});
    const int failures = failing_saves(
        "退出", "问卷保存失败！", [] { return false; },
        [&] {
            EXPECT_EQ(stored(), QStringList{"A"});
            ASSERT_EQ(desk.window_class(), "w_kh_khwjb");
            EXPECT_EQ(desk.column("dw_1", "fdb_xz"), (QStringList{"0", "1", "0", "1", "0", "0"}));
        });
    // The removal of the former answers and each new one.
    EXPECT_GE(failures, 3);
    EXPECT_EQ(stored(), (QStringList{"B", "报纸"}));
    EXPECT_EQ(desk.window_class(), "");
}

DB_TEST_F(Questionnaires, the_analysis_counts_the_answers_between_two_days_and_prints_them_with_the_graph) {
    const QString topic = add_topic();
    const QString question = topic + "001";
    const std::tuple<const char*, const char*, QDate> answered[] = {
        {"张三", "01", {2026, 3, 1}}, {"李四", "01", {2026, 3, 3}}, {"王五", "02", {2026, 3, 2}}};
    for (const auto& [name, answer, day] : answered) {
        const QString customer = add_customer(name);
        sqlca.execute(R"(
            insert into tb_kh_khwjb (fds_bm, fds_khbm, fds_ztbm, fds_wtbm, fds_dabm, fds_danr, fdd_wjrq)
            values (?, ?, ?, ?, ?, ?, ?)
        )"_sql(customer + question + answer, customer, topic, question, question + answer,
               QString(answer) == "01" ? "A" : "B", day));
    }
    desk.open("w_kh_khwjfx");
    EXPECT_EQ(desk.text("uo_2"), "2026-03-01");
    EXPECT_EQ(desk.text("uo_3"), "2026-03-03");
    EXPECT_EQ(desk.items("ddlb_2"), (QStringList{"问题1", "问题2", "问题3"}));
    desk.fill("ddlb_2", "问题1");
    EXPECT_EQ(desk.column("dw_1", "fds_danr"), (QStringList{"A", "B"}));
    EXPECT_EQ(desk.column("dw_1", "fdn_sl"), (QStringList{"2", "1"}));
    EXPECT_EQ(desk.column("dw_1", "compute_1"), (QStringList{"67.00", "33.00"}));

    // The last day counts, and a day after it does not.
    desk.fill("uo_3", "2026-03-02");
    desk.fill("ddlb_2", "问题1");
    EXPECT_EQ(desk.column("dw_1", "fdn_sl"), (QStringList{"1", "1"}));
    desk.click("打印");
    desk.click("确定");
    const Pdf printed(desk.printed().last());
    for (const QString& text : {QString("客户问卷图表分析"), QString("合计"), QString("50.00"),
                                QString("问卷日期：2026-03-01 至 2026-03-02")})
        EXPECT_TRUE(printed.text().contains(text)) << text.toStdString();

    // The figures, their heading and what is printed follow the days as they change.
    desk.fill("uo_3", "");
    desk.fill("uo_2", "2026-03-03");
    desk.press(Qt::Key_Return);
    EXPECT_EQ(desk.column("dw_1", "fds_danr"), QStringList{"A"});
    EXPECT_EQ(desk.grid("dw_1").definition().header.front().front(), " 问卷日期：2026-03-03 起");
    desk.fill("uo_3", "2026-03-02");
    desk.press(Qt::Key_Return);
    desk.see("结束日期不能早于开始日期！");
    EXPECT_EQ(desk.column("dw_1", "fds_danr"), QStringList{"A"});
    desk.fill("uo_2", "2026-03-02");
    desk.click("打印");
    desk.click("确定");
    const QString again = Pdf(desk.printed().last()).text();
    EXPECT_EQ(desk.column("dw_1", "fds_danr"), QStringList{"B"});
    for (const QString& text : {QString("100.00"), QString("问卷日期：2026-03-02 至 2026-03-02")})
        EXPECT_TRUE(again.contains(text)) << text.toStdString();

    // A later range is typed first day first: one past the last day waits for the last, and the figures stay under
    // the days that they are of. A range that ends before it begins is refused once it is used whole, in print too.
    desk.fill("uo_2", "2026-03-03");
    desk.press(Qt::Key_Return);
    EXPECT_EQ(desk.read_box(), "");
    EXPECT_EQ(desk.column("dw_1", "fds_danr"), QStringList{"B"});
    EXPECT_EQ(desk.grid("dw_1").definition().header.front().front(), " 问卷日期：2026-03-02 至 2026-03-02");
    EXPECT_EQ(desk.text("st_rq"), "问卷日期：2026-03-02 至 2026-03-02");
    desk.fill("uo_3", "2026-03-04");
    desk.press(Qt::Key_Return);
    EXPECT_EQ(desk.column("dw_1", "fds_danr"), QStringList{"A"});
    EXPECT_EQ(desk.grid("dw_1").definition().header.front().front(), " 问卷日期：2026-03-03 至 2026-03-04");
    desk.fill("uo_2", "2026-03-05");
    desk.press(Qt::Key_Return);
    EXPECT_EQ(desk.read_box(), "");
    EXPECT_EQ(desk.text("st_rq"), "问卷日期：2026-03-03 至 2026-03-04");
    const auto prints = desk.printed().size();
    desk.click("打印");
    desk.see("结束日期不能早于开始日期！");
    EXPECT_EQ(desk.printed().size(), prints);
    desk.fill("ddlb_2", "问题1");
    desk.see("结束日期不能早于开始日期！");
    EXPECT_EQ(desk.column("dw_1", "fds_danr"), QStringList{"A"});
}

// Each answer's share is its count over all, rounded to two places, halves up, and then shown as per cents.
DB_TEST_F(Questionnaires, the_analysis_gives_each_answer_its_share_to_whole_per_cents) {
    const QString topic = add_topic();
    const QString question = topic + "001";
    const struct {
        std::vector<int> counts;
        QStringList shares;
    } cases[] = {
        {{1}, {"100.00"}},
        {{2, 1}, {"67.00", "33.00"}},
        {{1, 7}, {"13.00", "88.00"}},
        {{3, 3, 2}, {"38.00", "38.00", "25.00"}},
        {{1, 1, 1, 1, 1, 1}, {"17.00", "17.00", "17.00", "17.00", "17.00", "17.00"}},
        {{29, 171}, {"15.00", "86.00"}},
    };
    desk.open("w_kh_khwjfx");
    for (const auto& [counts, shares] : cases) {
        SCOPED_TRACE(shares.join(' ').toStdString());
        sqlca.execute("delete from tb_kh_khwjb"_sql);
        int given = 0, total = 0;
        QStringList answers, numbers;
        for (const int count : counts) {
            const QString answer(QChar(char16_t(u'A' + answers.size())));
            answers << answer;
            numbers << QString::number(count);
            total += count;
            for (int i = 0; i < count; ++i) {
                const QString customer = zero_padded(++given, 8);
                sqlca.execute(R"(
                    insert into tb_kh_khwjb (fds_bm, fds_khbm, fds_ztbm, fds_wtbm, fds_dabm, fds_danr, fdd_wjrq)
                    values (?, ?, ?, ?, ?, ?, ?)
                )"_sql(customer + question + "01", customer, topic, question, question + "01", answer,
                       QDate(2026, 3, 1)));
            }
        }
        desk.fill("uo_2", "2026-03-01");
        desk.fill("uo_3", "2026-03-01");
        desk.fill("ddlb_2", "问题1");
        EXPECT_EQ(desk.column("dw_1", "fds_danr"), answers);
        EXPECT_EQ(desk.column("dw_1", "fdn_sl"), numbers);
        EXPECT_EQ(desk.column("dw_1", "compute_1"), shares);
        EXPECT_EQ(desk.grid("dw_1").get("fdn_hj"), total);
    }
}

DB_TEST_F(Questionnaires, a_marketing_event_is_filed_under_its_project_with_the_customers_that_it_brought) {
    desk.open("w_kh_chhd");
    desk.click("新增");
    EXPECT_EQ(desk.grid("dw_1").row_count(), 1);
    EXPECT_TRUE(desk.grid("dw_1").is_read_only());
    desk.select("tv_1", {"滨江花园"});
    desk.click("新增");
    desk.fill("dw_1", {{"fds_hdmc", "开盘活动"}});
    desk.click("保存");
    desk.see("请输入活动类型！");
    // A cost or a duration below nothing is refused as it is typed, and the field keeps what it held.
    for (const auto& [column, refusal, kept] :
         {std::tuple{"fdn_hdfy", "“活动费用”不能小于 0。", "12000.5"}, {"fdn_cxsj", "“持续时间”不能小于 0。", "3"}}) {
        desk.fill("dw_1", {{column, "-3"}});
        desk.see(refusal);
        EXPECT_EQ(desk.grid("dw_1").get(column), null) << column;
        desk.fill("dw_1", {{column, kept}});
    }
    desk.fill("dw_1", {{"fds_hdlx", "开盘"}});
    desk.fill("dw_1", {{"fdd_kssj", "2026-05-01 09:00:00"}, {"fdd_jssj", "2026-05-01 08:59:59"}});
    desk.click("保存");
    desk.see("结束时间不能早于开始时间！");
    desk.fill("dw_1", {{"fdd_jssj", "2026-05-01 09:00:00"}});
    desk.click("保存");
    const QString event = project + "001";
    EXPECT_EQ(rows("select fds_hdbm, fds_xmbm, fds_hdlx, fds_hdmc, fdn_hdfy, fds_czybm from tb_kh_chhdb"_sql),
              (std::vector<Values>{{event, project, "068001", "开盘活动", Decimal::scaled(1200050, 2), gs_czybm}}));
    EXPECT_EQ(desk.text("tv_1"), "开盘活动");

    // A name is the same as another with blanks around it, and is kept without them.
    desk.click("新增");
    desk.fill("dw_1", {{"fds_hdmc", "开盘活动 "}});
    desk.click("保存");
    desk.see("该项目中活动名称不能重复，请检查！");
    desk.fill("dw_1", {{"fds_hdmc", " 样板房开放 "}, {"fds_hdlx", "促销"}});
    // A save that failed anywhere leaves the new event without a key, for the next one to draw.
    const auto stored = [] { return sqlca.exists("select 1 from tb_kh_chhdb where fds_hdmc = '样板房开放'"_sql); };
    failing_saves("保存", "策划活动保存失败！", stored, [&] {
        EXPECT_TRUE(desk.grid("dw_1").get("fds_hdbm").is_null());
        EXPECT_THAT(desk.items("tv_1"), testing::Not(testing::Contains("所有项目/滨江花园/样板房开放")));
    });
    EXPECT_EQ(sqlca.value("select max(fds_hdbm) from tb_kh_chhdb"_sql), project + "002");
    EXPECT_EQ(desk.text("tv_1"), "样板房开放");

    add_customer("张三", {{"fds_hdbm", event}});
    add_customer("李四", {{"fds_hdbm", event}, {"fdb_scbs", 1}});
    desk.select("tv_1", {"开盘活动"});
    EXPECT_EQ(desk.column("dw_2", "fds_khmc"), QStringList{"张三"});
    // The report counts its live customers, and its visitors and callers apart.
    for (const auto& [key, how] : {std::pair{"V1", "来人"}, {"V2", "来人"}, {"V3", "来电"}, {"V4", "来信"}})
        sqlca.execute("insert into tb_xs_lfmxb (fds_bm, fds_ggbm, fds_rsfs) values (?, ?, ?)"_sql(key, event, how));
    DataStore report("d_rept_chhdb");
    report.retrieve();
    const DataRow counted = report.find("fds_hdbm", event);
    EXPECT_EQ((Values{counted["fdn_xzkh"], counted["fdn_gglr"], counted["fdn_ggld"]}), (Values{1, 2, 1}));
    EXPECT_EQ(report.find("fds_hdbm", project + "002")["fdn_xzkh"], 0);
    // Its times are read to the second.
    for (const char* time : {"fdd_kssj", "fdd_jssj"})
        EXPECT_EQ(report.show_as(report.column_index(time), counted[time]), "2026-05-01 09:00:00") << time;
    // An expected effect reads plainly on its line and with thousands in the sum.
    sqlca.execute("update tb_kh_chhdb set fdn_yjcx = 1500"_sql);
    report.retrieve();
    const int effect = report.column_index("fdn_yjcx");
    EXPECT_EQ(report.show_as(effect, report.find("fds_hdbm", event)["fdn_yjcx"]), "1500.00");
    EXPECT_EQ(total_text(report, effect), "3,000.00");
    EXPECT_EQ(total_text(report, report.column_index("fdn_hdfy")), "12000.50");
    desk.click("删除");
    desk.answer("你确定要删除该策划活动吗？", Answer::yes);
    EXPECT_EQ(sqlca.value("select fdb_scbs from tb_kh_chhdb where fds_hdbm = ?"_sql(event)), 1);
    EXPECT_THAT(desk.items("tv_1"), testing::Not(testing::Contains("所有项目/滨江花园/开盘活动")));
}

} // namespace
