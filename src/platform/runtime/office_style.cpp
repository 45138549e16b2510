#include "platform/runtime/office_style.h"

#include "platform/runtime/look.h"
#include "platform/runtime/pictures.h"

#include <QHash>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyleOption>

#include <map>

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
        if (element != PE_IndicatorTabClose)
            return QProxyStyle::drawPrimitive(element, option, painter, widget);
        const bool pointed_at = option->state & (State_Raised | State_Sunken);
        icon("tabclose!")
            .paint(painter, option->rect.adjusted(2, 2, -2, -2), Qt::AlignCenter,
                   pointed_at ? QIcon::Normal : QIcon::Disabled);
    }

    // Fusion strokes the rounded frame of every field anew, antialiased, which costs more than the field's text. Each
    // size and look is stroked once onto a clear picture, which is laid down where the painter sets it down pixel for
    // pixel: only the blended corners may come out a shade (1 in 255) apart. The one field with the focus, whose glow
    // would blend further apart, is stroked in place.
    void draw_field_frame(const QStyleOption* option, QPainter* painter, const QWidget* widget) const {
        if (!look::moves_by_whole_pixels(*painter) || option->rect.isEmpty() || option->state & State_HasFocus)
            return QProxyStyle::drawPrimitive(PE_FrameLineEdit, option, painter, widget);
        const qreal ratio = painter->device()->devicePixelRatio();
        const FrameLook look{option->rect.size(), ratio, static_cast<int>(option->state),
                             option->palette.window().color().rgba(), option->palette.highlight().color().rgba()};
        auto found = frames_.constFind(look);
        if (found == frames_.constEnd()) {
            if (frames_.size() >= 1000)
                frames_.clear();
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
            found = frames_.insert(look, frame);
        }
        painter->drawPixmap(option->rect.topLeft(), *found);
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
    // What a field's frame looks like.
    struct FrameLook {
        QSize size;
        qreal ratio;
        int state;
        QRgb window, highlight;
        bool operator==(const FrameLook&) const = default;
        friend size_t qHash(const FrameLook& look, size_t seed = 0) {
            return qHashMulti(seed, look.size.width(), look.size.height(), look.ratio, look.state, look.window,
                              look.highlight);
        }
    };

    mutable QHash<FrameLook, QPixmap> frames_;
    mutable std::map<StandardPixmap, QIcon> title_bar_icons_;
};

} // namespace

QStyle* make_office_style() {
    return new OfficeStyle;
}
