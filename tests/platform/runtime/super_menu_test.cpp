#include "platform/runtime/super_menu.h"

#include <QApplication>
#include <QImage>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QTest>
#include <gmock/gmock.h>

#include "platform/runtime/pictures.h"

namespace {

using namespace menu_paint;

constexpr QColor transparent(0, 0, 0, 0);

QColor grey(int level) {
    return {level, level, level};
}

// One item painted on its own, 200 x 22 at the top of a transparent picture.
struct Item {
    QImage image{200, 44, QImage::Format_ARGB32};
    QPainter painter;
    Canvas canvas;
    Edges rect{0, 0, 200, 22};

    Item() : painter(&prepared(image)), canvas(painter, QApplication::palette(), QApplication::font()) {}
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

// As a picture holds it: eight bits a channel.
QColor system_colour(SystemColour index) {
    return QColor(system(index, QApplication::palette()).rgb());
}

TEST(SuperMenu, EachHighlightStylePaintsItsBar) {
    SuperMenu menus;
    menus.color_start = rgb(0, 0, 0);
    menus.color_end = rgb(255, 255, 255);
    struct Case {
        short style;
        QPoint place;
        QColor colour;
    };
    const QColor highlight_colour = system_colour(highlight);
    const std::vector<Case> cases{
        {menu_paint::style_normal.super_menu, {100, 10}, highlight_colour},
        {menu_paint::style_hgradient.super_menu, {0, 10}, grey(0)},
        {menu_paint::style_hgradient.super_menu, {100, 10}, grey(127)},
        {menu_paint::style_hgradient.super_menu, {199, 10}, grey(253)},
        {menu_paint::style_vgradient.super_menu, {100, 0}, grey(11)},
        {menu_paint::style_vgradient.super_menu, {100, 21}, grey(255)},
        {menu_paint::style_vheadergradient.super_menu, {100, 0}, grey(231)},
        {menu_paint::style_vheadergradient.super_menu, {100, 15}, grey(0)},
        {menu_paint::style_vedgegradient.super_menu, {100, 0}, grey(231)},
        {menu_paint::style_vedgegradient.super_menu, {100, 21}, grey(231)},
        {menu_paint::style_vedgegradient.super_menu, {100, 11}, grey(0)},
        {menu_paint::style_officexp.super_menu, {0, 0}, QColor(80, 80, 165)},
        {menu_paint::style_officexp.super_menu, {100, 10}, QColor(185, 185, 215)},
        {menu_paint::style_officexp2.super_menu, {199, 21}, QColor(255, 131, 6)},
        {menu_paint::style_officexp2.super_menu, {100, 10}, QColor(255, 196, 136)},
        {menu_paint::style_terminal_xp.super_menu, {0, 10}, QColor(0, 0, 0)},
        {menu_paint::style_terminal_xp.super_menu, {100, 10}, QColor(192, 192, 192)},
        {menu_paint::style_acrobat_xp.super_menu, {100, 0}, system_colour(active_caption)},
        {menu_paint::style_acrobat_xp.super_menu, {100, 10}, system_colour(inactive_caption)},
        {menu_paint::style_gradient_xp.super_menu, {100, 0}, QColor(0, 0, 132)},
        {menu_paint::style_gradient_xp.super_menu, {100, 1}, grey(25)},
        {menu_paint::style_gradient_xp.super_menu, {100, 10}, grey(255)},
        {menu_paint::style_gradient_xp.super_menu, {100, 20}, grey(25)},
        {menu_paint::style_color_infobk.super_menu, {0, 0}, QColor(0, 0, 0)},
        {menu_paint::style_color_infobk.super_menu, {100, 10}, system_colour(info_background)},
        {11, {100, 10}, highlight_colour},
        {-1, {100, 10}, highlight_colour},
    };
    for (const auto& [style, place, colour] : cases) {
        menus.menustyle = style;
        Item item;
        menus.draw_select_item(item.canvas, style, item.rect, "", "", true, false, {}, 1);
        const bool sets_text_colour =
            style < menu_paint::style_officexp.super_menu || style > menu_paint::style_color_infobk.super_menu;
        EXPECT_EQ(QColor(item.canvas.text_colour().rgb()),
                  sets_text_colour ? system_colour(highlight_text) : system_colour(menu_text))
            << style;
        EXPECT_EQ(item.at(place.x(), place.y()), colour) << style << " at " << place.x() << "," << place.y();
    }
}

TEST(SuperMenu, TheFramedStylesFollowTheSettingAndAFramedIconMovesTheBar) {
    SuperMenu menus;
    menus.menustyle = menu_paint::style_vheadergradient.super_menu;
    Item unpainted;
    menus.draw_select_item(unpainted.canvas, menu_paint::style_terminal_xp.super_menu, unpainted.rect, "", "", true,
                           false, {}, 1);
    EXPECT_EQ(unpainted.at(100, 10), transparent);

    menus.menustyle = menu_paint::style_terminal_xp.super_menu;
    menus.ib_icoborder = true;
    const QIcon picture = QApplication::style()->standardIcon(QStyle::SP_DialogSaveButton);
    Item framed;
    menus.draw_select_item(framed.canvas, menus.menustyle, framed.rect, "", "", true, false, picture, 1);
    EXPECT_EQ(framed.at(22, 10), QColor(0, 0, 0)); // the bar's frame starts after the icon's column
    EXPECT_EQ(framed.at(1, 20), system_colour(button_highlight));
    EXPECT_EQ(framed.at(20, 21), system_colour(button_shadow));
    // A shadow of the icon's shape lies two pixels right of and below it.
    QPixmap square(16, 16);
    square.fill(Qt::red);
    menus.ib_icoborder = false;
    menus.ib_icoshadwe = true;
    Item shadowed;
    menus.draw_select_item(shadowed.canvas, menus.menustyle, shadowed.rect, "", "", true, false, QIcon(square), 1);
    EXPECT_EQ(shadowed.at(17, 17), QColor(Qt::red));
    EXPECT_EQ(shadowed.at(19, 19), system_colour(desktop));
    EXPECT_EQ(shadowed.at(20, 19), QColor(192, 192, 192));
    menus.ib_icoborder = true;
    menus.ib_icoshadwe = false;
    // On the bar there is no icon column: the bar covers the whole item.
    Item bar;
    menus.draw_select_item(bar.canvas, menus.menustyle, bar.rect, "", "", true, false, picture, 0);
    EXPECT_EQ(bar.at(0, 10), QColor(0, 0, 0));
}

TEST(SuperMenu, EachBackgroundStylePaintsItsBandAndEdges) {
    struct Case {
        short style;
        QColor item, band, left_edge, top_row;
    };
    const QColor menu_colour = system_colour(menu), white(255, 255, 255);
    const QColor grey_band(156, 171, 186), grey_line(127, 136, 147);
    const std::vector<Case> cases{
        {menu_paint::style_bknormal, menu_colour, menu_colour, menu_colour, menu_colour},
        {6, menu_colour, menu_colour, menu_colour, menu_colour},
        {-1, menu_colour, menu_colour, menu_colour, menu_colour},
        {menu_paint::style_bkwhite, white, QColor(240, 240, 240), QColor(200, 200, 200), QColor(240, 240, 240)},
        {menu_paint::style_bkgray, QColor(221, 227, 235), grey_band, grey_line, grey_line},
        {menu_paint::style_bkgray_xp, white, QColor(192, 192, 192), grey_line, grey_line},
        {menu_paint::style_bkamb, white, system_colour(button_face), system_colour(button_face),
         system_colour(button_face)},
        {menu_paint::style_bkblueband, white, QColor(214, 235, 255), QColor(214, 235, 255), QColor(214, 235, 255)},
    };
    SuperMenu menus;
    for (const auto& [style, item_colour, band, left_edge, top_row] : cases) {
        Item item;
        menus.draw_normal_item(item.canvas, style, item.rect, "", "", true, false, {});
        EXPECT_EQ(item.rect, (Edges{26, 4, 200, 22})) << style;
        EXPECT_EQ(item.at(100, 10), item_colour) << style;
        EXPECT_EQ(item.at(5, 10), band) << style;
        EXPECT_EQ(item.at(0, 10), left_edge) << style;
        EXPECT_EQ(item.at(21, 10), left_edge) << style;
        EXPECT_EQ(item.at(22, 10), item_colour) << style;
        EXPECT_EQ(item.at(5, 0), top_row) << style;
    }
}

TEST(SuperMenu, ASeparatorIsADisabledItemWithoutText) {
    struct Case {
        short background;
        int x;
        QColor middle, below;
    };
    const QColor menu_colour = system_colour(menu), white(255, 255, 255);
    for (const auto& [background, x, middle, below] :
         {Case{menu_paint::style_bknormal, 5, QColor(128, 128, 128), white},
          Case{menu_paint::style_bkamb, 5, QColor(128, 128, 128), white},
          Case{menu_paint::style_bkgray, 5, QColor(156, 171, 186), QColor(156, 171, 186)},
          Case{menu_paint::style_bkgray, 30, QColor(172, 168, 153), QColor(221, 227, 235)},
          Case{menu_paint::style_bkwhite, 199, QColor(172, 168, 153), white}}) {
        SuperMenu menus;
        menus.menubkstyle = background;
        Item item;
        item.rect = {0, 20, 200, 40};
        menus.draw_normal_item(item.canvas, background, item.rect, "", "", false, false, {});
        EXPECT_EQ(item.at(x, 30), middle) << background;
        EXPECT_EQ(item.at(x, 31), below) << background;
    }
    // Enabled, the same empty text is only the background.
    SuperMenu menus;
    Item enabled;
    enabled.rect = {0, 20, 200, 40};
    menus.draw_normal_item(enabled.canvas, 0, enabled.rect, "", "", true, false, {});
    EXPECT_EQ(enabled.at(5, 30), menu_colour);
}

TEST(SuperMenu, ACheckMarkTakesThePlaceOfTheIconOnlyWhenTheItemIsEnabled) {
    SuperMenu menus;
    const QIcon picture = QApplication::style()->standardIcon(QStyle::SP_DialogSaveButton);
    const QColor mark = system_colour(highlight);
    Item checked;
    menus.draw_normal_item(checked.canvas, menu_paint::style_bkwhite, checked.rect, "", "", true, true, picture);
    EXPECT_EQ(checked.at(10, 8), mark);
    Item disabled;
    menus.draw_normal_item(disabled.canvas, menu_paint::style_bkwhite, disabled.rect, "", "", false, true, picture);
    EXPECT_NE(disabled.at(10, 8), mark);
    Item selected;
    menus.draw_select_item(selected.canvas, menu_paint::style_officexp.super_menu, selected.rect, "", "", true, true,
                           picture, 1);
    EXPECT_EQ(selected.at(10, 8), mark);
}

TEST(SuperMenu, ThePaintersMoveTheRectangleForTheirText) {
    SuperMenu menus;
    Item normal, selected, disabled, bar_item, bar_selected;
    menus.draw_normal_item(normal.canvas, 0, normal.rect, "Open", "Ctrl+O", true, false, {});
    EXPECT_EQ(normal.rect, (Edges{26, 4, 200, 22}));
    menus.draw_select_item(selected.canvas, 0, selected.rect, "Open", "Ctrl+O", true, false, {}, 2);
    EXPECT_EQ(selected.rect, (Edges{26, 4, 188, 22}));
    menus.draw_select_item(disabled.canvas, 0, disabled.rect, "Open", "Ctrl+O", false, false, {}, 1);
    EXPECT_EQ(disabled.rect, (Edges{26, 4, 200, 22}));
    menus.draw_normal_menubar(bar_item.canvas, bar_item.rect, "&File", "", true);
    EXPECT_EQ(bar_item.rect, (Edges{0, 1, 200, 22}));
    menus.draw_select_item(bar_selected.canvas, 0, bar_selected.rect, "&File", "", true, false, {}, 0);
    EXPECT_EQ(bar_selected.rect, (Edges{0, 1, 200, 22}));
}

TEST(SuperMenu, ItemsMeasureTheirWholeTextByLevel) {
    const QFont font = QApplication::font();
    const QFontMetrics metrics(font);
    const int line = menu_line(font);
    EXPECT_EQ(SuperMenu::measure(1, "", font), QSize(0, line / 3));
    EXPECT_EQ(SuperMenu::measure(0, "", font), QSize(0, line / 3));
    EXPECT_EQ(SuperMenu::measure(1, "Open\tCtrl+O", font),
              QSize(metrics.horizontalAdvance("Open\tCtrl+O") + 38, line + 2));
    const int file = metrics.horizontalAdvance("&File");
    EXPECT_EQ(SuperMenu::measure(0, "&File", font), QSize(file - 7, line)); // less half the check mark, cut
    EXPECT_EQ(SuperMenu::measure(0, "File", font), QSize(metrics.horizontalAdvance("File"), line));
    const QString long_text(300, 'x');
    EXPECT_EQ(SuperMenu::measure(1, long_text, font).width(), metrics.horizontalAdvance(long_text.left(254)) + 38);
}

TEST(SuperMenu, PicturesAreBoundOnceToAWholeText) {
    SuperMenu menus;
    EXPECT_EQ(menus.of_setmenuicon("Save", "save.ico"), 1);
    EXPECT_EQ(menus.of_setmenuicon("Save", "save.ico"), 0);
    EXPECT_EQ(menus.of_setmenuicon("Save", "del.ico"), 0);
    EXPECT_EQ(menus.of_setmenuicon("save", "del.ico"), 1);
    EXPECT_EQ(menus.of_setmenuicon("Open", ""), -1);
    EXPECT_FALSE(menus.bound_icon("Save").isNull());
    EXPECT_TRUE(menus.bound_icon("Save\tCtrl+S").isNull());
    EXPECT_TRUE(menus.bound_icon("Open").isNull());
    EXPECT_EQ(menus.bound_icon("Save").pixmap(16).toImage(), icon("save.ico").pixmap(16).toImage());
}

// A real menu of each style, shown off screen; the pictures are written to MENU_PICTURES when it is set.
TEST(SuperMenu, AMenuAndItsBarTakeTheLook) {
    QMainWindow window;
    QMenu* file = window.menuBar()->addMenu("&File");
    QAction* open = file->addAction("&Open");
    open->setShortcut(QKeySequence("Ctrl+O"));
    open->setProperty(picture_property, "open.ico");
    file->addSeparator();
    QAction* ticked = file->addAction("Ticked");
    ticked->setCheckable(true);
    ticked->setChecked(true);
    file->addAction("Disabled")->setEnabled(false);
    QMenu* more = file->addMenu("More");
    more->addAction("Deeper");
    window.menuBar()->addMenu("&Edit")->setEnabled(false);

    SuperMenu menus;
    menus.menustyle = menu_paint::style_officexp.super_menu;
    menus.menubkstyle = menu_paint::style_bkgray;
    menus.of_initmenu(window.menuBar());
    menus.of_setmenuicon(file);
    menus.of_ownerdrawmenubar(window.menuBar());
    EXPECT_EQ(menus.of_setmenubarcolor(window.menuBar(), rgb(10, 20, 200)), 0);
    EXPECT_EQ(file->style(), &menus);
    EXPECT_EQ(more->style(), &menus);
    EXPECT_FALSE(menus.bound_icon("&Open\t" + open->shortcut().toString(QKeySequence::NativeText)).isNull());

    window.resize(300, 200);
    window.show();
    file->popup(QPoint(0, 0));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(file));
    file->setActiveAction(open);
    const QRect first = file->actionGeometry(open);
    const int line = menu_line(file->font());
    EXPECT_EQ(first.topLeft(), QPoint(0, 0));
    EXPECT_EQ(first.height(), line + 2);
    EXPECT_EQ(file->actionGeometry(file->actions()[1]).height(), line / 3);

    const QImage popup = file->grab().toImage();
    const QImage bar = window.menuBar()->grab().toImage();
    if (const QString folder = qEnvironmentVariable("MENU_PICTURES"); !folder.isEmpty()) {
        popup.save(folder + "/super_popup.png");
        bar.save(folder + "/super_bar.png");
    }
    EXPECT_EQ(popup.pixelColor(first.width() - 1, 0), QColor(80, 80, 165));   // the highlighted item's frame
    EXPECT_EQ(popup.pixelColor(first.width() - 2, 5), QColor(185, 185, 215)); // and its fill
    const QRect second = file->actionGeometry(ticked);
    EXPECT_EQ(popup.pixelColor(5, second.center().y()), QColor(156, 171, 186)); // the grey band
    EXPECT_EQ(popup.pixelColor(21, second.center().y()), QColor(127, 136, 147));
    EXPECT_EQ(popup.pixelColor(10, second.top() + 8), system_colour(highlight)); // the check mark
    EXPECT_EQ(bar.pixelColor(bar.width() - 2, bar.height() / 2), QColor(10, 20, 200));
    file->hide();
}

} // namespace
