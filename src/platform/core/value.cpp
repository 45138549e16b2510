#include "platform/core/value.h"

#include "platform/core/text.h"

#include <ostream>

namespace {

int sign(std::strong_ordering order) {
    return (order > 0) - (order < 0);
}

} // namespace

bool Value::is_blank() const {
    const auto* text = std::get_if<QString>(&held_);
    return text ? QStringView(*text).trimmed().isEmpty() : is_null();
}

QString Value::text() const {
    if (const auto* text = std::get_if<QString>(&held_))
        return *text;
    if (const auto* number = std::get_if<Decimal>(&held_))
        return number->text();
    if (const auto* moment = std::get_if<DateTime>(&held_))
        return moment->text();
    return {};
}

Decimal Value::number() const {
    if (const auto* number = std::get_if<Decimal>(&held_))
        return *number;
    if (const auto* text = std::get_if<QString>(&held_))
        return Decimal::parse(*text).value_or(0);
    return 0;
}

int Value::integer() const {
    const Decimal whole = number().truncate();
    return whole.abs() > std::numeric_limits<int>::max() ? 0 : static_cast<int>(whole.to_integer());
}

bool Value::flag() const {
    return !number().is_zero();
}

QDate Value::date() const {
    const auto moment = datetime();
    return moment ? moment->date() : QDate();
}

std::optional<DateTime> Value::datetime() const {
    if (const auto* moment = std::get_if<DateTime>(&held_))
        return *moment;
    if (const auto* text = std::get_if<QString>(&held_))
        return DateTime::parse(*text);
    return std::nullopt;
}

std::optional<Value> Value::as(Type wanted) const {
    if (is_null() || wanted == type())
        return *this;
    if (wanted == Type::text)
        return Value(text());
    if (type() != Type::text || wanted == Type::null)
        return std::nullopt;
    const Value converted = wanted == Type::number ? Value(Decimal::parse(text())) : Value(datetime());
    if (converted.is_null())
        return std::nullopt;
    return converted;
}

Value operator+(const Value& a, const Value& b) {
    if (a.is_null() || b.is_null())
        return null;
    if (a.type() == Type::text || b.type() == Type::text)
        return QString(a.text() + b.text());
    return a.number() + b.number();
}

Value operator-(const Value& a, const Value& b) {
    return a.is_null() || b.is_null() ? null : Value(a.number() - b.number());
}

Value operator*(const Value& a, const Value& b) {
    return a.is_null() || b.is_null() ? null : Value(a.number() * b.number());
}

Value operator/(const Value& a, const Value& b) {
    return a.is_null() || b.number().is_zero() ? null : Value(a.number() / b.number());
}

int collate(const Value& a, const Value& b) {
    if (a.type() != b.type())
        return sign(a.type() <=> b.type());
    switch (a.type()) {
    case Type::number: return sign(a.number() <=> b.number());
    case Type::text: return compare_pinyin(a.text(), b.text());
    case Type::datetime: return sign(*a.datetime() <=> *b.datetime());
    case Type::null: break;
    }
    return 0;
}

std::ostream& operator<<(std::ostream& out, const Value& value) {
    if (value.type() == Type::text)
        return out << '"' << value.text().toStdString() << '"';
    return out << (value.is_null() ? "null" : value.text().toStdString());
}

std::ostream& operator<<(std::ostream& out, const Decimal& number) {
    return out << number.text().toStdString();
}
