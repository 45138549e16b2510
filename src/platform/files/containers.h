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

// A few bytes of an archive can stand for gigabytes, while the XML of a workbook or a document packs to a fifth or a
// twentieth of its size: an archive may unpack to this many times its own size, or to the first bytes freely.
inline constexpr qint64 most_unpacked_per_byte = 100;
inline constexpr qint64 freely_unpacked = 8 * 1024 * 1024;

QByteArray pack_zip(const Archive& archive);
// Nothing when `file` is no sound archive, or names a path with "." or ".." in it, which may lead out of its folder.
// One that would unpack to more than `largest` bytes, or to more than its size allows, is refused, having unpacked no
// more than that.
std::optional<Archive> unpack_zip(const QByteArray& file, qint64 largest = largest_file);
