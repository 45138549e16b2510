#include "platform/runtime/start_menu.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QTest>
#include <gmock/gmock.h>

namespace {

using namespace menu_paint;

constexpr QColor transparent(0, 0, 0, 0), red(255, 0, 0);

QColor grey(int level) {
    return {level, level, level};
}

QColor system_colour(SystemColour index) {
    return QColor(system(index, QApplication::palette()).rgb());
}

// A plain red icon, so that where it lies shows in the picture.
QIcon red_icon() {
    QPixmap pixmap(32, 32);
    pixmap.fill(red);
    return QIcon(pixmap);
}

struct Picture {
    QImage image{220, 60, QImage::Format_ARGB32};
    QPainter painter;
    Canvas canvas;

    Picture() : painter(&prepared(image)), canvas(painter, QApplication::palette(), QApplication::font()) {}
    static QImage& prepared(QImage& image) {
        image.fill(Qt::transparent);
        return image;
    }
    QColor at(int x, int y) {
        if (painter.isActive())
            painter.end();
        return image.pixelColor(x, y);
    }
};

TEST(StartMenu, TheTableSplitsTextsAndFindsEntriesByIdentifierTextAndName) {
    StartMenu menus;
    QAction named("Print\tCtrl+P");
    named.setObjectName("m_print");
    EXPECT_EQ(menus.of_add(7, "Name\tLabel\tMore", nullptr, 1), 1);
    EXPECT_EQ(menus.of_add(3, "\tF1", nullptr, 0), 2);
    EXPECT_EQ(menus.of_add(4, named.text(), &named, 2), 3);
    EXPECT_EQ(menus.entry(1).itemname, "Name");
    EXPECT_EQ(menus.entry(1).shortcutkey, "Label\tMore");
    EXPECT_EQ(menus.entry(1).menulevel, 1);
    EXPECT_EQ(menus.entry(2).itemname, "");
    EXPECT_EQ(menus.entry(2).shortcutkey, "F1");
    EXPECT_TRUE(menus.entry(3).hicon.isNull());

    EXPECT_EQ(menus.of_find_byid(4), 3);
    EXPECT_EQ(menus.of_find_byid(99), 0);
    EXPECT_EQ(menus.of_find_byname("Name\tanything"), 1);
    EXPECT_EQ(menus.of_find_byname("  Print "), 3);
    EXPECT_EQ(menus.of_find_byname("print"), 0);
    EXPECT_EQ(menus.of_find_bymenuid("m_print"), 3);
    EXPECT_EQ(menus.of_find_bymenuid("m_Print"), 0);
    EXPECT_EQ(menus.of_find_bymenuid(""), 0); // entries without an action are passed over

    menus.of_setmenuicon("byid", "m_print", "save.ico");
    const QIcon first = menus.entry(3).hicon;
    EXPECT_FALSE(first.isNull());
    menus.of_setmenuicon("", "Print", "del.ico");
    EXPECT_EQ(menus.entry(3).hicon.cacheKey(), first.cacheKey());
    menus.of_setmenuicon("text", "Name", "del.ico");
    EXPECT_FALSE(menus.entry(1).hicon.isNull());
}

TEST(StartMenu, RegisteringGivesEachVisibleItemOneEntry) {
    QMenu main;
    QAction* first = main.addAction("First");
    first->setProperty(picture_property, "save.ico");
    main.addAction("Hidden")->setVisible(false);
    QAction* line = main.addSeparator();
    QMenu* more = main.addMenu("More");
    more->addAction("Deeper");

    StartMenu menus;
    menus.of_registermenu(&main);
    ASSERT_EQ(menus.entries(), 4);
    EXPECT_EQ(menus.entry(1).itemid, 1U);
    EXPECT_FALSE(menus.entry(1).hicon.isNull());
    EXPECT_EQ(menus.entry(2).itemname, "-");
    EXPECT_FALSE(line->isEnabled());
    EXPECT_EQ(menus.entry(3).itemname, "More");
    EXPECT_EQ(menus.entry(4).itemname, "Deeper");
    EXPECT_EQ(menus.entry(4).menulevel, 1);
    EXPECT_EQ(more->style(), &menus);

    menus.of_registermenu(&main);
    EXPECT_EQ(menus.entries(), 4);
    main.addAction("Later");
    menus.of_registermenu(&main);
    ASSERT_EQ(menus.entries(), 5);
    EXPECT_EQ(menus.entry(5).itemid, 5U);
    EXPECT_EQ(menus.entry(5).itemname, "Later");

    // A menu outlives its look and takes back the program's.
    QMenu alone;
    {
        StartMenu passing;
        passing.of_registermenu(&alone);
        EXPECT_EQ(alone.style(), &passing);
    }
    EXPECT_EQ(alone.style(), QApplication::style());
}

TEST(StartMenu, ItemsMeasureByLevelAndTheMainPopUpAddsUpItsHeight) {
    QMenu main;
    main.addAction("Open");
    main.addSeparator();
    main.addAction("Open\tCtrl+O");
    main.addMenu("More")->addAction("Deeper");
    StartMenu menus;
    menus.of_registermenu(&main);
    const QFontMetrics metrics(QApplication::font());
    const int line = menu_line(QApplication::font());
    const int tall = static_cast<int>(3 * line * 0.5 + 3);
    EXPECT_EQ(menus.measure(menus.entry(1)), QSize(metrics.horizontalAdvance("Open ") + 60, tall));
    EXPECT_EQ(menus.measure(menus.entry(2)), QSize(metrics.horizontalAdvance("- ") + 60, line / 3));
    EXPECT_EQ(menus.measure(menus.entry(3)), QSize(metrics.horizontalAdvance("Open\tCtrl+O") + 60, tall));
    EXPECT_EQ(menus.measure(menus.entry(4)).height(), tall);
    EXPECT_EQ(menus.measure(menus.entry(5)), QSize(metrics.horizontalAdvance("Deeper ") + 24, line + 3));
    EXPECT_EQ(menus.menu_height(), 3 * tall + line / 3);
    menus.measure(menus.entry(1)); // the first item starts the sum again
    EXPECT_EQ(menus.menu_height(), tall);
}

TEST(StartMenu, ANormalItemLiesOnTheBackgroundColourWithItsIconByLevel) {
    QAction open("&Open\tCtrl+O"), deeper("Deeper"), line;
    line.setSeparator(true);
    line.setEnabled(false);
    StartMenu menus;
    menus.il_bkcolor = rgb(250, 240, 230);
    const QColor background(250, 240, 230);
    const StartMenu::Entry large{1, "&Open", "Ctrl+O", &open, red_icon(), 0};
    const StartMenu::Entry small{2, "Deeper", "", &deeper, red_icon(), 1};
    const StartMenu::Entry separator{3, "-", "", &line, {}, 0};

    Picture top;
    Edges rect{24, 0, 200, 41};
    menus.draw_normal_item(top.canvas, rect, large);
    EXPECT_EQ(rect, (Edges{60, 0, 200, 41}));
    EXPECT_EQ(top.at(25, 4), background);
    EXPECT_EQ(top.at(26, 4), red);
    EXPECT_EQ(top.at(57, 35), red);
    EXPECT_EQ(top.at(58, 20), background);
    EXPECT_EQ(top.at(199, 40), background);

    Picture low;
    rect = {24, 0, 200, 25}; // the icon's top is cut toward zero: -3, not -4
    menus.draw_normal_item(low.canvas, rect, large);
    EXPECT_EQ(low.at(30, 28), red);
    EXPECT_EQ(low.at(30, 29), transparent);

    Picture deep;
    rect = {0, 0, 150, 22};
    menus.draw_normal_item(deep.canvas, rect, small);
    EXPECT_EQ(rect.left, 24);
    EXPECT_EQ(deep.at(3, 3), red);
    EXPECT_EQ(deep.at(18, 18), red);
    EXPECT_EQ(deep.at(19, 10), background);

    Picture etched;
    rect = {24, 10, 200, 21};
    menus.draw_normal_item(etched.canvas, rect, separator);
    EXPECT_EQ(rect.left, 24);
    EXPECT_EQ(etched.at(24, 15), grey(128));
    EXPECT_EQ(etched.at(198, 15), grey(128));
    EXPECT_EQ(etched.at(199, 15), background);
    EXPECT_EQ(etched.at(24, 16), grey(255));
    EXPECT_EQ(etched.at(24, 14), background);
}

TEST(StartMenu, EachHighlightStylePaintsItsBackground) {
    QAction deeper("Deeper");
    const StartMenu::Entry small{2, "Deeper", "", &deeper, {}, 1};
    struct Case {
        short style;
        QPoint place;
        QColor colour;
    };
    const QColor highlighted = system_colour(highlight_text), unchanged = system_colour(menu_text);
    const std::vector<Case> cases{
        {menu_paint::style_normal.start_menu, {100, 10}, system_colour(highlight)},
        {menu_paint::style_background.start_menu, {100, 10}, system_colour(desktop)},
        {menu_paint::style_gradient.start_menu, {100, 10}, grey(168)},
        {menu_paint::style_vgradient.start_menu, {100, 10}, grey(143)},
        {menu_paint::style_vheadergradient.start_menu, {100, 0}, grey(230)},
        {menu_paint::style_vheadergradient.start_menu, {100, 15}, grey(5)},
        {menu_paint::style_vedgegradient.start_menu, {100, 0}, grey(230)},
        {menu_paint::style_vedgegradient.start_menu, {100, 21}, grey(230)},
        {menu_paint::style_vedgegradient.start_menu, {100, 10}, grey(5)},
        {menu_paint::style_officexp.start_menu, {0, 0}, QColor(80, 80, 165)},
        {menu_paint::style_officexp.start_menu, {100, 10}, QColor(185, 185, 215)},
        {menu_paint::style_officexp2.start_menu, {149, 21}, QColor(255, 131, 6)},
        {menu_paint::style_officexp2.start_menu, {100, 10}, QColor(255, 196, 136)},
        {menu_paint::style_terminal_xp.start_menu, {100, 10}, QColor(192, 192, 192)},
        {menu_paint::style_color_infobk.start_menu, {0, 10}, QColor(0, 0, 0)},
        {menu_paint::style_color_infobk.start_menu, {100, 10}, system_colour(info_background)},
        {0, {100, 10}, transparent},
        {11, {100, 10}, transparent},
    };
    for (const auto& [style, place, colour] : cases) {
        StartMenu menus;
        menus.color_start = rgb(0, 0, 0);
        menus.color_end = rgb(255, 255, 255);
        menus.menustyle = style;
        Picture picture;
        Edges rect{0, 0, 150, 22};
        menus.draw_select_item(picture.canvas, style, rect, small);
        EXPECT_EQ(rect.left, 24);
        const bool sets =
            style >= menu_paint::style_normal.start_menu && style <= menu_paint::style_vedgegradient.start_menu;
        EXPECT_EQ(QColor(picture.canvas.text_colour().rgb()), sets ? highlighted : unchanged) << style;
        EXPECT_EQ(picture.at(place.x(), place.y()), colour) << style << " at " << place.x() << "," << place.y();
    }
    // The framed styles follow the setting, not the style handed in.
    StartMenu menus;
    menus.menustyle = menu_paint::style_gradient.start_menu;
    Picture nothing;
    Edges rect{0, 0, 150, 22};
    menus.draw_select_item(nothing.canvas, menu_paint::style_officexp.start_menu, rect, small);
    EXPECT_EQ(nothing.at(100, 10), transparent);
}

TEST(StartMenu, AHighlightedIconSitsAPixelFurtherLeft) {
    QAction open("Open"), deeper("Deeper");
    StartMenu menus;
    Picture top;
    Edges rect{24, 0, 150, 31};
    menus.draw_select_item(top.canvas, menu_paint::style_normal.start_menu, rect,
                           {1, "Open", "", &open, red_icon(), 0});
    EXPECT_EQ(rect.left, 60);
    EXPECT_EQ(top.at(25, 0), red); // trunc(15.5 - 16) is 0
    EXPECT_EQ(top.at(57, 10), system_colour(highlight));
    Picture deep;
    rect = {0, 22, 150, 44};
    menus.draw_select_item(deep.canvas, menu_paint::style_normal.start_menu, rect,
                           {2, "Deeper", "", &deeper, red_icon(), 1});
    EXPECT_EQ(deep.at(2, 25), red);
    EXPECT_EQ(deep.at(1, 25), system_colour(highlight));
    EXPECT_EQ(rect.left, 24);
}

TEST(StartMenu, TheCaptionBandRunsDownTheMainPopUp) {
    QMenu main;
    main.addAction("Open");
    main.addSeparator();
    main.addAction("Close");
    StartMenu menus;
    menus.of_registermenu(&main);
    for (int at = 1; at <= 3; ++at)
        menus.measure(menus.entry(at));
    const int height = menus.menu_height();
    for (int left : {0, 5}) {
        QImage image(40, height + 4, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        Canvas canvas(painter, QApplication::palette(), QApplication::font());
        menus.draw_caption(canvas, {left, 0, 150, 31});
        painter.end();
        const int band = height / 19;
        EXPECT_EQ(image.pixelColor(left, 0), QColor(0, 0, 108)) << left;
        EXPECT_EQ(image.pixelColor(left + 1, band), QColor(0, 0, 116)) << left;
        EXPECT_EQ(image.pixelColor(left + 1, height - 1), QColor(0, 0, 252)) << left;
        EXPECT_EQ(image.pixelColor(24, 0), transparent) << left;
        EXPECT_EQ(image.pixelColor(left, height), transparent) << left;
        if (left > 0) {
            EXPECT_EQ(image.pixelColor(left - 1, 0), transparent);
        }
        int white = 0;
        for (int y = 0; y < height; ++y)
            for (int x = left; x < 24; ++x)
                white += image.pixelColor(x, y) == QColor(255, 255, 255);
        EXPECT_GT(white, 20) << left; // the caption's letters
    }
}

// The pictures are written to MENU_PICTURES when it is set.
TEST(StartMenu, AMenuTakesTheLook) {
    QMenu main;
    QAction* open = main.addAction("&Open");
    open->setShortcut(QKeySequence("Ctrl+O"));
    open->setProperty(picture_property, "open.ico");
    main.addSeparator();
    main.addAction("Quit")->setProperty(picture_property, "exit.ico");
    QMenu* more = main.addMenu("More");
    more->addAction("Deeper")->setProperty(picture_property, "save.ico");
    StartMenu menus;
    menus.menustyle = menu_paint::style_officexp.start_menu;
    menus.of_registermenu(&main);

    main.popup(QPoint(0, 0));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    main.setActiveAction(open);
    const int line = menu_line(QApplication::font());
    const int tall = static_cast<int>(3 * line * 0.5 + 3);
    EXPECT_EQ(main.actionGeometry(open), QRect(0, 0, main.width(), tall));
    EXPECT_EQ(menus.menu_height(), 3 * tall + line / 3);
    const QImage picture = main.grab().toImage();
    more->popup(QPoint(300, 0));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(more));
    const QImage deeper = more->grab().toImage();
    if (const QString folder = qEnvironmentVariable("MENU_PICTURES"); !folder.isEmpty()) {
        picture.save(folder + "/start_main.png");
        deeper.save(folder + "/start_more.png");
    }
    EXPECT_EQ(picture.pixelColor(0, 0), QColor(0, 0, 108));
    EXPECT_EQ(picture.pixelColor(1, menus.menu_height() - 1), QColor(0, 0, 252));
    EXPECT_EQ(picture.pixelColor(24, 0), QColor(80, 80, 165)); // the highlighted item's frame
    EXPECT_EQ(picture.pixelColor(main.width() - 2, tall + line / 3 + 2), QColor(system_colour(highlight_text)));
    EXPECT_EQ(picture.pixelColor(30, (2 * tall + line / 3) / 2), grey(128)); // the separator
    EXPECT_EQ(deeper.pixelColor(1, 1), system_colour(highlight_text));
    more->hide();
    main.hide();
}

} // namespace
