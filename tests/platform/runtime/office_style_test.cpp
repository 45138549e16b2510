#include "platform/runtime/office_style.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPaintEngine>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>
#include <gmock/gmock.h>
#include <memory>
#include <tuple>
#include <vector>

#include "platform/runtime/kept.h"
#include "platform/runtime/look.h"
#include "support/desk/recording_device.h"

namespace {

struct Place {
    const char* name;
    QTransform transform;
};

const Place places[] = {{"in_place", {}},
                        {"moved_by_whole_pixels", QTransform::fromTranslate(7, 5)},
                        {"moved_by_part_of_a_pixel", QTransform::fromTranslate(7.5, 5)},
                        {"scaled_as_on_the_larger_desk", QTransform::fromScale(1.25, 1.25)}};

QPalette tinted_palette() {
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Window, QColor(200, 170, 120));
    palette.setColor(QPalette::Button, QColor(90, 120, 60));
    palette.setColor(QPalette::Light, QColor(250, 240, 200));
    palette.setColor(QPalette::Dark, QColor(40, 20, 90));
    return palette;
}

QImage painted_by(const QStyle& style, QStyle::PrimitiveElement element, const QStyleOption& option,
                  const Place& place) {
    QImage image(option.rect.size() * 5 / 4 + QSize(20, 20), QImage::Format_ARGB32_Premultiplied);
    image.fill(look::window);
    QPainter painter(&image);
    painter.setTransform(place.transform);
    style.drawPrimitive(element, &option, &painter, nullptr);
    return image;
}

class Frames : public testing::TestWithParam<Place> {
protected:
    static void SetUpTestSuite() { apply_look(); }
    const std::unique_ptr<QStyle> fusion{QStyleFactory::create("Fusion")};
};

// Each look of a frame, as each shape of tabs and each kind of frame has it. A style option has no virtual destructor:
// a shared pointer lets each go as the kind of option that it is.
std::vector<std::shared_ptr<QStyleOption>> frames(const QRect& rect, const QPalette& palette, QStyle::State state) {
    std::vector<std::shared_ptr<QStyleOption>> frames;
    for (const QTabBar::Shape shape : {QTabBar::RoundedNorth, QTabBar::RoundedSouth, QTabBar::RoundedWest,
                                       QTabBar::RoundedEast, QTabBar::TriangularNorth}) {
        auto frame = std::make_shared<QStyleOptionTabWidgetFrame>();
        frame->shape = shape;
        frame->lineWidth = 1;
        frame->tabBarSize = QSize(80, 22);
        frame->tabBarRect = QRect(4, 2, 80, 22);
        frame->selectedTabRect = QRect(30, 0, 40, 22);
        frames.push_back(std::move(frame));
    }
    for (const auto& [shape, width, features] : {std::tuple(QFrame::StyledPanel, 1, QStyleOptionFrame::None),
                                                 std::tuple(QFrame::StyledPanel, 2, QStyleOptionFrame::None),
                                                 std::tuple(QFrame::Box, 1, QStyleOptionFrame::Flat),
                                                 std::tuple(QFrame::NoFrame, 0, QStyleOptionFrame::Rounded)}) {
        auto frame = std::make_shared<QStyleOptionFrame>();
        frame->frameShape = shape;
        frame->lineWidth = width;
        frame->features = features;
        frames.push_back(std::move(frame));
    }
    for (auto& frame : frames) {
        frame->rect = rect;
        frame->palette = palette;
        frame->state = state;
    }
    return frames;
}

QStyle::PrimitiveElement element_of(const QStyleOption& option) {
    return option.type == QStyleOption::SO_TabWidgetFrame ? QStyle::PE_FrameTabWidget : QStyle::PE_Frame;
}

// The frames of tab widgets, lists and grids come out byte for byte as Fusion paints them, whatever their size, kind,
// colours and state, the first time a look is painted and every time after.
TEST_P(Frames, come_out_as_fusion_paints_them) {
    for (int round = 0; round < 2; ++round)
        for (const QSize size : {QSize(17, 17), QSize(18, 40), QSize(640, 23), QSize(301, 257), QSize(12, 30)})
            for (const QPalette& palette : {QApplication::palette(), tinted_palette()})
                for (const QStyle::State state :
                     {QStyle::State(QStyle::State_Enabled), QStyle::State_Enabled | QStyle::State_HasFocus,
                      QStyle::State(QStyle::State_None)})
                    for (const auto& frame : frames(QRect(QPoint(3, 2), size), palette, state)) {
                        // A plain frame under a scale keeps its sides on whole pixels (below).
                        if (element_of(*frame) == QStyle::PE_Frame &&
                            GetParam().transform.type() == QTransform::TxScale)
                            continue;
                        ASSERT_EQ(painted_by(*QApplication::style(), element_of(*frame), *frame, GetParam()),
                                  painted_by(*fusion, element_of(*frame), *frame, GetParam()))
                            << "round " << round << ", " << size.width() << "x" << size.height() << ", element "
                            << element_of(*frame) << ", state " << int(state) << ", "
                            << palette.window().color().name().toStdString();
                    }
}

// Group boxes with and without a title, a tick or a frame, in their fonts, colours and states, come out byte for byte
// as under Fusion, the first time that a look is painted and every time after.
TEST_P(Frames, group_boxes_come_out_as_under_fusion) {
    QFont larger = QApplication::font();
    larger.setPointSize(larger.pointSize() + 5);
    const auto painted = [&](QGroupBox& box, QStyle* style) {
        box.setStyle(style);
        QImage image(box.size() * 5 / 4 + QSize(20, 20), QImage::Format_ARGB32_Premultiplied);
        image.fill(look::window);
        QPainter painter(&image);
        painter.setTransform(GetParam().transform);
        box.render(&painter, {}, {}, {});
        return image;
    };
    for (int round = 0; round < 2; ++round)
        for (const QSize size : {QSize(17, 17), QSize(120, 61), QSize(451, 97), QSize(30, 200)})
            for (const QString& title : {QString(), QStringLiteral("检索条件")})
                for (const int kind : {0, 1, 2, 3, 4, 5})
                    for (const QPalette& palette : {QApplication::palette(), tinted_palette()}) {
                        QGroupBox box(title);
                        box.resize(size);
                        box.setPalette(palette);
                        box.setCheckable(kind & 1);
                        box.setFlat(kind == 2);
                        box.setChecked(kind != 5);
                        box.setEnabled(kind != 3);
                        if (kind == 4)
                            box.setFont(larger);
                        const QImage office = painted(box, nullptr);
                        ASSERT_EQ(office, painted(box, fusion.get()))
                            << "round " << round << ", " << size.width() << "x" << size.height() << ", kind " << kind
                            << ", " << title.toStdString() << ", " << palette.window().color().name().toStdString();
                    }
}

// Scroll bars each way, short and long, with nothing to scroll, at the start, part way and at the end, at rest,
// pointed at, pressed and disabled. A scroll bar paints its area from where its painter starts.
std::vector<QStyleOptionSlider> scroll_bars(const QPalette& palette) {
    std::vector<QStyleOptionSlider> bars;
    for (const auto& [orientation, size] :
         {std::pair(Qt::Vertical, QSize(14, 300)), std::pair(Qt::Vertical, QSize(14, 40)),
          std::pair(Qt::Horizontal, QSize(320, 14))})
        for (const auto& [maximum, page, position] :
             {std::tuple(0, 10, 0), std::tuple(100, 10, 0), std::tuple(100, 10, 55), std::tuple(100, 10, 100),
              std::tuple(7424, 20, 3000)})
            for (const auto& [state, active] :
                 {std::pair(QStyle::State(QStyle::State_Enabled), QStyle::SC_None),
                  std::pair(QStyle::State_Enabled | QStyle::State_MouseOver, QStyle::SC_ScrollBarSlider),
                  std::pair(QStyle::State_Enabled | QStyle::State_Sunken, QStyle::SC_ScrollBarAddLine),
                  std::pair(QStyle::State(QStyle::State_None), QStyle::SC_None)}) {
                QStyleOptionSlider bar;
                bar.rect = QRect(QPoint(0, 0), size);
                bar.palette = palette;
                bar.orientation = orientation;
                bar.state = state | (orientation == Qt::Horizontal ? QStyle::State_Horizontal : QStyle::State_None);
                bar.subControls = QStyle::SC_All;
                bar.activeSubControls = active;
                bar.maximum = maximum;
                bar.pageStep = page;
                bar.singleStep = 1;
                bar.sliderPosition = bar.sliderValue = position;
                bars.push_back(bar);
            }
    return bars;
}

QImage scroll_bar_painted_by(const QStyle& style, const QStyleOptionSlider& bar, const Place& place) {
    QImage image(bar.rect.size() * 5 / 4 + QSize(20, 20), QImage::Format_ARGB32_Premultiplied);
    image.fill(look::window);
    QPainter painter(&image);
    painter.setTransform(place.transform);
    // Only the scroll bar is painted, as its window paints it: Fusion's handle reaches a pixel or two beyond it.
    painter.setClipRect(bar.rect);
    style.drawComplexControl(QStyle::CC_ScrollBar, &bar, &painter, nullptr);
    return image;
}

// Scroll bars come out byte for byte as Fusion paints them, the first time that a look is painted, the second, when
// its picture is made, and every time after, so that no look is taken for another.
TEST_P(Frames, scroll_bars_come_out_as_fusion_paints_them) {
    for (int round = 0; round < 3; ++round)
        for (const QPalette& palette : {QApplication::palette(), tinted_palette()})
            for (const QStyleOptionSlider& bar : scroll_bars(palette))
                ASSERT_EQ(scroll_bar_painted_by(*QApplication::style(), bar, GetParam()),
                          scroll_bar_painted_by(*fusion, bar, GetParam()))
                    << "round " << round << ", " << bar.rect.width() << "x" << bar.rect.height() << ", at "
                    << bar.sliderPosition << " of " << bar.maximum << ", state " << int(bar.state) << ", "
                    << palette.window().color().name().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Look, Frames, testing::ValuesIn(places),
                         [](const auto& info) { return std::string(info.param.name); });

// As a window shows them: tab widgets with their tabs and pages on each side, lists and grids.
TEST(Frames, tab_widgets_lists_and_grids_come_out_as_under_fusion) {
    apply_look();
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create("Fusion"));
    const auto expect_as_under_fusion = [&](QWidget& widget, int which) {
        widget.resize(360, 240);
        widget.ensurePolished();
        const QImage office = widget.grab().toImage();
        widget.setStyle(fusion.get());
        EXPECT_EQ(office, widget.grab().toImage()) << which;
        widget.setStyle(nullptr);
    };
    for (const auto position : {QTabWidget::North, QTabWidget::South, QTabWidget::West, QTabWidget::East}) {
        QTabWidget tabs;
        tabs.setTabPosition(position);
        tabs.addTab(new QLabel("客户资料"), "客户资料");
        tabs.addTab(new QLabel("联系记录"), "联系记录");
        tabs.setCurrentIndex(1);
        expect_as_under_fusion(tabs, position);
    }
    QTableWidget grid(3, 2);
    grid.setItem(1, 1, new QTableWidgetItem("认购"));
    expect_as_under_fusion(grid, 4);
    QTreeWidget tree;
    tree.addTopLevelItem(new QTreeWidgetItem(QStringList{"一期", "A 栋"}));
    tree.setEnabled(false);
    expect_as_under_fusion(tree, 5);
    // With both its scroll bars, scrolled part way down.
    QListWidget list;
    for (int row = 0; row < 60; ++row)
        list.addItem(QString("%1 号楼 %2 单元，客户签约后的面积补差与按揭放款情况").arg(row).arg(row % 4 + 1));
    list.resize(360, 240);
    list.scrollToItem(list.item(30));
    expect_as_under_fusion(list, 6);
}

// A tall group box with fields that cover parts of it, away from its window's corner, comes out as under Fusion: the
// style fills its half see-through middle piece by piece around the fields.
TEST(Frames, group_boxes_with_fields_on_them_come_out_as_under_fusion) {
    apply_look();
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create("Fusion"));
    QWidget window;
    window.resize(420, 560);
    auto* box = new QGroupBox("检索条件", &window);
    box->setGeometry(13, 37, 330, 480);
    for (int i = 0; i < 4; ++i) {
        auto* field = new QLabel("房号", box);
        field->setAutoFillBackground(true);
        field->setGeometry(20 + 60 * i, 40 + 100 * i, 120, 90);
    }
    // As the window paints itself, each widget around those that cover it, and not as a grab, which paints it whole.
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const auto on_screen = [&] {
        window.repaint();
        return window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    };
    const QImage office = on_screen();
    box->setStyle(fusion.get());
    EXPECT_EQ(office, on_screen());
}

// Each test of scroll bars starts with no picture kept and with a style that has painted no bar, whatever other tests
// painted before.
class ScrollBars : public testing::Test {
protected:
    static void SetUpTestSuite() { apply_look(); }
    void SetUp() override { kept::forget(); }

    // How `style` paints `bar` where its painter starts at `at`: the pictures that it lays down, and the shapes that
    // it fills and strokes.
    static std::tuple<int, int, int> counted(const QStyle& style, const QStyleOptionSlider& bar, QPoint at = {}) {
        RecordingDevice device(QSize(400, 400));
        QPainter painter(&device);
        painter.translate(at);
        style.drawComplexControl(QStyle::CC_ScrollBar, &bar, &painter, nullptr);
        painter.end();
        return std::tuple(int(device.pictures().size()), device.filled(), device.stroked());
    }

    const std::unique_ptr<QStyle> office{make_office_style()};
    const std::unique_ptr<QStyle> fusion{QStyleFactory::create("Fusion")};
    const QStyleOptionSlider bar = scroll_bars(QApplication::palette()).at(6);
};

// Scroll bars in a window come out as under Fusion wherever they stand: the shades of its gradients come out a little
// apart a few hundred pixels further down.
TEST_F(ScrollBars, come_out_as_under_fusion_wherever_they_stand) {
    for (const Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical})
        for (const int at : {0, 7, 301, 418}) {
            QWidget window;
            window.resize(500, 460);
            auto* scroll_bar = new QScrollBar(orientation, &window);
            scroll_bar->setRange(0, 100);
            scroll_bar->setValue(30);
            scroll_bar->setGeometry(orientation == Qt::Horizontal ? QRect(13, at, 300, 14) : QRect(at, 13, 14, 300));
            // Its picture is made as it is painted a second time.
            window.grab();
            const QImage laid = window.grab().toImage();
            scroll_bar->setStyle(fusion.get());
            EXPECT_EQ(laid, window.grab().toImage()) << orientation << " at " << at;
        }
}

// Fusion fills a scroll bar's groove and handle with gradients, which the raster engine blends on Qt's threads; the
// style paints a look as Fusion does the first time, and lays it down from one picture every time after.
TEST_F(ScrollBars, are_laid_down_from_a_picture) {
    EXPECT_GT(std::get<1>(counted(*fusion, bar)), 0);
    EXPECT_EQ(counted(*office, bar), counted(*fusion, bar));
    for (int round = 1; round < 3; ++round)
        EXPECT_EQ(counted(*office, bar), std::tuple(1, 0, 0)) << round;
}

// A bar's picture is made on an image of its window up to the bar; where no such image can be had, as for a bar
// further across than an image may be wide, the bar is painted in place each time, and not laid down blank.
TEST_F(ScrollBars, are_painted_in_place_where_no_image_of_their_window_can_be_had) {
    const QPoint far(70'000'000, 3);
    ASSERT_TRUE(
        QImage(far.x() + bar.rect.width(), far.y() + bar.rect.height(), QImage::Format_ARGB32_Premultiplied).isNull());
    for (int round = 0; round < 3; ++round)
        EXPECT_EQ(counted(*office, bar, far), counted(*fusion, bar, far)) << round;
}

// Scaled by part of a pixel, as on the larger desk, a plain frame, a list's or the sales chart's, shows its four sides
// within its widget wherever the widget lies, a pixel or two wide, each in the colour that Fusion gives it: Fusion's
// pen set the sides between two pixels, and where the widget's edge lay between them too, the sides across it were cut
// off.
TEST(Frames, show_their_four_sides_where_the_painter_scales_by_part_of_a_pixel) {
    using testing::AllOf, testing::Each, testing::ElementsAre, testing::Ge, testing::Le, testing::SizeIs;
    apply_look();
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create("Fusion"));
    QStyleOptionFrame frame;
    frame.frameShape = QFrame::StyledPanel;
    frame.lineWidth = 1;
    frame.rect = QRect(0, 0, 120, 60);
    frame.state = QStyle::State_Enabled;
    const auto painted = [&](const QStyle& style, const QTransform& transform, const QRect& clip) {
        QImage image(200, 120, QImage::Format_ARGB32_Premultiplied);
        image.fill(look::window);
        QPainter painter(&image);
        painter.setTransform(transform);
        painter.setClipRect(clip);
        painter.translate(clip.topLeft());
        style.drawPrimitive(QStyle::PE_Frame, &frame, &painter, nullptr);
        return image;
    };
    for (const QPalette& palette : {QApplication::palette(), tinted_palette()}) {
        frame.palette = palette;
        const QImage unscaled = painted(*fusion, {}, frame.rect);
        const auto side = [&](QPoint at) { return AllOf(SizeIs(AllOf(Ge(1), Le(2))), Each(unscaled.pixel(at))); };
        for (const int left : {5, 6, 7, 8}) {
            // Only the widget is painted, as its window paints it.
            const QImage image =
                painted(*QApplication::style(), QTransform::fromScale(1.25, 1.25), frame.rect.translated(left, left));
            // Across its middle and down it, the runs of pixels other than the window's, pixel by pixel.
            const auto runs = [&](QPoint from, QPoint step) {
                std::vector<std::vector<QRgb>> runs;
                for (QPoint at = from; image.rect().contains(at); at += step)
                    if (image.pixel(at) != look::window.rgba()) {
                        if (at == from || image.pixel(at - step) == look::window.rgba())
                            runs.emplace_back();
                        runs.back().push_back(image.pixel(at));
                    }
                return runs;
            };
            EXPECT_THAT(runs({0, 50}, {1, 0}), ElementsAre(side({0, 30}), side({119, 30})))
                << left << ", " << palette.window().color().name().toStdString();
            EXPECT_THAT(runs({60, 0}, {0, 1}), ElementsAre(side({60, 0}), side({60, 59})))
                << left << ", " << palette.window().color().name().toStdString();
        }
    }
}

// Fusion strokes the outlines, shadows and highlights of frames; the style only fills rectangles, also the first time
// that it paints a look.
TEST(Frames, are_filled_and_not_stroked) {
    apply_look();
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create("Fusion"));
    QPalette palette = tinted_palette();
    palette.setColor(QPalette::Button, QColor(10, 20, 30));
    const auto counted = [&](const QStyle& style, const QStyleOption& frame) {
        RecordingDevice device(QSize(1000, 1000));
        QPainter painter(&device);
        style.drawPrimitive(element_of(frame), &frame, &painter, nullptr);
        painter.end();
        return std::pair(device.stroked(), device.filled());
    };
    for (const auto& frame : frames(QRect(0, 0, 400, 300), palette, QStyle::State_Enabled)) {
        if (frame->type == QStyleOption::SO_Frame &&
            static_cast<QStyleOptionFrame&>(*frame).frameShape == QFrame::NoFrame)
            continue;
        EXPECT_GT(counted(*fusion, *frame).first, 0);
        for (int round = 0; round < 2; ++round) {
            const auto [stroked, filled] = counted(*QApplication::style(), *frame);
            EXPECT_EQ(stroked, 0) << element_of(*frame);
            EXPECT_GT(filled, 0) << element_of(*frame);
        }
    }
}

// Fusion lays a group box's frame down from its picture in pieces; the style fills rectangles, also the first time.
TEST(Frames, of_group_boxes_are_filled_and_not_laid_down_from_a_picture) {
    apply_look();
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create("Fusion"));
    QGroupBox box("检索条件");
    QStyleOptionGroupBox option;
    option.initFrom(&box);
    option.rect = QRect(0, 0, 300, 120);
    option.text = box.title();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const auto counted = [&](const QStyle& style) {
        RecordingDevice device(QSize(1000, 1000));
        QPainter painter(&device);
        // As a widget's painter has it.
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        style.drawComplexControl(QStyle::CC_GroupBox, &option, &painter, &box);
        painter.end();
        return std::pair(int(device.pictures().size()), device.filled());
    };
    EXPECT_GT(counted(*fusion).first, 0);

    for (int round = 0; round < 2; ++round) {
        const auto [pictures, filled] = counted(*QApplication::style());
        EXPECT_EQ(pictures, 0) << round;
        EXPECT_GT(filled, 0) << round;
    }
}

} // namespace
