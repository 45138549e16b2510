#include "platform/runtime/look.h"

#include "platform/runtime/pictures.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QProxyStyle>
#include <QToolTip>
#include <QTranslator>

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
        default: return QProxyStyle::standardIcon(which, option, widget);
        }
    }
};

QPalette light_palette() {
    QPalette palette(QColor(244, 247, 251), look::window);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::HighlightedText}) {
        palette.setColor(role, look::text);
        palette.setColor(QPalette::Disabled, role, look::faint_text);
    }
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Disabled, QPalette::Base, look::read_only);
    palette.setColor(QPalette::AlternateBase, look::stripe);
    palette.setColor(QPalette::Highlight, look::accent);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    for (auto group : {QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Highlight, look::selection);
        palette.setColor(group, QPalette::HighlightedText, look::text);
    }
    palette.setColor(QPalette::Link, look::accent);
    palette.setColor(QPalette::PlaceholderText, look::faint_text);
    palette.setColor(QPalette::Mid, look::line);
    palette.setColor(QPalette::Dark, look::line.darker(115));
    palette.setColor(QPalette::ToolTipBase, Qt::white);
    palette.setColor(QPalette::ToolTipText, look::text);
    return palette;
}

void speak_chinese() {
    const QLocale chinese(QLocale::Chinese, QLocale::China);
    QLocale::setDefault(chinese);
    auto* translator = new QTranslator(qApp);
    if (translator->load(chinese, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
}

} // namespace

void apply_look() {
    QApplication::setStyle(new OfficeStyle);
    QApplication::setPalette(light_palette());
    QToolTip::setPalette(light_palette());

    QFont font;
    font.setFamilies({"Noto Sans CJK SC", "Microsoft YaHei UI"});
    font.setPixelSize(13);
    QApplication::setFont(font);
    speak_chinese();
}

QColor look::blend(const QColor& from, const QColor& to, qreal share) {
    const auto between = [share](int a, int b) { return qRound(a + (b - a) * share); };
    return {between(from.red(), to.red()), between(from.green(), to.green()), between(from.blue(), to.blue())};
}
