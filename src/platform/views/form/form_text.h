#pragma once

#include "platform/views/ground.h"

#include <QString>
#include <optional>

class QFont;
class QPainter;
class QSize;
class QWidget;
class Spot;

// A text that a form paints: a field's label or suffix, a text of the layout, or a section's title.
struct FormText {
    Spot* spot;
    QString text;
    bool starred = false;
    bool heading = false;
    int indent = 0;
    int above = 0;
};

// The size of a label with that text, as the font of `form` sets it.
QSize text_size(const FormText& text, const QWidget& form);
// The size of a section's title, set in bold.
QSize heading_size(const FormText& text, const QWidget& form);
// Paints it in its place on `form`, whose texts were measured in `sized_in`; on a sure `ground`, as a kept picture.
void paint_text(QPainter& painter, const FormText& text, const std::optional<Ground>& ground, const QWidget& form,
                const QFont& sized_in);
