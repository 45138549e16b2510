#include "platform/runtime/office_style.h"

#include "platform/runtime/ground.h"
#include "platform/runtime/look.h"
#include "platform/runtime/pictures.h"

#include <QCache>
#include <QGroupBox>
#include <QHash>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmapCache>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleOption>
#include <QTabBar>

#include <algorithm>
#include <array>
#include <cstring>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <span>

namespace {

// Fusion, with message boxes and tabs that match the program's other pictures.
class OfficeStyle final : public QProxyStyle {
public:
    OfficeStyle() : QProxyStyle("Fusion") {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override {
        return hint == SH_DialogButtonBox_ButtonsHaveIcons ? 0 : QProxyStyle::styleHint(hint, option, widget, data);
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element == PE_FrameLineEdit)
            return draw_field_frame(option, painter, widget);
        if (element == PE_PanelLineEdit)
            return draw_field_panel(option, painter, widget);
        if (element == PE_FrameTabWidget)
            return draw_tab_frame(option, painter, widget);
        if (element == PE_FrameGroupBox && look::lays_pixels(*painter))
            return draw_group_box_frame(option, painter, widget);
        if (const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
            frame && element == PE_Frame && look::lays_pixels(*painter) && painter->brush().style() == Qt::NoBrush)
            return draw_panel_frame(*frame, painter, widget);
        if (element == PE_PanelButtonCommand)
            if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option)) {
                const QStyleOptionButton shared = on_shared_palette(*button);
                return QProxyStyle::drawPrimitive(element, &shared, painter, widget);
            }
        if (element != PE_IndicatorTabClose)
            return QProxyStyle::drawPrimitive(element, option, painter, widget);
        const bool pointed_at = option->state & (State_Raised | State_Sunken);
        icon("tabclose!")
            .paint(painter, option->rect.adjusted(2, 2, -2, -2), Qt::AlignCenter,
                   pointed_at ? QIcon::Normal : QIcon::Disabled);
    }

    // Fusion keeps its buttons, lists and spin boxes as pictures, under the palette's key among others; on the palette
    // that stands for the widget's own, they are found again in the next window.
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override {
        if (const auto* box = qstyleoption_cast<const QStyleOptionComboBox*>(option); box && control == CC_ComboBox) {
            const QStyleOptionComboBox shared = on_shared_palette(*box);
            return QProxyStyle::drawComplexControl(control, &shared, painter, widget);
        }
        if (const auto* spin = qstyleoption_cast<const QStyleOptionSpinBox*>(option); spin && control == CC_SpinBox) {
            const QStyleOptionSpinBox shared = on_shared_palette(*spin);
            return QProxyStyle::drawComplexControl(control, &shared, painter, widget);
        }
        // A bar painting itself, which Qt keeps within it: Fusion's edges would reach a pixel beyond.
        if (const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
            bar && control == CC_ScrollBar && qobject_cast<const QScrollBar*>(widget) && widget->rect() == bar->rect &&
            look::lays_pixels(*painter))
            return draw_scroll_bar(*bar, painter, widget);
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    }

    // On a ground of one colour, lays down the picture kept under `key` of what `paint` paints in `place`, painted once
    // onto a picture of that colour and of the device's own kind of pixels, on which Fusion's shades blend the same.
    // Paints nothing and returns false where the ground is not of one colour.
    static bool lay_down_on_ground(const QString& key, QPainter* painter, const QRect& place,
                                   const std::function<void(QPainter&, const QRect&)>& paint) {
        const auto ground = look::one_colour_under(*painter, place);
        if (!ground)
            return false;
        painter->drawPixmap(place.topLeft(), picture_on_ground(key, *painter, *ground, place.size(), paint));
        return true;
    }

    // The picture kept under `key` of what `paint` paints on a picture of that size and colour.
    static QPixmap picture_on_ground(const QString& key, const QPainter& painter, const QColor& ground,
                                     const QSize& size, const std::function<void(QPainter&, const QRect&)>& paint) {
        const auto format = static_cast<const QImage*>(painter.paintEngine()->paintDevice())->format();
        const QString whole = look::PictureKey(key)
                              << ground.rgba() << format << static_cast<int>(painter.renderHints());
        QPixmap picture;
        if (!QPixmapCache::find(whole, &picture)) {
            QImage painted(size, format);
            painted.fill(ground);
            QPainter onto(&painted);
            onto.setRenderHints(painter.renderHints());
            paint(onto, QRect(QPoint(0, 0), size));
            onto.end();
            picture = QPixmap::fromImage(std::move(painted));
            QPixmapCache::insert(whole, picture);
        }
        return picture;
    }

    // What a group box's frame paints at one size: nothing beyond `outside`, and within `inside` one shade laid over
    // whatever lies there. An empty `inside` where the frame paints otherwise.
    struct FrameShape {
        QRect outside;
        QRect inside;
        QRgb shade = 0;
    };

    // Paints the frame once onto a clear picture and finds its shape there.
    static FrameShape shape_of(const QSize& size, QPainter::RenderHints hints,
                               const std::function<void(QPainter&, const QRect&)>& paint) {
        QImage alone(size, QImage::Format_ARGB32_Premultiplied);
        alone.fill(Qt::transparent);
        QPainter onto(&alone);
        onto.setRenderHints(hints);
        paint(onto, alone.rect());
        onto.end();
        const auto at = [&](QPoint point) {
            return reinterpret_cast<const QRgb*>(alone.constScanLine(point.y()))[point.x()];
        };
        FrameShape shape;
        for (int y = 0; y < size.height(); ++y) {
            const std::span line(reinterpret_cast<const QRgb*>(alone.constScanLine(y)), size.width());
            const auto first = std::ranges::find_if(line, [](QRgb pixel) { return pixel != 0; });
            if (first == line.end())
                continue;
            const auto last = std::find_if(line.rbegin(), line.rend(), [](QRgb pixel) { return pixel != 0; });
            shape.outside |= QRect(QPoint(int(first - line.begin()), y), QPoint(int(line.rend() - last) - 1, y));
        }
        const QPoint middle = shape.outside.center();
        const QRgb shade = at(middle);
        if (shape.outside.isEmpty() || qPremultiply(qUnpremultiply(shade)) != shade)
            return shape;
        // Out from the middle as far as the shade goes, then every pixel of that checked.
        QRect inside(middle, middle);
        while (inside.left() > shape.outside.left() && at({inside.left() - 1, middle.y()}) == shade)
            inside.setLeft(inside.left() - 1);
        while (inside.right() < shape.outside.right() && at({inside.right() + 1, middle.y()}) == shade)
            inside.setRight(inside.right() + 1);
        while (inside.top() > shape.outside.top() && at({middle.x(), inside.top() - 1}) == shade)
            inside.setTop(inside.top() - 1);
        while (inside.bottom() < shape.outside.bottom() && at({middle.x(), inside.bottom() + 1}) == shade)
            inside.setBottom(inside.bottom() + 1);
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            const QRgb* line = reinterpret_cast<const QRgb*>(alone.constScanLine(y));
            if (!std::all_of(line + inside.left(), line + inside.right() + 1,
                             [shade](QRgb pixel) { return pixel == shade; }))
                return shape;
        }
        shape.inside = inside;
        shape.shade = shade;
        return shape;
    }

    // Fusion draws a group box's frame out of a small shaded picture, stretched along its sides with smooth scaling,
    // and lays a faint shade over all that the frame encloses. Where the band along the frame is of one colour, the
    // band is laid down from a picture painted onto that colour once for each size, and the shade is laid over the
    // inside, whatever lies there: most of a large box is covered by what it holds, and Qt leaves the ground under that
    // unpainted, so that it is seldom of one colour.
    void draw_group_box_frame(const QStyleOption* option, QPainter* painter, const QWidget* widget) const {
        // Where the frame starts below the title depends on the box, as Fusion sees it.
        const auto* box = qobject_cast<const QGroupBox*>(widget);
        const QString key = look::PictureKey("group box")
                            << option->rect.width() << option->rect.height() << static_cast<int>(option->state)
                            << option->fontMetrics.height() << (box && box->isCheckable())
                            << (box && box->title().isEmpty()) << static_cast<int>(painter->renderHints());
        const auto paint = [&](QPainter& onto, const QRect& place) {
            QStyleOption at = *option;
            at.rect = place;
            QProxyStyle::drawPrimitive(PE_FrameGroupBox, &at, &onto, widget);
        };
        static QCache<QString, FrameShape> shapes(256);
        if (!shapes.contains(key))
            shapes.insert(key, new FrameShape(shape_of(option->rect.size(), painter->renderHints(), paint)));
        const FrameShape shape = *shapes.object(key);
        if (shape.inside.isEmpty() || !lay_down_band(key, shape, painter, option->rect, paint))
            paint(*painter, option->rect);
    }

    // Lays down the band of the frame between its outside and its inside, where it is of one colour, and the shade over
    // the inside. Paints nothing and returns false where the band is not of one colour.
    static bool lay_down_band(const QString& key, const FrameShape& shape, QPainter* painter, const QRect& place,
                              const std::function<void(QPainter&, const QRect&)>& paint) {
        const QRect& outside = shape.outside;
        const QRect& inside = shape.inside;
        const std::array band{
            QRect(QPoint(outside.left(), outside.top()), QPoint(outside.right(), inside.top() - 1)),
            QRect(QPoint(outside.left(), inside.bottom() + 1), QPoint(outside.right(), outside.bottom())),
            QRect(QPoint(outside.left(), inside.top()), QPoint(inside.left() - 1, inside.bottom())),
            QRect(QPoint(inside.right() + 1, inside.top()), QPoint(outside.right(), inside.bottom())),
        };
        std::optional<QColor> ground;
        for (const QRect& part : band) {
            if (part.isEmpty())
                continue;
            const auto under = look::one_colour_under(*painter, part.translated(place.topLeft()));
            if (!under || (ground && *under != *ground))
                return false;
            ground = under;
        }
        if (!ground)
            return false;
        const QPixmap picture = picture_on_ground(key, *painter, *ground, place.size(), paint);
        for (const QRect& part : band)
            if (!part.isEmpty())
                painter->drawPixmap(part.topLeft() + place.topLeft(), picture, part);
        if (qAlpha(shape.shade) != 0)
            painter->fillRect(inside.translated(place.topLeft()), QColor::fromRgba(qUnpremultiply(shape.shade)));
        return true;
    }

    // Fusion shades a scroll bar's groove, handle and arrows anew at every painting. On a ground of one colour, a bar
    // is painted once for each size, place of its handle and look, and laid down from then on.
    void draw_scroll_bar(const QStyleOptionSlider& bar, QPainter* painter, const QWidget* widget) const {
        const QString key = look::PictureKey("scroll bar")
                            << bar.rect.width() << bar.rect.height() << static_cast<int>(bar.state) << bar.orientation
                            << static_cast<int>(bar.subControls) << static_cast<int>(bar.activeSubControls)
                            << bar.minimum << bar.maximum << bar.sliderPosition << bar.sliderValue << bar.pageStep
                            << bar.singleStep << bar.upsideDown << look::shared_palette(bar.palette).cacheKey();
        const auto paint = [&](QPainter& onto, const QRect& place) {
            QStyleOptionSlider at = bar;
            at.rect = place;
            QProxyStyle::drawComplexControl(CC_ScrollBar, &at, &onto, widget);
        };
        if (!lay_down_on_ground(key, painter, bar.rect, paint))
            paint(*painter, bar.rect);
    }

    // A copy of the option as what it is, for style options are copied and destroyed only by their own type.
    template <class Option>
    static Option on_shared_palette(const Option& option) {
        Option copy = option;
        copy.palette = look::shared_palette(option.palette);
        return copy;
    }

    // As Fusion draws a label's, a check box's or a tab's text, which it does anew at every painting; on a ground of
    // one colour it is laid down from a picture.
    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette, bool,
                      const QString& text, QPalette::ColorRole role) const override {
        if (text.isEmpty())
            return;
        const QPen kept = painter->pen();
        if (role != QPalette::NoRole)
            painter->setPen(QPen(palette.brush(role), kept.widthF()));
        look::draw_text_on_ground(*painter, rect, flags, text);
        painter->setPen(kept);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
            item && element == CE_MenuBarItem && look::lays_pixels(*painter))
            return draw_menu_bar_item(*item, painter, widget);
        if (const auto* tab = qstyleoption_cast<const QStyleOptionTab*>(option); tab && element == CE_TabBarTab)
            return draw_tab(*tab, painter, widget);
        if (element == CE_MenuBarEmptyArea && draw_menu_bar_end(*option, painter, widget))
            return;
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    // Fusion fills the rest of a menu bar with the window's colour and strokes a line along its bottom pixel by pixel,
    // whenever the bar is painted. The line is of one colour from end to end: it is read off the end of a narrow bar
    // that Fusion paints, and filled in along the bottom. False, having painted nothing, where the colours could blend
    // otherwise.
    bool draw_menu_bar_end(const QStyleOption& option, QPainter* painter, const QWidget* widget) const {
        const QBrush& window = option.palette.window();
        if (!look::lays_pixels(*painter) || painter->renderHints() & QPainter::Antialiasing ||
            window.style() != Qt::SolidPattern || !window.color().isValid() || window.color().alpha() != 255 ||
            option.rect.isEmpty())
            return false;
        QImage narrow(3, 2, QImage::Format_RGB32);
        QStyleOption at = option;
        at.rect = narrow.rect();
        QPainter onto(&narrow);
        QProxyStyle::drawControl(CE_MenuBarEmptyArea, &at, &onto, widget);
        onto.end();
        painter->fillRect(option.rect, window);
        if (const QRgb line = narrow.pixel(1, 1); line != window.color().rgb())
            painter->fillRect(option.rect.x(), option.rect.bottom(), option.rect.width(), 1, QColor(line));
        return true;
    }

    // Fusion fills each item of a menu bar with the window's colour and draws its text on it, item by item whenever
    // the bar changes, as it does when a sheet with a menu of its own comes to the front. Each item is drawn once for
    // each way it looks onto a picture, which is laid down from then on: the letters are blended onto the same colour.
    void draw_menu_bar_item(const QStyleOptionMenuItem& item, QPainter* painter, const QWidget* widget) const {
        const qreal ratio = painter->device()->devicePixelRatio();
        const QString font = painter->font().key();
        const QString key = look::PictureKey("menu bar item")
                            << item.rect.width() << item.rect.height() << ratio << static_cast<int>(item.state)
                            << item.menuItemType << look::shared_palette(item.palette).cacheKey()
                            << item.icon.cacheKey() << static_cast<int>(painter->renderHints())
                            << styleHint(SH_UnderlineShortcut, &item, widget, nullptr) << font.size()
                            << item.text.size();
        const QString whole = key + font + item.text;
        QPixmap picture;
        if (!QPixmapCache::find(whole, &picture)) {
            picture = QPixmap(item.rect.size() * ratio);
            picture.setDevicePixelRatio(ratio);
            picture.fill(item.palette.window().color());
            QStyleOptionMenuItem at_origin = item;
            at_origin.rect.moveTo(0, 0);
            QPainter onto(&picture);
            onto.setFont(painter->font());
            onto.setRenderHints(painter->renderHints());
            QProxyStyle::drawControl(CE_MenuBarItem, &at_origin, &onto, widget);
            onto.end();
            QPixmapCache::insert(whole, picture);
        }
        painter->drawPixmap(item.rect.topLeft(), picture);
    }

    // Fusion strokes the rounded frame of every field anew, and antialiased that costs more than the field's text. Each
    // size and state is stroked once onto a clear picture, which is then laid down in its place: only the blended
    // corners may come out a shade (1 in 255) apart from a stroke of their own.
    void draw_field_frame(const QStyleOption* option, QPainter* painter, const QWidget* widget) const {
        if (!look::lays_pixels(*painter) || option->rect.isEmpty())
            return QProxyStyle::drawPrimitive(PE_FrameLineEdit, option, painter, widget);
        const QPalette& colours = option->palette;
        const qreal ratio = painter->device()->devicePixelRatio();
        const QString key = look::PictureKey("field")
                            << option->rect.width() << option->rect.height() << ratio << static_cast<int>(option->state)
                            << colours.window().color().rgba() << colours.highlight().color().rgba();
        QPixmap frame;
        if (!QPixmapCache::find(key, &frame)) {
            frame = QPixmap(option->rect.size() * ratio);
            frame.setDevicePixelRatio(ratio);
            frame.fill(Qt::transparent);
            // A copy of the option as what it is: style options are copied and destroyed only by their own type.
            const auto stroke = [&](auto at_origin) {
                at_origin.rect.moveTo(0, 0);
                QPainter onto(&frame);
                QProxyStyle::drawPrimitive(PE_FrameLineEdit, &at_origin, &onto, widget);
            };
            if (const auto* field = qstyleoption_cast<const QStyleOptionFrame*>(option))
                stroke(*field);
            else
                stroke(*option);
            QPixmapCache::insert(key, frame);
        }
        painter->drawPixmap(option->rect.topLeft(), frame);
    }

    // A field's panel is its base and, over its rim, its frame. Where the ground under the rim is of one colour, as it
    // is around most fields, the panel is painted once onto that colour for each size and look, and laid down whole
    // from then on: a copy, where the base is filled and the frame blended onto it at every painting.
    void draw_field_panel(const QStyleOption* option, QPainter* painter, const QWidget* widget) const {
        const auto* panel = qstyleoption_cast<const QStyleOptionFrame*>(option);
        const QBrush& base = option->palette.base();
        const bool opaque = base.style() == Qt::SolidPattern && base.color().alpha() == 255;
        const auto ground = panel && opaque && panel->lineWidth > 0 && !option->rect.isEmpty()
                                ? look::one_colour_around(*painter, option->rect, panel->lineWidth)
                                : std::nullopt;
        if (!ground)
            return QProxyStyle::drawPrimitive(PE_PanelLineEdit, option, painter, widget);
        const auto format = static_cast<const QImage*>(painter->paintEngine()->paintDevice())->format();
        const QPalette& colours = option->palette;
        const QString key = look::PictureKey("field panel")
                            << option->rect.width() << option->rect.height() << panel->lineWidth
                            << static_cast<int>(option->state) << colours.window().color().rgba()
                            << colours.highlight().color().rgba() << base.color().rgba() << ground->rgba() << format
                            << static_cast<int>(painter->renderHints());
        QPixmap picture;
        if (!QPixmapCache::find(key, &picture)) {
            QImage painted(option->rect.size(), format);
            painted.fill(*ground);
            QStyleOptionFrame at_origin = *panel;
            at_origin.rect.moveTo(0, 0);
            QPainter onto(&painted);
            onto.setRenderHints(painter->renderHints());
            QProxyStyle::drawPrimitive(PE_PanelLineEdit, &at_origin, &onto, widget);
            onto.end();
            picture = QPixmap::fromImage(std::move(painted));
            QPixmapCache::insert(key, picture);
        }
        painter->drawPixmap(option->rect.topLeft(), picture);
    }

    // Fusion shades each tab's face and strokes its rounded edges antialiased anew at every painting. A tab overlaps
    // its neighbours and the frame below, so that its ground is seldom of one colour: it is painted once onto a copy of
    // its ground, and that picture laid down wherever the same tab comes again onto the same ground.
    void draw_tab(const QStyleOptionTab& tab, QPainter* painter, const QWidget* widget) const {
        const QImage* pixels = look::pixels_under(*painter);
        const bool plain = painter->pen().brush().style() == Qt::SolidPattern &&
                           (painter->brush().style() == Qt::NoBrush || painter->brush().style() == Qt::SolidPattern);
        if (!pixels || !plain || painter->hasClipping() || tab.shape != QTabBar::RoundedNorth)
            return QProxyStyle::drawControl(CE_TabBarTab, &tab, painter, widget);
        // How far the tab reaches, with a pixel or two to spare: beyond its right edge by the overlap, and a selected
        // tab fills its last lines down as far again as its bottom lies below the bar's top. What lies outside the
        // widget's painting is left as it is anyway.
        const int overlap = proxy()->pixelMetric(PM_TabBarTabOverlap, &tab, widget);
        QRect reach = tab.rect.adjusted(-2, -2, overlap + 2, 2);
        reach.setBottom(std::max(reach.bottom(), 2 * tab.rect.bottom()));
        const QPoint offset(int(painter->deviceTransform().dx()), int(painter->deviceTransform().dy()));
        const QRegion painted = painter->paintEngine()->systemClip();
        const QRect on_device =
            reach.translated(offset) & pixels->rect() & (painted.isEmpty() ? pixels->rect() : painted.boundingRect());
        if (on_device.isEmpty())
            return;
        const QRect area = on_device.translated(-offset);

        QString key = look::PictureKey("tab")
                      << tab.rect.x() << tab.rect.y() << tab.rect.width() << tab.rect.height() << area.x() << area.y()
                      << area.width() << area.height() << static_cast<int>(tab.state) << tab.position
                      << tab.selectedPosition << static_cast<int>(tab.cornerWidgets) << static_cast<int>(tab.features)
                      << tab.documentMode << tab.row << tab.icon.cacheKey() << tab.iconSize.width()
                      << tab.iconSize.height() << tab.leftButtonSize.width() << tab.leftButtonSize.height()
                      << tab.rightButtonSize.width() << tab.rightButtonSize.height() << tab.direction
                      << look::shared_palette(tab.palette).cacheKey() << tab.palette.currentColorGroup()
                      << painter->pen().color().rgba() << painter->pen().widthF() << painter->pen().style()
                      << painter->brush().style() << painter->brush().color().rgba()
                      << painter->background().color().rgba() << painter->backgroundMode()
                      << static_cast<int>(painter->renderHints()) << painter->layoutDirection() << pixels->format()
                      << tab.text.size();
        key += tab.text;
        const QImage ground = pixels->copy(on_device);

        struct Picture {
            QFont font;
            QImage ground, drawn;
        };
        // A few pictures of each tab, on the grounds it was last seen on; those of a few hundred windows, bounded by
        // their pixels.
        static QHash<QString, std::deque<Picture>> pictures;
        static qint64 kept = 0;
        const auto same = [&](const Picture& picture) {
            return picture.font == painter->font() &&
                   std::memcmp(picture.ground.constBits(), ground.constBits(), size_t(ground.sizeInBytes())) == 0;
        };
        std::deque<Picture>& seen = pictures[key];
        auto found = std::ranges::find_if(seen, same);
        if (found == seen.end()) {
            if (kept > 8 << 20) {
                pictures.clear();
                kept = 0;
            }
            QImage drawn = ground.copy();
            QPainter onto(&drawn);
            onto.translate(-area.topLeft());
            onto.setFont(painter->font());
            onto.setPen(painter->pen());
            onto.setBrush(painter->brush());
            onto.setBackground(painter->background());
            onto.setBackgroundMode(painter->backgroundMode());
            onto.setLayoutDirection(painter->layoutDirection());
            onto.setRenderHints(painter->renderHints());
            QProxyStyle::drawControl(CE_TabBarTab, &tab, &onto, widget);
            onto.end();
            kept += 2 * drawn.sizeInBytes();
            std::deque<Picture>& now = pictures[key];
            if (now.size() >= 4)
                now.pop_front();
            found = now.insert(now.end(), Picture{painter->font(), ground, drawn});
        }
        painter->drawImage(area.topLeft(), found->drawn);
    }

    // Fusion strokes the frame of a list, a tree or a panel with a pen, pixel by pixel all around, which for a large
    // list costs as much as filling it. The frame is stroked once at a small size for each look; where it comes out as
    // a ring of one opaque colour around nothing, the four sides of every frame of that look are filled with that
    // colour.
    void draw_panel_frame(const QStyleOptionFrame& frame, QPainter* painter, const QWidget* widget) const {
        const QString key = look::PictureKey("panel frame")
                            << static_cast<int>(frame.state) << look::shared_palette(frame.palette).cacheKey()
                            << frame.lineWidth << frame.midLineWidth << static_cast<int>(frame.features)
                            << frame.frameShape << static_cast<int>(painter->renderHints())
                            << reinterpret_cast<quintptr>(widget ? widget->metaObject() : nullptr);
        static QHash<QString, std::optional<QColor>> rings;
        auto found = rings.constFind(key);
        if (found == rings.constEnd()) {
            if (rings.size() >= 256)
                rings.clear();
            QImage small(4, 4, QImage::Format_ARGB32_Premultiplied);
            small.fill(Qt::transparent);
            QStyleOptionFrame at = frame;
            at.rect = small.rect();
            QPainter onto(&small);
            onto.setRenderHints(painter->renderHints());
            QProxyStyle::drawPrimitive(PE_Frame, &at, &onto, widget);
            onto.end();
            found = rings.insert(key, ring_in(small));
        }
        const QRect& area = frame.rect;
        if (!*found || area.width() < 2 || area.height() < 2)
            return QProxyStyle::drawPrimitive(PE_Frame, &frame, painter, widget);
        const QColor& colour = **found;
        painter->fillRect(QRect(area.left(), area.top(), area.width(), 1), colour);
        painter->fillRect(QRect(area.left(), area.bottom(), area.width(), 1), colour);
        painter->fillRect(QRect(area.left(), area.top() + 1, 1, area.height() - 2), colour);
        painter->fillRect(QRect(area.right(), area.top() + 1, 1, area.height() - 2), colour);
    }

    // The colour of the picture's outermost pixels, where they are all of it, opaque, and all within are clear.
    static std::optional<QColor> ring_in(const QImage& picture) {
        const QRgb first = picture.pixel(0, 0);
        if (qAlpha(first) != 255)
            return {};
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const bool edge = x == 0 || y == 0 || x == picture.width() - 1 || y == picture.height() - 1;
                if (picture.pixel(x, y) != (edge ? first : 0))
                    return {};
            }
        return QColor::fromRgb(first);
    }

    // Fusion strokes and fills the frame of a tab widget's pages antialiased along its whole size, which costs as much
    // as the fields inside it. The frame is the same all along each side: it is drawn once at a small size, and its
    // corners are laid down as they are and its middle lines and middle drawn out to the frame's size.
    void draw_tab_frame(const QStyleOption* option, QPainter* painter, const QWidget* widget) const {
        constexpr int corner = 6, small = 2 * corner + 1;
        const auto* frame = qstyleoption_cast<const QStyleOptionTabWidgetFrame*>(option);
        const QRect& area = option->rect;
        if (!frame || !look::lays_pixels(*painter) || area.width() < small || area.height() < small)
            return QProxyStyle::drawPrimitive(PE_FrameTabWidget, option, painter, widget);
        const qreal ratio = painter->device()->devicePixelRatio();
        const QString key = look::PictureKey("tab frame")
                            << ratio << static_cast<int>(option->state) << static_cast<int>(frame->shape)
                            << look::shared_palette(option->palette).cacheKey();
        QPixmap picture;
        if (!QPixmapCache::find(key, &picture)) {
            picture = QPixmap(QSize(small, small) * ratio);
            picture.setDevicePixelRatio(ratio);
            picture.fill(Qt::transparent);
            QStyleOptionTabWidgetFrame at_origin = *frame;
            at_origin.rect = QRect(0, 0, small, small);
            QPainter onto(&picture);
            QProxyStyle::drawPrimitive(PE_FrameTabWidget, &at_origin, &onto, widget);
            onto.end();
            QPixmapCache::insert(key, picture);
        }
        // Each of the three columns and rows of the small picture, and of the frame. The corners are laid down as they
        // are; each line of the sides, and the middle, is one colour, which is filled along them. The raster engine
        // fills a rectangle line by line, at a cost for each line far above its pixels' where it is a pixel wide: the
        // left and right sides are laid down from pictures of their length instead.
        const int from[] = {0, corner, corner + 1};
        const int left[] = {area.left(), area.left() + corner, area.right() + 1 - corner};
        const int wide[] = {corner, area.width() - 2 * corner, corner};
        const int top[] = {area.top(), area.top() + corner, area.bottom() + 1 - corner};
        const int high[] = {corner, area.height() - 2 * corner, corner};
        const QImage pixels = picture.toImage();
        const auto fill = [&](const QRect& to, QPoint at) {
            const QRgb pixel = pixels.pixel(at * ratio);
            // A colour that the fill would round otherwise is laid down from the picture.
            if (const QColor colour = QColor::fromRgba(qUnpremultiply(pixel)); qPremultiply(colour.rgba()) == pixel)
                painter->fillRect(to, colour);
            else
                painter->drawPixmap(to, picture, QRectF(at, QSizeF(1, 1)));
        };
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column) {
                const QRect to(left[column], top[row], wide[column], high[row]);
                if (row != 1 && column != 1) {
                    painter->drawPixmap(to.topLeft(), picture, QRectF(from[column], from[row], corner, corner));
                } else if (row == 1 && column == 1) {
                    fill(to, {corner, corner});
                } else if (row == 1 && ratio == 1) {
                    painter->drawPixmap(to.topLeft(), side_of(key, pixels, from[column], corner, to.height()));
                } else if (row == 1) {
                    for (int x = 0; x < corner; ++x)
                        fill({to.left() + x, to.top(), 1, to.height()}, {from[column] + x, corner});
                } else {
                    for (int y = 0; y < corner; ++y)
                        fill({to.left(), to.top() + y, to.width(), 1}, {corner, from[row] + y});
                }
            }
        }
    }

    // The band of a tab frame's left or right side, `corner` wide from `column` of its small picture, drawn out to
    // `length` from the picture's middle line.
    static QPixmap side_of(const QString& key, const QImage& small, int column, int corner, int length) {
        const QString whole = look::PictureKey(key) << column << length;
        QPixmap side;
        if (!QPixmapCache::find(whole, &side)) {
            const QImage line = small.copy(column, small.height() / 2, corner, 1);
            QImage drawn(corner, length, line.format());
            for (int y = 0; y < length; ++y)
                std::memcpy(drawn.scanLine(y), line.constScanLine(0), size_t(corner) * sizeof(QRgb));
            side = QPixmap::fromImage(std::move(drawn));
            QPixmapCache::insert(whole, side);
        }
        return side;
    }

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override {
        switch (which) {
        case SP_MessageBoxInformation: return icon("information!");
        case SP_MessageBoxWarning: return icon("exclamation!");
        case SP_MessageBoxQuestion: return icon("question!");
        case SP_TitleBarMenuButton:
        case SP_TitleBarMinButton:
        case SP_TitleBarMaxButton:
        case SP_TitleBarCloseButton:
        case SP_TitleBarNormalButton:
        case SP_TitleBarShadeButton:
        case SP_TitleBarUnshadeButton:
        case SP_TitleBarContextHelpButton: {
            // Every page of the frame asks for these, and Fusion reads each from its source picture every time.
            QIcon& kept = title_bar_icons_[which];
            if (kept.isNull())
                kept = QProxyStyle::standardIcon(which, option, widget);
            return kept;
        }
        default: return QProxyStyle::standardIcon(which, option, widget);
        }
    }

private:
    mutable std::map<StandardPixmap, QIcon> title_bar_icons_;
};

} // namespace

QStyle* make_office_style() {
    return new OfficeStyle;
}
