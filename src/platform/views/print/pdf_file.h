#pragma once

#include <QByteArray>

// What a PDF that Qt writes needs before other programs read or print it. Both throw Refusal for a file that is no PDF.

// The same file, with the text of each glyph the character drawn. Qt names a glyph by the first character that its
// font draws with it, and for 日, 户 or 页 that is a radical of the same shape, which readers then give in its place.
QByteArray with_drawn_text(QByteArray pdf);
// The pages `copies` times over, as 1, 2, 1, 2.
QByteArray repeated(QByteArray pdf, int copies);
