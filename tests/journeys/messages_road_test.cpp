// What an office does with its text messages, through the real windows: a category with its text, the buyers and
// those who owe found by project, numbers typed and imported, the limit of a text, the list queued from a time on, what
// the console and the history list before and after the sending service has done its work, and what a salesperson
// sees of it all.
#include "functions/server.h"
#include "platform/files/table.h"
#include "support/office/sales_office.h"

namespace {

class MessagesRoad : public SalesOffice {
protected:
    MessagesRoad() {
        zhang = add_customer("张三", {{"fds_sjhm", "13900000001"}});
        add_sale(zhang, unit(1));
        // 李四 left no mobile number: no finder offers him.
        add_sale(add_customer("李四", {{"fds_sjhm", ""}}), unit(2));
        wang = add_customer("王五", {{"fds_sjhm", "13900000003"}});
        // 王五 owes 12,345.50 of a line that fell due yesterday; the others owe nothing yet.
        const QString line =
            add_line(add_sale(wang, unit(3)), "99", fee::maintenance_fund, Decimal::parse(u"12345.50").value());
        sqlca.execute(R"(
            update tb_xs_fksjb set fdd_ysrq = ?, fds_fcbm = (select fds_fcbm from tb_xs_xsdjb where fds_xsdjh = fds_djbh)
            where fds_sjbm = ?
        )"_sql(get_datetime().date().addDays(-1), line));
        log_in("ADMIN");
    }

    static QStringList outbox() {
        return sqlca.texts(
            "select fdv_sjhm || '|' || fdv_dxnr || '|' || fdv_dxlbmc from tb_dx_dfxx order by fdd_kssj, fdv_sjhm"_sql);
    }

    QString zhang, wang;
};

DB_TEST_F(MessagesRoad, an_office_writes_a_notice_to_its_buyers_and_queues_it) {
    desk.menu({"客户管理", "短信发送平台"});
    desk.click("短信录入");

    // A category of its own, whose text names each buyer and his unit.
    desk.click("cb_1");
    desk.click("新增");
    desk.fill("sle_1", "交房通知");
    desk.click("保存");
    desk.see("新增类别名称已保存!");
    desk.select("dw_1", desk.grid("dw_1").find("fdv_lbmc", "交房通知").number());
    desk.click("选择确定");
    EXPECT_EQ(desk.text("sle_2"), "交房通知");
    desk.fill("mle_1", "  {住户名称}您好，{管理区名}{房间号}已可交房。  ");
    desk.click("保存内容");
    EXPECT_EQ(sqlca.value("select fdv_dxnr from tb_dx_dxlb where fdv_lbmc = '交房通知'"_sql),
              "{住户名称}您好，{管理区名}{房间号}已可交房。");

    // The buyers of 滨江花园 who have a mobile number, each with his own text.
    desk.click("客户查找");
    desk.fill("dw_2", {{"fds_xmbm", "滨江花园"}});
    desk.click("查找");
    EXPECT_THAT(desk.column("dw_1", "tb_zl_khdab_fds_khmc"), ElementsAre("张三", "王五"));
    desk.click("确定");
    EXPECT_THAT(desk.column("dw_1", "fdv_dxnr"),
                ElementsAre("张三您好，滨江花园1-101已可交房。", "王五您好，滨江花园1-201已可交房。"));

    // Those who owe are reminded of what each owes; a text that their names would make too long is refused whole.
    desk.fill("mle_1", "{住户名称}，您的{房间号}尚欠{金额}，请于月底前缴清。");
    desk.click("欠缴客户");
    desk.fill("dw_2", {{"fds_xmbm", "滨江花园"}});
    desk.click("查找");
    EXPECT_THAT(desk.column("dw_1", "tb_zl_khdab_fds_khmc"), ElementsAre("王五"));
    EXPECT_THAT(desk.column("dw_1", "fdn_sqje"), ElementsAre("12345.50"));
    desk.click("确定");
    EXPECT_EQ(desk.grid("dw_1").row_count(), 3);
    EXPECT_EQ(desk.column("dw_1", "fdv_dxnr").back(), "王五，您的1-201尚欠￥12345.5元，请于月底前缴清。");
    desk.select("dw_1", 3);
    desk.click("选择删除");

    // The outbox holds 255 bytes of a text, and a Chinese character counts twice.
    desk.fill("sle_1", "13800000008");
    desk.fill("mle_1", QString(127, QChar(u'房')) + "!");
    desk.click("短信添加");
    desk.fill("mle_1", QString(128, QChar(u'房')));
    desk.click("短信添加");
    desk.see("“短信内容”太长，最多 255 个字符（一个汉字算两个）。");
    desk.fill("mle_1", QString(124, QChar(u'房')) + "{金额}");
    desk.click("欠缴客户");
    desk.fill("dw_2", {{"fds_xmbm", "滨江花园"}});
    desk.click("查找");
    desk.click("确定");
    desk.see("“短信内容”太长，最多 255 个字符（一个汉字算两个）。");
    desk.click("退出");
    EXPECT_EQ(desk.grid("dw_1").row_count(), 3);
    desk.select("dw_1", 3);
    desk.click("选择删除");

    // Numbers from a file, for a text of another kind: an empty line is passed over, a number that is none is named by
    // its line.
    desk.fill("mle_1", "样板间周六开放，欢迎参观。");
    const QString numbers = desk.file("numbers.txt");
    write_tab_text(numbers,
                   {.columns = {{"手机"}}, .rows = {{"13700000001"}, {""}, {"137-0000-0002"}, {"13700000003"}}});
    desk.will_choose_file(numbers);
    desk.click("资料导入");
    desk.see("在 3 行的接收手机号:'137-0000-0002'有错,请检查!");
    EXPECT_THAT(desk.column("dw_1", "fdv_sjhm"),
                ElementsAre("13900000001", "13900000003", "13700000001", "13700000003"));

    // A number typed by hand goes out tomorrow morning; one of ten digits is refused.
    const QDate tomorrow = get_datetime().date().addDays(1);
    desk.fill("em_1", tomorrow.toString("yyyy-MM-dd") + " 09:00:00");
    desk.fill("sle_1", "1380000000");
    desk.click("短信添加");
    desk.see("输入的接收手机号有错,请检查!");
    desk.fill("sle_1", " 13800000009 ");
    desk.click("短信添加");
    EXPECT_EQ(desk.grid("dw_1").row_count(), 5);

    desk.click("短信发送");
    desk.answer("是否发送5条短信？", Answer::no);
    EXPECT_TRUE(outbox().isEmpty());
    desk.click("短信发送");
    desk.answer("是否发送5条短信？", Answer::yes);
    EXPECT_EQ(desk.window_class(), "w_dsfs");
    EXPECT_THAT(outbox(), ElementsAre("13700000001|样板间周六开放，欢迎参观。|交房通知",
                                      "13700000003|样板间周六开放，欢迎参观。|交房通知",
                                      "13900000001|张三您好，滨江花园1-101已可交房。|交房通知",
                                      "13900000003|王五您好，滨江花园1-201已可交房。|交房通知",
                                      "13800000009|样板间周六开放，欢迎参观。|交房通知"));
    EXPECT_EQ(sqlca.value("select count(distinct fdv_dfxxid) from tb_dx_dfxx"_sql), 5);
    EXPECT_EQ(sqlca.value("select count(*) from tb_dx_dfxx where fdd_kssj = ?"_sql(DateTime(tomorrow, QTime(9, 0)))),
              1);
    // The console lists them earliest first; nothing has gone out today.
    EXPECT_THAT(desk.column("dw_2", "fdv_sjhm"),
                ElementsAre(testing::_, testing::_, testing::_, testing::_, "13800000009"));
    EXPECT_EQ(desk.grid("dw_1").row_count(), 0);

    // The office takes one back before it goes.
    desk.select("dw_2", 5);
    desk.click("选择删除");
    EXPECT_EQ(sqlca.value("select count(*) from tb_dx_dfxx where fdv_sjhm = '13800000009'"_sql), 0);
    desk.close();

    // The sending service sends 张三's and moves it to the sent table; the console and the history list it.
    sqlca.execute(R"(
        insert into tb_dx_yfxx (fdv_dfxxid, fdv_sjhm, fdv_dxnr, fdd_tjsj, fdd_kssj, fdi_dxlb, fdv_dxlbmc, fdv_tjrxm,
                                fds_czybm, fdd_fssj, fdb_yfcs, fdb_dsfs)
        select fdv_dfxxid, fdv_sjhm, fdv_dxnr, fdd_tjsj, fdd_kssj, fdi_dxlb, fdv_dxlbmc, fdv_tjrxm, fds_czybm, ?, 1, 0
        from tb_dx_dfxx where fdv_sjhm = '13900000001'
    )"_sql(get_datetime()));
    sqlca.execute("delete from tb_dx_dfxx where fdv_sjhm = '13900000001'"_sql);
    desk.menu({"客户管理", "短信发送平台"});
    EXPECT_THAT(desk.column("dw_1", "fdv_sjhm"), ElementsAre("13900000001"));
    EXPECT_THAT(desk.column("dw_1", "fdv_dxlbmc"), ElementsAre("交房通知"));
    EXPECT_EQ(desk.grid("dw_2").row_count(), 3);
    desk.click("历史记录");
    desk.click("查询");
    EXPECT_THAT(desk.column("dw_1", "fdv_dxnr"), ElementsAre("张三您好，滨江花园1-101已可交房。"));
    desk.close();
    desk.close();

    // A salesperson sees only what she queued herself, in the console and in the history.
    log_in("XS01");
    desk.menu({"客户管理", "短信发送平台"});
    EXPECT_EQ(desk.grid("dw_1").row_count(), 0);
    EXPECT_EQ(desk.grid("dw_2").row_count(), 0);
    // A list left unqueued is let go without a question.
    desk.click("短信录入");
    desk.fill("sle_1", "13600000002");
    desk.fill("mle_1", "样板间周六开放。");
    desk.click("短信添加");
    desk.click("退出");
    EXPECT_EQ(desk.window_class(), "w_dsfs");
    EXPECT_EQ(desk.grid("dw_2").row_count(), 0);
    // Her workbook holds the numbers as numbers, under a heading.
    desk.click("短信录入");
    desk.fill("mle_1", "您预约的看房时间是明天上午。");
    const QString visitors = desk.file("visitors.xls");
    write_workbook(visitors, {.columns = {{"手机"}, {"姓名"}},
                              .rows = {{Decimal::parse(u"13600000001").value(), "赵一"}, {"13600000003", "钱二"}}});
    desk.will_choose_file(visitors);
    desk.click("资料导入");
    desk.click("短信发送");
    desk.answer("是否发送2条短信？", Answer::yes);
    EXPECT_THAT(desk.column("dw_2", "fdv_sjhm"), ElementsAre("13600000001", "13600000003"));
    EXPECT_THAT(desk.column("dw_2", "fdv_tjrxm"), ElementsAre("王芳", "王芳"));
    desk.click("历史记录");
    desk.click("查询");
    EXPECT_EQ(desk.grid("dw_1").row_count(), 0);
    desk.close();
    desk.close();
    EXPECT_EQ(sqlca.value("select count(*) from tb_dx_dfxx"_sql), 5);
    expect_invariants();
}

} // namespace
