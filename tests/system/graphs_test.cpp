#include "platform/views/graph/graph.h"
#include "support/desk/pdf.h"
#include "support/office/sales_office.h"
#include "system/graphs/font_choice.h"
#include "system/graphs/n_cst_gdi32.h"
#include "system/reports/report_sheet.h"

#include <QPainter>
#include <QScrollBar>
#include <QTest>

namespace {

class w_test_graph final : public woot_query_tb {
public:
    explicit w_test_graph(const ReportEntry& entry) : woot_query_tb(entry, "试验", "d_test_graph") {}

private:
    QString refresh() override {
        report->retrieve();
        return {};
    }
};
REGISTER_WINDOW(w_test_graph);

class Graphs : public SalesOffice {
protected:
    Graphs() {
        desk.open("w_test_graph");
        desk.click("刷新");
        graph = &desk.grid("dw_1");
    }

    const GraphDef& look() const { return graph->definition().graph; }
    QString title() const { return graph->fill_in(graph->definition().title, graph->row(1)); }

    void type_component(const QString& edit, const QString& text) {
        desk.fill(edit, text);
        desk.press(Qt::Key_Return);
    }

    DataWindow* graph = nullptr;
};

DB_TEST_F(Graphs, a_graph_report_is_redrawn_and_printed_in_the_type_picked) {
    desk.click("图形");
    for (const QString& type : graph_types())
        EXPECT_TRUE(desk.can_click(type)) << type.toStdString();
    desk.click("确定");
    desk.see("Clicked on invalid type");
    desk.click("饼图");
    desk.click("关闭");
    EXPECT_EQ(look().type, "colgraph");

    const QImage before = graph->grab().toImage();
    desk.click("图形");
    desk.click("堆积圆柱图");
    desk.run([cell = &desk.control<QWidget>("colstack3dobjgraph")] { QTest::mouseDClick(cell, Qt::LeftButton); });
    EXPECT_EQ(look().type, "colstack3dobjgraph");
    EXPECT_EQ(graph->row_count(), 8);
    EXPECT_NE(graph->grab().toImage(), before);

    desk.click("打印");
    desk.click("确定");
    EXPECT_THAT(Pdf(desk.printed().back()).text().toStdString(), testing::HasSubstr("套房间"));
}

DB_TEST_F(Graphs, colours_apply_at_once_and_cancel_puts_all_back) {
    const GraphDef original = look();
    desk.open("w_graph_color", graph);
    desk.fill("em_series", type_b);
    EXPECT_EQ(desk.text("sle_red").toInt(), series_fill(original, 1).red());
    type_component("sle_red", "7");
    EXPECT_EQ(series_fill(look(), 1).red(), 7);
    EXPECT_EQ(series_fill(look(), 0), series_fill(original, 0));

    desk.click("背景颜色");
    type_component("sle_green", "256");
    EXPECT_EQ(desk.text("sle_green"), "255");
    desk.run([&] { desk.control<QScrollBar>("hsb_blue").triggerAction(QScrollBar::SliderPageStepSub); });
    EXPECT_EQ(background_colour(look()), QColor(255, 255, 205));
    desk.click("取消");
    EXPECT_TRUE(look() == original);

    desk.open("w_graph_color", graph);
    desk.click("线条颜色");
    type_component("sle_blue", "200");
    desk.click("确定");
    EXPECT_EQ(text_colour(look()).blue(), 200);
}

DB_TEST_F(Graphs, a_title_is_taken_letter_for_letter_or_put_back) {
    desk.open("w_graph_title", graph);
    EXPECT_EQ(desk.text("sle_title"), "8套房间");
    desk.fill("sle_title", "甲");
    desk.press(Qt::Key_Tab);
    EXPECT_EQ(title(), "甲");
    desk.fill("sle_title", "乙");
    desk.press(Qt::Key_Escape);
    EXPECT_EQ(title(), "8套房间");

    desk.open("w_graph_title", graph);
    desk.fill("sle_title", "{面积}");
    desk.press(Qt::Key_Return);
    EXPECT_EQ(desk.window_class(), "w_test_graph");
    EXPECT_EQ(title(), "{面积}");

    desk.open("w_graph_title");
    desk.see("当前没有可以设置的图形！");
}

DB_TEST_F(Office, the_font_dialog_keeps_a_colour_rule_until_a_colour_is_picked) {
    PageObject object{.colour = "if(fdn_je < 0, 255, 0)"};
    desk.run([&] { choose_font(object); });
    desk.fill("size", "900");
    desk.click("确定");
    desk.see("字体大小必须在4和200之间！");
    desk.fill("size", "14");
    desk.fill("bold", "1");
    desk.click("确定");
    EXPECT_TRUE((object == PageObject{.size = 14, .bold = true, .colour = "if(fdn_je < 0, 255, 0)"}));

    desk.run([&] { choose_font(object); });
    desk.fill("colour", "红色");
    desk.click("确定");
    EXPECT_EQ(object.colour, "rgb(255, 0, 0)");
}

QImage strip_of(const std::vector<QColor>& pixels) {
    QImage strip(static_cast<int>(pixels.size()), 1, QImage::Format_ARGB32);
    for (int x = 0; x < strip.width(); ++x)
        strip.setPixelColor(x, 0, pixels[x]);
    return strip;
}

TEST(Drawing, one_colour_is_spared_by_greying_and_by_copying) {
    const QImage source = strip_of({Qt::red, Qt::green, Qt::magenta, Qt::blue});
    EXPECT_EQ(n_cst_gdi32::of_graybmp(source, Qt::magenta),
              strip_of({{77, 77, 77}, {150, 150, 150}, Qt::magenta, {28, 28, 28}}));

    QImage target = strip_of({Qt::white, Qt::white, Qt::white});
    QPainter painter(&target);
    n_cst_gdi32::of_transparentblt(painter, {}, source, {1, 0, 2, 1}, Qt::magenta);
    painter.end();
    EXPECT_EQ(target, strip_of({Qt::green, Qt::white, Qt::white}));
}

DB_TEST_F(Office, a_frame_is_painted_from_its_skin) {
    // Each pixel of the skin tells where it lies.
    QImage skin(860, 30, QImage::Format_RGB32), frame(400, 200, QImage::Format_RGB32);
    for (int y = 0; y < skin.height(); ++y)
        for (int x = 0; x < skin.width(); ++x)
            skin.setPixel(x, y, 0xff000000 | x);
    QWidget window;
    window.resize(frame.size());
    QPainter painter(&frame);
    n_cst_gdi32::of_draw_caption(painter, skin, n_cst_gdi32::of_getwincaptionrect(window).size(), false);
    n_cst_gdi32::of_draw_captionbutton(painter, skin, window, false);
    n_cst_gdi32::of_draw_boder(painter, window, {Qt::red, Qt::green, Qt::blue, Qt::yellow});
    painter.end();

    const std::pair<int, QRgb> origins[] = {{0, 241}, {220, 320}, {300, 380}, {326, 816}, {349, 768}, {372, 672}};
    for (const auto& [x, origin] : origins)
        EXPECT_EQ(frame.pixel(x, 10) & 0xffffff, origin) << x;
    EXPECT_EQ(frame.pixelColor(399, 100), QColor(Qt::red));
    EXPECT_EQ(frame.pixelColor(1, 198), QColor(Qt::green));
    EXPECT_EQ(frame.pixelColor(200, 196), QColor(Qt::yellow));
}

} // namespace
