#pragma once

#include <QByteArray>
#include <QString>

// Everything in this folder throws a Refusal that the operator can read when a file cannot be read or written, or is
// damaged, too large or of another kind.

inline constexpr qint64 largest_file = 256 * 1024 * 1024;

QByteArray read_file(const QString& path, qint64 largest = largest_file);
// All or nothing: after a failure, a file that was there is as it was.
void write_atomically(const QString& path, const QByteArray& bytes);

// Saves `bytes` as a new file called `name`, in a private folder that goes when the program ends, and returns its path.
QString write_temporary(const QString& name, const QByteArray& bytes);

// `text` as the name of a file, which leads to no other folder or device on any system. Two texts may give one name.
QString safe_file_name(const QString& text);
