#include "platform/views/form/form_text.h"

#include "platform/runtime/kept.h"
#include "platform/runtime/look.h"
#include "platform/views/editors/editor.h"
#include "platform/views/form/spot.h"
#include "platform/views/measure.h"

#include <QPainter>
#include <QWidget>
#include <QtMath>

namespace {

// The captions and headings kept as pictures on the form's ground.
const kept::Kind form_text("form text");

QFont bold(QFont font) {
    font.setBold(true);
    return font;
}

// Whether all that the text draws lies within its place: a place made too small, a letter that reaches out of its
// advance, or a heading's rule that would start beyond its end, would have it paint outside.
bool keeps_within(const QPainter& painter, const FormText& text, const QFont& font, const QFont& sized_in) {
    if (text.text.isEmpty())
        return true;
    // The room that it asked for is what it needs, while the font is the one that it was measured in.
    const QSize needed = text.spot->sizeHint() + QSize(text.heading ? 8 : 0, 0);
    const QRect place = text.spot->place();
    const QFontMetrics metrics = painter.fontMetrics();
    return font == sized_in && needed.width() <= place.width() && needed.height() <= place.height() &&
           metrics.leftBearing(text.starred ? u'*' : text.text.front()) >= -text.indent &&
           metrics.rightBearing(text.text.back()) >= 0;
}

void draw_text(QPainter& painter, const FormText& text) {
    QRect room = text.spot->place().adjusted(text.indent, text.above, 0, 0);
    if (text.heading) {
        painter.drawText(room, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, text.text);
        const int start = room.left() + painter.fontMetrics().horizontalAdvance(text.text) + 8;
        painter.fillRect(start, room.center().y() + 1, text.spot->place().right() + 1 - start, 1, look::line);
        return;
    }
    const QPen ink = painter.pen();
    QRectF rest = room;
    if (text.starred) {
        painter.setPen(QColor(0xc8, 0x32, 0x32));
        painter.drawText(room, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, "*");
        rest.setLeft(rest.left() + QFontMetricsF(painter.font()).horizontalAdvance(u'*'));
    }
    painter.setPen(ink);
    painter.drawText(rest, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, text.text);
}

} // namespace

// The size of a label with that text, as the form's own font sets it.
QSize text_size(const FormText& text, const QWidget& form) {
    // An empty label keeps the room of a character, as Qt's does.
    QSize size = text.text.isEmpty() ? QSize(form.fontMetrics().averageCharWidth(), form.fontMetrics().height())
                                     : measured(form, text.text);
    // The star and the text are set as one line, as a label of rich text sets them.
    if (text.starred)
        size.setWidth(qCeil(QFontMetricsF(form.font()).horizontalAdvance("*" + text.text)));
    return {size.width() + text.indent, std::max(size.height(), line_height(&form))};
}

QSize heading_size(const FormText& text, const QWidget& form) {
    const QFontMetrics metrics(bold(form.font()));
    return {metrics.horizontalAdvance(text.text), metrics.height() + text.above};
}

// Each text is kept as a picture on the form's ground, where that is sure and the text keeps within its place:
// laying down its letters is most of what painting it costs, and a window paints the same texts each time it
// opens. The 38 texts of the sales register take 2.45 M instructions drawn, and 1.1 M laid down from kept pictures
// (`window_open` in docs/speed.md).
void paint_text(QPainter& painter, const FormText& text, const std::optional<Ground>& ground, const QWidget& form,
                const QFont& sized_in) {
    // A check box's label is its own.
    if (text.text.isEmpty() && !text.heading)
        return;
    painter.setFont(text.heading ? bold(form.font()) : form.font());
    painter.setPen(text.heading ? look::accent : form.palette().color(QPalette::WindowText));
    const auto paint = [&](QPainter& onto) { draw_text(onto, text); };
    if (!ground || (ground->within && !ground->within->contains(text.spot->place())) ||
        !look::moves_by_whole_pixels(painter) || !keeps_within(painter, text, form.font(), sized_in))
        return paint(painter);
    kept::paint(painter, text.spot->place(), ground->colour,
                {form_text, {text.heading, text.starred, text.indent, text.above}, {text.text}}, paint);
}
