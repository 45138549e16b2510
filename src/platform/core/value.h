#pragma once

#include "platform/core/datetime.h"
#include "platform/core/decimal.h"

#include <QString>
#include <iosfwd>
#include <variant>
#include <vector>

enum class Type : std::uint8_t { null, number, text, datetime };

// What a cell, a bound argument or an expression holds: null, a number, a text or a moment. A flag is 0 or 1.
class Value {
public:
    Value() = default;
    Value(Decimal number) : held_(number) {}
    template <std::integral Whole>
    Value(Whole whole) : held_(Decimal(whole)) {}
    Value(QString text) : held_(std::move(text)) {}
    Value(const char* text) : held_(QString::fromUtf8(text)) {}
    Value(DateTime moment) : held_(moment) {}
    // An invalid date is null.
    Value(QDate date) : Value(date.isValid() ? Value(DateTime(date)) : Value()) {}
    template <class T>
    Value(const std::optional<T>& maybe) : Value(maybe ? Value(*maybe) : Value()) {}

    Type type() const { return static_cast<Type>(held_.index()); }
    bool is_null() const { return type() == Type::null; }
    // Null, or a text of nothing but blanks.
    bool is_blank() const;
    Value or_else(const Value& fallback) const { return is_null() ? fallback : *this; }

    // These read null, and whatever does not convert, as "", 0, false and the invalid date.
    QString text() const;
    Decimal number() const;
    int integer() const;
    bool flag() const;
    QDate date() const;
    std::optional<DateTime> datetime() const;

    // This value as `type`; nothing when it does not convert ("12a" as a number). Null stays null.
    std::optional<Value> as(Type type) const;

    // Sameness, not SQL's equality: null equals null, and values of two types differ.
    friend bool operator==(const Value&, const Value&) = default;

private:
    std::variant<std::monostate, Decimal, QString, DateTime> held_;
};

using Values = std::vector<Value>;
inline const Value null;

// Null spreads; a division by zero is null too; + joins texts.
Value operator+(const Value& a, const Value& b);
Value operator-(const Value& a, const Value& b);
Value operator*(const Value& a, const Value& b);
Value operator/(const Value& a, const Value& b);

// The order that lists are shown in: null first, Chinese by pinyin. Negative, zero or positive.
int collate(const Value& a, const Value& b);

std::ostream& operator<<(std::ostream& out, const Value& value);
std::ostream& operator<<(std::ostream& out, const Decimal& number);
