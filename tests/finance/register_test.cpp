#include "finance/cashier/receipt_forms.h"
#include "finance/cashier/receipts.h"
#include "framework/parameters.h"
#include "functions/server.h"
#include "platform/core/text.h"
#include "platform/files/file.h"
#include "platform/files/table.h"
#include "platform/views/grid/table.h"
#include "platform/views/print/print.h"
#include "support/desk/pdf.h"
#include "support/desk/recording_device.h"
#include "support/office/sales_office.h"

#include <QPainter>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>

using testing::ElementsAre;

namespace {

// A reservation's earnest money and two receipts of a sale, one of them voided.
class Register : public SalesOffice {
protected:
    Register() {
        sit_down(cashier);
        add_receipt(add_reservation(add_customer("王五")), 20000);
        const QString sale = add_sale(add_customer("O'Neil 张"), unit(1));
        add_receipt(sale, 1000, {.day = QDate(2026, 3, 5)});
        void_receipt(add_receipt(sale, 2000, {.day = QDate(2026, 3, 6)}));
    }
    void TearDown() override { expect_invariants(); }
};

DB_TEST_F(Register, lists_a_kind_of_the_granted_projects_and_corrects_a_day_of_payment) {
    desk.open("w_cw_sjgl");
    desk.click("查找");
    EXPECT_THAT(desk.column("dw_1", "fds_khmc"), ElementsAre("王五"));
    desk.click("销售");
    EXPECT_EQ(desk.text("st_3"), "房间号：");
    desk.fill("uo_5", "O'Neil");
    desk.click("查找");
    EXPECT_THAT(desk.column("dw_1", "fds_sjzt"), ElementsAre("作废", "收款", "收款"));

    desk.select("dw_1", 3, "fdd_sfrq");
    desk.fill("dw_1", {{"fdd_sfrq", "2026-03-04"}, {"fds_bz", "补记"}});
    desk.click("保存");
    EXPECT_EQ(sqlca.value("select count(*) from tb_cw_skzd where fdd_sfrq = ? and fds_bz = '补记'"_sql(
                  DateTime(QDate(2026, 3, 4)))),
              1);
    desk.close();

    sqlca.execute("delete from tb_gy_xmsqb where fds_czybm = ?"_sql(cashier));
    desk.open("w_cw_sjgl");
    desk.click("销售");
    desk.click("查找");
    desk.see("没有你要检索的数据！");
}

// The lists of receipts open empty, as the cashier's desk does, saying how to fill them, and once a search has found
// nothing, that it has.
DB_TEST_F(Register, each_list_of_receipts_says_how_to_fill_it_while_it_is_empty) {
    const auto painted = [&] {
        RecordingDevice canvas;
        desk.run([&] {
            QPainter painter(&canvas);
            table_of(desk.grid("dw_1"))->render(&painter);
        });
        return canvas.texts();
    };
    for (const char* window : {"w_cw_sjgl", "w_cw_yycwjk", "w_cw_jdcwjk"}) {
        desk.open(window);
        EXPECT_EQ(desk.grid("dw_1").row_count(), 0) << window;
        EXPECT_TRUE(painted().contains("选择销售、预约或入会，再单击“查找”。")) << window;
        desk.fill("uo_5", "无此人");
        desk.click("查找");
        desk.see("没有你要检索的数据！");
        EXPECT_TRUE(painted().contains("没有找到符合条件的记录。")) << window;
        desk.close();
    }
}

// A payer's name that GBK lacks is exported whole, and read back as it was.
DB_TEST_F(Register, the_text_export_keeps_a_name_that_gbk_lacks) {
    add_receipt(add_reservation(add_customer("王䶮")), 500);
    desk.open("w_cw_sjgl");
    desk.click("查找");
    desk.will_choose_file(desk.file("receipts.txt"));
    desk.click("导出");
    desk.see("文件导出完毕！");
    EXPECT_TRUE(from_gb18030(read_file(desk.file("receipts.txt"))).contains("\t王䶮\t"));
    const auto rows = read_tab_text(desk.file("receipts.txt"));
    EXPECT_EQ(std::ranges::count_if(rows, [](const Values& row) { return std::ranges::count(row, Value("王䶮")); }), 1);
}

// A value that its cell refuses stops the save in the register's own words, and nothing is written, the rows
// accepted before it neither. (A click on 保存 takes the keyboard from the cell first, which tells the reason.)
DB_TEST_F(Register, a_refused_value_stops_the_save_in_its_own_words) {
    desk.open("w_cw_sjgl");
    desk.click("销售");
    desk.click("查找");
    desk.fill("dw_1", {{"fds_bz", "补记"}});
    desk.select("dw_1", 2, "fds_bz");
    desk.type(QString(101, 'A'));
    desk.press(Qt::Key_S, Qt::ControlModifier);
    desk.see("数据有误，请检查...!");
    EXPECT_FALSE(sqlca.exists("select 1 from tb_cw_skzd where fds_bz <> ''"_sql));
}

DB_TEST_F(Register, its_help_opens_at_the_search) {
    desk.open("w_cw_sjgl");
    desk.press(Qt::Key_F1);
    EXPECT_EQ(desk.control<QTextBrowser>("mle_page").textCursor().block().text(), "收据查询");
}

DB_TEST_F(Register, is_read_only_without_the_right_to_save) {
    sqlca.execute("delete from tb_gy_power where fds_czybm = ? and fds_mkid = '040304'"_sql(cashier));
    desk.open("w_cw_sjgl");
    EXPECT_FALSE(desk.can_click("保存"));
}

// The right to save is asked at each save, by the button and by its key: taken away while the register is open, the
// remark typed is not written.
DB_TEST_F(Register, asks_the_right_to_save_as_it_saves) {
    desk.open("w_cw_sjgl");
    desk.click("查找");
    desk.fill("dw_1", {{"fds_bz", "补记"}});
    sqlca.execute("delete from tb_gy_power where fds_czybm = ? and fds_mkid = '040304'"_sql(cashier));
    desk.click("保存");
    desk.see(no_right_text);
    desk.press(Qt::Key_S, Qt::ControlModifier);
    desk.see(no_right_text);
    EXPECT_FALSE(sqlca.exists("select 1 from tb_cw_skzd where fds_bz <> ''"_sql));
}

DB_TEST_F(Register, only_a_refund_bears_the_refund_stamp) {
    const QString taken = add_receipt(add_sale(add_customer("李四"), unit(2)), 500);
    const QString refund = refund_receipt(taken, {.day = f_getsysdate()});
    const QString voided = add_receipt(add_sale(add_customer("赵六"), unit(3)), 700);
    const QString reversal = void_receipt(voided);
    const QTemporaryDir folder;
    // The form as the register shows it, and as the export sheets do, before any receipt is picked.
    for (const auto& [serial, stamped] :
         {std::pair{QString(), false}, {taken, false}, {refund, true}, {voided, false}, {reversal, false}}) {
        DataStore form("d_cw_sksj");
        if (!serial.isEmpty())
            form.retrieve_where("tb_cw_skzd.fds_sklsh = ?"_sql(serial));
        const QString file = folder.filePath(serial + ".pdf");
        save_pdf(form, file);
        EXPECT_EQ(Pdf(file).text().remove(' ').remove(u'\u3000').contains("退款"), stamped) << serial.toStdString();
    }
}

// The customer payment table, opened as the cashier opens it, lists the receipts of the sale that still stand.
DB_TEST_F(Register, the_payment_table_lists_the_receipts_that_stand) {
    const auto number = [](const QString& serial) {
        return sqlca.value("select fds_sjh from tb_cw_skzd where fds_sklsh = ?"_sql(serial)).text();
    };
    const QString paid = add_sale(add_customer("李四"), unit(2));
    const QString first = add_receipt(paid, 100, {.day = QDate(2026, 3, 1)});
    const QString second = add_receipt(paid, 200, {.day = QDate(2026, 3, 2)});
    const QString reversed = add_sale(add_customer("赵六"), unit(3));
    refund_receipt(add_receipt(reversed, 300, {.day = QDate(2026, 3, 1)}), {.day = QDate(2026, 3, 3)});
    void_receipt(add_receipt(reversed, 400, {.day = QDate(2026, 3, 2)}));
    const QString kept = add_receipt(reversed, 500, {.day = QDate(2026, 3, 4)});
    const QString unpaid = add_sale(add_customer("钱七"), unit(4));

    const std::pair<QString, QStringList> cases[] = {
        {paid, {number(first), number(second)}},
        {reversed, {number(kept)}},
        {unpaid, {""}},
    };
    for (const auto& [sale, numbers] : cases) {
        desk.open("w_cw_khjkb_td", payment_table(sale));
        EXPECT_EQ(desk.column("dw_1", "fds_sjh"), numbers) << sale.toStdString();
        desk.click("退出");
    }
}

} // namespace
