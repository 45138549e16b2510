#include "platform/runtime/office_style.h"

#include "platform/runtime/look.h"
#include "platform/runtime/pictures.h"

#include <QPainter>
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
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    }

    // A copy of the option as what it is, for style options are copied and destroyed only by their own type.
    template <class Option>
    static Option on_shared_palette(const Option& option) {
        Option copy = option;
        copy.palette = look::shared_palette(option.palette);
        return copy;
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
