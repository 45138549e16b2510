#include "platform/files/json.h"

#include "platform/core/error.h"

namespace {

// Whether the arrays and objects of `text`, outside its strings, nest deeper than `deepest`. A text that closes more
// than it opened is not JSON, and the parser stops there.
bool nests_deeper(QByteArrayView text, int deepest) {
    int depth = 0;
    bool in_string = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char character = text[i];
        if (in_string) {
            if (character == '\\')
                ++i;
            else if (character == '"')
                in_string = false;
        } else if (character == '"') {
            in_string = true;
        } else if (character == '[' || character == '{') {
            if (++depth > deepest)
                return true;
        } else if (character == ']' || character == '}') {
            depth = std::max(depth - 1, 0);
        }
    }
    return false;
}

} // namespace

QJsonDocument read_json(QByteArrayView text) {
    if (nests_deeper(text, deepest_json))
        throw Error(nested_too_deep());
    return QJsonDocument::fromJson(text.toByteArray());
}
