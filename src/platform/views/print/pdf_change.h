#pragma once

#include <QByteArray>

// The functions of the PDF library, which the program loads when it first prints. Each changes a file in place, and
// returns false, leaving it as it was, for one that is no PDF.

// The character that the font of this PostScript name draws, where a PDF names the glyph by `code`.
using DrawnCharacter = char32_t (*)(const QByteArray& font, char32_t code);
// The text of each glyph becomes the character drawn.
using PdfTextMender = bool (*)(QByteArray& pdf, DrawnCharacter drawn_character);
inline constexpr const char* pdf_text_mender_name = "mend_pdf_text";
// The pages follow `copies` times over, as 1, 2, 1, 2.
using PdfPageRepeater = bool (*)(QByteArray& pdf, int copies);
inline constexpr const char* pdf_page_repeater_name = "repeat_pdf_pages";
