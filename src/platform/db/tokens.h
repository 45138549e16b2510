#pragma once

#include <QString>
#include <algorithm>
#include <span>
#include <vector>

namespace db {

// A word, literal or sign of SQL. It points into the scanned text.
struct Token {
    enum class Kind { word, number, string, quoted_name, parameter, macro_parameter, hole, symbol, comment };

    Kind kind;
    QStringView text;
    // How many brackets enclose it; a bracket does not enclose itself.
    int depth = 0;
    // For a parameter: how many came before it.
    int ordinal = 0;
    bool after_blank = false;
    bool starts_line = false;

    // Whether it is this word, in any case, or this sign.
    bool is(QStringView spelling) const {
        return text.size() == spelling.size() && text.compare(spelling, Qt::CaseInsensitive) == 0;
    }
    bool is_any(std::initializer_list<QStringView> spellings) const {
        return std::ranges::any_of(spellings, [this](QStringView spelling) { return is(spelling); });
    }
    QString name() const { return text.toString().toLower(); }
};

using Tokens = std::span<const Token>;

enum class Comments { drop, keep };
std::vector<Token> scan(QStringView text, Comments comments = Comments::drop);

// The place of the bracket that closes the one at `open`; throws DatabaseError when there is none.
std::size_t closing_bracket(Tokens tokens, std::size_t open);
// The runs between the separators that stand at the depth of the first token.
std::vector<Tokens> split(Tokens tokens, QStringView separator);
// On one line, without comments.
QString spelled(Tokens tokens);
// As an SQL string literal.
QString string_literal(QString text);
// As a quoted name, for one that the database reports.
QString quoted_name(QString name);

} // namespace db
