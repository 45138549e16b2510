#pragma once

#include "platform/core/value.h"

#include <QStringList>
#include <algorithm>
#include <string_view>

// SQL text and the values bound to it. It is made from literals, from other Sql, or from a name that the schema knows,
// and never from a run-time string, so injection does not compile:
//
//     "select fds_khmc from tb_kh_khzlb where fds_khbm = ?"_sql(code)     each ? binds a value
//     "select count(*) from tb_xs_xsdjb where {}"_sql(condition)          each {} takes another Sql
//     "fdb_scbs = 0"_sql && contains("fds_khmc"_sql, typed)
class Sql {
public:
    // No condition at all: it vanishes from && and ||, and holds for every row where it stands alone.
    Sql() = default;

    // A table, or a column ("fds_xmbm" or "tb_zl_xmb.fds_xmbm"); throws Error unless the schema has it.
    static Sql table(const QString& name);
    static Sql column(const QString& name);
    // One bound value.
    static Sql bound(Value value);
    // The way in for text that is the program's own although it is read at run time: definitions and schema files.
    static Sql from_source(const QString& text, Values values = {});

    bool empty() const { return text_.isEmpty(); }
    // With a ? for each value.
    const QString& text() const { return text_; }
    const Values& values() const { return values_; }

    // Both sides are bracketed.
    friend Sql operator&&(const Sql& a, const Sql& b);
    friend Sql operator||(const Sql& a, const Sql& b);
    friend Sql operator!(const Sql& condition);
    // One after the other, with a blank between.
    friend Sql operator+(const Sql& a, const Sql& b);

    // This SELECT with `condition` added to its outer WHERE, both bracketed, before any GROUP BY, ORDER BY or LIMIT.
    // Every branch of a UNION gets it. A condition that ends in ORDER BY orders the whole in place of its own order.
    Sql narrowed(const Sql& condition) const;
    // This SELECT with `order` as its outer ORDER BY.
    Sql ordered_by(const Sql& order) const;

private:
    friend Sql fill_literal(std::string_view literal, std::initializer_list<Sql> arguments);

    QString text_;
    Values values_;
};

// "a, b, c"
Sql comma_list(const std::vector<Sql>& items);
// `expression` is one of `values`; holds for no row when there are none. A list longer than `longest_written_list`
// goes as one bound value that the engine unpacks, as a statement takes only so many values.
inline constexpr std::size_t longest_written_list = 1000;
Sql one_of(const Sql& expression, const Values& values);
Sql one_of(const Sql& expression, const QStringList& codes);
// Case-blind searches that take % and _ literally. An empty `typed` is no condition.
Sql contains(const Sql& expression, const QString& typed);
Sql starts_with(const Sql& expression, const QString& typed);
Sql same_text(const Sql& expression, const QString& typed);
// Holds for the texts that end with `typed`, as a range of `reverse(lower(text))`, so that an index on that can find
// them. `text` has at most 30 characters.
Sql ends_with_by_index(const Sql& text, const QString& typed);
// `expression` = `code`; an empty code is no condition.
Sql equals_if_given(const Sql& expression, const QString& code);
// From the start of `first` to the end of `last`. An invalid date leaves that end open. Throws Refusal for a period
// that ends before it begins.
Sql between_days(const Sql& expression, QDate first, QDate last);

// Every whole statement that is written as a literal, with each {} as "1 = 1"; one test prepares them all.
// A statement with a {} that does not stand for a condition is left out.
const std::vector<QString>& literal_statements();

// What follows makes "..."_sql work.

Sql fill_literal(std::string_view literal, std::initializer_list<Sql> arguments);
bool register_literal(std::string_view literal);

template <std::size_t size>
struct SqlText {
    char characters[size]{};
    consteval SqlText(const char (&literal)[size]) { std::copy_n(literal, size, characters); }
    constexpr std::string_view view() const { return {characters, size - 1}; }

    // The ? and {} outside quotes.
    consteval std::size_t places() const {
        std::size_t count = 0;
        bool quoted = false;
        for (char character : characters) {
            quoted ^= character == '\'';
            count += !quoted && (character == '?' || character == '{');
        }
        return count;
    }
};

template <SqlText text>
inline const bool literal_registered = register_literal(text.view());

// A literal that still waits for its arguments.
template <std::size_t places>
struct SqlPattern {
    std::string_view literal;

    template <class... Arguments>
    Sql operator()(const Arguments&... arguments) const {
        static_assert(sizeof...(arguments) == places, "one argument for each ? and {}");
        return fill_literal(literal, {piece(arguments)...});
    }

private:
    static const Sql& piece(const Sql& fragment) { return fragment; }
    static Sql piece(const Value& value) { return Sql::bound(value); }
};

template <SqlText text>
auto operator""_sql() {
    static_cast<void>(&literal_registered<text>);
    if constexpr (text.places() == 0)
        return fill_literal(text.view(), {});
    else
        return SqlPattern<text.places()>{text.view()};
}
