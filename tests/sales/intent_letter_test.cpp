#include "framework/parameters.h"
#include "platform/files/document.h"
#include "platform/files/file.h"
#include "support/desk/pdf.h"
#include "support/office/sales_office.h"
#include "system/templates/form_print.h"
#include "system/templates/letters.h"

using IntentLetter = SalesOffice;

DB_TEST_F(IntentLetter, PrintsOneReservationAsAFormAndAsADocument) {
    add_reservation(add_customer("李四"));
    const QString reservation = add_reservation(add_customer("张三"), unit(1));

    desk.open("w_yy_cysqs_td", FormRequest{.form = "001", .rows = "tb_xs_yydjb.fds_yybm = ?"_sql(reservation)});
    desk.click("打印");
    desk.click("确定");
    desk.click("退出");
    const Pdf form(desk.printed().last());
    EXPECT_EQ(form.page_count(), 1);

    desk.open("w_xs_cyrgs", LetterRequest{.form = "001", .project = subscription_item, .record = reservation});
    desk.click("打印");
    const QString letter = document_text(read_file(desk.documents().last()));
    EXPECT_FALSE(letter.contains('&')) << letter.toStdString();

    for (const char* text : {"诚意申请书", "滨江花园", "张三", "1-101", "贰万元整"}) {
        EXPECT_TRUE(form.text().contains(text)) << text;
        EXPECT_TRUE(letter.contains(text)) << text;
    }
}

// The printed letter of each reservation: its amount in figures and in words, its days and the held unit.
DB_TEST_F(IntentLetter, PrintsTheReservationsAmountsAndDays) {
    const struct {
        Value earnest;
        Value deadline;
        std::vector<const char*> printed;
    } cases[] = {
        {20000, QDate(2024, 3, 16), {"20,000.00", "贰万元整", "2024年03月16日"}},
        {12345.67_d, QDate(2024, 12, 31), {"12,345.67", "壹万贰仟叁佰肆拾伍元陆角柒分", "2024年12月31日"}},
        {0.05_d, null, {"0.05", "伍分"}},
    };
    int held = 0;
    for (const auto& each : cases) {
        SCOPED_TRACE(each.printed[1]);
        const QString code =
            add_reservation(add_customer("张三"), unit(++held),
                            {{"fdn_ydje", each.earnest}, {"fdd_jzrq", each.deadline}, {"fdd_yyrq", QDate(2024, 3, 1)}});
        desk.open("w_yy_cysqs_td", FormRequest{.form = "001", .rows = "tb_xs_yydjb.fds_yybm = ?"_sql(code)});
        desk.click("打印");
        desk.click("确定");
        desk.click("退出");
        const QString form = Pdf(desk.printed().last()).text().remove(' ');
        for (const char* text : each.printed)
            EXPECT_TRUE(form.contains(text)) << text << "\n" << form.toStdString();
        EXPECT_TRUE(form.contains("2024年03月01日")) << form.toStdString();
    }
}
