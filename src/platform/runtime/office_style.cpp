#include "platform/runtime/office_style.h"

#include "platform/runtime/kept.h"
#include "platform/runtime/look.h"
#include "platform/runtime/memo.h"
#include "platform/runtime/pictures.h"

#include <QGroupBox>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyleOption>
#include <QWidget>

#include <algorithm>
#include <array>
#include <map>
#include <span>

namespace {

// The fields' frames kept as pictures, clear about their rounded corners; and scroll bars.
const kept::Kind field_frame("field frame"), scroll_bar("scroll bar");

// Fusion, with message boxes and tabs that match the program's other pictures, and the menu bar's entry in reach of the
// keyboard marked.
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
        if (const auto* frame = qstyleoption_cast<const QStyleOptionTabWidgetFrame*>(option);
            frame && element == PE_FrameTabWidget)
            return draw_in_runs(element, *frame, {frame->shape}, painter, widget);
        if (const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option); frame && element == PE_Frame)
            return draw_in_runs(element, *frame,
                                {frame->lineWidth, frame->midLineWidth, int(frame->features), frame->frameShape},
                                painter, widget);
        // Fusion sets a group box's frame below its title, as far down as the font, the title and the tick have it,
        // and stretches the pieces of its picture smoothly, so its runs are kept for each size of box.
        if (const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
            frame && element == PE_FrameGroupBox) {
            const auto* box = qobject_cast<const QGroupBox*>(widget);
            return draw_in_runs(element, *frame,
                                {frame->lineWidth, frame->midLineWidth, int(frame->features),
                                 frame->fontMetrics.height(),
                                 box ? 1 + 2 * box->isCheckable() + 4 * box->title().isEmpty() : 0},
                                painter, widget, true);
        }
        if (element != PE_IndicatorTabClose)
            return QProxyStyle::drawPrimitive(element, option, painter, widget);
        const bool pointed_at = option->state & (State_Raised | State_Sunken);
        icon("tabclose!")
            .paint(painter, option->rect.adjusted(2, 2, -2, -2), Qt::AlignCenter,
                   pointed_at ? QIcon::Normal : QIcon::Disabled);
    }

    // Fusion marks a menu bar's entry only while its menu is open, so with the bar taken by the keyboard (Alt tapped,
    // Esc from a menu) the operator saw nothing of the entry that ↓ or Enter would open. That entry is marked as an
    // open one is; under the mouse, which shows where it is, the bar stays as Fusion has it.
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
            item && element == CE_MenuBarItem && (item->state & State_Selected) && widget && widget->hasFocus()) {
            QStyleOptionMenuItem marked = *item;
            marked.state |= State_Sunken;
            return QProxyStyle::drawControl(element, &marked, painter, widget);
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override {
        if (const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option); bar && control == CC_ScrollBar)
            return draw_scroll_bar(*bar, painter, widget);
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    }

    // Fusion fills a scroll bar's groove and handle with gradients, which the raster engine blends a row at a time;
    // a fill of more than 95 rows it shares out among Qt's pool of threads and waits for them. Each time a list's
    // scroll bar was painted the threads were woken some eight times, and the waiting made up most of what opening
    // the window of payment methods took beyond its statements (docs/speed.md). Each look of a scroll bar that comes
    // again is painted once onto a picture, which is laid down as a copy where the painter sets it down pixel for
    // pixel. It is painted where it is laid down, as the shades of a gradient come out a little apart a few hundred
    // pixels further down. A look that does not cover its whole area opaquely, or that comes out otherwise over another
    // ground, or whose image cannot be had, is painted in place; so is a bar whose area does not start where its
    // painter does, as a scroll bar's own does: Fusion sets the parts of a bar from there whatever the area.
    void draw_scroll_bar(const QStyleOptionSlider& bar, QPainter* painter, const QWidget* widget) const {
        const auto in_place = [&] { QProxyStyle::drawComplexControl(CC_ScrollBar, &bar, painter, widget); };
        if (!look::moves_by_whole_pixels(*painter) || bar.rect.isEmpty() || bar.rect.topLeft() != QPoint(0, 0) ||
            painter->opacity() != 1 || painter->compositionMode() != QPainter::CompositionMode_SourceOver)
            return in_place();
        const QPoint at(int(painter->deviceTransform().dx()), int(painter->deviceTransform().dy()));
        if (at.x() < 0 || at.y() < 0)
            return in_place();
        kept::Look look(scroll_bar,
                        {at.x(), at.y(), bar.state, bar.direction, bar.orientation, bar.minimum, bar.maximum,
                         bar.sliderPosition, bar.sliderValue, bar.singleStep, bar.pageStep, bar.upsideDown,
                         bar.subControls, bar.activeSubControls, painter->renderHints(),
                         quintptr(widget ? widget->metaObject() : nullptr), bar.palette.currentColorGroup()});
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            if (role == QPalette::NoRole)
                continue;
            const QBrush& brush = bar.palette.brush(QPalette::ColorRole(role));
            if (brush.style() != Qt::SolidPattern)
                return in_place();
            look << brush.color().rgba();
        }
        const kept::Key key{std::move(look), bar.rect.size()};
        if (const QPixmap* found = kept::find(key))
            return painter->drawPixmap(0, 0, *found);
        // A look seen once may not come again, as a bar's handle moves while its list scrolls: it is painted in place
        // until it comes again.
        const bool* seen = painted_in_place_.find(key);
        if (!seen || *seen) {
            if (!seen)
                painted_in_place_.keep(key, false);
            return in_place();
        }
        const QRect place(at, bar.rect.size());
        const auto painted = [&](const QColor& ground) {
            // Only the bar's place is filled and painted.
            QImage image(place.right() + 1, place.bottom() + 1, QImage::Format_ARGB32_Premultiplied);
            if (image.isNull())
                return image;
            QPainter onto(&image);
            onto.setCompositionMode(QPainter::CompositionMode_Source);
            onto.fillRect(place, ground);
            onto.setCompositionMode(QPainter::CompositionMode_SourceOver);
            onto.setClipRect(place);
            onto.translate(at);
            onto.setRenderHints(painter->renderHints());
            QProxyStyle::drawComplexControl(CC_ScrollBar, &bar, &onto, widget);
            onto.end();
            return image.copy(place);
        };
        // An image that cannot be had, as of a window too wide for one, is null, which would pass both comparisons.
        const QImage picture = painted(Qt::transparent);
        const bool opaque =
            !picture.isNull() && std::ranges::all_of(std::span(reinterpret_cast<const QRgb*>(picture.constBits()),
                                                               picture.sizeInBytes() / sizeof(QRgb)),
                                                     [](QRgb pixel) { return qAlpha(pixel) == 255; });
        if (!opaque || picture != painted(QColor(87, 161, 43))) {
            painted_in_place_.keep(key, true);
            return in_place();
        }
        painter->drawPixmap(0, 0, kept::keep(key, QPixmap::fromImage(picture)));
    }

    // Fusion strokes the rounded frame of every field anew, antialiased, which costs more than the field's text. Each
    // size and look is stroked once onto a clear picture, which is laid down where the painter sets it down pixel for
    // pixel: only the blended corners may come out a shade (1 in 255) apart. The one field with the focus, whose glow
    // would blend further apart, is stroked in place.
    void draw_field_frame(const QStyleOption* option, QPainter* painter, const QWidget* widget) const {
        if (!look::moves_by_whole_pixels(*painter) || option->rect.isEmpty() || option->state & State_HasFocus)
            return QProxyStyle::drawPrimitive(PE_FrameLineEdit, option, painter, widget);
        const qreal ratio = painter->device()->devicePixelRatio();
        const kept::Key key{
            {field_frame,
             {option->state, option->palette.window().color().rgba(), option->palette.highlight().color().rgba()}},
            option->rect.size(),
            ratio};
        const QPixmap* found = kept::find(key);
        if (!found) {
            QPixmap frame(option->rect.size() * ratio);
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
            return painter->drawPixmap(option->rect.topLeft(), kept::keep(key, frame));
        }
        painter->drawPixmap(option->rect.topLeft(), *found);
    }

    // Fusion fills a tab widget's frame and then strokes its outline, its shadow and its inner highlight with lines
    // that the painter blends a pixel a row down each side: the two frames of the customers' window take 1.74 M of
    // the 24.3 M instructions that opening it costs, and 0.29 M laid down as below. Lists and grids have their
    // outlines stroked the same way: 0.35 M for that window's six, and 0.15 M laid down. Such a frame is rows and
    // columns of one colour each, with a middle one stretched between, so Fusion paints each look once onto a small
    // picture, whose runs of one colour are filled as rectangles, byte for byte as Fusion paints them; a look whose
    // runs would come out otherwise is painted in place. A group box's frame is a half see-through picture that
    // Fusion stretches smoothly over it in nine pieces, scaled anew each time, mostly on Qt's helper threads: the
    // payment methods' window costs 19.96 M instructions to open so, and 17.53 M with the frame's runs filled, which
    // are kept `whole` for each size of box, as its pieces do not stretch by a row or a column. `kind` is what the
    // option and the widget hold of the look beyond its state and palette.
    template <typename Option>
    void draw_in_runs(PrimitiveElement element, const Option& option, const std::array<int, 5>& kind, QPainter* painter,
                      const QWidget* widget, bool whole = false) const {
        const QRect& area = option.rect;
        // A plain frame's runs are filled where the painter scales too. Fusion strokes its sides with a pen a pixel
        // wide, which a scale by part of a pixel sets between the device's pixels, and the edge of its widget then
        // cuts off the sides that lie across it: at 1.25 a list or the chart showed no left and right sides. The runs
        // fill the pixels that they mostly cover, within the widget.
        const bool scales = element == PE_Frame && painter->deviceTransform().type() == QTransform::TxScale;
        if ((!scales && !look::moves_by_whole_pixels(*painter)) || painter->renderHints() & QPainter::Antialiasing ||
            painter->opacity() != 1 || painter->compositionMode() != QPainter::CompositionMode_SourceOver ||
            area.width() < sample_side || area.height() < sample_side)
            return QProxyStyle::drawPrimitive(element, &option, painter, widget);
        const QSize sample = whole ? area.size() : QSize(sample_side, sample_side);
        RunsLook look{element,
                      kind,
                      sample,
                      painter->renderHints(),
                      static_cast<int>(option.state),
                      option.direction,
                      widget ? widget->metaObject() : nullptr,
                      {}};
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            if (role == QPalette::NoRole)
                continue;
            const QBrush& brush = option.palette.brush(QPalette::ColorRole(role));
            if (brush.style() != Qt::SolidPattern)
                return QProxyStyle::drawPrimitive(element, &option, painter, widget);
            look.colours[role] = brush.color().rgba();
        }
        const QList<Cells>* found = runs_.find(look);
        const QList<Cells> cells =
            found ? *found : runs_.keep(look, runs_of(element, option, widget, sample, whole, look.hints));
        if (cells.isEmpty())
            return QProxyStyle::drawPrimitive(element, &option, painter, widget);
        lay_down(cells, area, *painter, sample);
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
    // A run of a picture's cells of one colour: from the first cell to the last, across and down. Every cell is a
    // pixel but the middle one of each way, which stretches over what the area has beyond the picture.
    struct Cells {
        int left, right, top, bottom;
        QColor colour;
    };
    static constexpr int sample_middle = 8, sample_side = 2 * sample_middle + 1;

    // In bands: the sides of a frame are half see-through, and each one of a tall group box, blended whole, woke Qt's
    // threads and waited for them.
    static void lay_down(const QList<Cells>& cells, const QRect& area, QPainter& painter, QSize sample) {
        const auto at = [](int cell, int stretch) { return cell > sample_middle ? cell + stretch : cell; };
        const int wider = area.width() - sample.width(), taller = area.height() - sample.height();
        for (const Cells& run : cells)
            look::fill_in_bands(
                painter,
                QRect(QPoint(area.left() + at(run.left, wider), area.top() + at(run.top, taller)),
                      QPoint(area.left() + at(run.right + 1, wider) - 1, area.top() + at(run.bottom + 1, taller) - 1)),
                run.colour);
    }

    // What Fusion paints for `option`, as runs of cells of one colour; none where those would not come out as Fusion
    // paints it, which is tried on a larger area over an opaque ground.
    template <typename Option>
    QList<Cells> runs_of(PrimitiveElement element, Option frame, const QWidget* widget, QSize size, bool whole,
                         QPainter::RenderHints hints) const {
        const auto fusion = [&](QSize size, const QColor& ground) {
            QImage image(size, QImage::Format_ARGB32_Premultiplied);
            image.fill(ground);
            frame.rect = QRect(QPoint(0, 0), size);
            QPainter painter(&image);
            painter.setRenderHints(hints);
            QProxyStyle::drawPrimitive(element, &frame, &painter, widget);
            return image;
        };
        const QImage sample = fusion(size, Qt::transparent);
        QList<Cells> cells;
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width();) {
                const QRgb pixel = sample.pixel(x, y);
                int last = x;
                while (last + 1 < size.width() && sample.pixel(last + 1, y) == pixel)
                    ++last;
                const QColor colour = QColor::fromRgba(qUnpremultiply(pixel));
                auto above = std::find_if(cells.begin(), cells.end(), [&](const Cells& run) {
                    return run.bottom == y - 1 && run.left == x && run.right == last && run.colour == colour;
                });
                if (above != cells.end())
                    above->bottom = y;
                else if (qAlpha(pixel) != 0)
                    cells.append({x, last, y, y, colour});
                x = last + 1;
            }
        const QColor ground(87, 161, 43);
        const QImage tried = fusion(whole ? size : size + QSize(5, 9), ground);
        QImage laid(tried.size(), tried.format());
        laid.fill(ground);
        QPainter painter(&laid);
        lay_down(cells, laid.rect(), painter, size);
        painter.end();
        return laid == tried ? cells : QList<Cells>{};
    }

    // What a frame painted in runs looks like: all its option and its widget's class tell of it.
    struct RunsLook {
        PrimitiveElement element;
        std::array<int, 5> kind;
        QSize sample;
        QPainter::RenderHints hints;
        int state;
        Qt::LayoutDirection direction;
        const QMetaObject* widget;
        std::array<QRgb, QPalette::NColorRoles> colours;
        bool operator==(const RunsLook&) const = default;
        friend size_t qHash(const RunsLook& look, size_t seed = 0) {
            seed = qHashRange(look.kind.begin(), look.kind.end(),
                              qHashMulti(seed, int(look.element), look.sample.width(), look.sample.height(),
                                         int(look.hints), look.state, int(look.direction), look.widget));
            return qHashRange(look.colours.begin(), look.colours.end(), seed);
        }
    };

    // A look for each kind of frame, state and palette, and for each size of group box.
    mutable kept::Memo<RunsLook, QList<Cells>> runs_{1000};
    // The looks of scroll bars that have been painted in place: once so far, or always.
    mutable kept::Memo<kept::Key, bool> painted_in_place_{1000};
    mutable std::map<StandardPixmap, QIcon> title_bar_icons_;
};

} // namespace

QStyle* make_office_style() {
    return new OfficeStyle;
}
