#include "customers/customer/customer_form.h"
#include "framework/parameters.h"
#include "functions/server.h"
#include "support/office/sales_office.h"

#include <QApplication>
#include <QRegularExpression>

namespace {

class CustomerCases : public SalesOffice {
protected:
    static Value of_customer(const QString& column, const QString& code) {
        return sqlca.value("select {} from tb_kh_khzlb where fds_khbm = ?"_sql(Sql::column(column), code));
    }

    static QStringList sorted(QStringList texts) {
        texts.sort();
        return texts;
    }

    void show(const QString& name) {
        desk.open("w_kh_khgl");
        desk.fill("uo_2", name);
        desk.click("查找");
    }
};

// The number proposed for a new customer, the key he is stored under, and the keys of his records and of his moves.
DB_TEST_F(CustomerCases, numbers_and_serials_follow_what_is_stored) {
    const struct {
        std::vector<std::pair<const char*, int>> stored; // number, deleted
        const char* proposed;
    } numbers[] = {
        {{}, "000001"},
        {{{"41", 0}}, "000042"},
        {{{"41", 0}, {"1A", 0}, {"B900", 0}, {"99A", 0}}, "000042"},
        {{{"41", 0}, {"12.5", 0}, {"1,000", 0}, {"-50", 0}}, "000042"},
        {{{"41", 0}, {"000500", 1}}, "000042"},
        {{{"00000099", 0}, {"100", 0}}, "000101"},
        {{{"999999", 0}}, "1000000"},
    };
    for (const auto& [stored, proposed] : numbers) {
        sqlca.execute("delete from tb_kh_khzlb"_sql);
        for (const auto& [number, deleted] : stored)
            add_customer("张三", {{"fds_khbh", number}, {"fdb_scbs", deleted}});
        EXPECT_EQ(f_getkhbh(), proposed) << stored.size();
    }
    EXPECT_TRUE(QRegularExpression("^[0-9]{8}$").match(f_getqhb(serial_kind::customer)).hasMatch());

    // A record's key is its customer's code and one above the highest serial that he has, deleted records included.
    const QString customer = "00000001";
    const struct {
        const char* table;
        const char* key;
        std::vector<const char*> serials;
        const char* next;
    } records[] = {
        {"tb_kh_qtlxr", "fds_lxrbm", {}, "01"},
        {"tb_xs_lfmxb", "fds_bm", {"01", "07"}, "08"},
        {"tb_kh_lxhdb", "fds_hdbm", {"09"}, "10"},
        {"tb_kh_gmyxb", "fds_yxbm", {"99"}, "100"},
        {"tb_kh_qtlxr", "fds_lxrbm", {"99", "100"}, "101"},
    };
    for (const auto& [table, key, serials, next] : records) {
        sqlca.execute("delete from {}"_sql(Sql::table(table)));
        for (const char* serial : serials)
            sqlca.insert(table, {{key, customer + serial}, {"fds_khbm", customer}});
        // The next customer's records do not count.
        sqlca.insert(table, {{key, "0000000205"}, {"fds_khbm", "00000002"}});
        EXPECT_EQ(next_customer_record(table, key, customer), customer + next) << table;
    }
    // Nor does it matter whether the highest is deleted.
    sqlca.insert("tb_kh_qtlxr", {{"fds_lxrbm", customer + "107"}, {"fds_khbm", customer}, {"fdb_scbs", 1}});
    EXPECT_EQ(next_customer_record("tb_kh_qtlxr", "fds_lxrbm", customer), customer + "108");

    // Moves of both kinds share one series, from 00 to 99.
    const QString moved = add_customer("李四", {{"fds_ywy", cashier}});
    show("李四");
    const struct {
        std::vector<std::pair<const char*, const char*>> stored; // serial, kind
        const char* next;
    } moves[] = {
        {{}, "00"},          {{{"00", "0"}}, "01"}, {{{"00", "0"}, {"05", "1"}}, "06"}, {{{"98", "1"}}, "99"},
        {{{"99", "0"}}, ""},
    };
    sample::add_operator("XS02", "赵敏", {}, {{"fdb_xsy", 1}});
    for (int turn = 0; const auto& [stored, next] : moves) {
        sqlca.execute("delete from tb_kh_xmzjb"_sql);
        for (const auto& [serial, kind] : stored)
            sqlca.insert("tb_kh_xmzjb", {{"fds_bm", moved + serial}, {"fds_khbm", moved}, {"fds_lx", kind}});
        desk.click("转业务员");
        // Each time to another salesman than the last.
        desk.fill("dw_2", {{"fds_xywy", turn++ % 2 == 0 ? "王芳" : "赵敏"}});
        desk.click("确定");
        if (QString(next).isEmpty()) {
            desk.see("确定失败！");
            desk.click("退出");
        }
        EXPECT_EQ(sqlca.texts("select fds_bm from tb_kh_xmzjb where fds_lx = '0' order by fds_bm desc limit 1"_sql),
                  QStringList{moved + (QString(next).isEmpty() ? stored.back().first : next)});
    }
}

// What the form asks while a field is typed, naming the other customer's salesman, and what the save asks after it.
DB_TEST_F(CustomerCases, identity_numbers_and_telephones_on_file_are_asked_about) {
    const QString card = "110101199001011234";
    const QString question = "的客户中已存在相同记录，是否继续？";
    const struct {
        const char* column;
        Fields other; // nothing: no other customer
        QString typed;
        QString while_typing;
        QStringList at_the_save;
    } cases[] = {
        {"fds_zjh", {{"fds_zjh", card}}, card, "王芳" + question, {"证件号重复，是否继续？"}},
        {"fds_zjh", {{"fds_zjh", card}, {"fdb_scbs", 1}}, card, "", {}},
        {"fds_zjh", {{"fds_zjh", card + "   "}}, " " + card + " ", "王芳" + question, {"证件号重复，是否继续？"}},
        {"fds_zjh", {{"fds_zjh", card}, {"fds_ywy", ""}}, card, question, {"证件号重复，是否继续？"}},
        {"fds_zjh",
         {{"fds_zjh", card}, {"fds_ywy", "ZZ000001"}},
         card,
         "ZZ000001" + question,
         {"证件号重复，是否继续？"}},
        // An emptied field is looked up too; at the save an empty number is no number.
        {"fds_zjh", {{"fds_zjh", ""}}, "", "王芳" + question, {}},
        {"fds_zjh", {{"fds_zjh", "   "}, {"fds_ywy", cashier}}, "", "李静" + question, {}},
        {"fds_lxdh", {{"fds_lxdh", "0571-1234"}}, "0571-1234", "王芳" + question, {"联系电话重复，是否继续？"}},
        {"fds_lxdh", {{"fds_lxdh", ""}}, "", "王芳" + question, {}},
        {"fds_lxdh",
         {{"fds_lxdh", "0571-1234"}, {"fds_khmc", "张三"}},
         "0571-1234",
         "王芳" + question,
         {"客户姓名重复，是否继续？", "客户姓名与联系电话重复，是否继续？"}},
        {"fds_sjhm", {{"fds_sjhm", "13900001111"}}, "13900001111", "王芳" + question, {}},
    };
    const QString own = add_customer("张三");
    for (const auto& [column, other, typed, while_typing, at_the_save] : cases) {
        SCOPED_TRACE(typed.toStdString() + " " + column);
        sqlca.execute("delete from tb_kh_khzlb where fds_khbm <> ?"_sql(own));
        if (!other.empty())
            add_customer("李四", other);
        show(of_customer("fds_khbh", own).text());
        desk.click("修改");
        desk.fill("dw_1", {{column, typed}});
        if (!while_typing.isEmpty())
            desk.answer(while_typing, Answer::yes);
        desk.fill("dw_1", {{"fds_bz", "改过"}});
        desk.click("保存");
        for (const QString& asked : at_the_save)
            desk.answer(asked, Answer::yes);
        EXPECT_EQ(of_customer(column, own).text().trimmed(), typed.trimmed());
        EXPECT_EQ(of_customer("fds_bz", own), "改过");
        sqlca.update("tb_kh_khzlb", {{"fds_bz", ""}, {column, "原来的"}}, "fds_khbm = ?"_sql(own));
        desk.close();
    }
}

// What the operator did while a name on file was still being typed does nothing more once it has been asked about: No
// leaves him in the field with what he typed, Yes takes the name, and either way the page stays as it was.
DB_TEST_F(CustomerCases, the_question_on_a_typed_name_stops_what_led_to_it) {
    const QString own = add_customer("张三");
    add_customer("李四");
    log_in();
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"a button", [&] { desk.click("查找"); }},
        {"a node", [&] { desk.select("tv_1", {"潜在客户"}); }},
        {"another page", [&] { desk.turn_to("首页"); }},
        {"a menu entry",
         [&] {
             desk.menu({"销售管理", "销售登记"});
         }},
        {"the close box", [&] { desk.close(); }},
        {"the access key of a button", [&] { desk.press(Qt::Key_F, Qt::AltModifier); }},
    };
    for (const auto& [way, take] : ways) {
        for (const Answer answer : {Answer::no, Answer::yes}) {
            SCOPED_TRACE(std::string(way) + (answer == Answer::yes ? " yes" : " no"));
            show(of_customer("fds_khbh", own).text());
            desk.click("修改");
            desk.run([&] { desk.grid("dw_1").focus_on("fds_khmc"); });
            desk.type("李四");
            take();
            desk.answer("王芳的客户中已存在相同记录，是否继续？", answer);
            ASSERT_EQ(desk.window_class(), "w_kh_khgl");
            DataWindow& form = desk.grid("dw_1");
            EXPECT_EQ(form.has_pending_text(), answer == Answer::no);
            EXPECT_EQ(form.get("fds_khmc"), answer == Answer::yes ? "李四" : "张三");
            if (answer == Answer::no) {
                EXPECT_TRUE(form.isAncestorOf(QApplication::focusWidget()));
            }
            if (answer == Answer::no)
                desk.press(Qt::Key_Escape);
            desk.close();
            if (answer == Answer::yes)
                desk.answer("要先保存数据吗？", Answer::no);
            ASSERT_NE(desk.window_class(), "w_kh_khgl");
        }
    }
}

// Esc, or the box's close box, on the question before closing keep the sheet open with its edits; Enter answers No,
// the question's default, and the edits go.
DB_TEST_F(CustomerCases, the_question_before_closing_drops_the_edits_only_when_answered_no) {
    const QString own = add_customer("张三");
    show(of_customer("fds_khbh", own).text());
    desk.click("修改");
    desk.fill("dw_1", {{"fds_bz", "改过"}});
    for (const bool by_key : {true, false}) {
        desk.close();
        by_key ? desk.answer("要先保存数据吗？", Qt::Key_Escape) : desk.close_box("要先保存数据吗？");
        ASSERT_EQ(desk.window_class(), "w_kh_khgl") << by_key;
        EXPECT_EQ(desk.shown("dw_1", "fds_bz"), "改过");
    }
    desk.click("保存");
    EXPECT_EQ(of_customer("fds_bz", own), "改过");

    desk.click("修改");
    desk.fill("dw_1", {{"fds_bz", "再改"}});
    desk.close();
    desk.answer("要先保存数据吗？", Qt::Key_Return);
    EXPECT_EQ(desk.window(), nullptr);
    EXPECT_EQ(of_customer("fds_bz", own), "改过");
}

// The customers that the tree and the search bring to each kind of operator.
DB_TEST_F(CustomerCases, each_operator_sees_the_customers_that_his_flags_give_him) {
    const QString elsewhere = sample::add_project("009", "城北花园");
    const struct {
        const char* number;
        const char* name;
        int salesman, restricted;
        QStringList seen;
    } operators[] = {
        {"KF01", "孙丽", 0, 0, {"客甲"}},
        {"XS02", "赵敏", 1, 0, {"客甲"}},
        {"XS03", "钱江", 1, 1, {"客乙", "客丁", "客戊"}},
        {"KF02", "周明", 0, 1, {"客丙", "客丁", "客戊"}},
    };
    for (const auto& [number, name, salesman, restricted, seen] : operators) {
        SCOPED_TRACE(name);
        sqlca.execute("delete from tb_kh_khzlb"_sql);
        sqlca.execute("delete from tb_kh_gkfwb"_sql);
        const QString clerk =
            sample::add_operator(number, name, {"03", "0303"}, {{"fdb_xsy", salesman}, {"fdb_ckqx", restricted}});
        sample::grant_project(clerk, project);
        add_customer("客甲", {{"fds_ywy", cashier}, {"fds_cjczy", cashier}});
        add_customer("客乙", {{"fds_xmbm", elsewhere}, {"fds_ywy", clerk}, {"fds_cjczy", cashier}});
        add_customer("客丙", {{"fds_xmbm", elsewhere}, {"fds_ywy", cashier}, {"fds_cjczy", clerk}});
        add_customer("客丁", {{"fds_xmbm", elsewhere}, {"fds_ywy", cashier}, {"fdb_gkbz", 1}});
        for (const auto& [customer, to] :
             {std::pair{add_customer("客戊", {{"fds_xmbm", elsewhere}, {"fds_ywy", cashier}}), clerk},
              {add_customer("客己", {{"fds_xmbm", elsewhere}, {"fds_ywy", cashier}}), salesperson}})
            sqlca.insert("tb_kh_gkfwb", {{"fds_bm", customer + to}, {"fds_khbm", customer}, {"fds_czybm", to}});
        add_customer("客庚", {{"fds_ywy", clerk}, {"fds_cjczy", clerk}, {"fdb_gkbz", 1}, {"fdb_scbs", 1}});
        sit_down(clerk);

        show("客");
        QStringList found = desk.column("dw_1", "fds_khmc");
        found.sort();
        EXPECT_EQ(found, sorted(seen));
        desk.select("tv_1", {"潜在客户", seen.first()});
        QStringList in_tree;
        for (const QString& node : desk.items("tv_1"))
            if (node.startsWith("客户浏览/潜在客户/"))
                in_tree << node.section('/', 2);
        EXPECT_EQ(sorted(in_tree), sorted(seen));
        desk.close();
    }
}

// Birthdays by month and day, whatever the years in the period and of the birth.
DB_TEST_F(CustomerCases, birthdays_fall_in_a_period_by_month_and_day) {
    for (const char* born : {"1988-02-29", "1990-02-28", "1991-03-01", "1975-12-01", "1970-12-31", "1999-01-01",
                             "2001-01-02", "1980-06-15"})
        add_customer(born, {{"fdd_csrq", DateTime::parse(QString(born))->date()}});
    add_customer("别的项目", {{"fdd_csrq", QDate(1988, 2, 29)}, {"fds_xmbm", "009001"}});
    add_customer("已删", {{"fdd_csrq", QDate(1988, 2, 29)}, {"fdb_scbs", 1}});
    add_customer("无项目", {{"fdd_csrq", QDate(1988, 2, 29)}, {"fds_xmbm", ""}});
    add_customer("无生日");
    const struct {
        const char *first, *last;
        QStringList born;
    } periods[] = {
        {"2027-02-01", "2027-03-01", {"1988-02-29", "1990-02-28", "1991-03-01"}},
        {"2027-02-28", "2027-02-28", {"1990-02-28"}},
        {"2028-02-29", "2028-02-29", {"1988-02-29"}},
        {"2027-03-01", "2027-03-01", {"1991-03-01"}},
        {"2027-12-01", "2028-01-01", {"1970-12-31", "1975-12-01", "1999-01-01"}},
        {"2027-12-31", "2028-01-01", {"1970-12-31", "1999-01-01"}},
        {"2026-06-15", "2031-06-15", {"1980-06-15"}},
    };
    desk.open("w_kh_srtx");
    for (const auto& [first, last, born] : periods) {
        desk.fill("uo_2", first);
        desk.fill("uo_3", last);
        desk.click("查找");
        EXPECT_EQ(sorted(desk.column("dw_1", "fds_khmc")), born) << first << " " << last;
    }
    // The age goes by the calendar year: one more on each New Year's day.
    desk.fill("uo_2", "2027-06-15");
    desk.fill("uo_3", "2027-06-15");
    desk.click("查找");
    EXPECT_EQ(desk.column("dw_1", "nl"), QStringList{QString::number(f_getsysdate().year() - 1980 + 1)});

    desk.fill("uo_3", "2027-06-14");
    desk.click("查找");
    desk.see("结束日期不能早于开始日期！");
    desk.fill("uo_3", "2027-13-01");
    desk.click("查找");
    desk.see("“2027-13-01”不是有效的日期！");
    EXPECT_EQ(desk.text("uo_3"), "2027-13-01");
    EXPECT_EQ(desk.column("dw_1", "nl").size(), 1);
}

// A move that the database refuses at any statement stores nothing, and leaves the dialog open and the customer's own
// changes in his form as they were.
DB_TEST_F(CustomerCases, a_move_that_fails_half_way_stores_nothing) {
    const QString second = sample::add_project("002", "城南花园");
    const QString colleague = sample::add_operator("XS02", "赵敏", {}, {{"fdb_xsy", 1}});
    const struct {
        const char* button;
        std::initializer_list<std::pair<QString, QString>> chosen;
        const char* kind;
        Values moved; // fds_xmbm, fds_ywy
    } moves[] = {
        {"转业务员", {{"fds_xywy", "赵敏"}}, "0", {project, colleague}},
        {"转楼盘", {{"fds_xxmbm", "城南花园"}}, "1", {second, salesperson}},
        {"转楼盘", {{"fds_xxmbm", "城南花园"}, {"fds_xywy", "赵敏"}}, "1", {second, colleague}},
    };
    for (const auto& [button, chosen, kind, moved] : moves) {
        SCOPED_TRACE(button);
        sqlca.execute("delete from tb_kh_xmzjb"_sql);
        const QString customer = add_customer("张三");
        show("张三");
        desk.click("修改");
        desk.fill("dw_1", {{"fds_bz", "改过"}});
        DataWindow& form = desk.grid("dw_1");
        // The check of his own changes reads before the move's transaction begins.
        const int first = sqlca.statements_run();
        desk.run([&] { check_customer_file(form); });
        const int checks = sqlca.statements_run() - first;
        desk.click(button);
        desk.fill("dw_2", chosen);
        int failures = 0, refused_commits = 0;
        for (int statement = checks + 1; desk.window_class() != "w_kh_khgl"; ++statement) {
            ASSERT_EQ(sqlca.value("select count(*) from tb_kh_xmzjb"_sql), 0) << statement;
            ASSERT_TRUE(of_customer("fds_bz", customer).is_blank());
            sqlca.fail_statement(statement);
            desk.click("确定");
            const QString told = desk.read_box();
            sqlca.fail_statement(0);
            if (told.isEmpty())
                break;
            ++failures;
            // The last statement is the commit, which fails as the whole save.
            EXPECT_EQ(refused_commits, 0) << told.toStdString();
            refused_commits += told.startsWith("保存失败！");
            EXPECT_TRUE(told.startsWith("确定失败！") || refused_commits == 1) << told.toStdString();
            EXPECT_EQ(form.get("fds_xmbm"), project);
            EXPECT_EQ(form.get("fds_ywy"), salesperson);
            EXPECT_EQ(form.get("fds_bz"), "改过");
        }
        EXPECT_GE(failures, 3);
        EXPECT_EQ(refused_commits, 1);
        EXPECT_EQ(sqlca.row("select fds_bm, fds_lx from tb_kh_xmzjb"_sql)->values(), (Values{customer + "00", kind}));
        // Dated at the server's time when the dialog opened.
        const DateTime moved_at = *sqlca.value("select fds_zjrq from tb_kh_xmzjb"_sql).datetime();
        EXPECT_LE(get_datetime().seconds() - moved_at.seconds(), 60) << moved_at.text().toStdString();
        EXPECT_EQ(
            sqlca.row("select fds_xmbm, fds_ywy, fds_bz from tb_kh_khzlb where fds_khbm = ?"_sql(customer))->values(),
            (Values{moved[0], moved[1], "改过"}));
        desk.close();
        sqlca.execute("delete from tb_kh_khzlb"_sql);
    }
}

} // namespace
