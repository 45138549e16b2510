#include "platform/views/form/field_face.h"

#include "platform/runtime/look.h"
#include "platform/runtime/memo.h"
#include "platform/views/cell_style.h"
#include "platform/views/editors/choices.h"
#include "platform/views/grid/hint.h"
#include "platform/views/measure.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>

namespace {

// The editors' own room for their text, inside the frame, as Qt's line edit keeps it.
constexpr int text_inset = 2;
// A form's line editors keep this much more on either side.
constexpr int form_margin = 1;

// A form's palette and a field's own colours on it.
struct FieldColours {
    QPalette form;
    QRgb base, ink;
    bool operator==(const FieldColours&) const = default;
    // By a few colours only: equal palettes have equal colours, and a desk's forms mostly share one palette.
    friend size_t qHash(const FieldColours& colours, size_t seed = 0) {
        return qHashMulti(seed, colours.base, colours.ink, colours.form.color(QPalette::Window).rgba());
    }
};

// The form's palette with a field's own colours, worked out once for each and kept: a form paints its fields with a
// few of them, and Fusion keeps what it has painted of a drop-down by the palette that it was painted with, so that a
// palette made anew each time has it paint every drop-down anew. The four drop-downs of the fees window take 1.22 M
// instructions so, and 0.11 M laid down; the options of the sales register's fields 0.23 M with their palettes made
// anew, and 0.07 M (`window_open` in docs/speed.md).
QPalette palette_for(const QPalette& palette, const QColor& base, const QColor& ink) {
    // A handful of looks at a time, mostly one.
    static kept::Memo<FieldColours, QPalette> kept(64);
    const FieldColours colours{palette, base.rgba(), ink.rgba()};
    QPalette field;
    if (const QPalette* found = kept.find(colours)) {
        field = *found;
    } else {
        field = palette;
        field.setColor(QPalette::Base, base);
        field.setColor(QPalette::Text, ink);
        field.setColor(QPalette::WindowText, ink);
        field = kept.keep(colours, field);
    }
    field.setCurrentColorGroup(palette.currentColorGroup());
    return field;
}

// As an editor's style option starts, on the form's palette with the field's own colours; nothing is pointed at or
// has the focus, since an editor takes the place of a field that does.
template <class Option>
Option option_for(const FieldFace& face, const QRect& place, const QWidget& form) {
    Option option;
    option.initFrom(&form);
    option.rect = place;
    option.state &= ~(QStyle::State_MouseOver | QStyle::State_HasFocus);
    option.palette = palette_for(option.palette, face.base, face.ink);
    if (face.bold) {
        QFont font = form.font();
        font.setBold(true);
        option.fontMetrics = QFontMetrics(font);
    }
    return option;
}

// One line of text where a line edit draws it: centred in the height, placed across by whole pixels with room for the
// font's overhangs and the cursor, and from its start when it is too wide.
void paint_line(QPainter& painter, const FieldFace& face, const QRect& contents) {
    // Most fields of a new record show nothing at all.
    if (face.text.isEmpty() && face.placeholder.isEmpty())
        return;
    const QFontMetrics metrics = painter.fontMetrics();
    const QRect line(contents.x() + text_inset, contents.y() + (contents.height() - metrics.height() + 1) / 2,
                     contents.width() - 2 * text_inset, metrics.height());
    const bool empty = face.text.isEmpty();
    const QString text = empty ? metrics.elidedText(face.placeholder, Qt::ElideRight, line.width()) : face.text;
    const Qt::Alignment alignment = empty ? Qt::AlignLeft : face.alignment;
    // The advance rounded to whole pixels, as the painter's font metrics round it.
    const int used = advance_of(painter, text) + 1;
    const bool fits = used + 1 <= line.width();
    int left = line.x();
    if (fits) {
        if (alignment & Qt::AlignRight)
            left += line.width() - used - 1;
        else if (alignment & Qt::AlignHCenter)
            left -= (used - line.width()) / 2;
    }
    painter.save();
    painter.setClipRect(contents, Qt::IntersectClip);
    painter.setPen(empty ? look::faint_text : face.ink);
    painter.drawText(QRect(left, line.y(), std::max(used, line.width()), line.height()),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
    painter.restore();
}

void paint_frame_and_line(QPainter& painter, const FieldFace& face, const QRect& place, const QWidget& form) {
    const QStyle& style = *form.style();
    auto frame = option_for<QStyleOptionFrame>(face, place, form);
    frame.lineWidth = style.pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, nullptr);
    frame.midLineWidth = 0;
    frame.state |= QStyle::State_Sunken;
    if (!face.editable)
        frame.state |= QStyle::State_ReadOnly;
    style.drawPrimitive(QStyle::PE_PanelLineEdit, &frame, &painter, nullptr);
    QRect contents =
        style.subElementRect(QStyle::SE_LineEditContents, &frame, nullptr).adjusted(form_margin, 0, -form_margin, 0);
    if (face.kind == Editor::Kind::date && face.editable) {
        // The calendar's picture, where a line edit shows an action at its end: 16 pixels, 7 from the right edge.
        constexpr int icon = 16;
        const QRect picture(place.right() - 6 - icon, place.y() + (place.height() - icon) / 2, icon, icon);
        calendar_icon().paint(&painter, picture);
        contents.setRight(picture.left() - 4);
    }
    paint_line(painter, face, contents);
}

void paint_drop_down(QPainter& painter, const FieldFace& face, const QRect& place, const QWidget& form) {
    const QStyle& style = *form.style();
    auto box = option_for<QStyleOptionComboBox>(face, place, form);
    box.editable = true;
    box.frame = true;
    if (face.editable) {
        style.drawComplexControl(QStyle::CC_ComboBox, &box, &painter, nullptr);
    } else {
        // Read-only, it has no arrow and looks like the texts around it.
        auto frame = option_for<QStyleOptionFrame>(face, place, form);
        frame.lineWidth = 1;
        style.drawPrimitive(QStyle::PE_PanelLineEdit, &frame, &painter, nullptr);
    }
    paint_line(painter, face, style.subControlRect(QStyle::CC_ComboBox, &box, QStyle::SC_ComboBoxEditField, nullptr));
}

void paint_lines(QPainter& painter, const FieldFace& face, const QRect& place, const QWidget& form) {
    const QStyle& style = *form.style();
    auto frame = option_for<QStyleOptionFrame>(face, place, form);
    frame.frameShape = QFrame::StyledPanel;
    frame.state |= QStyle::State_Sunken;
    frame.lineWidth = style.pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, nullptr);
    const QRect inside = place.adjusted(frame.lineWidth, frame.lineWidth, -frame.lineWidth, -frame.lineWidth);
    painter.fillRect(inside, face.base);
    style.drawControl(QStyle::CE_ShapedFrame, &frame, &painter, nullptr);
    // The document keeps a margin of 2 all round.
    painter.save();
    painter.setClipRect(inside, Qt::IntersectClip);
    painter.setPen(face.ink);
    painter.drawText(inside.adjusted(2, 2, -2, -2), Qt::AlignLeft | Qt::AlignTop | Qt::TextWrapAnywhere, face.text);
    painter.restore();
}

void paint_check(QPainter& painter, const FieldFace& face, const QRect& place, const QWidget& form) {
    auto box = option_for<QStyleOptionButton>(face, place, form);
    box.text = face.text;
    box.state |= face.ticked ? QStyle::State_On : QStyle::State_Off;
    form.style()->drawControl(QStyle::CE_CheckBox, &box, &painter, nullptr);
}

void paint_radio(QPainter& painter, const FieldFace& face, const QRect& place, const QWidget& form) {
    int x = place.x();
    for (int index = 0; index < face.options.size(); ++index) {
        auto button = option_for<QStyleOptionButton>(face, place, form);
        button.text = face.options[index];
        const QSize room =
            form.style()->itemTextRect(form.fontMetrics(), {}, Qt::TextShowMnemonic, false, button.text).size();
        const QSize size = form.style()->sizeFromContents(QStyle::CT_RadioButton, &button, room, nullptr);
        button.rect = QRect(x, place.y() + (place.height() - size.height()) / 2, size.width(), size.height());
        button.state |= index == face.picked ? QStyle::State_On : QStyle::State_Off;
        form.style()->drawControl(QStyle::CE_RadioButton, &button, &painter, nullptr);
        x += size.width() + radio_spacing;
    }
}

} // namespace

FieldFace face_of(DataWindow& host, const ColumnDef& column, DataRow row) {
    FieldFace face{.kind = Editor::kind_for(column, false)};
    face.editable = row && host.is_editable(row, column.name);
    const CellStyle style = row ? cell_style(host, column, row) : CellStyle();
    face.base = style.background.isValid() ? style.background : face.editable ? QColor(Qt::white) : look::read_only;
    face.ink = style.colour.isValid() ? style.colour : look::text;
    face.bold = style.bold;
    const Value held = row ? row[column.name] : null;

    switch (face.kind) {
    case Editor::Kind::line:
    case Editor::Kind::date:
        if (row && column.password) {
            // Unseen, as many dots as it has characters.
            const QString typed = held.type() == Type::number ? held.number().text() : held.text();
            face.text = QString(typed.size(), QChar(0x25cf));
        } else if (row) {
            face.text = row.shown(column.name);
        }
        face.alignment =
            face.kind == Editor::Kind::date && column.align == Align::automatic ? Qt::AlignLeft : alignment_of(column);
        break;
    case Editor::Kind::drop_down:
        face.text = row ? row.shown(column.name) : QString();
        if (const QString hint = empty_list_hint(host, column.name);
            !hint.isEmpty() && face.editable && host.list_at_hand(column.name) && choices_for(host, column).empty())
            face.placeholder = face.tip = hint;
        break;
    case Editor::Kind::lines:
        face.text = held.text();
        face.tip = face.editable ? "按 Ctrl+Enter 换行" : QString();
        break;
    case Editor::Kind::check:
        face.text = column.label;
        face.ticked = is_ticked(column, held);
        break;
    case Editor::Kind::radio:
        for (const auto& entry : column.values)
            face.options << entry.second;
        face.picked = radio_place(column, held);
        break;
    }
    return face;
}

void paint_field(QPainter& painter, const FieldFace& face, const QRect& place, const QWidget& form) {
    painter.save();
    if (face.bold) {
        QFont font = form.font();
        font.setBold(true);
        painter.setFont(font);
    } else {
        painter.setFont(form.font());
    }
    switch (face.kind) {
    case Editor::Kind::line:
    case Editor::Kind::date: paint_frame_and_line(painter, face, place, form); break;
    case Editor::Kind::drop_down: paint_drop_down(painter, face, place, form); break;
    case Editor::Kind::lines: paint_lines(painter, face, place, form); break;
    case Editor::Kind::check: paint_check(painter, face, place, form); break;
    case Editor::Kind::radio: paint_radio(painter, face, place, form); break;
    }
    painter.restore();
}
