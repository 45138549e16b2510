#pragma once

#include <QByteArray>
#include <QString>

// What a PDF that Qt writes needs before other programs read or print it. Both throw Refusal for a file that is no PDF.

// The same file, with the text of each glyph the character drawn. Qt names a glyph by the first character that its
// font draws with it, and for 日, 户 or 页 that is a radical of the same shape, which readers then give in its place.
// That serves readers of the text, not the printer: without the PDF library the file is as Qt wrote it.
QByteArray with_drawn_text(QByteArray pdf);
// The pages `copies` times over, as 1, 2, 1, 2.
QByteArray repeated(QByteArray pdf, int copies);

// The PDF library's file, from the program's folder. A test names one that is not there, as a desk may lack it.
extern QString pdf_library;
