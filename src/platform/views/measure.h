#pragma once

#include <QSize>

class QString;
class QWidget;

// The size of a text in a widget's font, as QFontMetrics::size gives it without flags. It is kept while the program
// runs: the same labels come back window after window, and measuring one lays it out.
QSize measured(const QWidget& widget, const QString& text);
