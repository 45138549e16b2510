#include "framework/parameters.h"
#include "platform/runtime/actions.h"
#include "platform/views/print/pdf_file.h"
#include "support/desk/pdf.h"
#include "support/desk/print_queue.h"
#include "support/office/sales_office.h"
#include "system/reports/report_sheet.h"
#include "system/templates/letters.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QStandardPaths>

using testing::AllOf;
using testing::HasSubstr;

namespace {

const QString refused = "打印机 office 现在不接受打印任务，没有打印。";
const QString paused = "打印机 office 已暂停，文档在它的打印队列中等待，打印机继续后才会打印。";

// A cashier with a receipt to print.
class Receipts : public SalesOffice {
protected:
    // The earnest money of a reservation of 司马相如's, in the cashier's window, saved and ready to print.
    void take_receipt() {
        add_reservation(add_customer("司马相如"));
        desk.open("w_cw_cwsk");
        desk.click("预约");
        desk.click("查找");
        desk.double_click("dw_2", 1, "fdn_sqje");
        desk.click("收据收款");
        desk.click("保存");
        desk.see("收据保存成功！");
    }
};

// Receipts, contracts, letters and reports printed through a print queue of the office's kind, which writes each job
// to a PDF file.
class Printer : public Receipts {
protected:
    void SetUp() override {
        if (!queue.missing().isEmpty())
            GTEST_SKIP() << queue.missing();
        queue.take_the_prints();
        sit_down(cashier);
    }

    // The printer wrote the pages of its last job `copies` times over, collated.
    void expect_copies(int copies) const {
        const Pdf printed(queue.output());
        ASSERT_GT(printed.page_count(), 0);
        ASSERT_EQ(printed.page_count() % copies, 0);
        const int pages = printed.page_count() / copies;
        for (int page = pages + 1; page <= printed.page_count(); ++page)
            EXPECT_EQ(printed.text(page), printed.text((page - 1) % pages + 1)) << page;
    }

    // What the printer wrote last, without blanks.
    QString printed_text() const { return Pdf(queue.output()).text().remove(QRegularExpression(R"([\s\x{a0}])")); }

    PrintQueue& queue = PrintQueue::afresh();
};

DB_TEST_F(Printer, a_receipt_prints_once_on_its_own_paper) {
    take_receipt();
    desk.click("打印");
    const Pdf printed(queue.output());
    EXPECT_EQ(queue.done(), 1);
    EXPECT_EQ(printed.page_count(), 1);
    EXPECT_NEAR(printed.page_size().width(), 210, 0.5);
    EXPECT_NEAR(printed.page_size().height(), 140, 0.5);
    EXPECT_THAT(printed.text().toStdString(), HasSubstr("司马相如"));
    EXPECT_FALSE(desk.can_click("打印"));
}

// The PDF library mends only what readers of the text see: a desk without it prints as Qt wrote the file.
DB_TEST_F(Printer, a_receipt_prints_without_the_pdf_library) {
    take_receipt();
    const QScopedValueRollback missing(pdf_library, QString("missing-pdf-library.so"));
    desk.click("打印");
    EXPECT_EQ(Pdf(queue.output()).page_count(), 1);
    EXPECT_EQ(queue.done(), 1);
    EXPECT_FALSE(desk.can_click("打印"));
}

// A receipt counts as printed only once the printer has taken its job.
DB_TEST_F(Printer, a_receipt_that_the_printer_refuses_stays_to_be_printed) {
    take_receipt();
    queue.refuse_jobs();
    desk.click("打印");
    desk.see(refused);
    EXPECT_TRUE(desk.can_click("打印"));
    EXPECT_EQ(queue.done() + queue.waiting(), 0);

    queue.accept_jobs();
    desk.click("打印");
    EXPECT_THAT(printed_text().toStdString(), HasSubstr("司马相如"));
    EXPECT_FALSE(desk.can_click("打印"));
}

// A print system that falls silent once it has named its printers holds the print for seconds, not minutes, and is
// told; the receipt stays to be printed, and prints once the print system answers again.
DB_TEST_F(Printer, a_print_system_that_falls_silent_is_told_and_the_receipt_stays_to_be_printed) {
    take_receipt();
    desk.run([] { printer(); });
    queue.fall_silent();
    auto speaking = qScopeGuard([this] { queue.speak_again(); });
    QElapsedTimer clock;
    clock.start();
    desk.click("打印");
    EXPECT_LT(clock.elapsed(), 5'000);
    speaking.dismiss();
    queue.speak_again();
    EXPECT_THAT(desk.read_box().toStdString(), HasSubstr("没有应答，不能用打印机打印。"));
    EXPECT_TRUE(desk.can_click("打印"));
    EXPECT_EQ(queue.done() + queue.waiting(), 0);

    desk.click("打印");
    EXPECT_THAT(printed_text().toStdString(), HasSubstr("司马相如"));
    EXPECT_EQ(queue.done(), 1);
    EXPECT_FALSE(desk.can_click("打印"));
}

// The cashier's desk where the print system takes every question and answers none.
class SilentPrinter : public Receipts {
protected:
    void SetUp() override {
        outside.print_file = {};
        sit_down(cashier);
    }

    const SilentPrintSystem print_system;
};

// The first print after a receipt is told of the silence within seconds, where the desk froze for minutes and then
// said there was no printer; the next is told at once, and prints to the file named.
DB_TEST_F(SilentPrinter, a_receipt_is_told_of_the_silence_within_seconds_and_prints_to_a_file) {
    take_receipt();
    const QString told = "打印服务 " + print_system.server() + " 没有应答，不能用打印机打印。";
    QElapsedTimer clock;
    clock.start();
    desk.click("打印");
    EXPECT_LT(clock.restart(), 5'000);
    EXPECT_THAT(desk.read_box().toStdString(), AllOf(HasSubstr(told.toStdString()), HasSubstr("CUPS_SERVER")));
    // No file named: nothing printed.
    EXPECT_TRUE(desk.can_click("打印"));

    const QString file = desk.file("收据.pdf");
    desk.will_choose_file(file);
    clock.restart();
    desk.click("打印");
    EXPECT_LT(clock.elapsed(), 1'000);
    desk.see(told);
    desk.see("文件已保存为：\n" + QDir::toNativeSeparators(file));
    EXPECT_THAT(Pdf(file).text().toStdString(), HasSubstr("司马相如"));
    EXPECT_FALSE(desk.can_click("打印"));
}

// The job waits in the queue of a paused printer, and prints when it goes on.
DB_TEST_F(Printer, a_paused_printer_is_said_and_keeps_the_job) {
    take_receipt();
    queue.pause();
    desk.click("打印");
    desk.see(paused);
    EXPECT_FALSE(desk.can_click("打印"));
    EXPECT_EQ(queue.waiting(), 1);
    queue.resume();
    EXPECT_THAT(printed_text().toStdString(), HasSubstr("司马相如"));
    EXPECT_EQ(queue.done(), 1);
}

// A report prints from its print dialog, whose pages, copies and paper reach the printer; a refusal is said there.
DB_TEST_F(Printer, a_report_prints_its_pages_and_copies_or_says_why_not) {
    add_sale(add_customer("司马相如"), unit(1));
    desk.open("w_report_xsdj", ReportEntry{.code = "000020", .definition = "d_rept_xsdjb", .name = "销售登记表"});
    desk.click("刷新");
    desk.click("打印");
    desk.fill("em_copies", "2");
    desk.click("确定");
    expect_copies(2);
    const QString text = Pdf(queue.output()).text(1).remove(' ');
    EXPECT_TRUE(text.contains("客户名称") && text.contains("司马相如") && text.contains("第1页")) << text.toStdString();

    queue.refuse_jobs();
    desk.click("打印");
    desk.click("确定");
    desk.see(refused);
    EXPECT_EQ(queue.done(), 1);
}

// The screen and a fault go by the road of every other print: a refusal is said, and a job taken is printed.
DB_TEST_F(Printer, the_screen_and_a_fault_print_or_say_why_not) {
    const auto print_screen = [this] {
        desk.menu({"系统", "屏幕打印"});
        desk.answer("开始打印屏幕吗?", Answer::yes);
    };
    log_in();
    queue.refuse_jobs();
    print_screen();
    desk.see(refused);
    desk.open("w_system_error", Failure{"boom", "w_frame", "ue_power", "13", 27});
    desk.click("打印");
    desk.see(refused);
    EXPECT_EQ(queue.done() + queue.waiting(), 0);

    queue.accept_jobs();
    desk.click("打印");
    EXPECT_THAT(printed_text().toStdString(), AllOf(HasSubstr("ErrorNumber:13"), HasSubstr("LineNumber:27")));
    desk.click("继续");
    print_screen();
    const QString screen = queue.output();
    EXPECT_EQ(queue.done(), 2);
    QProcess images;
    images.start("pdfimages", {"-list", screen});
    ASSERT_TRUE(images.waitForFinished());
    // A heading of two lines, then one for each picture.
    EXPECT_EQ(QString(images.readAllStandardOutput()).trimmed().split('\n').size(), 3);
}

// A contract's pages go to the printer in one job.
DB_TEST_F(Printer, a_contract_prints_all_its_pages) {
    add_sale(add_customer("司马相如", {{"fds_zjh", "330102198001011234"}}), unit(1),
             {.type = sale_type::ordered, .mode = purchase_mode::mortgage});
    sit_down(salesperson);
    desk.open("w_xs_xsdj");
    desk.click("查找");
    desk.click("购房合同");
    desk.click("打印");
    desk.click("打印");
    const Pdf printed(queue.output());
    EXPECT_EQ(printed.page_count(), 4);
    EXPECT_NEAR(printed.page_size().width(), 210, 0.5);
    EXPECT_NEAR(printed.page_size().height(), 297, 0.5);
    EXPECT_THAT(printed.text().remove(' ').toStdString(), HasSubstr("司马相如"));
    EXPECT_EQ(queue.done(), 1);
    desk.click("退出");
    desk.answer("有数据尚未保存，你需要保存吗？", Answer::no);
}

// A letter is made a PDF by the office suite and printed by the same road, in the copies asked for.
DB_TEST_F(Printer, a_letter_prints_in_its_copies_through_the_office_suite) {
    if (QStandardPaths::findExecutable("soffice").isEmpty())
        GTEST_SKIP() << "no office suite (soffice) is installed";
    sit_down(super_user_code); // printing a letter is a right of its own
    const QString reservation = add_reservation(add_customer("司马相如"));
    desk.open("w_xs_cyrgs_pl", LetterRequest{.form = "001", .project = subscription_item, .record = reservation});
    desk.fill("uo_2", "2");
    desk.click("打印");
    expect_copies(2);
    EXPECT_THAT(Pdf(queue.output()).text().toStdString(), HasSubstr("司马相如"));
    EXPECT_EQ(queue.done(), 1);

    queue.refuse_jobs();
    desk.click("打印");
    desk.see(refused);
}

} // namespace
