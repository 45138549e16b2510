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
        if (element != PE_IndicatorTabClose)
            return QProxyStyle::drawPrimitive(element, option, painter, widget);
        const bool pointed_at = option->state & (State_Raised | State_Sunken);
        icon("tabclose!")
            .paint(painter, option->rect.adjusted(2, 2, -2, -2), Qt::AlignCenter,
                   pointed_at ? QIcon::Normal : QIcon::Disabled);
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
