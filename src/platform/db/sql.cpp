#include "platform/db/sql.h"

#include "platform/core/error.h"
#include "platform/core/typed.h"
#include "platform/db/schema.h"
#include "platform/db/tokens.h"

using db::Token;
using db::Tokens;

namespace {

constexpr char always[] = "1 = 1";

bool joins_selects(const Token& token) {
    return token.is_any({u"union", u"intersect", u"except"});
}
bool limits_rows(const Token& token) {
    return token.is_any({u"limit", u"offset"});
}

bool ends_where(const Token& token) {
    return token.is_any({u"group", u"having", u"window", u"order"}) || limits_rows(token) || joins_selects(token);
}

// Whether a condition is due at `place`, as after WHERE.
bool condition_starts(Tokens tokens, std::size_t place) {
    while (place > 0 && tokens[place - 1].is(u"("))
        --place;
    return place == 0 || tokens[place - 1].is_any({u"where", u"and", u"or", u"not", u"on", u"having", u"when"});
}

bool stands_for_condition(Tokens tokens, std::size_t place) {
    if (!condition_starts(tokens, place))
        return false;
    if (place + 1 == tokens.size())
        return true;
    const Token& next = tokens[place + 1];
    return ends_where(next) || next.is_any({u")", u"and", u"or", u"then", u"where", u"join", u"left", u"inner"});
}

bool has_outer_or(const QString& text) {
    return text.contains(u"or", Qt::CaseInsensitive) &&
           std::ranges::any_of(db::scan(text), [](const Token& token) { return token.depth == 0 && token.is(u"or"); });
}

// A statement that can be cut between its tokens, each piece keeping its own bound values.
class Cuttable {
public:
    explicit Cuttable(const Sql& statement) : statement_(statement), tokens_(db::scan(statement.text())) {}

    std::size_t size() const { return tokens_.size(); }
    bool is(std::size_t place, QStringView spelling) const { return tokens_[place].is(spelling); }

    // The first token outside all brackets in [from, to) that passes `test`, else `to`.
    std::size_t find(std::size_t from, std::size_t to, bool (*test)(const Token&)) const {
        while (from < to && !(tokens_[from].depth == 0 && test(tokens_[from])))
            ++from;
        return from;
    }

    Sql piece(std::size_t from, std::size_t to) const {
        if (from >= to)
            return {};
        return Sql::from_source(QStringView(tokens_[from].text.begin(), tokens_[to - 1].text.end()).toString(),
                                Values(value_at(from), value_at(to)));
    }

private:
    Values::const_iterator value_at(std::size_t place) const {
        const Values& values = statement_.values();
        return place < size() ? values.begin() + std::min<std::size_t>(tokens_[place].ordinal, values.size())
                              : values.end();
    }

    const Sql& statement_;
    std::vector<Token> tokens_;
};

Sql bracketed(const Sql& inner) {
    return fill_literal("({})", {inner});
}

// Both engines fold the case of ASCII letters only.
QString folded(QString text) {
    for (QChar& character : text)
        if (character.unicode() < 128)
            character = character.toLower();
    return text;
}

std::vector<std::string_view>& literals() {
    static std::vector<std::string_view> all;
    return all;
}

std::optional<QString> as_whole_statement(std::string_view literal) {
    const QString text = QString::fromUtf8(literal.data(), literal.size());
    const std::vector<Token> tokens = db::scan(text);
    if (tokens.size() < 2 || !tokens[0].is_any({u"select", u"insert", u"update", u"delete", u"with"}) ||
        tokens.back().is_any({u"where", u"and", u"or", u"from", u"set", u"by", u"values", u"in", u"all", u"union",
                              u"distinct", u",", u"(", u"="}))
        return std::nullopt;
    for (std::size_t i = 0; i < tokens.size(); ++i)
        if (tokens[i].kind == Token::Kind::hole && !stands_for_condition(tokens, i))
            return std::nullopt;
    return QString(text).replace("{}", always);
}

// [null, 12.5, "a\"b", "2026-01-31 00:00:00"]: numbers stay numbers, and a moment is its stored text.
QString json_list(const Values& values) {
    QString json = "[";
    for (const Value& value : values) {
        if (json.size() > 1)
            json += ',';
        if (value.is_null()) {
            json += "null";
        } else if (value.type() == Type::number) {
            json += value.number().text();
        } else {
            json += '"';
            for (const QChar character : value.type() == Type::text ? value.text() : value.datetime()->text()) {
                if (character == '"' || character == '\\')
                    json += '\\';
                if (character.unicode() < 0x20)
                    json += QString("\\u%1").arg(character.unicode(), 4, 16, QChar('0'));
                else
                    json += character;
            }
            json += '"';
        }
    }
    return json + ']';
}

} // namespace

Sql Sql::table(const QString& name) {
    if (!Schema::instance().table(name) && !Schema::instance().has_view(name))
        throw Error("数据库中没有这个表：" + name);
    return from_source(name);
}

Sql Sql::column(const QString& name) {
    const Schema& schema = Schema::instance();
    const qsizetype dot = name.indexOf('.');
    const QString owner = name.left(std::max<qsizetype>(dot, 0));
    const QString column = name.mid(dot + 1);
    const SchemaTable* table = schema.table(owner);
    const bool known =
        table ? table->column(column) != nullptr
              : (dot < 0 || schema.has_view(owner)) && (schema.column(column) || schema.has_view_column(column));
    if (!known)
        throw Error("数据库中没有这个字段：" + name);
    return from_source(name);
}

Sql Sql::bound(Value value) {
    Sql result;
    result.text_ = QStringLiteral("?");
    result.values_.push_back(std::move(value));
    return result;
}

Sql Sql::from_source(const QString& text, Values values) {
    Sql result;
    // A closing comment would swallow whatever is appended.
    result.text_ = text.contains(u"--") ? db::spelled(db::scan(text)) : text.trimmed();
    if (result.text_.endsWith(';'))
        result.text_.chop(1);
    result.values_ = std::move(values);
    return result;
}

Sql operator+(const Sql& a, const Sql& b) {
    if (a.empty() || b.empty())
        return a.empty() ? b : a;
    Sql result = a;
    result.text_ += ' ' + b.text_;
    result.values_.insert(result.values_.end(), b.values_.begin(), b.values_.end());
    return result;
}

Sql operator&&(const Sql& a, const Sql& b) {
    return a.empty() || b.empty() ? a + b : bracketed(a) + "and"_sql + bracketed(b);
}

Sql operator||(const Sql& a, const Sql& b) {
    return a.empty() || b.empty() ? a + b : bracketed(bracketed(a) + "or"_sql + bracketed(b));
}

Sql operator!(const Sql& condition) {
    return "not"_sql + bracketed(condition);
}

Sql Sql::narrowed(const Sql& condition) const {
    if (condition.empty())
        return *this;
    // A condition may end in an ORDER BY of its own, which then orders the whole result.
    const Cuttable filter(condition);
    const std::size_t order = filter.find(0, filter.size(), [](const Token& token) { return token.is(u"order"); });
    if (order + 1 < filter.size() && filter.is(order + 1, u"by"))
        return narrowed(filter.piece(0, order)).ordered_by(filter.piece(order + 2, filter.size()));
    const Cuttable select(*this);
    Sql result;
    for (std::size_t start = 0; start < select.size();) {
        const std::size_t end = select.find(start + 1, select.size(), joins_selects);
        const std::size_t tail = select.find(start + 1, end, ends_where);
        const std::size_t where = select.find(start, tail, [](const Token& token) { return token.is(u"where"); });
        const Sql both = where == tail ? bracketed(condition) : select.piece(where + 1, tail) && condition;
        result = result + select.piece(start, where) + "where"_sql + both + select.piece(tail, end);
        start = end;
    }
    return result;
}

Sql Sql::ordered_by(const Sql& order) const {
    if (order.empty())
        return *this;
    const Cuttable select(*this);
    const std::size_t limit = select.find(0, select.size(), limits_rows);
    const std::size_t old_order = select.find(0, limit, [](const Token& token) { return token.is(u"order"); });
    return select.piece(0, old_order) + "order by"_sql + order + select.piece(limit, select.size());
}

Sql comma_list(const std::vector<Sql>& items) {
    QStringList texts;
    Values values;
    for (const Sql& item : items) {
        if (item.empty())
            continue;
        texts << item.text();
        values.insert(values.end(), item.values().begin(), item.values().end());
    }
    return Sql::from_source(texts.join(", "), std::move(values));
}

Sql one_of(const Sql& expression, const Values& values) {
    if (values.empty())
        return "1 = 0"_sql;
    if (values.size() > longest_written_list)
        return "listed(?, {})"_sql(json_list(values), expression);
    return "{} in ({})"_sql(expression, Sql::from_source('?' + QString(", ?").repeated(values.size() - 1), values));
}

Sql one_of(const Sql& expression, const QStringList& codes) {
    return one_of(expression, Values(codes.begin(), codes.end()));
}

Sql contains(const Sql& expression, const QString& typed) {
    return typed.isEmpty() ? Sql() : "instr(lower(cast({} as text)), ?) > 0"_sql(expression, folded(typed));
}

Sql starts_with(const Sql& expression, const QString& typed) {
    return typed.isEmpty() ? Sql() : "instr(lower(cast({} as text)), ?) = 1"_sql(expression, folded(typed));
}

Sql same_text(const Sql& expression, const QString& typed) {
    return typed.isEmpty() ? Sql() : "lower(cast({} as text)) = ?"_sql(expression, folded(typed));
}

Sql ends_with_by_index(const Sql& text, const QString& typed) {
    if (typed.isEmpty())
        return {};
    const auto text_of = [](const std::u32string& characters) {
        return QString::fromUcs4(characters.data(), static_cast<qsizetype>(characters.size()));
    };
    const QList<uint> characters = folded(typed).toUcs4();
    std::u32string start(characters.rbegin(), characters.rend());
    const Sql reversed = "reverse(lower({}))"_sql(text);
    Sql range = "{} >= ?"_sql(reversed, text_of(start));
    // Above every text that begins so is the one whose last character is the next, if there is a next.
    while (!start.empty() && start.back() == 0x10FFFF)
        start.pop_back();
    if (!start.empty()) {
        start.back() = start.back() == 0xD7FF ? 0xE000 : start.back() + 1;
        range = range && "{} < ?"_sql(reversed, text_of(start));
    }
    return range;
}

Sql equals_if_given(const Sql& expression, const QString& code) {
    return code.isEmpty() ? Sql() : "{} = ?"_sql(expression, code);
}

Sql between_days(const Sql& expression, QDate first, QDate last) {
    require_in_order(first, last);
    return (first.isValid() ? "{} >= ?"_sql(expression, first) : Sql()) &&
           (last.isValid() ? "{} <= ?"_sql(expression, DateTime(last, QTime(23, 59, 59))) : Sql());
}

const std::vector<QString>& literal_statements() {
    static const std::vector<QString> statements = [] {
        std::vector<QString> whole;
        for (std::string_view literal : literals())
            if (std::optional<QString> statement = as_whole_statement(literal))
                whole.push_back(*statement);
        return whole;
    }();
    return statements;
}

bool register_literal(std::string_view literal) {
    literals().push_back(literal);
    return true;
}

Sql fill_literal(std::string_view literal, std::initializer_list<Sql> arguments) {
    const QString pattern = QString::fromUtf8(literal.data(), literal.size());
    if (arguments.size() == 0)
        return Sql::from_source(pattern);

    Sql result;
    const std::vector<Token> tokens = db::scan(pattern);
    const QChar* copied = pattern.begin();
    const Sql* argument = arguments.begin();
    for (std::size_t i = 0; i < tokens.size() && argument != arguments.end(); ++i) {
        if (tokens[i].kind != Token::Kind::parameter && tokens[i].kind != Token::Kind::hole)
            continue;
        result.text_ += QStringView(copied, tokens[i].text.begin());
        copied = tokens[i].text.end();
        // "a and {}" must not fall apart when it is given "b or c".
        const bool enclosed = i > 0 && i + 1 < tokens.size() && tokens[i - 1].is(u"(") && tokens[i + 1].is(u")");
        if (argument->empty() && condition_starts(tokens, i))
            result.text_ += always;
        else if (!enclosed && has_outer_or(argument->text_) && stands_for_condition(tokens, i))
            result.text_ += '(' + argument->text_ + ')';
        else
            result.text_ += argument->text_;
        result.values_.insert(result.values_.end(), argument->values_.begin(), argument->values_.end());
        ++argument;
    }
    result.text_ += QStringView(copied, pattern.end());
    return result;
}
