#pragma once

#include "platform/views/editors/editor.h"

class QPainter;

// What a field of a form shows while it has no editor in its place, worked out as its editor would show it.
struct FieldFace {
    Editor::Kind kind = Editor::Kind::line;
    bool editable = false;
    // The shown value, or a check box's label.
    QString text;
    // Faint in an empty field.
    QString placeholder;
    // Under the pointer.
    QString tip;
    Qt::Alignment alignment = Qt::AlignLeft;
    QColor base, ink;
    bool bold = false;
    bool ticked = false;
    // A radio editor's buttons, and the one that is on.
    QStringList options;
    int picked = -1;
};

FieldFace face_of(DataWindow& host, const ColumnDef& column, DataRow row);
// Paints it onto the form, in the place of its editor.
void paint_field(QPainter& painter, const FieldFace& face, const QRect& place, const QWidget& form);
