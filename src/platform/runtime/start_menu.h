#pragma once

#include <QHash>
#include <QIcon>
#include <QPointer>
#include <vector>

#include "platform/runtime/menu_paint.h"

class QAction;
class QMenu;

// The start menu look: the main pop-up's items tall, with 32 x 32 icons, beside a caption band that runs up its left
// edge; deeper pop-ups with 16 x 16 icons. The items it paints are those of its own table, filled by registering a
// menu; a window keeps one for as long as it shows that menu.
class StartMenu : public menu_paint::MenuLook {
public:
    // One item of the table; positions in the table count from 1.
    struct Entry {
        quint32 itemid = 0;
        QString itemname;    // the text before the first tab
        QString shortcutkey; // the text after it
        QPointer<QAction> menupt;
        QIcon hicon;
        short menulevel = 0; // 0 for the main pop-up's items
    };

    explicit StartMenu(QObject* owner = nullptr);

    QString is_caption;
    long il_bkcolor = 0;                                   // a colour value, red in the low byte
    short menustyle = menu_paint::style_normal.start_menu; // how the highlighted item is painted
    short menubkstyle = menu_paint::style_bknormal;        // how the other items are painted

    // Gives every visible item of `menu` and its submenus an identifier and an entry, and the menus this look. Items
    // registered before keep theirs, so a later call adds only what is new. A separator becomes disabled.
    void of_registermenu(QMenu* menu, short level = 0);
    // Appends an entry and gives its position. The action's toolbar picture, if it names one, becomes its icon.
    int of_add(quint32 itemid, const QString& text, QAction* action, short level);
    int of_find_byid(quint32 itemid) const;
    // By the text before any tab, blanks round it left out.
    int of_find_byname(const QString& name) const;
    // By the action's object name, exactly.
    int of_find_bymenuid(const QString& name) const;
    // Gives the item found by object name (`type` "BYID" or "ID" in any case) or else by text the picture `picture`,
    // unless it has an icon already.
    void of_setmenuicon(const QString& type, const QString& name, const QString& picture);
    const Entry& entry(int position) const { return ist_menuinfo.at(position - 1); }
    int entries() const { return static_cast<int>(ist_menuinfo.size()); }
    // The main pop-up's height as its items were last measured; the caption band reaches this far down.
    int menu_height() const { return ii_menuheight; }

    static QFont of_createverticalfont();
    // A font of the face, height and weight that `painter` paints with.
    static QFont of_getmenufont(const QPainter& painter);

    // The size of the item, in the program's font; the main pop-up's items add to its height.
    QSize measure(const Entry& entry) const;
    void draw_caption(menu_paint::Canvas& canvas, const menu_paint::Edges& item) const;
    // The two painters; each moves the rectangle's left edge to where the text starts.
    void draw_normal_item(menu_paint::Canvas& canvas, menu_paint::Edges& rect, const Entry& entry) const;
    void draw_select_item(menu_paint::Canvas& canvas, short style, menu_paint::Edges& rect, const Entry& entry) const;

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;

private:
    const Entry* entry_of(const QAction* action) const;
    const Entry* measured_entry(const QStyleOptionMenuItem& item, const QWidget* widget) const;
    // The text painted for the item: the white style's blank, and nothing from the first tab on.
    QString painted_text(const Entry& entry) const;

    std::vector<Entry> ist_menuinfo;
    QHash<const QAction*, quint32> ids_;
    QHash<const QWidget*, short> levels_;
    short ii_num = 0;
    mutable int ii_menuheight = 0;
    quint32 il_topitemdata = 0;
};
