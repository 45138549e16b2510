#include "platform/core/work.h"
#include "platform/runtime/messages.h"
#include "platform/views/print/print.h"
#include "platform/views/print/printout.h"
#include "support/desk/pdf.h"
#include "support/desk/print_queue.h"
#include "support/office/office.h"
#include "system/printing/print_dialog.h"
#include "system/printing/print_options.h"
#include "system/templates/library.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QTest>

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

namespace {

// A document of five pages, each of which reads "page" and its number.
class Printing : public Office {
protected:
    Printing() {
        sqlca.execute(R"(
            insert into tb_gy_tdmc (fds_tdbm, fds_sjck, fds_tdck, fdb_dyfs) values ('T1', 'd_test_pages', 'd_test_pages', 0)
        )"_sql);
        desk.run([this] { document = std::make_unique<DataWindow>("d_test_pages"); });
    }
    ~Printing() override {
        desk.run([this] { document.reset(); });
    }

    void ask(PrintKind kind = PrintKind::form, const QString& code = "T1") {
        desk.run([=, this] { print_with_options({.dw1 = document.get(), .sklx = kind, .bbbm = code}); });
    }

    static QString pages_of(const QString& file) { return Pdf(file).text().remove(QRegularExpression("\\D")); }

    std::unique_ptr<DataWindow> document;
};

DB_TEST_F(Printing, the_chosen_pages_reach_the_paper) {
    desk.run([this] { document->set_current(4); });
    using Choices = std::vector<std::pair<QString, QString>>;
    for (const auto& [choices, pages] : std::initializer_list<std::pair<Choices, QString>>{
             {{{"rb_pages", "1"}, {"sle_page_range", "2,4-5"}}, "245"},
             {{}, "12345"},
             {{{"rb_pages", "1"}, {"sle_page_range", "2"}, {"rb_all", "1"}}, "12345"},
             {{{"rb_current_page", "1"}}, "4"},
             {{{"ddlb_range", "奇数页"}}, "135"},
             {{{"ddlb_range", "偶数页"}, {"em_copies", "2"}}, "2424"},
             {{{"ddlb_range", "偶数页"}, {"em_copies", "2"}, {"cbx_collate", "0"}}, "2244"},
             {{{"rb_pages", "1"}, {"sle_page_range", "1-3,5"}, {"ddlb_range", "奇数页"}}, "135"},
             {{{"rb_pages", "1"}, {"sle_page_range", "1-3,5"}, {"ddlb_range", "偶数页"}}, "2"},
             {{{"rb_pages", "1"}, {"sle_page_range", "1-3,5"}, {"em_copies", "2"}, {"cbx_collate", "0"}}, "11223355"},
             {{{"rb_pages", "1"}, {"sle_page_range", ""}, {"em_copies", ""}}, "12345"},
         }) {
        ask();
        for (const auto& [control, text] : choices)
            desk.fill(control, text);
        desk.click("cb_ok");
        ASSERT_FALSE(desk.printed().isEmpty());
        EXPECT_EQ(pages_of(desk.printed().back()), pages);
    }

    ask();
    desk.type("2");
    desk.press(Qt::Key_Return);
    EXPECT_EQ(pages_of(desk.printed().back()), "1234512345");
}

// The current page of a wide report is printed in every strip, so that its rows are printed whole.
DB_TEST_F(Printing, the_current_page_of_a_wide_report_holds_each_of_its_strips) {
    desk.run([this] {
        document->set_definition("d_test_strips");
        document->set_current(5);
    });
    ASSERT_EQ(page_count(*document), 6);
    ask(PrintKind::report, "");
    desk.fill("rb_current_page", "1");
    desk.click("cb_ok");
    const Pdf printed(desk.printed().back());
    EXPECT_EQ(printed.page_count(), 2);
    EXPECT_THAT(printed.text().toStdString(),
                AllOf(HasSubstr("a5-"), HasSubstr("b5-"), Not(HasSubstr("a3-")), Not(HasSubstr("b7-"))));
}

// Each access key of either print dialog chooses one control, which it would not do were it shared: it would only move
// the cursor between them.
DB_TEST_F(Printing, each_access_key_of_a_print_dialog_is_its_own) {
    for (const bool of_document : {true, false}) {
        if (of_document)
            ask();
        else
            desk.run([this] { ask_and_print(*document); });
        ASSERT_THAT(desk.window_class().toStdString(), testing::EndsWith(of_document ? "print_options" : "dwprint"));
        QStringList keys;
        for (const QWidget* control : desk.window()->findChildren<QWidget*>()) {
            const auto* button = qobject_cast<const QAbstractButton*>(control);
            const auto* label = qobject_cast<const QLabel*>(control);
            const QString text = button ? button->text() : label && label->buddy() ? label->text() : QString();
            if (const qsizetype at = text.indexOf('&'); at >= 0 && control->isVisible())
                keys << text.mid(at + 1, 1).toUpper();
        }
        EXPECT_EQ(QSet(keys.begin(), keys.end()).size(), keys.size()) << keys.join(' ').toStdString();
        EXPECT_GE(keys.size(), 6);
        desk.close();
    }
}

// 选择页数 chosen by its key leaves the cursor in its field, where the pages typed next are printed, in either dialog;
// on the button they went nowhere, and the empty field printed every page.
DB_TEST_F(Printing, the_pages_typed_after_the_key_of_their_choice_are_printed) {
    for (const bool of_document : {true, false}) {
        SCOPED_TRACE(of_document ? "print_options" : "dwprint");
        if (of_document)
            ask();
        else
            desk.run([this] { ask_and_print(*document); });
        desk.press(Qt::Key_R, Qt::AltModifier);
        desk.run([] { QTest::qWait(250); });
        EXPECT_EQ(desk.focused(), "sle_page_range");
        desk.type("2,4");
        desk.press(Qt::Key_Return);
        ASSERT_FALSE(desk.printed().isEmpty());
        EXPECT_EQ(pages_of(desk.printed().back()), "24");
    }
}

DB_TEST_F(Printing, nothing_goes_to_the_printer_after_a_refusal_a_file_or_the_close_box) {
    ask();
    desk.click("rb_pages");
    desk.fill("sle_page_range", "2'");
    desk.click("cb_ok");
    desk.see("页码范围不正确！请输入页号或其范围，例如：2,5,8-10");
    desk.close();

    ask();
    desk.click("cbx_print_to_file");
    desk.will_choose_file("");
    desk.click("cb_ok");
    EXPECT_EQ(desk.window_class(), "w_dw_print_options");
    desk.will_choose_file(desk.file("it's.pdf"));
    desk.click("cb_ok");
    // A PDF file prints nothing that the operator sees: he is told where it went.
    desk.see("文件已保存为：\n" + QDir::toNativeSeparators(desk.file("it's.pdf")));
    EXPECT_EQ(pages_of(desk.file("it's.pdf")), "12345");
    EXPECT_THAT(desk.printed(), IsEmpty());
}

DB_TEST_F(Printing, a_desk_without_a_printer_says_so_and_prints_to_a_file) {
    outside.print_file = {};
    if (!printer_name().isEmpty())
        GTEST_SKIP() << "this machine has a printer";
    desk.will_choose_file(desk.file("once.pdf"));
    desk.run([this] { print(*document); });
    desk.see("文件已保存为：\n" + QDir::toNativeSeparators(desk.file("once.pdf")));
    EXPECT_EQ(pages_of(desk.file("once.pdf")), "12345");

    ask();
    EXPECT_EQ(desk.text("sle_printer"), "");
    desk.click("cb_ok");
    desk.see("没有安装打印机，请检查！");
    desk.close();
}

// A print system that takes the question and answers nothing is told within seconds, with what to check, where the
// desk froze for minutes and then said there was no printer; printing to a file is the way out, here and in the
// dialogs that choose the printer.
DB_TEST_F(Printing, a_desk_whose_print_system_is_silent_says_so_and_prints_to_a_file) {
    const SilentPrintSystem silent;
    outside.print_file = {};
    const QString told = "打印服务 " + silent.server() + " 没有应答，不能用打印机打印。";
    QElapsedTimer clock;
    clock.start();
    desk.will_choose_file(desk.file("once.pdf"));
    desk.run([this] { print(*document); });
    EXPECT_LT(clock.restart(), 5'000);
    EXPECT_THAT(desk.read_box().toStdString(),
                AllOf(HasSubstr(told.toStdString()), HasSubstr("CUPS_SERVER"), HasSubstr("client.conf")));
    desk.see("文件已保存为：\n" + QDir::toNativeSeparators(desk.file("once.pdf")));
    EXPECT_EQ(pages_of(desk.file("once.pdf")), "12345");

    ask();
    EXPECT_EQ(desk.text("sle_printer"), "");
    desk.click("cb_ok");
    EXPECT_THAT(desk.read_box().toStdString(), AllOf(HasSubstr(told.toStdString()), HasSubstr("打印到文件")));
    desk.close();
    desk.run([] { EXPECT_FALSE(set_up_printer()); });
    desk.see(told);
    EXPECT_LT(clock.elapsed(), 1'000);
}

DB_TEST_F(Printing, a_templates_page_set_up_reaches_catalogue_library_and_paper) {
    desk.run([this] { document->change_definition([](Definition& layout) { layout.title = "for this once"; }); });
    ask();
    desk.click("打印设置");
    EXPECT_EQ(desk.shown("dw_1", "fdb_dyfs"), "套打");
    desk.fill("dw_1", {{"fdb_dyfs", "直接打印"}, {"aaa", "A3 297 x 420 mm"}});
    desk.click("横向");
    desk.click("确定");
    desk.see("保存成功!");
    desk.click("cb_ok");

    EXPECT_EQ(Pdf(desk.printed().back()).page_size().toSize(), QSize(420, 297));
    EXPECT_EQ(sqlca.row("select fdn_dyfx, fdn_dysz, fdb_dyfs from tb_gy_tdmc where fds_tdbm = 'T1'"_sql)->values(),
              (Values{1, 8, 1}));
    const auto entry = library_entry(library_path(), "d_test_pages");
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->paper, document->definition().paper);
    EXPECT_EQ(entry->title, "");
}

// A paper on which the form cannot print is told as it is chosen, as the print would refuse it, and 确定 keeps nothing
// of it; the paper that it fits is kept as before.
DB_TEST_F(Printing, a_paper_that_the_form_cannot_print_on_is_refused_as_it_is_chosen) {
    // A frame wider than an A5 sheet, narrower than an A4 one.
    desk.run([this] {
        document->change_definition([](Definition& layout) {
            layout.objects.push_back({.name = "frame", .kind = PageObject::Kind::box, .at = {0, 20, 170, 40}});
        });
    });
    ask();
    desk.click("打印设置");
    const Values before = sqlca.row("select fdn_dyfx, fdn_dysz from tb_gy_tdmc where fds_tdbm = 'T1'"_sql)->values();
    desk.fill("dw_1", {{"aaa", "A5 148 x 210 mm"}});
    EXPECT_THAT(desk.read_box().toStdString(),
                testing::StartsWith("版面在这种纸张上不能打印，请另选纸张或方向！\n打印格式有误："));
    desk.click("确定");
    EXPECT_THAT(desk.read_box().toStdString(),
                testing::StartsWith("版面在这种纸张上不能打印，请另选纸张或方向！\n打印格式有误："));
    EXPECT_EQ(sqlca.row("select fdn_dyfx, fdn_dysz from tb_gy_tdmc where fds_tdbm = 'T1'"_sql)->values(), before);
    EXPECT_EQ(document->definition().paper.size.toSize(), QSize(210, 297));
    desk.fill("dw_1", {{"aaa", "A3 297 x 420 mm"}});
    desk.click("确定");
    desk.see("保存成功!");
}

// The library refuses to read an entry that no built-in layout stands behind, so the page set-up of such a document
// starts each time from what is shown.
DB_TEST_F(Printing, a_page_set_up_of_a_layout_that_is_not_built_in_is_stored_each_time) {
    desk.run([this] { document->change_definition([](Definition& layout) { layout.name = "d_own_pages"; }); });
    for (const char* orientation : {"横向", "纵向"}) {
        ask();
        desk.click("打印设置");
        desk.click(orientation);
        desk.click("确定");
        desk.see("保存成功!");
        desk.click("cb_ok");
    }
}

DB_TEST_F(Printing, a_page_set_up_that_is_not_stored_is_no_success) {
    ask(PrintKind::form, "T2");
    desk.click("打印设置");
    desk.click("横向");
    desk.click("确定");
    desk.see("保存失败!目录中没有这张报表或票据。");
    EXPECT_FALSE(document->definition().paper.landscape);
    desk.close();
    desk.close();

    QFile damaged(library_path());
    ASSERT_TRUE(damaged.open(QFile::WriteOnly) && damaged.write("[{") && damaged.flush());
    ask(PrintKind::report, "000001");
    desk.click("打印设置");
    EXPECT_EQ(desk.window_class(), "w_printsetup");
    EXPECT_EQ(desk.shown("dw_1", "aaa"), "A4 210 x 297 mm");
    desk.click("纵向");
    desk.click("确定");
    desk.see("保存失败3!");
    EXPECT_EQ(sqlca.value("select fdn_dyfx from tb_gy_bbmc where fds_bbbm = '000001'"_sql), 2);
}

// Changing the height leaves a form on the paper that it has, also when that has a size of its own.
DB_TEST_F(Printing, a_band_height_keeps_the_paper_of_the_form) {
    for (const QSizeF size : {QSizeF(210, 140), QSizeF(148, 210)}) {
        desk.run([&] { document->change_definition([&](Definition& layout) { layout.paper.size = size; }); });
        desk.open("w_printsz", document.get());
        const bool a5 = size.width() == 148;
        EXPECT_EQ(desk.shown("dw_1", "aaa"), QString(a5 ? "A5 148 x 210 mm" : ""));
        desk.click("两份");
        EXPECT_EQ(desk.text("sle_1"), a5 ? "1470" : "3200");
        desk.fill("sle_1", "1600");
        desk.click("确定");
        EXPECT_EQ(document->definition().paper.size.toSize(), size.toSize());
        EXPECT_EQ(document->definition().bands[static_cast<int>(Band::detail)], 100);
    }
}

DB_TEST_F(Printing, a_band_is_fitted_to_one_or_two_copies_a_page) {
    desk.open("w_printsz", document.get());
    EXPECT_EQ(desk.text("sle_1"), "3200");
    desk.click("两份");
    EXPECT_EQ(desk.text("sle_1"), "2100");
    desk.click("一份");
    EXPECT_EQ(desk.text("sle_1"), "4200");
    desk.fill("dw_1", {{"aaa", "A5 148 x 210 mm"}});
    EXPECT_EQ(desk.text("sle_1"), "2950");
    desk.click("两份");
    desk.click("确定");
    desk.run([this] { save_pdf(*document, desk.file("twice.pdf")); });
    EXPECT_EQ(Pdf(desk.file("twice.pdf")).page_count(), 3);
    EXPECT_EQ(Pdf(desk.file("twice.pdf")).page_size().toSize(), QSize(148, 210));

    desk.open("w_printsz", document.get());
    desk.click("两份");
    EXPECT_EQ(desk.text("sle_1"), "");
    desk.click("确定");
    EXPECT_EQ(desk.window_class(), "w_printsz");
    desk.close();
}

} // namespace

// 确定 lays the document out once, for the pages that it checks, 当前页 among them, and for the print.
DB_TEST_F(Printing, the_dialog_lays_the_document_out_once) {
    const std::int64_t once =
        work::done_by(work::objects_handled, [this] { desk.run([this] { const Printout laid_out(*document); }); });
    ask();
    desk.fill("rb_current_page", "1");
    EXPECT_EQ(work::done_by(work::objects_handled, [this] { desk.click("cb_ok"); }), once);
    EXPECT_EQ(desk.printed().size(), 1U);
}

// Esc, as 取消 on the bar that 确定 shows while it lays out a long document, leaves the dialog open, and nothing is
// printed.
DB_TEST_F(Printing, esc_while_the_dialog_lays_a_long_document_out_leaves_it_open) {
    desk.run([this] {
        document->change_definition([](Definition& layout) {
            for (int i = 0; i < 20'000; ++i)
                layout.objects.push_back({.name = QString("p%1").arg(i),
                                          .at = QRectF(0, i % 190, 150, 6),
                                          .content = QString("第{number}页的第%1段").arg(i),
                                          .wrap = true});
        });
    });
    ask();
    QWidget* dialog = desk.window();
    auto& ok = desk.control<QAbstractButton>("cb_ok");
    desk.run([&] {
        QCoreApplication::postEvent(dialog, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
        ok.click();
    });
    EXPECT_THAT(desk.printed(), IsEmpty());
    ASSERT_EQ(desk.window_class(), "w_dw_print_options");
    desk.close();
}

// A picture that could not be printed is named once the rest has been.
DB_TEST_F(Printing, a_picture_that_is_not_printed_is_named) {
    desk.run([this] {
        document->change_definition([](Definition& layout) {
            layout.objects.push_back(
                {.name = "logo", .kind = PageObject::Kind::picture, .at = QRectF(0, 0, 30, 30), .content = "logo.png"});
        });
    });
    ask();
    desk.click("cb_ok");
    EXPECT_EQ(desk.read_box(), "以下图片没有打印出来：\n“logo.png”：找不到该图片文件。\n其余内容已打印。");
    EXPECT_EQ(pages_of(desk.printed().back()), "12345");
}
