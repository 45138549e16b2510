#include "platform/files/file.h"
#include "support/desk/pdf.h"
#include "support/office/office.h"
#include "system/templates/design_surface.h"
#include "system/templates/form_print.h"
#include "system/templates/layout_edits.h"
#include "system/templates/library.h"

#include <QLineEdit>
#include <QLineF>
#include <QTest>

using testing::StartsWith;

namespace {

// Form 900 prints a project card; its title is on the paper already.
class SheetDesigner : public Office {
protected:
    SheetDesigner() {
        sqlca.insert("tb_gy_tdmc", {{"fds_tdbm", "900"},
                                    {"fds_tdmc", "项目卡片"},
                                    {"fdb_dylx", 1},
                                    {"fds_sjck", "t_project_card"},
                                    {"fds_tdck", "t_project_card_td"},
                                    {"fdb_dyfs", 0}});
        sqlca.insert("tb_zl_xmb", {{"fds_xmbm", "001001"}, {"fds_xmmc", "滨江花园"}, {"fds_kfs", "大地置业"}});
    }

    void design() { desk.open("w_xt_yzzz", QString("900")); }

    Pdf print_card() {
        desk.run([] { print_form("900", {"001001"}); });
        return Pdf(desk.printed().last());
    }

    DesignSurface& surface() { return desk.control<DesignSurface>("dw_1"); }
    // As the designer holds it.
    const PageObject* layout_of_shown(const QString& name) {
        const std::vector<PageObject>& objects = surface().layout().objects;
        const auto found = std::ranges::find(objects, name, &PageObject::name);
        return found == objects.end() ? nullptr : &*found;
    }

    void click_at(QPointF at, Qt::KeyboardModifiers keys = {}) {
        desk.run([=, view = &surface()] {
            const Definition& layout = view->layout();
            const QPointF corner(layout.paper.margins.left(), layout.paper.margins.top());
            view->setFocus();
            QTest::mouseClick(view->viewport(), Qt::LeftButton, keys,
                              view->pixels_of(1, {at + corner, QSizeF()}).topLeft());
        });
    }

    static PageObject stored(const QString& entry, const QString& name) {
        const Definition layout = layout_of(entry);
        const auto found = std::ranges::find(layout.objects, name, &PageObject::name);
        return found == layout.objects.end() ? PageObject() : *found;
    }

    // Inside the objects of the card, from the corner of its margins.
    const QPointF title{65, 5}, name_field{30, 24}, developer_field{30, 39};
};

Definition sheet() {
    Definition layout{.name = "d_sheet", .style = Style::page};
    layout.columns = {{.name = "fds_xm", .type = Type::text, .length = 20, .initial = "姓名：", .tag = "客户"},
                      {.name = "fdn_je", .type = Type::number, .initial = 0, .tag = "金额"}};
    layout.paper = {.size = {148, 210}, .landscape = true, .margins = {8, 9, 10, 11}};
    layout.bands[static_cast<int>(Band::detail)] = 93.5;
    layout.objects = {
        {.name = "t_1",
         .at = {5, 6, 60, 7},
         .content = "购房订单",
         .font = "黑体",
         .size = 15,
         .bold = true,
         .align = Align::centre,
         .preprinted = true,
         .border = "'box'"},
        {.name = "fds_xm",
         .kind = PageObject::Kind::column,
         .at = {5, 20, 40, 6},
         .content = "fds_xm",
         .font = "宋体",
         .size = 9,
         .italic = true,
         .underline = true,
         .strikeout = true,
         .align = Align::right,
         .visible = "0",
         .colour = "rgb(255, 0, 0)",
         .border = "'underline'",
         .tag = "买受人"},
        {.name = "fdn_je_1", .kind = PageObject::Kind::compute, .at = {8.5, 23.5, 40, 6}, .content = "fdn_je"}};
    return layout;
}

} // namespace

TEST(SheetLayout, EverythingThatTheDesignerChangesSurvivesItsText) {
    const Definition layout = sheet();
    Definition read = Definition::parse(layout.text());
    EXPECT_TRUE(read.untrusted);
    read.untrusted = false;
    EXPECT_EQ(read.text(), layout.text());
    EXPECT_TRUE(read == layout);
    EXPECT_TRUE(print_copy_of(read, "d_sheet_td").overprint);
}

TEST(SheetLayout, ObjectsLineUpOnTheFirstSelected) {
    // Each object is [x, y, width, height]; A is the first selected.
    using Boxes = std::vector<QRectF>;
    const struct {
        const char* how;
        Boxes before, after;
    } cases[] = {
        {"l", {{10, 0, 20, 5}, {25, 3, 5, 5}, {4, 8, 9, 5}}, {{10, 0, 20, 5}, {10, 3, 5, 5}, {10, 8, 9, 5}}},
        {"r", {{10, 0, 20, 5}, {0, 3, 5, 5}, {0, 8, 40, 5}}, {{10, 0, 20, 5}, {25, 3, 5, 5}, {-10, 8, 40, 5}}},
        {"t", {{0, 10, 5, 5}, {0, 3, 5, 9}}, {{0, 10, 5, 5}, {0, 10, 5, 9}}},
        {"b", {{0, 1, 5, 6}, {0, 30, 5, 2}}, {{0, 1, 5, 6}, {0, 5, 5, 2}}},
        {"hc", {{0, 10, 5, 6.1}, {0, 0, 5, 4}}, {{0, 10, 5, 6.1}, {0, 11.1, 5, 4}}},
        {"vc", {{10, 0, 20, 5}, {0, 0, 5, 5}}, {{10, 0, 20, 5}, {17.5, 0, 5, 5}}},
        {"h", {{0, 0, 30, 8}, {5, 5, 10, 2}}, {{0, 0, 30, 8}, {5, 5, 30, 2}}},
        {"v", {{0, 0, 30, 8}, {5, 5, 10, 2}}, {{0, 0, 30, 8}, {5, 5, 10, 8}}},
        {"hv", {{0, 0, 30, 8}, {5, 5, 10, 2}}, {{0, 0, 30, 8}, {5, 5, 30, 8}}},
        // The gap between the first two follows each next one, in the order selected.
        {"hs",
         {{10, 0, 5, 1}, {20, 0, 3, 1}, {5, 0, 4, 1}, {40, 0, 1, 1}},
         {{10, 0, 5, 1}, {20, 0, 3, 1}, {28, 0, 4, 1}, {37, 0, 1, 1}}},
        {"hs", {{20, 0, 3, 1}, {10, 0, 5, 1}, {5, 0, 4, 1}}, {{20, 0, 3, 1}, {10, 0, 5, 1}, {2, 0, 4, 1}}},
        {"vs", {{0, 1, 1, 2}, {0, 5, 1, 2}, {0, 0, 1, 3}}, {{0, 1, 1, 2}, {0, 5, 1, 2}, {0, 9, 1, 3}}},
        {"hs", {{10, 0, 5, 1}, {20, 0, 3, 1}}, {{10, 0, 5, 1}, {20, 0, 3, 1}}},
        {"l", {{10, 0, 5, 1}}, {{10, 0, 5, 1}}},
        {"x", {{10, 0, 5, 1}, {20, 0, 3, 1}}, {{10, 0, 5, 1}, {20, 0, 3, 1}}},
    };
    for (const auto& [how, before, after] : cases) {
        Definition layout{.style = Style::page};
        QStringList names;
        for (const QRectF& at : before) {
            names << QString("o%1").arg(names.size());
            layout.objects.push_back({.name = names.back(), .at = at});
        }
        line_up(layout, names, how);
        Boxes result;
        for (const PageObject& object : layout.objects)
            result.push_back(object.at);
        EXPECT_EQ(result, after) << how;
    }
}

TEST(SheetLayout, AFieldIsCopiedAsAComputedFieldUnderANameOfItsOwn) {
    Definition layout = sheet();
    const PageObject source = *layout.object(u"fds_xm");
    const PageObject first = computed_copy(layout, source);
    EXPECT_EQ(first.name, "fds_xm_1");
    EXPECT_EQ(first.kind, PageObject::Kind::compute);
    EXPECT_EQ(first.content, "fds_xm");
    EXPECT_EQ(first.at, source.at.translated(3.5, 3.5));
    EXPECT_FALSE(first.underline || first.italic);
    EXPECT_TRUE(first.visible.isEmpty());
    EXPECT_EQ(std::tuple(first.font, first.size, first.align, first.border, first.colour, first.tag),
              std::tuple(source.font, source.size, source.align, source.border, source.colour, source.tag));
    layout.objects.push_back(first);
    EXPECT_EQ(computed_copy(layout, source).name, "fds_xm_2");
    EXPECT_EQ(computed_copy(layout, *layout.object(u"fdn_je_1")).name, "fdn_je_1_1");
}

// A design saved here is what the form prints, on pre-printed paper and on blank paper.
DB_TEST_F(SheetDesigner, ASavedDesignIsWhatTheFormPrints) {
    const Pdf before = print_card();
    Definition shaded = definition("t_project_card");
    shaded.object(u"fds_kfs")->background = "rgb(255, 255, 200)";
    save_layout(shaded);
    design();
    click_at(name_field);
    click_at(developer_field, Qt::ControlModifier);
    EXPECT_THAT(surface().selection(), ElementsAre("fds_xmmc", "fds_kfs"));
    for (int step = 0; step < 4; ++step)
        desk.press(Qt::Key_Down);
    desk.press(Qt::Key_Right, Qt::ShiftModifier);
    desk.menu({"操作", "边框风格", "盒式边框"});

    // A new text where the sheet was clicked, then the title edited where it stands.
    click_at({70, 60});
    desk.click("文本");
    desk.click("修改");
    click_at(title);
    desk.run([this] { desk.control<QLineEdit>("fds_zd1").setText("新{卡}片"); });
    // Enter puts the text into the text that is open, not into what was clicked last.
    click_at(name_field);
    desk.press(Qt::Key_Return);
    EXPECT_EQ(layout_of_shown("t_title")->content, "新{{卡}片");
    EXPECT_EQ(layout_of_shown("fds_xmmc")->content, "fds_xmmc");
    desk.click("修改");
    desk.click("保存");
    desk.see("保存成功!");
    // What is typed is kept without Enter, and a second save in the same opening keeps the fixed texts in the design.
    desk.click("修改");
    click_at({72, 62});
    desk.run([this] { desk.control<QLineEdit>("fds_zd1").setText("备注"); });
    desk.click("保存");
    desk.see("保存成功!");

    EXPECT_EQ(stored("t_project_card", "t_title").content, "新{{卡}片");
    EXPECT_TRUE(stored("t_project_card", "t_title").visible.isEmpty());
    EXPECT_EQ(stored("t_project_card", "t_1").content, "备注");
    EXPECT_LT(QLineF(stored("t_project_card", "t_1").at.topLeft(), {70, 60}).length(), 0.3);
    // Selection and frames are drawn over the sheet, and leave its borders and backgrounds alone.
    EXPECT_EQ(stored("t_project_card", "fds_kfs").border, "'box'");
    EXPECT_EQ(stored("t_project_card_td", "fds_kfs").background, "rgb(255, 255, 200)");
    EXPECT_EQ(stored("t_project_card_td", "fds_kfs").at, QRectF(20, 37, 50.5, 8));
    EXPECT_TRUE(layout_of("t_project_card_td").overprint);

    const Pdf overprinted = print_card();
    EXPECT_EQ(overprinted.text().simplified(), "滨江花园 大地置业");
    const QPointF moved = overprinted.place_of("滨江花园").topLeft() - before.place_of("滨江花园").topLeft();
    EXPECT_NEAR(moved.y(), 2, 0.2);
    // The box keeps the text off its edge.
    EXPECT_NEAR(moved.x(), 0.8, 0.2);

    sqlca.execute("update tb_gy_tdmc set fdb_dyfs = 1"_sql);
    EXPECT_EQ(print_card().text().simplified(), "新{卡}片 滨江花园 大地置业 备注");
}

DB_TEST_F(SheetDesigner, TheStoreIsWrittenWhollyOrNotAtAll) {
    design();
    write_atomically(library_path(), "HDR*");
    desk.click("保存");
    EXPECT_THAT(desk.read_box().toStdString(), StartsWith("保存位置失败"));
    EXPECT_EQ(read_file(library_path()), "HDR*");
}

DB_TEST_F(SheetDesigner, HiddenFieldsComeBackAndFieldsAreCopied) {
    design();
    desk.click("字段");
    desk.see("请指定标签放置位置！");

    click_at({60, 70});
    desk.click("字段");
    EXPECT_EQ(desk.grid("dw_1").row_count(), 0);
    desk.click("确定");
    desk.see("请选择标签名称！");
    desk.click("退出");

    click_at(developer_field);
    desk.click("删除");
    EXPECT_FALSE(is_switched_on(*layout_of_shown("fds_kfs")));
    click_at({60, 70});
    desk.click("字段");
    EXPECT_THAT(desk.column("dw_1", "fds_bqmc"), ElementsAre("开发商"));
    EXPECT_THAT(desk.column("dw_2", "fds_bqmc"), ElementsAre("项目"));
    desk.click("确定");
    EXPECT_TRUE(is_switched_on(*layout_of_shown("fds_kfs")));
    EXPECT_LT(QLineF(layout_of_shown("fds_kfs")->at.topLeft(), {60, 70}).length(), 0.3);

    click_at({62, 72});
    desk.click("复制");
    ASSERT_TRUE(layout_of_shown("fds_kfs_1"));
    EXPECT_EQ(layout_of_shown("fds_kfs_1")->content, "fds_kfs");
    click_at(title);
    desk.click("复制");
    desk.see("只能复制字段！");
    click_at(name_field, Qt::ControlModifier);
    desk.click("复制");
    desk.see("一次只能复制一个字段！");

    desk.click("全选");
    EXPECT_THAT(surface().selection(), ElementsAre("t_title", "fds_xmmc", "fds_kfs", "fds_kfs_1"));
    desk.click("字体");
    desk.fill("size", "12");
    desk.click("确定");
    for (const char* name : {"t_title", "fds_xmmc", "fds_kfs_1"})
        EXPECT_EQ(layout_of_shown(name)->size, 12) << name;
}

DB_TEST_F(SheetDesigner, TheChooserOpensTheSheetOfTheFormChosen) {
    desk.open("w_xt_yzzdy");
    desk.click("确定");
    desk.see("该样张未被定义，不能进行制作！");
    for (const auto& [form, sheet] : {std::pair{"诚意申请书", "d_xs_phsqsfb"},
                                      {"购房订单", "d_ydsqs_standard"},
                                      {"购房定单", "d_ydrgs_standard"},
                                      {"补充协议", "d_bcxy_standard"},
                                      {"产权委托书", "d_kh_cqwts"}}) {
        desk.click(form);
        desk.click("确定");
        EXPECT_EQ(desk.window_class(), "w_xt_yzzz");
        EXPECT_EQ(surface().layout().name, sheet);
        EXPECT_GT(surface().printout().objects(1).size(), 3u) << form;
        desk.click("退出");
        EXPECT_EQ(desk.window_class(), "w_xt_yzzdy");
    }
}

// Where the catalogue names no copy for pre-printed paper, the one that the designer stores beside the design reads
// what the design reads, as the design does.
DB_TEST_F(SheetDesigner, ACopyThatTheCatalogueDoesNotNameReadsWhatItsDesignReads) {
    sqlca.execute("update tb_gy_tdmc set fds_sjck = 't_plain_card', fds_tdck = '', fdb_dyfs = 1"_sql);
    design();
    click_at(name_field);
    desk.press(Qt::Key_Down);
    desk.click("保存");
    desk.see("保存成功!");
    Definition copy = layout_of("t_plain_card_td");
    EXPECT_TRUE(copy.overprint);
    EXPECT_EQ(copy.query(), definition("t_plain_card").query());
    EXPECT_EQ(copy.object(u"fds_xmmc")->at, stored("t_plain_card", "fds_xmmc").at);
    EXPECT_NE(copy.object(u"fds_xmmc")->at, Definition(definition("t_plain_card")).object(u"fds_xmmc")->at);
}

DB_TEST_F(SheetDesigner, ThePageSetUpIsStoredWithBothCopies) {
    design();
    desk.menu({"操作", "打印高度"});
    desk.fill("sle_1", "1600");
    desk.click("确定");
    desk.click("修改");
    // The menu's switch follows the toolbar's.
    const auto editing_ticked = [this] {
        for (const QAction* entry : Window::of(&surface())->findChildren<QAction*>())
            if (entry->text() == "编辑文本")
                return entry->isChecked();
        return false;
    };
    EXPECT_TRUE(editing_ticked());
    desk.menu({"操作", "编辑文本"});
    EXPECT_FALSE(surface().is_editing());
    desk.menu({"操作", "保存样张"});
    desk.see("保存成功!");
    for (const char* entry : {"t_project_card", "t_project_card_td"})
        EXPECT_EQ(layout_of(entry).bands[static_cast<int>(Band::detail)], 100) << entry;
}

// A click in the margin, or too near the paper's edge for what is put there, puts it as near as it prints.
DB_TEST_F(SheetDesigner, WhatIsPutWhereTheSheetWasClickedLandsOnThePaper) {
    design();
    const struct {
        QPointF click, text;
    } clicks[] = {{{-6, -4}, {0, 0}}, {{120, 168}, {70, 164}}, {{30, 40}, {30, 40}}, {{-9, 100}, {0, 100}}};
    for (const auto& [click, text] : clicks) {
        click_at(click);
        desk.click("文本");
        const PageObject* added = layout_of_shown(surface().layout().objects.back().name);
        EXPECT_LT(QLineF(added->at.topLeft(), text).length(), 0.3) << click.x() << ' ' << click.y();
    }
    click_at(developer_field);
    desk.click("删除");
    click_at({125, -5});
    desk.click("字段");
    desk.click("确定");
    EXPECT_LT(QLineF(layout_of_shown("fds_kfs")->at.topLeft(), {80, 0}).length(), 0.3);
    EXPECT_EQ(print_refusal(surface().layout()), std::nullopt);
    desk.click("保存");
    desk.see("保存成功!");
}

// A sheet that would not print is not stored, and its copy for pre-printed paper is not made from it. What left the
// paper is still there to be clicked, above the paper, and keyed back. A text is named by what it says.
DB_TEST_F(SheetDesigner, ASheetThatWouldNotPrintIsNotStored) {
    design();
    desk.run([this] { surface().change_object("t_title", [](PageObject& title) { title.at.moveTop(-30); }); });
    desk.click("保存");
    EXPECT_EQ(desk.read_box(), "版面不能打印，没有保存！\n打印格式有误：明细的“项目卡片”超出了纸张，没有打印。");
    EXPECT_EQ(stored("t_project_card", "t_title").at, QRectF(0, 0, 130, 10));
    EXPECT_EQ(adjusted_in(library_path()), QStringList());

    click_at({65, -22});
    EXPECT_THAT(surface().selection(), ElementsAre("t_title"));
    for (int step = 0; step < 60; ++step)
        desk.press(Qt::Key_Down);
    desk.click("保存");
    desk.see("保存成功!");
    EXPECT_EQ(stored("t_project_card", "t_title").at, QRectF(0, 0, 130, 10));
}

// The copy for pre-printed paper is made anew from the sheet at each save, so where its fields were put to the paper is
// kept unless the operator agrees to lose it.
DB_TEST_F(SheetDesigner, ASaveAsksBeforeItMakesAnAdjustedCopyAnew) {
    Definition adjusted = definition("t_project_card_td");
    adjusted.object(u"fds_xmmc")->at.moveTo(22, 19);
    save_layout(adjusted);
    const QString question = "套打的打印位置在“套打位置调整”中调整过。保存样张将按新样张重新生成套打格式，"
                             "调整过的位置不再保留。\r\n确实要保存吗？";
    design();
    click_at(title);
    desk.press(Qt::Key_Down);
    desk.click("保存");
    desk.answer(question, Answer::no);
    EXPECT_EQ(stored("t_project_card_td", "fds_xmmc").at.topLeft(), QPointF(22, 19));
    EXPECT_EQ(stored("t_project_card", "t_title").at.topLeft(), QPointF(0, 0));

    desk.click("保存");
    desk.answer(question, Answer::yes);
    desk.see("保存成功!");
    EXPECT_EQ(stored("t_project_card_td", "fds_xmmc").at.topLeft(), QPointF(20, 20));
    EXPECT_EQ(stored("t_project_card", "t_title").at.topLeft(), QPointF(0, 0.5));
    // The copy is the sheet's again, and the next save has nothing to ask.
    desk.click("保存");
    desk.see("保存成功!");
}
