#include "platform/db/tokens.h"

#include "platform/db/database.h"

namespace db {
namespace {

bool is_digit(char16_t c) {
    return c >= '0' && c <= '9';
}
bool starts_word(char16_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c > 127;
}
bool continues_word(char16_t c) {
    return starts_word(c) || is_digit(c);
}

// Reads one token after another.
class Scanner {
public:
    explicit Scanner(QStringView text) : at(text.utf16()), end(at + text.size()) {}

    Token::Kind read() {
        using enum Token::Kind;
        const char16_t first = *at++;
        if (starts_word(first))
            return skip(continues_word, word);
        if (is_digit(first) || (first == '.' && is_digit(peek())))
            return read_number();
        if (first == '\'' || first == '"') {
            do
                skip_past(QStringView(&first, 1));
            while (take(first));
            return first == '"' ? quoted_name : string;
        }
        if (first == '-' && take('-'))
            return skip([](char16_t c) { return c != '\n'; }, comment);
        if (first == '/' && take('*')) {
            skip_past(u"*/");
            return comment;
        }
        if (first == '?')
            return parameter;
        if (first == ':' && starts_word(peek()))
            return skip(continues_word, macro_parameter);
        if (first == '{' && take('}'))
            return hole;
        if (first == '<' || first == '>' || first == '!')
            take('=') || take('>');
        else if (first == '|' || first == ':')
            take(first);
        return symbol;
    }

    const char16_t* at;
    const char16_t* const end;

private:
    char16_t peek() const { return at < end ? *at : u'\0'; }

    bool take(char16_t wanted) {
        const bool found = peek() == wanted;
        at += found;
        return found;
    }

    Token::Kind skip(bool (*belongs)(char16_t), Token::Kind kind) {
        while (at < end && belongs(*at))
            ++at;
        return kind;
    }

    void skip_past(QStringView closer) {
        const qsizetype found = QStringView(at, end).indexOf(closer);
        at = found < 0 ? end : at + found + closer.size();
    }

    Token::Kind read_number() {
        skip([](char16_t c) { return is_digit(c) || c == '.'; }, Token::Kind::number);
        if (take('e') || take('E'))
            take('-') || take('+');
        return skip(is_digit, Token::Kind::number);
    }
};

} // namespace

std::vector<Token> scan(QStringView text, Comments comments) {
    std::vector<Token> tokens;
    tokens.reserve(text.size() / 6);
    Scanner scanner(text);
    int depth = 0;
    int parameters = 0;
    bool after_blank = false;
    bool starts_line = true;
    while (scanner.at < scanner.end) {
        const char16_t* start = scanner.at;
        if (*start <= ' ') {
            after_blank = true;
            starts_line |= *scanner.at++ == '\n';
            continue;
        }
        const Token::Kind kind = scanner.read();
        depth -= *start == ')';
        if (kind != Token::Kind::comment || comments == Comments::keep)
            tokens.push_back({kind, QStringView(start, scanner.at), depth, parameters, after_blank, starts_line});
        depth += *start == '(';
        parameters += kind == Token::Kind::parameter;
        after_blank = kind == Token::Kind::comment;
        starts_line = false;
    }
    return tokens;
}

std::size_t closing_bracket(Tokens tokens, std::size_t open) {
    for (std::size_t i = open + 1; i < tokens.size(); ++i)
        if (tokens[i].depth == tokens[open].depth)
            return i;
    throw DatabaseError(DatabaseError::Cause::statement, "SQL 语句的括号不配对：" + spelled(tokens));
}

std::vector<Tokens> split(Tokens tokens, QStringView separator) {
    std::vector<Tokens> runs;
    std::size_t start = 0;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].depth == tokens[0].depth && tokens[i].is(separator)) {
            runs.push_back(tokens.subspan(start, i - start));
            start = i + 1;
        }
    }
    if (start < tokens.size())
        runs.push_back(tokens.subspan(start));
    return runs;
}

QString spelled(Tokens tokens) {
    QString text;
    for (const Token& token : tokens) {
        if (token.kind == Token::Kind::comment)
            continue;
        if (token.after_blank && !text.isEmpty())
            text += ' ';
        text += token.text;
    }
    return text;
}

QString string_literal(QString text) {
    return '\'' + text.replace('\'', "''") + '\'';
}

QString quoted_name(QString name) {
    return '"' + name.replace('"', "\"\"") + '"';
}

} // namespace db
