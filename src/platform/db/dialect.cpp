#include "platform/db/dialect.h"

#include "platform/core/datetime.h"
#include "platform/db/database.h"
#include "platform/db/schema.h"

namespace db {
namespace {

// A function of portable SQL. #1 and #2 stand for its arguments.
struct Helper {
    QStringView name;
    std::size_t arguments;
    QStringView sqlite;
    QStringView postgresql;
    bool aggregate = false;
};

// SQLite has no function for it, so the characters are taken one by one: as many as the widest text that is reversed.
QString reversed_characters() {
    constexpr int most = 30;
    QStringList characters;
    for (int place = most; place > 0; --place)
        characters << QString("substr(#1, %1, 1)").arg(place);
    return '(' + characters.join(" || ") + ')';
}
const QString sqlite_reverse = reversed_characters();

// clang-format off
const Helper helpers[] = {
    {u"now", 0, u"datetime('now', 'localtime')", u"date_trunc('second', statement_timestamp()::timestamp)"},
    {u"today", 0, u"datetime('now', 'localtime', 'start of day')", u"date_trunc('day', statement_timestamp()::timestamp)"},
    {u"day_start", 1, u"datetime(#1, 'start of day')", u"date_trunc('day', (#1)::timestamp)"},
    {u"add_days", 2, u"datetime(#1, (#2) || ' days')", u"((#1)::timestamp + (#2)::integer * interval '1 day')"},
    {u"days_between", 2, u"cast(julianday(date(#2)) - julianday(date(#1)) as integer)",
                         u"((#2)::timestamp::date - (#1)::timestamp::date)"},
    {u"day_text", 1, u"substr(#1, 1, 10)", u"to_char((#1)::timestamp, 'YYYY-MM-DD')"},
    {u"month_text", 1, u"substr(#1, 1, 7)", u"to_char((#1)::timestamp, 'YYYY-MM')"},
    {u"year_text", 1, u"substr(#1, 1, 4)", u"to_char((#1)::timestamp, 'YYYY')"},
    {u"year_of", 1, u"cast(substr(#1, 1, 4) as integer)", u"extract(year from (#1)::timestamp)::integer"},
    {u"month_of", 1, u"cast(substr(#1, 6, 2) as integer)", u"extract(month from (#1)::timestamp)::integer"},
    {u"day_of", 1, u"cast(substr(#1, 9, 2) as integer)", u"extract(day from (#1)::timestamp)::integer"},
    {u"is_digits", 1, u"((#1) <> '' and (#1) not glob '*[^0-9]*')", u"((#1)::text ~ '^[0-9]+$')"},
    {u"digits_value", 1, u"(case when (#1) <> '' and (#1) not glob '*[^0-9]*' then cast(#1 as integer) end)",
                         u"substring((#1)::text from '^[0-9]+$')::numeric"},
    {u"numeric_suffix", 2,
     u"(case when substr(#1, #2) <> '' and substr(#1, #2) not glob '*[^0-9]*' then cast(substr(#1, #2) as integer) end)",
     u"substring(substr(#1, #2) from '^[0-9]+$')::numeric"},
    {u"zero_padded", 2, u"(case when (#1) is not null then printf('%0*d', #2, #1) end)",
                        u"lpad((#1)::bigint::text, greatest(#2, length((#1)::bigint::text)), '0')"},
    {u"number_text", 2, u"(case when (#1) is not null then printf('%.*f', #2, round(#1, #2)) end)",
                        u"round((#1)::numeric, #2)::text"},
    {u"instr", 2, u"instr(#1, #2)", u"strpos(#1, #2)"},
    {u"left", 2, u"substr(#1, 1, #2)", u"left(#1, #2)"},
    {u"right", 2, u"substr(#1, -(#2), #2)", u"right(#1, #2)"},
    // Compared by code point, as SQLite compares texts, whatever the database's collation: a range of reversed texts
    // then holds every text that ends alike.
    {u"reverse", 1, sqlite_reverse, uR"((reverse(#1) collate "C"))"},
    {u"greatest", 2, u"max(coalesce(#1, #2), coalesce(#2, #1))", u"greatest(#1, #2)"},
    {u"least", 2, u"min(coalesce(#1, #2), coalesce(#2, #1))", u"least(#1, #2)"},
    {u"round", 1, u"round(#1)", u"round((#1)::numeric)"},
    {u"trunc", 1, u"cast(#1 as integer)", u"trunc((#1)::numeric)"},
    // One of the values of a JSON list that is bound as one value.
    {u"listed", 2, u"((#2) in (select value from json_each(#1)))", u"((#2) = any(#1))"},
    {u"string_agg", 2, u"group_concat(#1, #2)", u"string_agg(#1, #2)", true},
};
// clang-format on

QString filled(QStringView pattern, const QStringList& arguments) {
    QString text;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '#')
            text += arguments[pattern[++i].digitValue() - 1];
        else
            text += pattern[i];
    }
    return text;
}

// The words that a sign or a bracket may follow without their being an operand or a function.
bool is_keyword(const Token& token) {
    return token.is_any({u"select", u"distinct", u"all",    u"from",   u"join",     u"on",        u"where",  u"and",
                         u"or",     u"not",      u"when",   u"then",   u"else",     u"by",        u"having", u"set",
                         u"values", u"in",       u"exists", u"like",   u"between",  u"returning", u"is",     u"as",
                         u"limit",  u"offset",   u"union",  u"except", u"intersect"});
}

const SchemaColumn* column_named(const Token& token) {
    return token.kind == Token::Kind::word ? Schema::instance().column(token.text) : nullptr;
}

bool names_fraction(const Token& token) {
    const SchemaColumn* column = column_named(token);
    return column && column->places > 0;
}

bool names_datetime(const Token& token) {
    const SchemaColumn* column = column_named(token);
    return column && column->type == Type::datetime;
}

// The translator goes a step deeper for each bracket and CASE within another, and its stack holds no more than these:
// deeper than any statement of the program's, and than SQLite reads one.
constexpr int deepest_nesting = 100;

// Rewrites one run of tokens. It knows expressions only: every other word passes through as it is.
class Translator {
public:
    Translator(Tokens tokens, Dialect dialect, int nesting = 0)
        : tokens_(tokens), dialect_(dialect), nesting_(nesting) {}

    QString run() {
        QString text;
        while (at_ < tokens_.size()) {
            const bool blank = tokens_[at_].after_blank || tokens_[at_].kind == Token::Kind::word ||
                               (at_ > 0 && tokens_[at_ - 1].kind == Token::Kind::word && starts_operand(at_));
            if (blank && !text.isEmpty())
                text += ' ';
            if (on_server() && is(at_, u"order") && is(at_ + 1, u"by"))
                text += ordering();
            else if (starts_operand(at_))
                text += sum();
            else
                text += tokens_[at_++].text;
        }
        return text;
    }

private:
    bool on_server() const { return dialect_ == Dialect::postgresql; }
    bool is(std::size_t place, QStringView spelling) const {
        return place < tokens_.size() && tokens_[place].is(spelling);
    }

    bool is_sign(std::size_t place) const {
        return place < tokens_.size() && tokens_[place].kind == Token::Kind::symbol &&
               tokens_[place].is_any({u"-", u"+"});
    }

    // Signs may stand before it.
    bool starts_operand(std::size_t place) const {
        while (is_sign(place))
            ++place;
        if (place >= tokens_.size())
            return false;
        const Token& token = tokens_[place];
        if (token.kind == Token::Kind::symbol)
            return token.is(u"(");
        return token.kind != Token::Kind::word || !is_keyword(token);
    }

    // A part of this run, read a step deeper.
    QString inner(Tokens part) const {
        if (nesting_ >= deepest_nesting)
            throw DatabaseError(DatabaseError::Cause::statement,
                                QString("SQL 语句%1，最多嵌套%2层。").arg(nested_too_deep()).arg(deepest_nesting));
        return Translator(part, dialect_, nesting_ + 1).run();
    }

    bool sees_operator(std::initializer_list<QStringView> signs) const {
        return starts_operand(at_ + 1) && tokens_[at_].is_any(signs);
    }

    // Nulls come first, as they do on SQLite.
    QString ordering() {
        const std::size_t start = at_ += 2;
        while (at_ < tokens_.size() && !(tokens_[at_].depth == tokens_[start].depth &&
                                         tokens_[at_].is_any({u"limit", u"offset", u"rows", u"range", u"for", u";"})))
            ++at_;
        QStringList keys;
        for (Tokens key : split(tokens_.subspan(start, at_ - start), u",")) {
            keys << inner(key);
            if (!key.empty() && !(key.size() > 2 && key[key.size() - 2].is(u"nulls")))
                keys.back() += key.back().is(u"desc") ? " nulls last" : " nulls first";
        }
        return "order by " + keys.join(", ");
    }

    // SQLite adds doubles, by which 1234567.10 - 1234567 is not 0.10.
    QString sum() {
        const std::size_t start = at_;
        QString text = product();
        const std::size_t first_end = at_;
        // There each sign is a call on what stands before it: the calls' names go in front at the end, where copying
        // the text behind a name at each sign would cost the square of its length.
        QString calls;
        while (sees_operator({u"+", u"-"})) {
            const bool adds = tokens_[at_++].is(u"+");
            if (dialect_ == Dialect::sqlite) {
                calls.prepend(adds ? "exact_add(" : "exact_subtract(");
                text += ", " + product() + ')';
            } else {
                text += (adds ? " + " : " - ") + product();
            }
        }
        text.prepend(calls);
        const Tokens whole = tokens_.subspan(start, at_ - start);
        if (dialect_ == Dialect::stored_sqlite && at_ > first_end && std::ranges::any_of(whole, names_fraction) &&
            std::ranges::none_of(whole, [](const Token& token) {
                return token.is_any({u"*", u"/"});
            }))
            return "round(" + text + ", 6)";
        return text;
    }

    // A quotient keeps its fraction, and is null when the divisor is zero.
    QString product() {
        QString text = operand();
        const std::size_t first_end = at_;
        while (sees_operator({u"*", u"/", u"%"})) {
            const Token& sign = tokens_[at_++];
            text += sign.is(u"/") ? " * 1.0 / " : sign.is(u"*") ? " * " : " % ";
            text += on_server() && !sign.is(u"*") ? "nullif(" + operand() + ", 0)" : operand();
        }
        return dialect_ == Dialect::sqlite && at_ > first_end ? "exact_add(" + text + ", 0)" : text;
    }

    QString operand() {
        // Signs before it, with a blank between two minuses, which together would begin a comment.
        QString signs;
        for (; is_sign(at_); ++at_) {
            signs += tokens_[at_].text;
            if (is(at_ + 1, u"-"))
                signs += ' ';
        }
        const Token& token = tokens_[at_];
        if (token.is(u"("))
            return signs + '(' + inner(bracket()) + ')';
        if (token.is(u"case"))
            return signs + case_expression();
        ++at_;
        return signs + unsigned_operand(token);
    }

    QString unsigned_operand(const Token& token) {
        switch (token.kind) {
        case Token::Kind::parameter: return (on_server() ? '$' : '?') + QString::number(token.ordinal + 1);
        case Token::Kind::string: return compared_with_datetime(at_ - 1) ? moment(token) : token.text.toString();
        case Token::Kind::word:
        case Token::Kind::quoted_name: return is(at_, u"(") ? call(token) : name(token);
        default: return token.text.toString();
        }
    }

    Tokens bracket() {
        const std::size_t open = at_;
        at_ = closing_bracket(tokens_, open) + 1;
        return tokens_.subspan(open + 1, at_ - open - 2);
    }

    QString case_expression() {
        const std::size_t start = ++at_;
        for (int open = 1; at_ < tokens_.size(); ++at_) {
            open += is(at_, u"case") - is(at_, u"end");
            if (open == 0)
                return "case " + inner(tokens_.subspan(start, at_++ - start)) + " end";
        }
        return "case " + spelled(tokens_.subspan(start));
    }

    QString name(const Token& first) {
        if (first.is(u"current_timestamp"))
            return translate("now()", dialect_);
        if (first.is_any({u"timestamp", u"date"}) && at_ < tokens_.size() && tokens_[at_].kind == Token::Kind::string)
            return (on_server() ? "timestamp " : "") + moment(tokens_[at_++]);
        QString text = first.text.toString();
        for (; is(at_, u".") && at_ + 1 < tokens_.size(); at_ += 2)
            text += '.' + tokens_[at_ + 1].text.toString();
        return text;
    }

    QString call(const Token& function) {
        QString text = call(function, bracket());
        while ((is(at_, u"filter") || is(at_, u"over")) && is(at_ + 1, u"(")) {
            text += ' ' + tokens_[at_++].name();
            text += " (" + inner(bracket()) + ')';
        }
        return text;
    }

    QString call(const Token& function, Tokens within) const {
        if (function.is(u"cast") && within.size() > 2 && within.back().is_any({u"datetime", u"timestamp"}))
            return filled(on_server() ? QStringView(u"cast(#1 as timestamp)") : u"datetime(#1)",
                          {inner(within.first(within.size() - 2))});
        for (const Helper& helper : helpers) {
            if (!function.is(helper.name))
                continue;
            QStringList arguments;
            for (Tokens argument : split(within, u","))
                arguments << inner(argument);
            if (std::size_t(arguments.size()) == helper.arguments)
                return filled(on_server() ? helper.postgresql : helper.sqlite, arguments);
            return function.text.toString() + '(' + arguments.join(", ") + ')';
        }
        return function.text.toString() + '(' + inner(within) + ')';
    }

    // fdd_x <= '2026-01-31', or either end of a BETWEEN.
    bool compared_with_datetime(std::size_t place) const {
        if (place >= 4 && is(place - 1, u"and") && is(place - 3, u"between"))
            place -= 2;
        return place >= 2 && tokens_[place - 1].is_any({u"=", u"<>", u"<", u"<=", u">", u">=", u"between"}) &&
               names_datetime(tokens_[place - 2]);
    }

    // A date literal in the one stored form.
    static QString moment(const Token& literal) {
        const std::optional<DateTime> parsed = DateTime::parse(literal.text.mid(1, literal.text.size() - 2));
        return parsed ? string_literal(parsed->text()) : literal.text.toString();
    }

    Tokens tokens_;
    Dialect dialect_;
    int nesting_;
    std::size_t at_ = 0;
};

} // namespace

QString translate(Tokens portable, Dialect dialect) {
    return Translator(portable, dialect).run();
}
QString translate(const QString& portable, Dialect dialect) {
    return translate(scan(portable), dialect);
}

bool is_row_function(QStringView name) {
    static constexpr QStringView built_in[] = {u"coalesce", u"nullif", u"abs",   u"length", u"substr", u"replace",
                                               u"trim",     u"ltrim",  u"rtrim", u"lower",  u"upper"};
    const auto is_name = [name](QStringView function) { return name.compare(function, Qt::CaseInsensitive) == 0; };
    return std::ranges::any_of(built_in, is_name) || std::ranges::any_of(helpers, [&](const Helper& helper) {
               return !helper.aggregate && is_name(helper.name);
           });
}

} // namespace db
