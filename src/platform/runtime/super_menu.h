#pragma once

#include <QIcon>
#include <QList>
#include <QStringList>
#include <optional>

#include "platform/runtime/menu_paint.h"

class QMenu;
class QMenuBar;

// The super menu look: a window's pop-up menus, and on request its menu bar, painted item by item in one of eleven
// highlight styles and six background styles, with icons bound to items by their whole text, check marks, shortcut
// texts and a coloured bar. The window keeps one for as long as it shows the menus it was given; its settings may
// change at any time and show at the next repaint.
class SuperMenu : public menu_paint::MenuLook {
public:
    explicit SuperMenu(QObject* owner = nullptr) : MenuLook(owner) {}

    short menustyle = menu_paint::style_hgradient.super_menu; // how the highlighted item is painted
    short menubkstyle = menu_paint::style_bknormal;           // how the other items are painted
    bool ib_icoborder = false;                                // a raised frame round the highlighted item's icon
    bool ib_icoshadwe = false;                                // a shadow under the highlighted item's icon

    // Gives a pop-up menu and its submenus this look, or a menu bar's menus (and the bar itself once
    // of_ownerdrawmenubar has asked for it). Menus added since the last call take it too.
    void of_initmenu(QWidget* menu);
    // Binds the picture `picture` (found as the program's other pictures are) to the items whose whole text, shortcut
    // included, is `text`: 1 when bound, 0 when that text has a picture already, -1 when there is no such picture.
    int of_setmenuicon(const QString& text, const QString& picture);
    // Binds the toolbar picture of every item of a menu or bar and its submenus that names one, parents first.
    void of_setmenuicon(const QWidget* menu);
    // From now on the bar's own items are painted too.
    void of_ownerdrawmenubar(QMenuBar* bar);
    void of_refreshmenubar(QMenuBar* bar);
    // Colours the bar's background; always 0.
    int of_setmenubarcolor(QMenuBar* bar, long colour);

    // The look's date and edition, with a blank where its author's mark stands.
    static QString of_about();

    // The size of an item of the given level (0 for the bar's items) and whole text; an empty text is a separator.
    static QSize measure(int level, const QString& text, const QFont& font);
    // The picture bound to a whole text, or none.
    QIcon bound_icon(const QString& text) const;

    // The three painters; each moves `rect` as it sets out the text.
    void draw_normal_item(menu_paint::Canvas& canvas, short background, menu_paint::Edges& rect, const QString& text,
                          const QString& shortcut, bool enabled, bool checked, const QIcon& icon) const;
    void draw_select_item(menu_paint::Canvas& canvas, short style, menu_paint::Edges& rect, const QString& text,
                          const QString& shortcut, bool enabled, bool checked, const QIcon& icon, int level) const;
    void draw_normal_menubar(menu_paint::Canvas& canvas, menu_paint::Edges& rect, const QString& text,
                             const QString& shortcut, bool enabled) const;

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;

private:
    bool painted_by_me(const QWidget* widget) const;
    void framed_gradient(menu_paint::Canvas& canvas, const menu_paint::Edges& rect, const QColor& pen) const;

    QStringList is_menutext;
    QList<QIcon> il_hicon;
    std::optional<long> bar_colour_;
    bool ib_drawmenubar = false;
};
