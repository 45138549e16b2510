#include "platform/runtime/menu_paint.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <gmock/gmock.h>

#include "platform/runtime/workpath.h"

namespace {

using namespace menu_paint;

constexpr long black = 0, white = 0xFFFFFF;

long grey(int level) {
    return rgb(level, level, level);
}

// What the bands leave on a canvas of `size` that starts out transparent.
QImage painted(const std::vector<Band>& bands, QSize size) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    Canvas canvas(painter, QApplication::palette(), QApplication::font());
    canvas.fill(bands);
    return image;
}

long at(const QImage& image, int x, int y) {
    return value(image.pixelColor(x, y));
}

std::vector<long> down_the_rows(const QImage& image, int x = 0) {
    std::vector<long> colours;
    for (int y = 0; y < image.height(); ++y)
        colours.push_back(at(image, x, y));
    return colours;
}

std::vector<long> across_the_columns(const QImage& image, int y = 0) {
    std::vector<long> colours;
    for (int x = 0; x < image.width(); ++x)
        colours.push_back(at(image, x, y));
    return colours;
}

TEST(MenuPaint, ABitIsSetWhenTheCutQuotientIsOddAndPositive) {
    struct Case {
        long source, mask;
        bool set;
    };
    for (const auto& [source, mask, set] :
         {Case{9, 8, true}, Case{9, 2, false}, Case{64, 64, true}, Case{0, 1, false}, Case{7, 3, false},
          Case{9, 3, true}, Case{-9, 1, false}, Case{-1, 64, false}, Case{256 + 64 + 1, 256, true},
          Case{256 + 64 + 1, 2, false}})
        EXPECT_EQ(contains_bit(source, mask), set) << source << " " << mask;
}

TEST(MenuPaint, AColourSplitsIntoItsBytesAndBeyondThemTheHighPartGrows) {
    EXPECT_EQ(split(0x336699), (Channels{153, 102, 51}));
    EXPECT_EQ(split(16777216), (Channels{0, 0, 256}));
    EXPECT_EQ(split(-1), (Channels{-1, 0, 0}));
    EXPECT_EQ(colour(rgb(255, 131, 6)), QColor(255, 131, 6));
}

TEST(MenuPaint, TheSuperMenusGradientsStepEachPixel) {
    // Rows start one step away from the first colour and end on the second; columns never reach the second.
    EXPECT_THAT(down_the_rows(painted(super_gradient({0, 0, 3, 5}, black, white, 2), {3, 5})),
                testing::ElementsAre(grey(51), grey(102), grey(153), grey(204), grey(255)));
    EXPECT_THAT(across_the_columns(painted(super_gradient({0, 0, 5, 3}, black, white, 1), {5, 3})),
                testing::ElementsAre(grey(0), grey(51), grey(102), grey(153), grey(204)));
    // The header style runs from the second colour to the first over the top half, then stays on the first.
    EXPECT_THAT(down_the_rows(painted(super_gradient({0, 0, 2, 10}, white, black, 3), {2, 10})),
                testing::ElementsAre(grey(51), grey(102), grey(153), grey(204), grey(255), grey(255), grey(255),
                                     grey(255), grey(255), grey(255)));
    // The edge style mirrors the top half: the second colour's side at both edges, the first in the middle.
    EXPECT_THAT(down_the_rows(painted(super_gradient({0, 0, 2, 10}, white, black, 4), {2, 10})),
                testing::ElementsAre(grey(51), grey(102), grey(153), grey(204), grey(255), grey(255), grey(204),
                                     grey(153), grey(102), grey(51)));
    // A step that is not whole is cut, so the second colour is reached exactly at the end.
    const QImage thirds = painted(super_gradient({0, 0, 1, 3}, rgb(0, 0, 0), rgb(100, 200, 10), 2), {1, 3});
    EXPECT_THAT(down_the_rows(thirds), testing::ElementsAre(rgb(33, 66, 3), rgb(66, 133, 6), rgb(100, 200, 10)));
    const QImage falling = painted(super_gradient({0, 0, 1, 3}, rgb(100, 0, 0), rgb(0, 0, 0), 2), {1, 3});
    EXPECT_THAT(down_the_rows(falling), testing::ElementsAre(rgb(66, 0, 0), rgb(33, 0, 0), rgb(0, 0, 0)));
}

TEST(MenuPaint, TheSuperMenusOtherCodesAndEmptyRectanglesPaintPlainly) {
    for (int code : {0, 5, 99, -1})
        EXPECT_THAT(super_gradient({2, 3, 40, 20}, rgb(1, 2, 3), white, code),
                    testing::ElementsAre(Band{{2, 3, 40, 20}, rgb(1, 2, 3)}))
            << code;
    // Too small to hold a band: nothing, where a division by nothing would otherwise end the painting.
    for (auto [rect, code] :
         {std::pair{Edges{0, 0, 9, 1}, 3}, {Edges{0, 0, 9, 1}, 4}, {Edges{0, 0, 0, 9}, 1}, {Edges{0, 0, 9, 0}, 2}})
        EXPECT_TRUE(super_gradient(rect, black, white, code).empty()) << code;
    // Equal colours still take one band for each row.
    EXPECT_EQ(super_gradient({0, 0, 4, 7}, grey(9), grey(9), 2).size(), 7U);
}

TEST(MenuPaint, TheStartMenusGradientsTakeAFixedNumberOfCutBands) {
    const std::vector<Band> across = start_gradient({0, 0, 300, 4}, black, rgb(255, 0, 0), 3);
    ASSERT_EQ(across.size(), 30U);
    EXPECT_EQ(across[0], (Band{{0, 0, 10, 4}, rgb(8, 0, 0)}));
    EXPECT_EQ(across[28], (Band{{280, 0, 290, 4}, rgb(232, 0, 0)}));
    EXPECT_EQ(across[29], (Band{{290, 0, 300, 4}, rgb(232, 0, 0)}));

    const std::vector<Band> caption = start_gradient({0, 0, 24, 200}, rgb(0, 0, 100), rgb(0, 0, 255), 4);
    ASSERT_EQ(caption.size(), 20U);
    EXPECT_EQ(caption[0], (Band{{0, 0, 24, 10}, rgb(0, 0, 108)}));
    EXPECT_EQ(caption[18], (Band{{0, 180, 24, 190}, rgb(0, 0, 252)}));
    EXPECT_EQ(caption[19], (Band{{0, 190, 24, 200}, rgb(0, 0, 252)}));

    // A channel that differs by less than the band count stays; a falling one steps down.
    for (const Band& band : start_gradient({0, 0, 10, 40}, rgb(5, 200, 0), rgb(0, 100, 0), 5))
        EXPECT_EQ(split(band.colour).r, 0);
    EXPECT_EQ(start_gradient({0, 0, 10, 40}, rgb(0, 200, 0), rgb(0, 100, 0), 5)[0].colour, rgb(0, 110, 0));

    // Too low for a band: only the closing band, in the colour of the last band.
    const QImage low = painted(start_gradient({0, 0, 2, 18}, black, rgb(0, 0, 190), 4), {2, 18});
    EXPECT_THAT(down_the_rows(low), testing::Each(rgb(0, 0, 190)));

    // The mirrored kind: base colours at both edges, the last band's in the middle.
    const QImage mirrored = painted(start_gradient({0, 0, 1, 40}, white, black, 6), {1, 40});
    EXPECT_EQ(at(mirrored, 0, 0), grey(25));
    EXPECT_EQ(at(mirrored, 0, 39), grey(25));
    EXPECT_EQ(at(mirrored, 0, 19), grey(250));
    EXPECT_EQ(at(mirrored, 0, 20), grey(250));
}

TEST(MenuPaint, TheCheckMarkSitsByTheItemsLeftAndTopWhateverItsHeight) {
    for (int height : {21, 40}) {
        QImage image(200, height, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        Canvas canvas(painter, QApplication::palette(), QApplication::font());
        draw_check(canvas, {0, 0, 200, height}, 19);
        painter.end();
        const long mark = value(canvas.system(highlight)), frame = value(canvas.system(active_caption));
        EXPECT_EQ(at(image, 8, 6), mark);
        EXPECT_EQ(at(image, 13, 11), mark);
        EXPECT_NE(at(image, 14, 11), mark);
        EXPECT_EQ(at(image, 10, 4), frame); // top of the frame
        EXPECT_EQ(at(image, 15, 9), frame); // its right side
        EXPECT_EQ(at(image, 10, 13), frame);
        EXPECT_EQ(at(image, 9, 5), value(QColor(Qt::white)));
        EXPECT_EQ(image.pixelColor(10, 14).alpha(), 0);
    }
}

TEST(MenuPaint, AnOfficesBitmapIsStretchedAndItsCornerColourSeenThrough) {
    QTemporaryDir office;
    const QString before = gs_workpath;
    gs_workpath = office.path();
    QDir(office.path()).mkpath("bmp");
    QImage own(32, 32, QImage::Format_RGB32);
    own.fill(Qt::magenta);
    for (int y = 8; y < 24; ++y)
        for (int x = 8; x < 24; ++x)
            own.setPixelColor(x, y, Qt::red);
    own.save(office.filePath("bmp/Menu.BMP"));
    const QImage shown = menu_icon("\\bmp\\menu.bmp").pixmap(16).toImage();
    gs_workpath = before;
    ASSERT_EQ(shown.size(), QSize(16, 16));
    EXPECT_EQ(shown.pixelColor(0, 0).alpha(), 0);
    EXPECT_EQ(shown.pixelColor(15, 2).alpha(), 0);
    EXPECT_EQ(shown.pixelColor(8, 8), QColor(Qt::red));
    EXPECT_FALSE(menu_icon("save.ico").isNull());
    EXPECT_TRUE(menu_icon("").isNull());
}

TEST(MenuPaint, AnItemsTextSplitsAtItsFirstTab) {
    EXPECT_EQ(split_at_tab("Save\tCtrl+S\tx"), (std::pair<QString, QString>{"Save", "Ctrl+S\tx"}));
    EXPECT_EQ(split_at_tab("\tF1"), (std::pair<QString, QString>{"", "F1"}));
    EXPECT_EQ(split_at_tab("&Open"), (std::pair<QString, QString>{"&Open", ""}));
}

} // namespace
