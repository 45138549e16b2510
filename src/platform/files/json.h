#pragma once

#include <QByteArrayView>
#include <QJsonDocument>

// The parser goes as deep as a text nests, to a bound of its own of some thousand levels, and so do copying, writing
// and dropping what it makes: on a small stack that is already too deep. No file or stored text that the program
// writes nests more than a few levels, and one from outside that nests deeper than `deepest_json` is refused before it
// is parsed.
inline constexpr int deepest_json = 32;

// The document that `text` holds, null where it holds none. Throws Error, with the cause, where it nests too deep.
QJsonDocument read_json(QByteArrayView text);
