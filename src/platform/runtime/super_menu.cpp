#include "platform/runtime/super_menu.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QStyleOption>
#include <cmath>

using namespace menu_paint;

namespace {

// A menu's text is read up to this many characters.
constexpr int longest_text = 254;

constexpr int band_width = 22, text_indent = 26, icon_size = 16;

} // namespace

bool SuperMenu::painted_by_me(const QWidget* widget) const {
    if (qobject_cast<const QMenu*>(widget))
        return true;
    return ib_drawmenubar && qobject_cast<const QMenuBar*>(widget);
}

void SuperMenu::of_initmenu(QWidget* menu) {
    if (!menu)
        return;
    if (auto* bar = qobject_cast<QMenuBar*>(menu)) {
        if (ib_drawmenubar)
            take(bar);
        for (QAction* action : bar->actions())
            of_initmenu(action->menu());
        bar->update();
        return;
    }
    auto* popup = qobject_cast<QMenu*>(menu);
    if (!popup)
        return;
    take(popup);
    for (QAction* action : popup->actions())
        if (action->menu() && action->menu() != popup)
            of_initmenu(action->menu());
}

int SuperMenu::of_setmenuicon(const QString& text, const QString& picture) {
    if (is_menutext.contains(text))
        return 0;
    const QIcon found = menu_icon(picture);
    if (found.isNull())
        return -1;
    is_menutext.append(text);
    il_hicon.append(found);
    return 1;
}

void SuperMenu::of_setmenuicon(const QWidget* menu) {
    if (!menu)
        return;
    for (const QAction* action : menu->actions()) {
        const QString picture = action->property(picture_property).toString();
        if (!picture.isEmpty())
            of_setmenuicon(whole_text(*action), picture);
        if (action->menu() && action->menu() != menu)
            of_setmenuicon(action->menu());
    }
}

void SuperMenu::of_ownerdrawmenubar(QMenuBar* bar) {
    ib_drawmenubar = true;
    of_refreshmenubar(bar);
}

void SuperMenu::of_refreshmenubar(QMenuBar* bar) {
    of_initmenu(bar);
}

int SuperMenu::of_setmenubarcolor(QMenuBar* bar, long colour) {
    bar_colour_ = colour;
    of_refreshmenubar(bar);
    return 0;
}

QString SuperMenu::of_about() {
    return QString::fromUtf8("2005.3.20  改进版");
}

QIcon SuperMenu::bound_icon(const QString& text) const {
    if (text.isEmpty())
        return {};
    const qsizetype at = is_menutext.indexOf(text);
    return at < 0 ? QIcon() : il_hicon[at];
}

QSize SuperMenu::measure(int level, const QString& text, const QFont& font) {
    const int line = menu_line(font);
    if (text.isEmpty())
        return {0, static_cast<int>(std::trunc(line / 3.0))};
    const int width = QFontMetrics(font).horizontalAdvance(text.left(longest_text));
    if (level > 0)
        return {width + band_width + icon_size, line + 2};
    if (text.contains('&'))
        return {static_cast<int>(std::trunc(width - check_width * 0.5)), line};
    return {width, line};
}

void SuperMenu::draw_normal_item(Canvas& canvas, short background, Edges& rect, const QString& text,
                                 const QString& shortcut, bool enabled, bool checked, const QIcon& icon) const {
    const Edges item = rect;
    const Edges band{item.left, item.top, item.left + band_width, item.bottom};
    const QColor white(255, 255, 255);
    const auto band_edges = [&](const QColor& pen, bool top_row) {
        canvas.line(band.left, band.top, band.left, band.bottom, pen);
        if (top_row) // on the menu's first row, which only the first item reaches
            canvas.line(band.left, 0, band.right - 1, 0, pen);
        canvas.line(band.right - 1, band.top, band.right - 1, band.bottom, pen);
    };
    switch (background) {
    case style_bkwhite:
        canvas.fill(item, white);
        canvas.fill(band, QColor(240, 240, 240));
        band_edges(QColor(200, 200, 200), false);
        break;
    case style_bkgray:
        canvas.fill(item, QColor(221, 227, 235));
        canvas.fill(band, QColor(156, 171, 186));
        band_edges(QColor(127, 136, 147), true);
        break;
    case style_bkgray_xp:
        canvas.fill(item, white);
        canvas.fill(band, QColor(192, 192, 192));
        band_edges(QColor(127, 136, 147), true);
        break;
    case style_bkamb:
        canvas.fill(item, white);
        canvas.fill(band, canvas.system(button_face));
        break;
    case style_bkblueband:
        canvas.fill(item, white);
        canvas.fill(band, QColor(214, 235, 255));
        break;
    default: canvas.fill(item, canvas.system(menu));
    }
    if (enabled) {
        if (checked)
            draw_check(canvas, item, menu_line(canvas.painter().font()));
        else
            canvas.icon(icon, item.left + 2, item.top + 2, icon_size);
    } else {
        if (text.isEmpty()) {
            const int middle = (item.top + item.bottom) / 2;
            if (menubkstyle == style_bkwhite || menubkstyle == style_bkgray || menubkstyle == style_bkgray_xp ||
                menubkstyle == style_bkblueband) {
                canvas.line(item.left + band_width, middle, item.right, middle, QColor(172, 168, 153));
            } else {
                canvas.line(item.left, middle, item.right, middle, QColor(128, 128, 128));
                canvas.line(item.left, middle + 1, item.right, middle + 1, white);
            }
        }
        canvas.icon(icon, item.left + 2, item.top + 2, icon_size, true);
    }
    rect.left += text_indent;
    rect.top += 4;
    draw_texts(canvas, text, shortcut, rect, enabled);
}

void SuperMenu::framed_gradient(Canvas& canvas, const Edges& rect, const QColor& pen) const {
    canvas.framed(rect, pen, Qt::white);
    canvas.fill(super_gradient({rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1}, color_end, color_start,
                               style_vedgegradient.super_menu));
}

void SuperMenu::draw_select_item(Canvas& canvas, short style, Edges& rect, const QString& text, const QString& shortcut,
                                 bool enabled, bool checked, const QIcon& icon, int level) const {
    Edges bar = rect, icon_frame;
    const bool framed_icon = ib_icoborder && !icon.isNull();
    if (framed_icon && level > 0) {
        icon_frame = {rect.left + 1, rect.top, rect.left + band_width - 1, rect.bottom};
        bar.left = icon_frame.right + 1;
    }
    if (style >= style_hgradient.super_menu && style <= style_vedgegradient.super_menu) {
        canvas.fill(super_gradient(bar, color_start, color_end, menustyle));
        canvas.set_text_colour(canvas.system(highlight_text));
    } else if (style >= style_officexp.super_menu && style <= style_gradient_xp.super_menu) {
        // The group paints by the setting, so a style handed in that differs from it paints no bar.
        switch (menustyle) {
        case style_officexp.super_menu: canvas.framed(bar, QColor(80, 80, 165), QColor(185, 185, 215)); break;
        case style_officexp2.super_menu: canvas.framed(bar, QColor(255, 131, 6), QColor(255, 196, 136)); break;
        case style_terminal_xp.super_menu: canvas.framed(bar, QColor(0, 0, 0), QColor(192, 192, 192)); break;
        case style_acrobat_xp.super_menu:
            canvas.framed(bar, canvas.system(active_caption), canvas.system(inactive_caption));
            break;
        case style_gradient_xp.super_menu: framed_gradient(canvas, bar, QColor(0, 0, 132)); break;
        default: break;
        }
    } else if (style == style_color_infobk.super_menu) {
        canvas.framed(bar, QColor(0, 0, 0), canvas.system(info_background));
    } else {
        canvas.fill(bar, canvas.system(highlight));
        canvas.set_text_colour(canvas.system(highlight_text));
    }
    if (framed_icon && icon_frame != Edges{})
        canvas.raised(icon_frame);
    if (checked) {
        draw_check(canvas, rect, menu_line(canvas.painter().font()));
    } else if (!icon.isNull()) {
        if (ib_icoshadwe)
            canvas.shadow(icon, rect.left + 4, rect.top + 4, icon_size, canvas.system(desktop));
        canvas.icon(icon, rect.left + 2, rect.top + 2, icon_size);
    }
    if (level > 0) {
        rect.left += text_indent;
        rect.top += 4;
        if (!enabled) {
            draw_texts(canvas, text, shortcut, rect, false);
            return;
        }
        canvas.text(text, rect, middle);
        rect.right -= 12;
        canvas.text(shortcut, rect, right_top);
        return;
    }
    rect.top += 1;
    const QString line = shortcut.isEmpty() ? text : text + '\t' + shortcut;
    constexpr int centred_line = centred | middle | one_line;
    if (enabled) {
        canvas.text(line, rect, centred_line);
        return;
    }
    canvas.etched(line, rect, centred_line);
}

void SuperMenu::draw_normal_menubar(Canvas& canvas, Edges& rect, const QString& text, const QString& shortcut,
                                    bool enabled) const {
    const QString line = shortcut.isEmpty() ? text : text + '\t' + shortcut;
    canvas.fill(rect, bar_colour_ ? colour(*bar_colour_) : canvas.system(menu_bar));
    constexpr int centred_line = centred | middle | one_line;
    if (enabled) {
        rect.top += 1;
        canvas.set_text_colour(canvas.system(menu_text));
        canvas.text(line, rect, centred_line | hide_marks);
        return;
    }
    canvas.etched(line, rect, centred_line);
}

namespace {

QString item_text(const QStyleOptionMenuItem& item) {
    return item.menuItemType == QStyleOptionMenuItem::Separator ? QString() : item.text.left(longest_text);
}

} // namespace

QSize SuperMenu::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                  const QWidget* widget) const {
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (item && painted_by_me(widget) && (type == CT_MenuItem || type == CT_MenuBarItem)) {
        const QSize measured = measure(type == CT_MenuItem ? 1 : 0, item_text(*item), widget->font());
        return {std::max(measured.width(), 1), measured.height()}; // a menu leaves out an item without width
    }
    return QProxyStyle::sizeFromContents(type, option, size, widget);
}

void SuperMenu::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                            const QWidget* widget) const {
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    const bool mine = element == CE_MenuBarEmptyArea || (item && (element == CE_MenuItem || element == CE_MenuBarItem));
    if (!mine || !painted_by_me(widget)) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    Canvas canvas(*painter, option->palette, widget->font());
    const QRect area = option->rect;
    Edges rect{area.left(), area.top(), area.right() + 1, area.bottom() + 1};
    if (element == CE_MenuBarEmptyArea) {
        canvas.fill(rect, bar_colour_ ? colour(*bar_colour_) : canvas.system(menu_bar));
        return;
    }
    const QString whole = item_text(*item);
    const QIcon icon = bound_icon(whole);
    const auto [text, shortcut] = split_at_tab(whole);
    const bool selected = item->state & State_Selected;
    // A separator is never chosen: it is painted as a disabled item without text.
    const bool enabled = (item->state & State_Enabled) && item->menuItemType != QStyleOptionMenuItem::Separator;
    const bool checked = item->checkType != QStyleOptionMenuItem::NotCheckable && item->checked;
    const int level = element == CE_MenuItem ? 1 : 0;
    if (selected)
        draw_select_item(canvas, menustyle, rect, text, shortcut, enabled, checked, icon, level);
    else if (level > 0)
        draw_normal_item(canvas, menubkstyle, rect, text, shortcut, enabled, checked, icon);
    else
        draw_normal_menubar(canvas, rect, text, shortcut, enabled);
    if (item->menuItemType == QStyleOptionMenuItem::SubMenu)
        draw_submenu_arrow(*this, *item, *painter, widget);
}
