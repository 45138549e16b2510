#include "framework/parameters.h"
#include "platform/files/document.h"
#include "platform/files/file.h"
#include "support/desk/pdf.h"
#include "support/office/sales_office.h"

using IntentLetter = SalesOffice;

DB_TEST_F(IntentLetter, PrintsOneReservationAsAFormAndAsADocument) {
    add_reservation(add_customer("李四"));
    const QString reservation = add_reservation(add_customer("张三"), unit(1));

    desk.open("w_yy_cysqs_td", gstru_cs{.s = {"001"}, .where = "tb_xs_yydjb.fds_yybm = ?"_sql(reservation)});
    desk.click("打印");
    desk.click("确定");
    desk.click("退出");
    const Pdf form(desk.printed().last());
    EXPECT_EQ(form.page_count(), 1);

    desk.open("w_xs_cyrgs", gstru_cs{.s = {"001", subscription_item, reservation}});
    desk.click("打印");
    const QString letter = document_text(read_file(desk.documents().last()));
    EXPECT_FALSE(letter.contains('&')) << letter.toStdString();

    for (const char* text : {"诚意申请书", "滨江花园", "张三", "1-101", "贰万元整"}) {
        EXPECT_TRUE(form.text().contains(text)) << text;
        EXPECT_TRUE(letter.contains(text)) << text;
    }
}
