#include "platform/views/print/print.h"

#include "platform/core/text.h"
#include "platform/core/work.h"
#include "platform/files/file.h"
#include "platform/runtime/progress.h"
#include "platform/runtime/workpath.h"
#include "platform/views/crosstab/crosstab.h"
#include "platform/views/graph/graph.h"
#include "platform/views/print/paper.h"
#include "platform/views/print/pdf_file.h"
#include "platform/views/print/printout.h"
#include "support/desk/pdf.h"
#include "support/engines/engines.h"
#include "support/main/growth.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QScopedValueRollback>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class Printing : public DatabaseTest {
protected:
    Pdf printed(const DataStore& store, const PrintOptions& options = {}) {
        const QString path = directory() + "/printed.pdf";
        save_pdf(store, path, options);
        return Pdf(path);
    }

    static void add_units(DataStore& report, int buildings, int each) {
        for (int building = 1; building <= buildings; ++building)
            for (int unit = 1; unit <= each; ++unit)
                report.add_row({{"project", "滨江花园"},
                                {"building", building},
                                {"room", QString("%1-%2").arg(building).arg(zero_padded(unit, 3))},
                                {"state", 3},
                                {"inner", 80},
                                {"gross", 100.5_d},
                                {"price", 1'000'000}});
    }

    // A contract of 150 clauses, A001 to A150, that runs over two pages.
    static void add_clauses(DataStore& contract) {
        QStringList clauses;
        for (int i = 1; i <= 150; ++i)
            clauses << "双方同意条款A" + zero_padded(i, 3) + "。";
        contract.add_row({{"seller", "滨江置业"}, {"terms", clauses.join("")}, {"days", 90}});
    }

    static void add_fees(DataStore& slip) {
        slip.add_row({{"payer", "张三"}, {"fee", "定金"}, {"amount", 20000}});
        slip.add_row({{"payer", "张三"}, {"fee", "首期款"}, {"amount", 300000}});
        slip.add_row({{"payer", "李四"}, {"fee", "契税"}, {"amount", 45.5_d}});
    }

    // The slip of the fees in `layout`, changed: its second page printed whole, or the print refused as `refused` says.
    void expect_slip(const char* layout, const std::function<void(Definition&)>& change, const char* refused) {
        DataStore slip(layout);
        add_fees(slip);
        slip.change_definition(change);
        if (refused)
            EXPECT_THAT([&] { page_count(slip); }, testing::ThrowsMessage<Refusal>(testing::StrEq(refused))) << refused;
        else
            EXPECT_EQ(printed(slip).text(2).count("45.50"), 2) << layout;
    }
};

PageObject text(QString content, QRectF at, bool wrap = false) {
    return {.name = "t", .kind = PageObject::Kind::text, .at = at, .content = std::move(content), .wrap = wrap};
}

// Texts one below another, `pitch` millimetres apart, each named by its number.
std::vector<PageObject> stacked(int count, double pitch) {
    std::vector<PageObject> objects;
    for (int i = 0; i < count; ++i)
        objects.push_back(text("条目" + zero_padded(i, 5), {0, i * pitch, 40, 6}));
    return objects;
}

std::string page_text(const Pdf& pdf, int page = 0) {
    return pdf.text(page).toStdString();
}

} // namespace

TEST(PagesToPrint, FollowRangeSidesCopiesAndCollation) {
    using Sides = PrintOptions::Sides;
    EXPECT_THAT(pages_to_print({.range = "8-99， 2,5,2"}, 9), ElementsAre(2, 5, 8, 9));
    EXPECT_THAT(pages_to_print({.range = "2-5", .sides = Sides::odd}, 9), ElementsAre(3, 5));
    EXPECT_THAT(pages_to_print({.copies = 2, .sides = Sides::even}, 5), ElementsAre(2, 4, 2, 4));
    EXPECT_THAT(pages_to_print({.copies = 2, .collate = false}, 2), ElementsAre(1, 1, 2, 2));
    for (const char* range : {"0", "3-2", "1'", "a", "1-2-3", "10"})
        EXPECT_THROW(pages_to_print({.range = range}, 9), Refusal) << range;
}

TEST(PaperCodes, NameSizesAndBack) {
    const Paper a5 = with_codes({}, 11, orientation::landscape);
    EXPECT_EQ(sheet_size(a5), QSizeF(210, 148));
    EXPECT_EQ(paper_code(a5), 11);
    EXPECT_EQ(paper_code({}), 9);
    EXPECT_EQ(paper_size(14), QSizeF(215.9, 330.2));
    EXPECT_EQ(paper_code({.size = {140, 241}}), 0);
}

TEST_F(Printing, AReportCarriesItsBandsOnEveryPageAndEachRowOnce) {
    DataStore report("t_sales_report");
    add_units(report, 3, 30);
    const QString note = QString("客户要求变更户型并延期付款").repeated(5) + "完毕";
    report.row(2).set("note", note);
    const Pdf pdf = printed(report);

    ASSERT_EQ(pdf.page_count(), 3);
    for (int page = 1; page <= 3; ++page) {
        EXPECT_TRUE(pdf.text(page).startsWith("销售明细表\n项目：滨江花园 单位：元\n面积\n")) << page_text(pdf, page);
        EXPECT_TRUE(pdf.text(page).remove(' ').endsWith(QString("第%1页共3页").arg(page)));
    }
    const QString all = pdf.text();
    for (const DataRow row : report.rows()) {
        EXPECT_EQ(all.count(row["room"].text()), 1);
        EXPECT_EQ(pdf.page_of(row["room"].text()), page_of_row(report, row.number()));
    }
    EXPECT_EQ(all.count("小计 2,400.00 3,015.00 30,000,000.00"), 3);
    EXPECT_THAT(page_text(pdf, 3), HasSubstr("90,000,000.00"));
    EXPECT_LT(pdf.place_of("完毕").bottom(), pdf.place_of("1-003").center().y());

    report.change_definition([](Definition& d) { d.groups[0].new_page = true; });
    const Pdf second = printed(report, {.copies = 2, .range = "2"});
    ASSERT_EQ(second.page_count(), 2);
    EXPECT_EQ(second.text(2).count("2-0"), 30);
    EXPECT_EQ(second.text(2).count("签约"), 30);
}

TEST_F(Printing, AWideGridShrinksAndThenGoesOnOverFurtherPages) {
    for (const auto& [columns, zoom, pages] : {std::tuple(12, 0, 1), {12, 100, 2}, {30, 0, 3}}) {
        Definition wide;
        Values& row = wide.rows.emplace_back();
        for (int i = 1; i <= columns; ++i) {
            wide.columns.push_back({.name = QString("c%1").arg(i), .label = "列"});
            row.push_back("VALUE" + zero_padded(i, 4));
        }
        wide.paper.zoom = zoom;
        DataStore grid(wide);
        grid.retrieve();
        const Pdf pdf = printed(grid);
        EXPECT_EQ(pdf.page_count(), pages) << columns;
        for (const Value& value : wide.rows[0]) {
            const int page = pdf.page_of(value.text());
            ASSERT_GT(page, 0) << value;
            EXPECT_LT(pdf.place_of(value.text(), page).right(), 198.1);
        }
    }
}

TEST_F(Printing, APrePrintedFormIsExactAndItsOverprintKeepsOnlyTheData) {
    DataStore slip("t_slip"), overprint("t_slip_td");
    add_fees(slip);
    add_fees(overprint);
    const Pdf full = printed(slip), data = printed(overprint);

    ASSERT_EQ(full.page_count(), 2);
    EXPECT_NEAR(full.page_size().width(), 210, 0.3);
    EXPECT_NEAR(full.page_size().height(), 140, 0.3);
    EXPECT_NEAR(full.place_of("首期款").left(), 30, 0.1);
    EXPECT_NEAR(full.place_of("首期款").center().y(), 45 + 7 + 3, 0.5);
    EXPECT_NEAR(full.place_of("320,000.00").right(), 160, 0.2);
    EXPECT_NEAR(full.place_of("320,000.00").center().y(), 110 + 3, 0.5);
    EXPECT_EQ(full.text(2), "收款收据\n今收到 李四 交来\n契税 45.50\n45.50");

    EXPECT_EQ(data.text(2), "李四\n契税 45.50\n45.50");
    EXPECT_NEAR(data.place_of("张三").left(), full.place_of("张三").left(), 0.1);
    EXPECT_NEAR(data.place_of("张三").top(), full.place_of("张三").top(), 0.1);

    const Printout printout(slip);
    const auto hit = printout.object_at(1, {130, 55});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->name, "amount");
    EXPECT_EQ(hit->row, 2);
    EXPECT_EQ(printout.object_at(1, {20.3, 80}).value().name, "frame");
    EXPECT_FALSE(printout.object_at(1, {100, 80}));
}

TEST_F(Printing, ALongParagraphBreaksBetweenItsLinesAndMovesWhatFollows) {
    DataStore contract("t_contract");
    add_clauses(contract);
    const Pdf pdf = printed(contract);

    ASSERT_EQ(pdf.page_count(), 3);
    for (int i = 1; i <= 150; ++i)
        EXPECT_EQ(pdf.text().count("A" + zero_padded(i, 3)), 1) << i;
    EXPECT_GT(pdf.place_of("条款", 2).center().y(), 12 + 2);
    EXPECT_GT(pdf.place_of("交房期限", 2).top(), pdf.place_of("A150", 2).bottom());
    EXPECT_EQ(pdf.text(3), "附件一\n3/3");

    // The same words are broken again for another width, and as at first for their own.
    contract.change_definition([](Definition& d) { d.object(u"terms")->at.setWidth(60); });
    EXPECT_GT(page_count(contract), 4);
    contract.change_definition([](Definition& d) { d.object(u"terms")->at.setWidth(124); });
    EXPECT_EQ(printed(contract).text(), pdf.text());

    contract.change_definition([](Definition& d) { d.object(u"annex")->at.setHeight(1e12); });
    EXPECT_THROW(page_count(contract), Error);
}

// An object above the top of a band that runs over pages is printed on its first page, or refused where that puts it
// off the paper.
TEST_F(Printing, AnObjectAboveABandThatRunsOverPagesIsPrintedOrRefused) {
    DataStore contract("t_contract");
    add_clauses(contract);
    contract.change_definition([](Definition& d) {
        PageObject& heading = d.objects.emplace_back(text("合同正文", {0, -6, 40, 5}));
        heading.label = "正文标题";
    });
    const Pdf pdf = printed(contract);
    EXPECT_EQ(pdf.page_of("合同正文"), 1);
    EXPECT_EQ(pdf.text().count("合同正文"), 1);
    EXPECT_LT(pdf.place_of("合同正文").bottom(), pdf.place_of("出卖人").top());

    contract.change_definition([](Definition& d) { d.paper.margins.setTop(3); });
    EXPECT_THAT([&] { page_count(contract); }, testing::ThrowsMessage<Refusal>(testing::StrEq(
                                                   "打印格式有误：明细的“正文标题”超出了纸张，没有打印。")));
}

// A header that grows with its text pushes the rows down and all is printed; one that leaves the rows no room, or
// pushes its frame off the paper, is refused, naming the text that made it grow: only that, of the texts that grew.
TEST_F(Printing, AGrowingHeaderLeavesTheRowsRoomOrTheFormIsRefusedNamingIt) {
    const auto grow = [](DataStore& slip, int lines, const std::function<void(Definition&)>& also = {}) {
        add_fees(slip);
        slip.change_definition([&](Definition& d) {
            PageObject& from = *d.object(u"from");
            from.content += QString("\n另付").repeated(lines - 1);
            from.label = "交款说明";
            from.wrap = true;
            from.at.setHeight(0);
            if (also)
                also(d);
        });
    };
    DataStore slip("t_slip");
    grow(slip, 4);
    const Pdf pdf = printed(slip);
    ASSERT_EQ(pdf.page_count(), 2);
    EXPECT_EQ(pdf.text(2), "收款收据\n今收到 李四 交来\n另付\n另付\n另付\n契税 45.50\n45.50");
    EXPECT_NEAR(pdf.place_of("首期款").center().y(), 45 + 4 * 5.556 + 7 + 3, 0.5);
    EXPECT_NEAR(pdf.place_of("320,000.00").center().y(), 110 + 3, 0.5);

    // Beside it, a shorter one that grew too; above the frame, one that moved nothing.
    const auto beside = [](Definition& d) {
        PageObject& note = d.objects.emplace_back(text("备注\n另付", {140, 25, 40, 0}, true));
        note.band = Band::header;
        note.label = "备注";
    };
    // One as long that would read as it does.
    const auto alike = [&](Definition& d) {
        beside(d);
        d.objects.back().label = "交款说明";
        d.objects.back().content = d.object(u"from")->content;
    };
    const auto raised_title = [&](Definition& d) {
        beside(d);
        d.object(u"title")->at.moveTop(-6);
    };
    const struct {
        int lines;
        std::function<void(Definition&)> also;
        const char* refused;
    } cases[] = {
        {6, beside, "打印格式有误：页眉左 20 毫米、上 22 毫米处的“方框”超出了纸张（页眉的“交款说明”太长），没有打印。"},
        {4, raised_title, "打印格式有误：页眉的“收款收据”超出了纸张，没有打印。"},
        {11, {}, "打印格式有误：页眉和页脚之间放不下明细（页眉的“交款说明”太长），没有打印。"},
        {11, alike,
         "打印格式有误：页眉和页脚之间放不下明细（页眉左 30 毫米、上 25 毫米处的“交款说明”、页眉左 140 毫米、上 25 毫米处的"
         "“交款说明”太长），没有打印。"},
        {120, {}, "打印格式有误：页眉和页脚高出了纸张（页眉的“交款说明”太长），没有打印。"},
    };
    for (const auto& [lines, also, refused] : cases) {
        DataStore taller("t_slip");
        grow(taller, lines, also);
        EXPECT_THAT([&] { page_count(taller); }, testing::ThrowsMessage<Refusal>(testing::StrEq(refused))) << lines;
    }
}

// A frame of the header that reaches down to the footer stops at its top however much the header grows, and a text
// that the growth would push into the footer is refused, naming what pushed it.
TEST_F(Printing, AFrameDownToTheFooterStopsThereAsTheHeaderGrows) {
    const auto grown = [](int lines, bool signature) {
        return [=](Definition& d) {
            d.object(u"frame")->at.setBottom(110);
            PageObject& from = *d.object(u"from");
            from.content += QString("\n另付").repeated(lines - 1);
            from.label = "交款说明";
            from.wrap = true;
            from.at.setHeight(0);
            if (signature) {
                PageObject& added = d.objects.emplace_back(text("经办人：", {30, 100, 40, 6}));
                added.band = Band::header;
                added.label = "经办人";
            }
        };
    };
    for (const int lines : {1, 4, 8}) {
        DataStore slip("t_slip");
        add_fees(slip);
        slip.change_definition(grown(lines, false));
        const Printout printout(slip);
        for (int page = 1; page <= printout.page_count(); ++page) {
            const auto objects = printout.objects(page);
            const auto frame = std::ranges::find(objects, "frame", &PlacedObject::name);
            ASSERT_NE(frame, objects.end());
            EXPECT_NEAR(frame->at.bottom(), 110, 0.01) << lines;
        }
    }
    DataStore slip("t_slip");
    add_fees(slip);
    slip.change_definition(grown(4, true));
    EXPECT_THAT([&] { page_count(slip); },
                testing::ThrowsMessage<Refusal>(
                    testing::StrEq("打印格式有误：页眉的“经办人”压住了页脚（页眉的“交款说明”太长），没有打印。")));
}

// What a band would print above, below or beside the paper is refused by name; the sum at the very foot, a note that
// grows in the footer, a field in the margin and a box wider than the paper whose text stands on it are printed whole.
TEST_F(Printing, AnObjectOffThePaperIsRefusedByName) {
    const auto move = [](const char16_t* name, QPointF to, double left_margin = 0, double top_margin = 0) {
        return [=](Definition& d) {
            d.object(name)->at.moveTopLeft(to);
            d.paper.margins.setLeft(left_margin);
            d.paper.margins.setTop(top_margin);
        };
    };
    const auto note = [](Definition& d) {
        PageObject& added = d.objects.emplace_back(text("附注\n另付\n另付", {30, 20, 60, 0}, true));
        added.band = Band::footer;
    };
    const auto wide_title = [](Definition& d) { d.object(u"title")->at = {-30, 8, 270, 10}; };
    const auto whole_page = [](double across) {
        return [=](Definition& d) { d.paper.margins += QMarginsF(across, 0, -across, 0); };
    };
    const struct {
        std::function<void(Definition&)> change;
        const char* refused;
    } cases[] = {
        {move(u"sum", {120, 24}), nullptr},
        {note, nullptr},
        {wide_title, nullptr},
        {move(u"title", {0, -6}, 0, 8), nullptr},
        {move(u"fee", {-5, 0}, 8), nullptr},
        {move(u"sum", {120, 28}), "打印格式有误：页脚的“sum”超出了纸张，没有打印。"},
        {move(u"title", {0, 135}), "打印格式有误：页眉的“收款收据”超出了纸张，没有打印。"},
        {move(u"title", {0, -6}), "打印格式有误：页眉的“收款收据”超出了纸张，没有打印。"},
        // The whole page moved up past the paper's top.
        {move(u"title", {0, 8}, 0, -12), "打印格式有误：页眉的“收款收据”超出了纸张，没有打印。"},
        {move(u"fee", {30, -50}), "打印格式有误：明细的“fee”超出了纸张，没有打印。"},
        {move(u"fee", {-5, 0}), "打印格式有误：明细的“fee”超出了纸张，没有打印。"},
        {move(u"amount", {175, 0}), "打印格式有误：明细的“amount”超出了纸张，没有打印。"},
        {move(u"amount", {230, 0}), "打印格式有误：明细的“amount”超出了纸张，没有打印。"},
        // Every band's objects that leave it, from the top of the page down.
        {whole_page(-35),
         "打印格式有误：页眉左 20 毫米、上 22 毫米处的“方框”、页眉的“今收到{payer}交来”、明细的“fee”超出了纸张，没有打印。"},
        {whole_page(60),
         "打印格式有误：页眉左 20 毫米、上 22 毫米处的“方框”、明细的“amount”、页脚的“sum”超出了纸张，没有打印。"},
    };
    for (const auto& [change, refused] : cases)
        expect_slip("t_slip", change, refused);
}

// A text is shrunk to fit its box, by its width or by its lines, down to 4 points and no further: one that its box
// holds only smaller is refused by name, each once, beside what leaves the paper; one designed small that fits, and
// one that the pre-printed paper has already, print.
TEST_F(Printing, ATextThatItsBoxHoldsOnlyTooSmallToReadIsRefusedByName) {
    // The title's 18 points fill its 210 mm at 33 times its four characters, and shrink to 4 points at 37.2 times.
    const auto title = [](int times, const QString& between = {}) {
        return [=](Definition& d) {
            QStringList words;
            for (int i = 0; i < times; ++i)
                words << "收款收据";
            d.object(u"title")->content = words.join(between);
        };
    };
    const auto narrow_amount = [](Definition& d) { d.object(u"amount")->at.setWidth(3); };
    const auto small = [](Definition& d) {
        d.object(u"fee")->size = 3;
        d.object(u"fee")->at.setWidth(6);
    };
    const auto both = [&](Definition& d) {
        title(39)(d);
        narrow_amount(d);
        d.object(u"sum")->at.moveLeft(200);
    };
    const struct {
        const char* layout;
        std::function<void(Definition&)> change;
        const char* refused;
    } cases[] = {
        {"t_slip", title(36), nullptr},
        {"t_slip", title(10), nullptr},
        {"t_slip", small, nullptr},
        {"t_slip_td", title(60), nullptr},
        {"t_slip", title(39),
         "打印格式有误：页眉的“收款收据收款收据收款收据收款收据收款收据收款收据收款收据收款收据收款收据收款收据…”要缩小到 4 磅以下才放得下，没有打印。"},
        // Ten lines of 8.6 mm in 10.
        {"t_slip", title(10, "\n"), "打印格式有误：页眉的“收款收据”要缩小到 4 磅以下才放得下，没有打印。"},
        {"t_slip", narrow_amount, "打印格式有误：明细的“amount”要缩小到 4 磅以下才放得下，没有打印。"},
        {"t_slip", both,
         "打印格式有误：页眉的“收款收据收款收据收款收据收款收据收款收据收款收据收款收据收款收据收款收据收款收据…”、明细的“amount”要缩小到 4 磅以下才放得下，页脚的“sum”"
         "超出了纸张，没有打印。"},
    };
    for (const auto& [layout, change, refused] : cases)
        expect_slip(layout, change, refused);
}

TEST_F(Printing, AFormPrintsItsFieldsButNoPassword) {
    DataStore form(Definition{
        .style = Style::form,
        .columns = {{.name = "name", .label = "姓名"}, {.name = "secret", .label = "密码", .password = true}}});
    form.add_row({{"name", "张三"}, {"secret", "sesame"}});
    EXPECT_EQ(printed(form).text().remove(' '), "姓名：张三密码：******");
}

// A field that names no column is refused with both names, quoted by their start however long.
TEST_F(Printing, AFieldOfNoColumnIsNamedShort) {
    const QString name = QString(40, u'x') + QString(100'000, u'y');
    DataStore page(
        Definition{.name = "d",
                   .style = Style::page,
                   .columns = {{.name = "a"}},
                   .objects = {{.name = "f", .kind = PageObject::Kind::column, .at = {0, 0, 20, 5}, .content = name}}});
    page.add_row({{"a", 1}});
    EXPECT_THAT([&] { printed(page); },
                testing::ThrowsMessage<Error>(
                    testing::StrEq(QString("数据窗口 d 中没有列 %1…。").arg(QString(40, u'x')).toStdString())));
}

// The fonts draw 户 and 日 with the glyphs of Kangxi radicals, and 马 and 页 with those of radicals of the supplement.
TEST_F(Printing, EveryReaderGetsTheCharactersDrawnAndNotRadicalsOfTheirShape) {
    DataStore form(Definition{.style = Style::form,
                              .columns = {{.name = "name", .label = "客户名称"},
                                          {.name = "day", .label = "日期"},
                                          {.name = "run", .label = "一"}}});
    // Qt maps a run of glyphs drawn in the order of their characters as one range.
    form.add_row({{"name", "司马相如"}, {"day", "第1页"}, {"run", "0123456789一丁丂七丄丅丆万丈三上下"}});
    EXPECT_EQ(printed(form).text().remove(' '),
              "客户名称：司马相如日期：第1页\n一：0123456789一丁丂七丄丅丆万丈三上下");
}

// Without the PDF library a form is written and printed all the same, as Qt wrote it.
TEST_F(Printing, WithoutThePdfLibraryAFormIsWrittenAndPrintedAsQtWroteIt) {
    const QScopedValueRollback missing(pdf_library, QString("missing-pdf-library.so"));
    DataStore form(Definition{.style = Style::form, .columns = {{.name = "name", .label = "姓名"}}});
    form.add_row({{"name", "张三"}});
    EXPECT_EQ(printed(form).text().remove(' '), "姓名：张三");
    const QString file = directory() + "/file.pdf";
    ASSERT_TRUE(print(form, {.file = file}));
    EXPECT_EQ(Pdf(file).text().remove(' '), "姓名：张三");
}

TEST_F(Printing, ACrosstabHasAColumnPairForEachKeyInNaturalOrder) {
    DataStore history("t_price_history");
    for (const auto& [room, round, price] :
         {std::tuple("102", "第10次", 7), {"101", "第2次", 5}, {"102", "第2次", 6}, {"102", "第2次", 100}})
        history.add_row({{"room", room}, {"area", 90}, {"round", round}, {"price", price}});

    const Definition table = cross_tabulate(history);
    EXPECT_THAT(table.rows, ElementsAre(Values{"101", 90, 5, null, null, null}, Values{"102", 90, 106, null, 7, null}));
    const Pdf pdf = printed(history);
    EXPECT_THAT(pdf.text().remove(' ').toStdString(), HasSubstr("价格变动历史表\n第2次第10次\n"));
    EXPECT_THAT(page_text(pdf), HasSubstr("合计 180.00"));
}

TEST_F(Printing, EveryGraphTypeDrawsItsSeriesInTheChosenColour) {
    DataStore trend("t_trend");
    trend.retrieve();
    EXPECT_THAT(graph_data(trend).values, ElementsAre(Values{17, 31, 33, 40}));
    EXPECT_THAT(page_text(printed(trend)), testing::AllOf(HasSubstr("销售走势图"), HasSubstr("合计 121")));

    trend.change_definition([](Definition& d) { d.graph.series = "kind"; });
    EXPECT_THAT(graph_data(trend).values, ElementsAre(Values{12, 31, 24, 40}, Values{5, null, 9, null}));
    for (const QString& type : graph_types()) {
        trend.change_definition([&](Definition& d) {
            d.graph.type = type;
            d.graph.fills = {"#00ff00"};
        });
        QImage image(600, 400, QImage::Format_RGB32);
        QPainter painter(&image);
        paint_graph(painter, image.rect(), trend, image.width());
        int green = 0;
        for (int y = 40; y < 330; ++y)
            for (int x = 0; x < 500; ++x)
                green += qGreen(image.pixel(x, y)) - qRed(image.pixel(x, y)) > 120;
        EXPECT_GT(green, 150) << type.toStdString();
    }
}

// A graph with nothing to show says so in the room below its title, on a low page too, where a graph gives up its room
// to the rows below it.
TEST_F(Printing, AnEmptyGraphSaysSoBelowItsTitle) {
    const DataStore nothing(
        Definition{.style = Style::graph,
                   .title = "销售走势图",
                   .columns = {{.name = "month", .type = Type::text}, {.name = "sold", .type = Type::number}},
                   .graph = {.category = "month", .value = "sold"}});
    for (const int height : {80, 120, 400}) {
        SCOPED_TRACE(height);
        QImage image(600, height, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        paint_graph(painter, image.rect(), nothing, image.width());
        painter.end();
        // The title is in the dark ink, and the note in grey: the rows where each is painted whole.
        int title_bottom = -1, note_top = height;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                if (qRed(pixel) < 80)
                    title_bottom = y;
                else if (pixel == QColor(Qt::gray).rgb())
                    note_top = std::min(note_top, y);
            }
        EXPECT_GE(title_bottom, 0);
        EXPECT_LT(note_top, height);
        EXPECT_LT(title_bottom, note_top);
    }
}

// Placing a row in its category and series takes a few looks, however many of them the rows bring; both keep the
// order in which they first came.
TEST(Graphs, PlaceEachRowInAFewLooksKeepingTheOrderOfFirstAppearance) {
    constexpr int count = 6'000;
    // Distinct names come twice each, from the last down.
    const auto name = [](bool distinct, int row) { return distinct ? QString("n%1").arg((count - row) / 2) : "同"; };
    for (const auto& [categories, series] : {std::pair(true, false), {false, true}, {true, true}}) {
        DataStore store(Definition{.style = Style::graph,
                                   .columns = {{.name = "c", .type = Type::text},
                                               {.name = "s", .type = Type::text},
                                               {.name = "v", .type = Type::number}},
                                   .graph = {.category = "c", .value = "v", .series = "s"}});
        for (int row = 0; row < count; ++row)
            store.add_row({{"c", name(categories, row)}, {"s", name(series, row)}, {"v", 1}});
        const auto before = work::graph_names_placed.count();
        const GraphData data = graph_data(store);
        EXPECT_LE(work::graph_names_placed.count() - before, 2 * count);
        for (const auto& [names, distinct] : {std::pair(data.categories, categories), {data.series, series}}) {
            EXPECT_EQ(names.size(), distinct ? count / 2 + 1 : 1);
            EXPECT_EQ(names.front(), name(distinct, 0));
            EXPECT_EQ(names.back(), name(distinct, count - 1));
        }
    }
}

TEST_F(Printing, APictureIsTheFileThatItsRowNamesFittedIntoItsBox) {
    gs_workpath = directory();
    QDir().mkpath(work_file("bmp"));
    QImage plan(40, 20, QImage::Format_RGB32);
    plan.fill(Qt::red);
    ASSERT_TRUE(plan.save(work_file("bmp/A1.png")));

    DataStore leaflet("t_leaflet");
    leaflet.add_row({{"plan", "A1"}});
    // A pixel to the millimetre.
    QImage page(100, 100, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    Printout(leaflet).paint(painter, 1);
    for (const QPoint inside : {QPoint(12, 22), QPoint(48, 38)})
        EXPECT_EQ(page.pixelColor(inside), QColor(Qt::red));
    for (const QPoint outside : {QPoint(30, 18), QPoint(30, 42), QPoint(52, 30)})
        EXPECT_EQ(page.pixelColor(outside), QColor(Qt::white));
}

// A field stands where its value is printed, far along a line, whether the line is shrunk into its box or aligned
// in it.
TEST_F(Printing, AFieldStandsWhereItsValueIsPrintedFarAlongALine) {
    using enum Align;
    for (const auto& [size, align] : {std::pair(10.5, left), {2.0, left}, {2.0, centre}, {2.0, right}}) {
        DataStore sheet("t_sheet");
        sheet.add_row({{"fee", "首期款"}});
        sheet.change_definition([&](Definition& d) {
            PageObject line =
                text(QString("款").repeated(100) + " {fee} " + QString("元").repeated(30), {0, 10, 210, 8});
            line.size = size;
            line.align = align;
            d.objects = {line};
        });
        const Pdf pdf = printed(sheet);
        const QRectF first = pdf.place_of("款款"), value = pdf.place_of("首期款"), last = pdf.place_of("元元");
        const double before = first.left(), after = 210 - last.right();
        EXPECT_NEAR(align == left ? before : align == right ? after : before - after, 0, 0.2) << size;
        if (size > 10)
            EXPECT_NEAR(after, 0, 0.2);
        else
            EXPECT_GT(before + after, 5);
        const std::vector<PlacedObject> placed = Printout(sheet).objects(1);
        ASSERT_EQ(placed.size(), 2);
        EXPECT_EQ(placed[1].column, "fee");
        EXPECT_NEAR(placed[1].at.left(), value.left(), 0.1) << size;
        EXPECT_NEAR(placed[1].at.right(), value.right(), 0.1) << size;
    }
}

// A paragraph that runs over two pages is laid out once, but what tells the page is filled in again for each.
TEST_F(Printing, WhatTellsThePageIsFilledInOnEachPageThatAParagraphRunsOver) {
    for (const QString mark : {"{page()}", "{number}"}) {
        DataStore sheet("t_sheet");
        sheet.add_row({{"fee", "首期款"}});
        sheet.change_definition([&](Definition& d) {
            const QString told = "页码" + mark + "。";
            d.objects = {text(told + QString("条款内容。").repeated(700) + told, {0, 0, 180, 0}, true)};
        });
        const Pdf pdf = printed(sheet);
        ASSERT_EQ(pdf.page_count(), 2);
        EXPECT_THAT(page_text(pdf, 1), HasSubstr("页码1。"));
        EXPECT_THAT(page_text(pdf, 2), HasSubstr("页码2。"));
    }
}

// Of a detail band taller than the page, each object stands on one page, between clean breaks, in its order.
TEST_F(Printing, ATallDetailBandPrintsEachOfItsObjectsOnceInOrder) {
    DataStore sheet("t_sheet");
    sheet.add_row({{"fee", "首期款"}});
    sheet.change_definition([](Definition& d) { d.objects = stacked(300, 7); });
    const Pdf pdf = printed(sheet);
    ASSERT_EQ(pdf.page_count(), 8);
    for (int i = 0, previous = 1; i < 300; ++i) {
        const QString label = "条目" + zero_padded(i, 5);
        EXPECT_EQ(pdf.text().count(label), 1) << i;
        EXPECT_GE(pdf.page_of(label), previous) << i;
        previous = pdf.page_of(label);
    }
    const Printout printout(sheet);
    int listed = 0;
    for (int page = 1; page <= 8; ++page)
        listed += static_cast<int>(printout.objects(page).size());
    EXPECT_EQ(listed, 300);
}

// A heading goes on to the page of what it heads rather than end a page without it.
TEST_F(Printing, AHeadingStandsOnThePageOfWhatItHeads) {
    const auto label = [](int i) { return "条目" + zero_padded(i, 5); };
    DataStore sheet("t_sheet");
    sheet.add_row({{"fee", "首期款"}});
    sheet.change_definition([](Definition& d) { d.objects = stacked(300, 7); });
    const Pdf plain = printed(sheet);
    int last = 0;
    while (plain.page_of(label(last + 1)) == plain.page_of(label(0)))
        ++last;
    sheet.change_definition([&](Definition& d) { d.objects[last].with_next = true; });
    const Pdf kept = printed(sheet);
    EXPECT_EQ(kept.page_of(label(last)), kept.page_of(label(last + 1)));
    EXPECT_EQ(kept.page_of(label(last - 1)), kept.page_of(label(0)));
    EXPECT_EQ(kept.text().count("条目"), 300);
}

// A page ten times as full takes about ten times the work to lay out and to paint, where going through all the marks
// of a text again for each of them, or all the objects of a band for each try at a page break and for each page, took
// a hundred.
TEST_F(Printing, APageTakesWorkInProportionToWhatItHolds) {
    const struct {
        const char* what;
        int count;
        std::vector<PageObject> (*made)(int count);
        const char* fee = "首期款";
    } sheets[] = {
        {"marks in a paragraph", 2'000,
         [](int marks) {
             return std::vector{text(QString("{fee}、").repeated(marks), {0, 0, 180, 0}, true)};
         }},
        {"marks on a line", 2'000,
         [](int marks) {
             return std::vector{text(QString("{fee}、").repeated(marks), {0, 0, 180, 6})};
         }},
        // Nothing in it tells which way it is written.
        {"marks of figures in a paragraph", 2'000,
         [](int marks) {
             return std::vector{text(QString("{fee}、").repeated(marks), {0, 0, 180, 0}, true)};
         },
         "12,345.00"},
        {"marks of figures on a line", 2'000,
         [](int marks) {
             return std::vector{text(QString("{fee}、").repeated(marks), {0, 0, 180, 6})};
         },
         "12,345.00"},
        {"overlapping texts", 4'000, [](int count) { return stacked(count, 0.5); }},
        {"texts 1 mm apart", 4'000, [](int count) { return stacked(count, 7); }},
    };
    QImage sheet(21, 30, QImage::Format_RGB32);
    for (const auto& [what, count, made, fee] : sheets) {
        DataStore store("t_sheet");
        store.add_row({{"fee", fee}});
        const double growth = tenfold_growth(
            [&](int count, int round) {
                store.change_definition([&](Definition& d) {
                    d.objects = made(count);
                    // Another text at each round, which no cache holds.
                    d.objects.front().content += QString(round, u' ');
                });
                // A line of them could only be printed too small to read, and is laid out and painted all the same.
                const Printout printout(store, {}, Printout::OffPaper::laid_out);
                QPainter painter(&sheet);
                painter.scale(0.1, 0.1);
                for (int page = 1; page <= printout.page_count(); ++page)
                    printout.paint(painter, page);
            },
            count);
        EXPECT_LT(growth, 30) << what;
    }
}

// A picture that is not there, or that Qt will not read, leaves its box empty; the printout names it once, with why.
TEST_F(Printing, APictureThatIsMissingOrRefusedLeavesItsBoxEmptyAndIsNamed) {
    gs_workpath = directory();
    QDir().mkpath(work_file("bmp"));
    // 12,000 × 12,000 pixels, as its header says: more than Qt decodes.
    QBuffer bitmap;
    bitmap.open(QIODevice::WriteOnly);
    QImage(4, 4, QImage::Format_RGB32).save(&bitmap, "bmp");
    QByteArray huge = bitmap.data();
    for (const int at : {18, 22})
        for (int place = 0; place < 4; ++place)
            huge[at + place] = char(12'000 >> (8 * place));
    write_atomically(work_file("bmp/huge.png"), huge);

    DataStore leaflet("t_leaflet");
    for (const char* plan : {"A9", "huge", "A9"})
        leaflet.add_row({{"plan", plan}});
    const Printout printout(leaflet);
    QImage page(100, 100, QImage::Format_RGB32);
    for (int number = 1; number <= printout.page_count(); ++number) {
        page.fill(Qt::white);
        QPainter painter(&page);
        printout.paint(painter, number);
        painter.end();
        EXPECT_EQ(page.pixelColor(30, 30), QColor(Qt::white)) << number;
    }
    const std::vector<UnprintedPicture>& unprinted = printout.unprinted_pictures();
    ASSERT_EQ(unprinted.size(), 2U);
    EXPECT_EQ(unprinted[0].name, "A9.png");
    EXPECT_EQ(unprinted[0].cause, "找不到该图片文件。");
    EXPECT_EQ(unprinted[1].name, "huge.png");
    EXPECT_THAT(unprinted[1].cause.toStdString(), HasSubstr("该图片太大，无法显示：它有 12000 × 12000 像素"));
}

// Esc, as 取消 on the bar, ends a long print while its pages are still being laid out, and nothing is written.
TEST_F(Printing, EscEndsALongPrintWhileItIsLaidOut) {
    Definition letter;
    letter.name = "t_long_letter";
    letter.style = Style::page;
    letter.paper.size = {210, 297};
    letter.columns.push_back({.name = "number", .type = Type::number});
    constexpr int paragraphs = 40, rows = 10'000;
    for (int i = 0; i < paragraphs; ++i)
        letter.objects.push_back({.name = QString("p%1").arg(i),
                                  .kind = PageObject::Kind::text,
                                  .at = QRectF(10, i * 6.0, 150, 6),
                                  .content = QString("第{number}封信的第%1段").arg(i),
                                  .wrap = true});
    letter.bands[int(Band::detail)] = paragraphs * 6.0;
    DataStore letters;
    letters.set_definition(letter);
    for (int row = 1; row <= rows; ++row)
        letters.add_row({{"number", row}});

    QWidget window;
    window.resize(640, 480);
    window.show();
    QCoreApplication::postEvent(&window, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    const QString path = directory() + "/letters.pdf";
    const std::int64_t handled =
        work::done_by(work::objects_handled, [&] { EXPECT_THROW(save_pdf(letters, path), Cancelled); });
    EXPECT_LT(handled, std::int64_t(rows) * paragraphs);
    EXPECT_FALSE(QFile::exists(path));
}
