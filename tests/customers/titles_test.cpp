#include "database/codes.h"
#include "support/office/sales_office.h"

namespace {

class AfterSale : public SalesOffice {
protected:
    AfterSale() {
        sqlca.execute("update tb_gy_xtcsb set fdn_ajnl = 6, fdn_bxjll = 1, fdn_ckts = 2"_sql);
        sqlca.execute("update tb_gy_xtzdwh set fdn_fwq = 10 where fds_zdbm = '021001'"_sql);
    }

    static QString mortgaged_sale(int unit_number) {
        return add_sale(
            add_customer(), unit(unit_number),
            {.mode = purchase_mode::mortgage, .more = {{"fds_hth", "HT-" + unit(unit_number)}, {"fdn_dknx", 20}}});
    }

    // A sale of 1-101 at `total` with a title record of the price `difference`, open in the title window, where a
    // ratio of 3 % and fees of 500, 80, 10 and 20 are typed.
    QString type_title_fees(const Value& total, const Value& difference) {
        const QString sale = add_sale(add_customer(), unit(1));
        sqlca.insert("tb_kh_cqblb", {{"fds_xsdjh", sale},
                                     {"fds_fcbm", unit(1)},
                                     {"fds_xmbm", project},
                                     {"fdn_bcje", difference},
                                     {"fdn_dsje", 0},
                                     {"fdb_blbs", 0}});
        sqlca.execute("update tb_xs_xsdjb set fdn_fcxszj = ?"_sql(total));
        desk.open("w_kh_cqbl");
        desk.click("查找");
        desk.click("修改");
        desk.fill("dw_3",
                  {{"fdn_qsbl", "3"}, {"fdn_djf", "500"}, {"fdn_gtzf", "80"}, {"fdn_gyrf", "10"}, {"fdn_qtfy", "20"}});
        return sale;
    }

    static Value loan_of(const QString& sale) {
        return sqlca.value("select sum(fdn_ysje) from tb_xs_fksjb where fds_djbh = ? and fds_ejfybm = ?"_sql(
            sale, fee::mortgage_loan));
    }
};

DB_TEST_F(AfterSale, a_mortgage_takes_what_the_schedule_expects_from_the_bank) {
    const QString sale = mortgaged_sale(1);
    add_sale(add_customer(), unit(2), {.more = {{"fds_hth", "HT-2"}}});
    const Decimal loan = loan_of(sale).number();
    desk.open("w_kh_ajbl");
    desk.click("查找");
    EXPECT_EQ(desk.column("dw_1", "tb_zl_fczlb_fds_fjh"), QStringList{"1-101"});
    desk.click("新增");
    desk.click("保存");

    const Record stored = *sqlca.row("select * from tb_kh_ajzlb"_sql);
    EXPECT_EQ(stored["fds_zlbm"], sale + "071003");
    EXPECT_EQ(stored["fds_zlbh"], "000001");
    EXPECT_EQ(stored["fdn_dkje"], loan);
    EXPECT_EQ(stored["fdn_ajje"], loan);
    EXPECT_EQ(stored["fdn_ajqs"], 240);
    EXPECT_EQ(stored["fdn_ygk"], (loan * 0.005_d / (1 - (1 / 1.005_d).pow(240))).round(2));
    EXPECT_EQ(stored["fdn_bzje"], loan / 10);
    EXPECT_EQ(stored["fds_ajyh"], "021001");
    EXPECT_EQ(desk.column("dw_2", "fds_dklx"), QStringList{"商业贷款"});

    // What is left to lend is nothing, and the loan type is taken.
    desk.click("新增");
    desk.click("保存");
    desk.see("请输入贷款金额！");
    desk.fill("dw_3", {{"fdn_ajje", QString::number(loan.to_double() + 1, 'f', 2)}});
    desk.see("按揭金额不能大于贷款金额!");
    desk.fill("dw_3", {{"fdn_ajje", "100"}});
    desk.click("保存");
    desk.see("该贷款类型已经输入,请检查!");
    desk.fill("dw_3", {{"fds_dklx", "公积金贷款"}});
    desk.click("保存");
    EXPECT_EQ(sqlca.texts("select fds_zlbh from tb_kh_ajzlb order by fds_zlbh"_sql), (QStringList{"000001", "000002"}));

    // Edited, the first may not take the type of the second.
    desk.select("dw_2", 1);
    desk.click("修改");
    desk.fill("dw_3", {{"fds_dklx", "公积金贷款"}});
    desk.click("保存");
    desk.see("该贷款类型已经输入,请检查!");
    desk.click("退出");
    desk.answer("要先保存数据吗？", Answer::no);
    EXPECT_EQ(sqlca.value("select fds_dklx from tb_kh_ajzlb where fds_zlbh = '000001'"_sql), "071003");
}

// An edit of a loan whose commit went unanswered: the next 保存 is told whether it was kept, and does nothing more. One
// not kept is still on the form, and the 保存 after it stores it.
DB_TEST_F(AfterSale, an_edit_of_a_loan_in_doubt_is_told_whether_it_was_kept) {
    const struct {
        db::Outcome outcome;
        QString told, note;
        bool kept;
    } outcomes[] = {
        {db::Outcome::committed, "数据已经保存！\n连接中断时的那次保存已经成功，请先查询核对，不要重复保存。", "已核对",
         true},
        {db::Outcome::rolled_back, "保存失败！\n保存时与数据库服务器的连接中断，数据没有保存，请重新保存。", "待核对",
         false},
    };
    mortgaged_sale(1);
    desk.open("w_kh_ajbl");
    desk.click("查找");
    desk.click("新增");
    desk.click("保存");
    const auto stored = [] { return sqlca.value("select fds_bz from tb_kh_ajzlb"_sql).text(); };
    for (const auto& [outcome, told, note, kept] : outcomes) {
        SCOPED_TRACE(note.toStdString());
        const QString before = stored();
        desk.click("修改");
        desk.fill("dw_3", {{"fds_bz", note}});
        sqlca.doubt_next_commit(0, outcome);
        desk.click("保存");
        EXPECT_THAT(desk.read_box().toStdString(), testing::StartsWith("无法确定是否已经保存！"));
        desk.click("保存");
        EXPECT_EQ(desk.read_box(), told);
        EXPECT_EQ(stored(), kept ? note : before);
        EXPECT_EQ(desk.shown("dw_3", "fds_bz"), note);
        if (!kept) {
            desk.click("保存");
            EXPECT_EQ(desk.read_box(), "");
            EXPECT_EQ(stored(), note);
        }
    }
}

DB_TEST_F(AfterSale, a_search_that_finds_no_sale_leaves_no_loan_to_delete) {
    mortgaged_sale(1);
    desk.open("w_kh_ajbl");
    desk.click("查找");
    desk.click("新增");
    desk.click("保存");
    desk.click("修改");
    // The cursor is in the loan, where typing changes it, not on the button clicked.
    EXPECT_THAT(desk.focused().toStdString(), testing::StartsWith("dw_3."));
    desk.fill("dw_3", {{"fdn_ajje", "120000"}, {"fdn_ajnx", "10"}});
    EXPECT_EQ(desk.grid("dw_3").get("fdn_ajqs"), 120);
    EXPECT_EQ(desk.grid("dw_3").get("fdn_bzje"), 12000);
    desk.fill("dw_3", {{"fdn_bzje", "-1000"}});
    desk.see("“保证金”不能小于 0。");
    desk.fill("dw_3", {{"fdn_bzje", "12000"}});
    EXPECT_EQ(desk.shown("dw_3", "fdn_qtje"), "0.00");
    desk.fill("dw_3", {{"fdn_ajll", ""}});
    EXPECT_EQ(desk.grid("dw_3").get("fdn_ygk"), 1000) << "without interest the loan is paid off in equal parts";
    desk.click("保存");
    desk.fill("uo_2", "9-999");
    desk.click("查找");
    EXPECT_EQ(desk.grid("dw_3").row_count(), 0);
    desk.click("删除");
    EXPECT_EQ(sqlca.value("select count(*) from tb_kh_ajzlb"_sql), 1);

    desk.fill("uo_2", "");
    desk.click("查找");
    desk.click("删除");
    desk.answer("你确定要删除吗？", Answer::yes);
    EXPECT_EQ(sqlca.value("select count(*) from tb_kh_ajzlb"_sql), 0);
    EXPECT_EQ(desk.grid("dw_2").row_count(), 0);
    desk.click("保存");
    EXPECT_EQ(sqlca.value("select count(*) from tb_kh_ajzlb"_sql), 0);
}

// What is typed in a loan is saved or dropped, as asked, before another loan or another sale is shown, or the sales
// are looked for again; a loan once saved is locked.
DB_TEST_F(AfterSale, another_loan_or_sale_asks_about_the_loan_typed) {
    const QString sale = mortgaged_sale(1);
    mortgaged_sale(2);
    desk.open("w_kh_ajbl");
    desk.click("查找");
    const auto show_sale = [&](const QString& number) {
        desk.select("dw_1", desk.grid("dw_1").find("tb_xs_xsdjb_fds_xsdjh", number).number());
    };
    show_sale(sale);
    for (const auto& [amount, type] : {std::pair{"100", "商业贷款"}, {"200", "公积金贷款"}}) {
        desk.click("新增");
        desk.fill("dw_3", {{"fdn_ajje", amount}, {"fds_dklx", type}});
        desk.click("保存");
        EXPECT_TRUE(desk.grid("dw_3").is_read_only());
    }
    const std::function<void()> leavings[] = {
        [&] { desk.select("dw_2", 2); },
        [&] { desk.select("dw_1", desk.grid("dw_1").current_row() == 1 ? 2 : 1); },
        [&] { desk.click("查找"); },
    };
    for (const auto& leave : leavings) {
        for (const Answer answer : {Answer::no, Answer::yes}) {
            SCOPED_TRACE((&leave - leavings) * 2 + (answer == Answer::yes));
            sqlca.execute("update tb_kh_ajzlb set fdn_ajje = 100 where fds_dklx = '071003'"_sql);
            show_sale(sale);
            desk.click("查找");
            show_sale(sale);
            desk.select("dw_2", 1);
            desk.click("修改");
            desk.fill("dw_3", {{"fdn_ajje", "150"}});
            leave();
            desk.answer("要先保存数据吗？", answer);
            EXPECT_EQ(sqlca.value("select fdn_ajje from tb_kh_ajzlb where fds_dklx = '071003'"_sql),
                      answer == Answer::yes ? 150 : 100);
        }
    }
    desk.close();
    EXPECT_EQ(desk.window(), nullptr);
}

// Closing after an edit, Yes with a save that the database refuses says so and stays with the edit, still open for
// typing; No then closes and stores nothing. The close box and the exit button ask alike.
DB_TEST_F(AfterSale, closing_stays_with_an_edit_whose_save_fails) {
    const QString sale = mortgaged_sale(1);
    sqlca.insert("tb_kh_cqblb", {{"fds_xsdjh", sale}, {"fds_fcbm", unit(1)}, {"fds_xmbm", project}, {"fdb_blbs", 0}});
    sqlca.insert("tb_kh_ajzlb", {{"fds_zlbm", sale + "071003"},
                                 {"fds_zlbh", "000001"},
                                 {"fds_xsdjh", sale},
                                 {"fds_dklx", "071003"},
                                 {"fdn_ajje", 100},
                                 {"fds_xmbm", project},
                                 {"fdb_scbs", 0}});
    const struct {
        const char *window, *table;
        bool by_exit;
    } cases[] = {{"w_kh_cqbl", "tb_kh_cqblb", false}, {"w_kh_ajbl", "tb_kh_ajzlb", true}};
    for (const auto& one : cases) {
        SCOPED_TRACE(one.window);
        desk.open(one.window);
        desk.click("查找");
        desk.click("修改");
        desk.fill("dw_3", {{"fds_zlqk", "身份证"}});
        sqlca.fail_statement(QString(one.window) == "w_kh_ajbl" ? 2 : 1);
        one.by_exit ? desk.click("退出") : desk.close();
        desk.answer("要先保存数据吗？", Answer::yes);
        desk.see("保存失败！");
        EXPECT_EQ(desk.window_class(), one.window);
        EXPECT_EQ(desk.grid("dw_3").get("fds_zlqk"), "身份证");
        EXPECT_FALSE(desk.grid("dw_3").is_read_only());
        one.by_exit ? desk.close() : desk.click("退出");
        desk.answer("要先保存数据吗？", Answer::no);
        EXPECT_EQ(desk.window(), nullptr);
        EXPECT_EQ(sqlca.value("select count(*) from {} where fds_zlqk = '身份证'"_sql(Sql::table(one.table))), 0);
    }
}

// The list holds the loans stored, the form the one loan shown. A new loan is listed once it is saved, last and
// current, and is then locked. Deleting a loan not saved leaves an empty loan in the form; deleting a stored one takes
// it off the list, which shows the next, or the empty loan when none is left. After a delete the form is open.
DB_TEST_F(AfterSale, the_list_holds_the_loans_stored_and_the_form_the_one_shown) {
    const QString sale = mortgaged_sale(1);
    const auto store_two = [&] {
        sqlca.execute("delete from tb_kh_ajzlb"_sql);
        for (const auto& [type, number, amount] : {std::tuple{"071003", "000001", 100}, {"071001", "000002", 200}})
            sqlca.insert("tb_kh_ajzlb", {{"fds_zlbm", sale + type},
                                         {"fds_zlbh", number},
                                         {"fds_xsdjh", sale},
                                         {"fds_dklx", type},
                                         {"fdn_ajje", amount},
                                         {"fds_xmbm", project},
                                         {"fdb_scbs", 0}});
    };
    const Value offered = loan_of(sale).number() - 300;
    const auto add = [&] { desk.click("新增"); };
    const auto save = [&] {
        desk.fill("dw_3", {{"fds_dklx", "组合贷款"}, {"fdn_ajje", "50"}});
        desk.click("保存");
    };
    const auto remove = [&](Answer answer = Answer::yes) {
        desk.click("删除");
        desk.answer("你确定要删除吗？", answer);
    };
    const QString first = sale + "071003", second = sale + "071001", third = sale + "071002";
    const QStringList both{"100.00", "200.00"};

    const struct {
        const char* what;
        std::function<void()> steps;
        QStringList listed;
        int current;
        // The loan in the form: its key, its sale and its amount.
        QString key, of_sale;
        Value amount;
        bool editable, asks_on_closing;
        int stored;
    } cases[] = {
        {"opened", [] {}, both, 1, first, sale, 100, false, false, 2},
        {"new", add, both, 1, "", sale, offered, true, true, 2},
        {"saved", [&] { add(), save(); }, {"100.00", "200.00", "50.00"}, 3, third, sale, 50, false, false, 3},
        {"new deleted", [&] { add(), remove(); }, both, 1, "", "", 0, true, false, 2},
        {"saved deleted", [&] { add(), save(), remove(); }, both, 2, second, sale, 200, true, false, 2},
        {"No", [&] { remove(Answer::no); }, both, 1, first, sale, 100, false, false, 2},
        {"first deleted", [&] { remove(); }, {"200.00"}, 1, second, sale, 200, true, false, 1},
        {"last deleted", [&] { desk.select("dw_2", 2), remove(); }, {"100.00"}, 1, first, sale, 100, true, false, 1},
        {"both deleted", [&] { remove(), remove(); }, {}, 0, "", "", 0, true, false, 0},
        {"saved alone", [&] { remove(), remove(), add(), save(); }, {"50.00"}, 1, third, sale, 50, false, false, 1},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(one.what);
        store_two();
        desk.open("w_kh_ajbl");
        desk.click("查找");
        one.steps();
        EXPECT_EQ(desk.column("dw_2", "fdn_ajje"), one.listed);
        EXPECT_EQ(desk.grid("dw_2").current_row(), one.current);
        const DataWindow& form = desk.grid("dw_3");
        ASSERT_EQ(form.row_count(), 1);
        EXPECT_EQ(form.get("fds_zlbm").text(), one.key);
        EXPECT_EQ(form.get("fds_xsdjh").text(), one.of_sale);
        EXPECT_EQ(form.get("fdn_ajje"), one.amount);
        EXPECT_EQ(!form.is_read_only(), one.editable);
        EXPECT_EQ(sqlca.value("select count(*) from tb_kh_ajzlb"_sql), one.stored);
        desk.close();
        if (one.asks_on_closing)
            desk.answer("要先保存数据吗？", Answer::no);
    }

    // The empty loan is of no sale, which expects nothing from the bank: it cannot be saved.
    store_two();
    desk.open("w_kh_ajbl");
    desk.click("查找");
    remove(), remove();
    desk.fill("dw_3", {{"fds_bz", "备注"}});
    desk.click("保存");
    desk.see("请输入贷款金额！");
    desk.fill("dw_3", {{"fdn_ajje", "10"}});
    desk.see("按揭金额不能大于贷款金额!");
    EXPECT_EQ(sqlca.value("select count(*) from tb_kh_ajzlb"_sql), 0);
}

// A mortgage may end on the day it starts, not before; either day may be left open.
DB_TEST_F(AfterSale, a_mortgage_ends_no_earlier_than_it_starts) {
    mortgaged_sale(1);
    desk.open("w_kh_ajbl");
    desk.click("查找");
    desk.click("新增");
    desk.fill("dw_3", {{"fdd_ajksrq", "2026-03-10"}, {"fdd_ajjsrq", "2026-03-09"}});
    desk.click("保存");
    desk.see("按揭结束日期不能早于按揭开始日期！");
    EXPECT_EQ(sqlca.value("select count(*) from tb_kh_ajzlb"_sql), 0);
    for (const auto& [start, end] : {std::pair{"2026-03-10", "2026-03-10"}, {"", "2026-03-09"}, {"2026-03-10", ""}}) {
        SCOPED_TRACE(std::string(start) + " " + end);
        desk.click("修改");
        desk.fill("dw_3", {{"fdd_ajksrq", start}, {"fdd_ajjsrq", end}});
        desk.click("保存");
        const Record stored = *sqlca.row("select fdd_ajksrq, fdd_ajjsrq from tb_kh_ajzlb"_sql);
        EXPECT_EQ(stored["fdd_ajksrq"].date(), QDate::fromString(start, Qt::ISODate));
        EXPECT_EQ(stored["fdd_ajjsrq"].date(), QDate::fromString(end, Qt::ISODate));
    }
}

// 10,001.40 over 120 months without interest is 83.345 a month, kept as 83.35. A sale without a term has no periods
// and no insurance, and pays nothing a month.
DB_TEST_F(AfterSale, the_monthly_payment_is_kept_to_the_cent) {
    const QString sale = mortgaged_sale(1);
    desk.open("w_kh_ajbl");
    desk.click("查找");
    desk.click("新增");
    desk.fill("dw_3", {{"fdn_ajnx", "10"}, {"fdn_ajje", "10001.40"}, {"fdn_ajll", ""}});
    EXPECT_EQ(desk.shown("dw_3", "fdn_ygk"), "83.35");
    desk.click("保存");
    EXPECT_EQ(sqlca.value("select fdn_ygk from tb_kh_ajzlb"_sql), 83.35_d);

    sqlca.execute("update tb_xs_xsdjb set fdn_dknx = null where fds_xsdjh = ?"_sql(sale));
    desk.click("新增");
    const DataWindow& loan = desk.grid("dw_3");
    EXPECT_EQ(loan.get("fdn_ajnx"), null);
    EXPECT_EQ(loan.get("fdn_ajqs"), null);
    EXPECT_EQ(loan.get("fdn_bxje"), null);
    EXPECT_EQ(loan.get("fdn_ygk"), 0);
}

DB_TEST_F(AfterSale, a_title_collects_its_deed_tax_and_fees_for_the_buyer) {
    const QString sale = type_title_fees(1000000, 2345.67_d);
    EXPECT_EQ(desk.grid("dw_3").get("fdn_cqsf"), 30070.37_d);
    desk.fill("dw_3", {{"fdb_blbs", "1"}});
    desk.click("保存");
    EXPECT_EQ(sqlca.row("select fdn_dsje, fdb_blbs from tb_kh_cqblb"_sql)->values(), (Values{30680.37_d, 1}));
    EXPECT_FALSE(sqlca.value("select fdd_blrq from tb_kh_cqblb"_sql).is_null());
    EXPECT_EQ(
        sqlca.value("select fdn_ysje from tb_xs_fksjb where fds_djbh = ? and fds_ejfybm = ?"_sql(sale, fee::collected)),
        30680.37_d);
}

// 3 % of 763,696.67 is a deed tax of 22,910.90. A fee cleared is nothing to collect; the tax and the other fees still
// are, on the form, in the record and on the buyer's schedule.
DB_TEST_F(AfterSale, a_blank_fee_leaves_the_rest_collected) {
    const QString sale = type_title_fees(763696.67_d, 0);
    EXPECT_EQ(desk.shown("dw_3", "fdn_dsje"), "23,520.90");
    desk.fill("dw_3", {{"fdn_qtfy", ""}});
    EXPECT_EQ(desk.shown("dw_3", "fdn_dsje"), "23,500.90");
    desk.click("保存");
    EXPECT_EQ(sqlca.row("select fdn_cqsf, fdn_qtfy, fdn_dsje from tb_kh_cqblb"_sql)->values(),
              (Values{22910.9_d, null, 23500.9_d}));
    const auto owed = [&] {
        return sqlca.value(
            "select fdn_ysje from tb_xs_fksjb where fds_djbh = ? and fds_ejfybm = ?"_sql(sale, fee::collected));
    };
    EXPECT_EQ(owed(), 23500.9_d);

    desk.click("修改");
    desk.fill("dw_3", {{"fdn_cqsf", ""}});
    desk.click("保存");
    EXPECT_EQ(sqlca.row("select fdn_cqsf, fdn_dsje from tb_kh_cqblb"_sql)->values(), (Values{null, 590}));
    EXPECT_EQ(owed(), 590);
}

// The project list holds the operator's projects (every live one for the super user) and an empty item for all of
// them; it starts on the first, and a search keeps to the projects granted to whoever searches.
DB_TEST_F(AfterSale, the_project_list_ends_with_all_projects_and_starts_on_the_first) {
    const QString lakeside = sample::add_project("HP", "湖畔");
    sample::add_payment_methods(lakeside, property_type::dwelling);
    const QString elsewhere = sample::add_unit(sample::add_building(lakeside, 9),
                                               sample::add_unit_type(lakeside, {"C户型", 90}), {9, 1, 1, 9000});
    sample::add_project("QT", "未授权");
    add_sale(add_customer("张三"), unit(1));
    add_sale(add_customer("李四"), elsewhere);
    sample::grant_project(super_user_code, lakeside, false);

    const std::tuple<QString, QStringList, QStringList, QStringList> cases[] = {
        // Who, the project list, what the first search finds, what a search of all projects finds.
        {super_user_code, {"滨江花园", "湖畔", "未授权", ""}, {"张三"}, {"张三", "李四"}},
        {salesperson, {"滨江花园", ""}, {"张三"}, {"张三"}},
    };
    for (const auto& [who, projects, first, all] : cases) {
        sit_down(who);
        for (const char* window : {"w_kh_ajbl", "w_kh_cqbl"}) {
            SCOPED_TRACE((who + " " + window).toStdString());
            desk.open(window);
            EXPECT_EQ(desk.items("ddlb_2"), projects);
            EXPECT_EQ(desk.text("ddlb_2"), "滨江花园");
            desk.close();
        }
        desk.open("w_kh_cqbl");
        desk.click("查找");
        EXPECT_EQ(desk.column("dw_1", "tb_kh_khzlb_fds_khmc"), first);
        desk.fill("ddlb_2", "");
        desk.click("查找");
        EXPECT_EQ(desk.column("dw_1", "tb_kh_khzlb_fds_khmc"), all);
        desk.close();
    }
}

// Answering No before the slip prints what is stored, and the edit stays in the form to be saved later; the power of
// attorney does not ask.
DB_TEST_F(AfterSale, a_slip_printed_without_saving_keeps_the_edit) {
    const QString sale = add_sale(add_customer(), unit(1));
    sqlca.execute(R"(
        insert into tb_kh_cqblb (fds_xsdjh, fds_fcbm, fds_xmbm, fdn_dsje, fdb_blbs) values (?, ?, ?, 0, 0)
    )"_sql(sale, unit(1), project));
    desk.open("w_kh_cqbl");
    desk.click("查找");
    desk.click("修改");
    desk.fill("dw_3", {{"fds_fczh", "F-001"}});
    desk.click("面积结算单");
    desk.answer("要先保存数据吗？", Answer::no);
    desk.close();
    desk.click("产权委托书");
    desk.close();
    EXPECT_EQ(desk.grid("dw_3").get("fds_fczh"), "F-001");
    desk.click("保存");
    EXPECT_EQ(sqlca.value("select fds_fczh from tb_kh_cqblb"_sql), "F-001");
}

// A new loan asks about the one typed and not saved: Yes saves it first, No drops it, and a refused save keeps it in
// the form.
DB_TEST_F(AfterSale, a_new_loan_asks_about_the_one_not_saved) {
    mortgaged_sale(1);
    const struct {
        Answer answer;
        int typed;
        Value stored;
        const char* refusal;
    } cases[] = {
        {Answer::yes, 100, 100, nullptr}, {Answer::no, 100, null, nullptr}, {Answer::yes, 0, null, "请输入贷款金额！"}};
    for (const auto& one : cases) {
        SCOPED_TRACE(&one - cases);
        sqlca.execute("delete from tb_kh_ajzlb"_sql);
        desk.open("w_kh_ajbl");
        desk.click("查找");
        desk.click("新增");
        desk.fill("dw_3", {{"fdn_ajje", QString::number(one.typed)}});
        desk.click("新增");
        desk.answer("有数据尚未保存，你需要保存吗？", one.answer);
        if (one.refusal)
            desk.see(one.refusal);
        EXPECT_EQ(sqlca.value("select sum(fdn_ajje) from tb_kh_ajzlb"_sql), one.stored);
        const DataWindow& form = desk.grid("dw_3");
        EXPECT_EQ(form.get("fdn_ajje") == Value(one.typed), one.refusal != nullptr);
        // A new loan is filled in from the sale, so closing asks about it too.
        desk.close();
        desk.answer("要先保存数据吗？", Answer::no);
    }
}

} // namespace
