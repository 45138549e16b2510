#include "platform/views/ground.h"

#include "platform/runtime/layout_widgets.h"
#include "platform/runtime/memo.h"
#include "platform/runtime/tab_layouts.h"
#include "platform/runtime/window.h"
#include "platform/views/datawindow.h"

#include <QBrush>
#include <QGroupBox>
#include <QImage>
#include <QPainter>
#include <QScrollArea>
#include <QSplitter>
#include <QStackedWidget>
#include <QStyleOption>
#include <QTabWidget>
#include <algorithm>
#include <array>
#include <typeinfo>

namespace {

// What a tab widget's pane looks like: its style, its palette and its state.
struct PaneLook {
    const QStyle* style;
    qint64 palette;
    bool enabled, active;
    bool operator==(const PaneLook&) const = default;
    friend size_t qHash(const PaneLook& look, size_t seed = 0) {
        return qHashMulti(seed, look.style, look.palette, look.enabled, look.active);
    }
};

// What a tab widget paints its pane with, found by painting one: the style fills it with one colour inside its frame,
// or it is not sure.
std::optional<QColor> pane_ground(const QTabWidget& tabs) {
    // A palette is known by its cache key, which changes with it.
    static kept::Memo<PaneLook, std::optional<QColor>> known(100);
    const PaneLook key{tabs.style(), tabs.palette().cacheKey(), tabs.isEnabled(), tabs.isActiveWindow()};
    if (const auto* found = known.find(key))
        return *found;
    QStyleOptionTabWidgetFrame pane;
    pane.initFrom(&tabs);
    pane.rect = QRect(0, 0, 40, 40);
    pane.shape = QTabBar::RoundedNorth;
    QImage painted(pane.rect.size(), QImage::Format_ARGB32_Premultiplied);
    painted.fill(Qt::transparent);
    {
        QPainter onto(&painted);
        tabs.style()->drawPrimitive(QStyle::PE_FrameTabWidget, &pane, &onto, &tabs);
    }
    std::optional<QColor> ground = painted.pixelColor(20, 20);
    for (int y = 8; y < 32; ++y)
        for (int x = 8; x < 32; ++x)
            if (painted.pixel(x, y) != painted.pixel(20, 20))
                ground.reset();
    if (ground && ground->alpha() != 255)
        ground.reset();
    return known.keep(key, ground);
}

// A group box's style option, as the box paints itself with it.
struct OpenGroupBox : QGroupBox {
    using QGroupBox::initStyleOption;
};

// The largest rectangle about the middle of `area` that holds one colour in `image`, or none: out from the middle
// along its row and its column, then in from its corners while those are shaded.
std::optional<Ground> even_middle(const QImage& image, const QRect& area) {
    const QPoint centre = area.center();
    if (area.isEmpty() || !image.rect().contains(centre) || qAlpha(image.pixel(centre)) != 255)
        return std::nullopt;
    const QRgb colour = image.pixel(centre);
    QRect middle(centre, centre);
    while (middle.left() > 0 && image.pixel(middle.left() - 1, centre.y()) == colour)
        middle.setLeft(middle.left() - 1);
    while (middle.right() + 1 < image.width() && image.pixel(middle.right() + 1, centre.y()) == colour)
        middle.setRight(middle.right() + 1);
    while (middle.top() > 0 && image.pixel(centre.x(), middle.top() - 1) == colour)
        middle.setTop(middle.top() - 1);
    while (middle.bottom() + 1 < image.height() && image.pixel(centre.x(), middle.bottom() + 1) == colour)
        middle.setBottom(middle.bottom() + 1);
    const auto even = [&] {
        for (int y = middle.top(); y <= middle.bottom(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            if (!std::all_of(row + middle.left(), row + middle.right() + 1,
                             [&](QRgb pixel) { return pixel == colour; }))
                return false;
        }
        return true;
    };
    for (int inset = 0; inset < 8 && !middle.isEmpty(); ++inset, middle.adjust(1, 1, -1, -1))
        if (even())
            return Ground{QColor::fromRgba(colour), middle};
    return std::nullopt;
}

// What a group box looks like: all that its style option holds, and the ground that it stands on.
struct BoxLook {
    const QStyle* style;
    QFont font;
    QSize size;
    int state, direction;
    QRgb ground;
    int alignment;
    QRgb text_colour;
    int features, line_width, mid_line_width, parts, active_parts;
    QString text;
    std::array<QRgb, QPalette::NColorRoles> colours;
    bool operator==(const BoxLook&) const = default;
    friend size_t qHash(const BoxLook& look, size_t seed = 0) {
        seed = qHashMulti(seed, look.style, look.font, look.size.width(), look.size.height(), look.state,
                          look.direction, look.ground, look.alignment, look.text_colour, look.features, look.line_width,
                          look.mid_line_width, look.parts, look.active_parts, look.text);
        return qHashRange(look.colours.begin(), look.colours.end(), seed);
    }
};

// Where a group box paints one even colour within its frame, in the box's place: found by painting the box onto its
// own ground, as its style shades its frame's edges and corners. Search conditions stand in one: the payment methods'
// form costs 1.63 M instructions to paint with its texts drawn, and 0.71 M with them kept on the box's middle.
std::optional<Ground> middle_of(const QGroupBox& box) {
    const std::optional<Ground> below = ground_of(box);
    if (!below || (below->within && !below->within->contains(box.rect())))
        return std::nullopt;
    QStyleOptionGroupBox option;
    (box.*&OpenGroupBox::initStyleOption)(&option);
    BoxLook key{box.style(),
                box.font(),
                option.rect.size(),
                int(option.state),
                int(option.direction),
                below->colour.rgba(),
                int(option.textAlignment),
                option.textColor.rgba(),
                int(option.features),
                option.lineWidth,
                option.midLineWidth,
                int(option.subControls),
                int(option.activeSubControls),
                option.text,
                {}};
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const QBrush& brush = option.palette.brush(QPalette::ColorRole(role));
        if (role != QPalette::NoRole && brush.style() != Qt::SolidPattern)
            return std::nullopt;
        key.colours[role] = brush.color().rgba();
    }
    static kept::Memo<BoxLook, std::optional<Ground>> known(1000);
    if (const auto* found = known.find(key))
        return *found;
    QImage painted(option.rect.size(), QImage::Format_ARGB32_Premultiplied);
    painted.fill(below->colour);
    {
        QPainter onto(&painted);
        onto.setFont(box.font());
        onto.setPen(option.palette.color(box.foregroundRole()));
        box.style()->drawComplexControl(QStyle::CC_GroupBox, &option, &onto, &box);
    }
    return known.keep(key, even_middle(painted, box.style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                                            QStyle::SC_GroupBoxContents, &box)));
}

// Those known to paint nothing of their own: widgets of exactly a class that only holds others, frames of such a class
// without a frame, and data windows and windows, whose painting no class made from them may change (`paintEvent` is
// final in both). A widget of any other class may paint anything: the program's classes carry no meta-object of their
// own, so Qt's would take one that paints for its base.
bool paints_nothing(const QWidget& widget) {
    const std::type_info& kind = typeid(widget);
    if (kind == typeid(QWidget) || kind == typeid(layout_widgets::Scroller) ||
        kind == typeid(layout_widgets::TabPage) || dynamic_cast<const DataWindow*>(&widget) ||
        dynamic_cast<const Window*>(&widget))
        return true;
    const auto* frame = qobject_cast<const QFrame*>(&widget);
    return frame && frame->frameShape() == QFrame::NoFrame &&
           (kind == typeid(QFrame) || kind == typeid(QStackedWidget) || kind == typeid(QSplitter) ||
            kind == typeid(QScrollArea) || kind == typeid(layout_widgets::Splitter) ||
            kind == typeid(layout_widgets::ScrollArea));
}

} // namespace

std::optional<QColor> one_colour(const QBrush& brush) {
    if (brush.style() != Qt::SolidPattern || brush.color().alpha() != 255)
        return std::nullopt;
    return brush.color();
}

std::optional<Ground> ground_of(const QWidget& form) {
    const auto all_over = [](const std::optional<QColor>& colour) {
        return colour ? std::optional(Ground{*colour, std::nullopt}) : std::nullopt;
    };
    for (const QWidget* widget = &form; widget; widget = widget->parentWidget()) {
        if (widget->testAttribute(Qt::WA_StyledBackground) || widget->testAttribute(Qt::WA_NoSystemBackground) ||
            widget->testAttribute(Qt::WA_TranslucentBackground) || widget->testAttribute(Qt::WA_OpaquePaintEvent))
            return std::nullopt;
        // A group box paints its frame over its ground, and the form stands within it; one of a class of its own may
        // paint more.
        if (widget != &form && typeid(*widget) == typeid(QGroupBox)) {
            std::optional<Ground> middle = middle_of(*static_cast<const QGroupBox*>(widget));
            if (middle)
                middle->within->moveTopLeft(form.mapFrom(widget, middle->within->topLeft()));
            return middle;
        }
        // A tab widget paints its pane over its ground, unless it shows its pages as documents; one of a class of its
        // own may paint more.
        if (typeid(*widget) == typeid(QTabWidget)) {
            const auto& tabs = *static_cast<const QTabWidget*>(widget);
            return tabs.documentMode() ? std::nullopt : all_over(pane_ground(tabs));
        }
        // Beneath the form, one that may paint anything of its own may paint it over the ground that it fills, as over
        // that behind it.
        if (widget != &form && !paints_nothing(*widget))
            return std::nullopt;
        if (widget->autoFillBackground())
            return all_over(one_colour(widget->palette().brush(widget->backgroundRole())));
        if (widget->isWindow())
            return all_over(one_colour(widget->palette().brush(QPalette::Window)));
    }
    return std::nullopt;
}
