#include "platform/runtime/start_menu.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPainter>
#include <QStyleOption>
#include <cmath>

using namespace menu_paint;

namespace {

constexpr int caption_width = 24;

// Blanks, and only blanks, taken off both ends.
QString without_blanks(const QString& text) {
    qsizetype first = 0, last = text.size();
    while (first < last && text[first] == ' ')
        ++first;
    while (last > first && text[last - 1] == ' ')
        --last;
    return text.mid(first, last - first);
}

// The action's text as the table knows it: a separator's is "-".
QString text_of(const QAction& action) {
    return action.isSeparator() ? QStringLiteral("-") : whole_text(action);
}

struct Layout {
    int icon_size, icon_left, icon_top, text_left;
};

// Where the icon and the text go: large on the main pop-up, small below it. `nudge` is 1 for a highlighted item,
// whose icon sits a pixel further left.
Layout layout(const Edges& rect, short level, int nudge) {
    const double middle = (rect.top + rect.bottom) * 0.5;
    if (level == 0)
        return {32, rect.left + 2 - nudge, static_cast<int>(std::trunc(middle - 16)), rect.left + 36};
    return {16, rect.left + 3 - nudge, static_cast<int>(std::trunc(middle - 8)), rect.left + 24};
}

} // namespace

StartMenu::StartMenu(QObject* owner) : MenuLook(owner) {
    if (is_caption.isEmpty())
        is_caption = QString::fromUtf8("Windows\u3000XP");
    if (il_bkcolor == 0)
        il_bkcolor = value(menu_paint::system(highlight_text, QApplication::palette()));
}

void StartMenu::of_registermenu(QMenu* menu, short level) {
    if (!menu)
        return;
    take(menu);
    levels_.insert(menu, level);
    bool first = true;
    for (QAction* action : menu->actions()) {
        if (!action->isVisible())
            continue;
        if (text_of(*action) == "-")
            action->setEnabled(false);
        quint32 id = ids_.value(action);
        if (id == 0) {
            id = static_cast<quint32>(++ii_num);
            ids_.insert(action, id);
            of_add(id, text_of(*action), action, level);
        }
        if (level == 0 && first)
            il_topitemdata = id;
        first = false;
        if (action->menu() && action->menu() != menu)
            of_registermenu(action->menu(), static_cast<short>(level + 1));
    }
}

int StartMenu::of_add(quint32 itemid, const QString& text, QAction* action, short level) {
    const auto [name, label] = split_at_tab(text);
    Entry entry{itemid, name, label, action, {}, level};
    if (action) {
        const QString picture = action->property(picture_property).toString();
        if (!picture.isEmpty())
            entry.hicon = menu_icon(picture);
    }
    ist_menuinfo.push_back(entry);
    return entries();
}

int StartMenu::of_find_byid(quint32 itemid) const {
    for (int at = 0; at < entries(); ++at)
        if (ist_menuinfo[at].itemid == itemid)
            return at + 1;
    return 0;
}

int StartMenu::of_find_byname(const QString& name) const {
    const QString wanted = without_blanks(split_at_tab(name).first);
    for (int at = 0; at < entries(); ++at)
        if (without_blanks(ist_menuinfo[at].itemname) == wanted)
            return at + 1;
    return 0;
}

int StartMenu::of_find_bymenuid(const QString& name) const {
    for (int at = 0; at < entries(); ++at)
        if (ist_menuinfo[at].menupt && ist_menuinfo[at].menupt->objectName() == name)
            return at + 1;
    return 0;
}

void StartMenu::of_setmenuicon(const QString& type, const QString& name, const QString& picture) {
    const QString kind = type.toUpper();
    const int at = (kind == "BYID" || kind == "ID") ? of_find_bymenuid(name) : of_find_byname(name);
    if (at == 0 || !ist_menuinfo[at - 1].hicon.isNull())
        return;
    ist_menuinfo[at - 1].hicon = menu_icon(picture);
}

QFont StartMenu::of_createverticalfont() {
    QFont font;
    font.setFamilies({QString::fromUtf8("宋体"), "SimSun"});
    font.setPixelSize(16);
    font.setWeight(QFont::Bold);
    return font;
}

QFont StartMenu::of_getmenufont(const QPainter& painter) {
    QFont font(painter.font().family());
    font.setPixelSize(QFontMetrics(painter.font()).height());
    font.setWeight(painter.font().weight());
    return font;
}

QSize StartMenu::measure(const Entry& entry) const {
    const QFont font = QApplication::font();
    const int line = menu_line(font);
    const QString own = entry.menupt ? text_of(*entry.menupt) : entry.itemname;
    const QString measured = own.contains('\t') ? own : own + ' ' + entry.shortcutkey;
    int height = line + 3;
    if (own == "-")
        height = static_cast<int>(std::trunc(line / 3.0));
    else if (entry.menulevel == 0)
        height = static_cast<int>(std::trunc(3 * line * 0.5 + 3));
    const int width = QFontMetrics(font).horizontalAdvance(measured) + (entry.menulevel == 0 ? 36 : 0) + 24;
    if (entry.itemid == il_topitemdata)
        ii_menuheight = 0;
    if (entry.menulevel == 0)
        ii_menuheight += height;
    return {width, height};
}

void StartMenu::draw_caption(Canvas& canvas, const Edges& item) const {
    const Edges band{item.left, 0, caption_width, ii_menuheight};
    canvas.fill(start_gradient(band, rgb(0, 0, 100), rgb(0, 0, 255), style_vgradient.start_menu));
    const Edges text{item.left + 2, 0, caption_width, ii_menuheight};
    // The caption runs upward from the band's foot, cut off at the band's edges.
    QPainter& painter = canvas.painter();
    painter.save();
    if (!text.rect().isNull())
        painter.setClipRect(text.rect(), Qt::IntersectClip);
    painter.setFont(of_createverticalfont());
    painter.setPen(QColor(255, 255, 255));
    const QFontMetrics metrics(painter.font());
    painter.translate(text.left, text.bottom - metrics.height());
    painter.rotate(-90);
    painter.drawText(QRect(0, 0, std::max(text.bottom, 0), metrics.height()),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, is_caption);
    painter.restore();
}

QString StartMenu::painted_text(const Entry& entry) const {
    QString text = entry.menupt ? text_of(*entry.menupt) : entry.itemname;
    if (menubkstyle == style_bkwhite && text != "-")
        text.prepend(' ');
    return split_at_tab(text).first;
}

namespace {

// The item's text in one line, centred from top to bottom; a disabled one etched.
void draw_line_text(Canvas& canvas, const QString& text, const Edges& rect, bool enabled) {
    constexpr int flags = one_line | middle;
    if (enabled) {
        canvas.set_text_colour(canvas.system(menu_text));
        canvas.text(text, rect, flags);
        return;
    }
    canvas.etched(text, rect, flags);
    canvas.set_text_colour(canvas.system(button_highlight));
}

} // namespace

void StartMenu::draw_normal_item(Canvas& canvas, Edges& rect, const Entry& entry) const {
    const QString text = painted_text(entry);
    canvas.fill(rect, colour(il_bkcolor));
    const bool enabled = entry.menupt && entry.menupt->isEnabled();
    if (!enabled && text == "-") {
        const int middle = (rect.top + rect.bottom) / 2;
        canvas.line(rect.left, middle, rect.right - 1, middle, QColor(128, 128, 128));
        canvas.line(rect.left, middle + 1, rect.right - 1, middle + 1, QColor(255, 255, 255));
        return;
    }
    const Layout place = layout(rect, entry.menulevel, 0);
    canvas.icon(entry.hicon, place.icon_left, place.icon_top, place.icon_size, !enabled);
    rect.left = place.text_left;
    draw_line_text(canvas, text, rect, enabled);
}

void StartMenu::draw_select_item(Canvas& canvas, short style, Edges& rect, const Entry& entry) const {
    const QString text = painted_text(entry);
    const QColor highlighted_text = canvas.system(highlight_text);
    if (style == style_normal.start_menu) {
        canvas.fill(rect, canvas.system(highlight));
        canvas.set_text_colour(highlighted_text);
    } else if (style == style_background.start_menu) {
        canvas.fill(rect, canvas.system(desktop));
        canvas.set_text_colour(highlighted_text);
    } else if (style >= style_gradient.start_menu && style <= style_vedgegradient.start_menu) {
        canvas.fill(start_gradient(rect, color_start, color_end, menustyle));
        canvas.set_text_colour(highlighted_text);
    } else if (style >= style_officexp.start_menu && style <= style_color_infobk.start_menu) {
        // The group paints by the setting, so a style handed in that differs from it paints nothing.
        switch (menustyle) {
        case style_officexp.start_menu: canvas.framed(rect, QColor(80, 80, 165), QColor(185, 185, 215)); break;
        case style_officexp2.start_menu: canvas.framed(rect, QColor(255, 131, 6), QColor(255, 196, 136)); break;
        case style_terminal_xp.start_menu: canvas.framed(rect, QColor(0, 0, 0), QColor(192, 192, 192)); break;
        case style_color_infobk.start_menu: canvas.framed(rect, QColor(0, 0, 0), canvas.system(info_background)); break;
        default: break;
        }
    }
    const Layout place = layout(rect, entry.menulevel, 1);
    canvas.icon(entry.hicon, place.icon_left, place.icon_top, place.icon_size);
    rect.left = place.text_left;
    canvas.text(text, rect, one_line | middle);
}

const StartMenu::Entry* StartMenu::entry_of(const QAction* action) const {
    const int at = of_find_byid(ids_.value(action));
    return at > 0 ? &ist_menuinfo[at - 1] : nullptr;
}

// A menu measures its items by their text alone, so the entry is the first of that menu's actions with that text.
const StartMenu::Entry* StartMenu::measured_entry(const QStyleOptionMenuItem& item, const QWidget* widget) const {
    const bool separator = item.menuItemType == QStyleOptionMenuItem::Separator;
    for (const QAction* action : widget->actions())
        if (action->isVisible() && ids_.contains(action) &&
            (separator ? action->isSeparator() : !action->isSeparator() && whole_text(*action) == item.text))
            return entry_of(action);
    return nullptr;
}

QSize StartMenu::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                  const QWidget* widget) const {
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (type == CT_MenuItem && item && levels_.contains(widget))
        if (const Entry* entry = measured_entry(*item, widget))
            return measure(*entry);
    return QProxyStyle::sizeFromContents(type, option, size, widget);
}

void StartMenu::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const {
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    // Each item paints only its own place, so the band runs down the whole pop-up under its items.
    if (element == PE_PanelMenu && levels_.value(widget, -1) == 0) {
        Canvas canvas(*painter, option->palette, widget->font());
        draw_caption(canvas, {option->rect.left(), 0, option->rect.right() + 1, option->rect.bottom() + 1});
    }
}

void StartMenu::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                            const QWidget* widget) const {
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    const auto* menu = qobject_cast<const QMenu*>(widget);
    const Entry* entry = element == CE_MenuItem && item && menu && levels_.contains(widget)
                             ? entry_of(menu->actionAt(item->rect.center()))
                             : nullptr;
    if (!entry) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    Canvas canvas(*painter, option->palette, QApplication::font());
    Edges rect{item->rect.left(), item->rect.top(), item->rect.right() + 1, item->rect.bottom() + 1};
    const bool selected = item->state & State_Selected;
    if (entry->menulevel == 0) {
        if (rect.top == 0 && !selected)
            draw_caption(canvas, rect);
        rect.left += caption_width;
    }
    if (!selected)
        draw_normal_item(canvas, rect, *entry);
    else if (entry->menupt && entry->menupt->isEnabled())
        draw_select_item(canvas, menustyle, rect, *entry);
    if (item->menuItemType == QStyleOptionMenuItem::SubMenu)
        draw_submenu_arrow(*this, *item, *painter, widget);
}
