#pragma once

#include "platform/core/value.h"

#include <optional>

// Word-processor documents (.docx), held as their bytes. A template marks the place of a value with "&" and its name:
// "&fds_xmmc".

// The most that a document may unpack to, pictures and all. Its words are bounded far below: a letter is some pages.
inline constexpr qint64 largest_document = 32 * 1024 * 1024;

// Names, without the "&", and the texts that take their places.
using Marks = std::vector<std::pair<QString, QString>>;

// The text for a value's mark: " × " for null, a date without its time, and anything shorter than the mark centred in
// the mark's width.
QString mark_text(const QString& name, const Value& value);
// The same for a value as it is shown elsewhere, masked or by its name; " × " for none.
QString mark_text_as_shown(const QString& name, const std::optional<QString>& shown);

// A copy of `document` with the marks of its body, tables, headers, footers and notes replaced. Names match as whole
// words in any case, and an unknown mark stays. A text takes the look of its mark's "&". A document of more words
// than a letter of some pages is refused, as `document_text` refuses it.
QByteArray fill_document(const QByteArray& document, const Marks& marks);

// An A4 document from a description, one paragraph or table row to a line:
//     # A title
//     ## A heading
//     A paragraph
//     > A paragraph set to the right
//     | a | table | row |
QByteArray make_document(const QString& description);

// The words of the body and then of the headers, footers and notes: a line for each paragraph or table row, and tabs
// between cells.
QString document_text(const QByteArray& document);

// The document as a PDF file, made by an installed office suite, to print; empty when none is installed.
QByteArray document_as_pdf(const QString& path);
