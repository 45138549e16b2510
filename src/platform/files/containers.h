#pragma once

#include "platform/files/file.h"

#include <QByteArray>
#include <QString>
#include <map>
#include <optional>

// The two kinds of file that hold other files: a workbook's compound file and a document's zip archive.

// A compound file of one stream.
QByteArray pack_compound(const char* stream, const QByteArray& contents);
// Nothing when `file` is no sound compound file or lacks that stream.
std::optional<QByteArray> unpack_compound(const QByteArray& file, const char* stream);

// Contents by path, as "word/document.xml".
using Archive = std::map<QString, QByteArray>;

QByteArray pack_zip(const Archive& archive);
// Nothing when `file` is no sound archive, or names a path with "." or ".." in it, which may lead out of its folder.
// One that would unpack to more than `largest` bytes is refused, having unpacked no more than that.
std::optional<Archive> unpack_zip(const QByteArray& file, qint64 largest = largest_file);
