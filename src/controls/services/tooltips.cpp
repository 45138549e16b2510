#include "controls/services/tooltips.h"

#include <QHelpEvent>
#include <QToolTip>

#include "platform/core/text.h"

int nvo_tooltips::addtool(QWidget* control, const QString& text) {
    control->installEventFilter(this);
    tips_[next_id_] = {control, text, {}};
    return next_id_++;
}

void nvo_tooltips::settiptext(int id, const QString& text) {
    if (tips_.contains(id))
        tips_[id].text = text;
}

void nvo_tooltips::updatetiprect(int id, const QRect& area) {
    if (tips_.contains(id))
        tips_[id].area = area;
}

void nvo_tooltips::settrack(int id, bool shown) {
    if (shown && tips_.contains(id))
        show(tips_[id], position_);
    else
        hidetip();
}

void nvo_tooltips::hidetip() {
    QToolTip::hideText();
}

bool nvo_tooltips::tipvisible() const {
    return QToolTip::isVisible();
}

bool nvo_tooltips::eventFilter(QObject* control, QEvent* event) {
    if (event->type() != QEvent::ToolTip)
        return false;
    const auto* request = static_cast<QHelpEvent*>(event);
    for (const auto& [id, tip] : tips_)
        if (tip.control == control && (tip.area.isNull() || tip.area.contains(request->pos()))) {
            show(tip, request->globalPos());
            return true;
        }
    return false;
}

void nvo_tooltips::show(const Tip& tip, const QPoint& point) const {
    QString attributes;
    if (background_.isValid())
        attributes += QString(" bgcolor='%1'").arg(background_.name());
    if (max_width_ > 0 && QFontMetrics(font_).horizontalAdvance(tip.text) > max_width_)
        attributes += QString(" width='%1'").arg(max_width_);
    const QString heading = title_.isEmpty() ? QString() : "<b>" + title_.toHtmlEscaped() + "</b><br>";
    const QString style =
        QString("font-family: \"%1\"; font-size: %2px").arg(font_.family()).arg(QFontInfo(font_).pixelSize());
    QToolTip::showText(point,
                       QString("<table%1><tr><td style='%2'>%3%4</td></tr></table>")
                           .arg(attributes, style, heading, tip.text.toHtmlEscaped()),
                       tip.control, tip.area);
}

int nvo_tooltips2::controlregister(QWidget* control, const QString& tip) {
    return addtool(control, gbk_left(tip, 80));
}
