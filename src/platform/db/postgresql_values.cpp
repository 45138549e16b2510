#include "platform/db/postgresql_values.h"

namespace db {
namespace {

// Whether a JSON list holds a number that is not a small whole one.
bool lists_wide_numbers(const QString& json) {
    bool quoted = false;
    int digits = 0;
    for (qsizetype i = 0; i < json.size(); ++i) {
        const QChar character = json[i];
        if (quoted) {
            i += character == '\\';
            quoted = character != '"';
        } else if (character.isDigit()) {
            if (++digits > 9)
                return true;
        } else {
            if (character == '.' || character == 'e')
                return true;
            quoted = character == '"';
            digits = 0;
        }
    }
    return false;
}

void put_numeral(RowSink& sink, int column, std::string_view numeral) {
    const std::size_t point = numeral.find('.');
    if (point != std::string_view::npos && numeral.find('e') == std::string_view::npos)
        numeral = numeral.substr(0, numeral.find_last_not_of('0') + 1);
    std::int64_t units = 0;
    for (const char character : numeral) {
        if (character >= '0' && character <= '9' && units < 100'000'000'000'000'000) {
            units = units * 10 + (character - '0');
        } else if (character != '.' && character != '-') {
            const std::optional<Decimal> wide = Decimal::parse(QString::fromLatin1(numeral.data(), numeral.size()));
            return wide ? sink.wide_number_cell(column, *wide) : sink.null_cell(column);
        }
    }
    const int places = point == std::string_view::npos ? 0 : numeral.size() - point - 1;
    sink.number_cell(column, numeral.starts_with('-') ? -units : units, places);
}

} // namespace

Type type_of(Oid type) {
    switch (type) {
    case oid::boolean:
    case oid::int2:
    case oid::int4:
    case oid::int8:
    case oid::float4:
    case oid::float8:
    case oid::numeric: return Type::number;
    case oid::date:
    case oid::timestamp: return Type::datetime;
    default: return Type::text;
    }
}

std::vector<Usage> parameter_usages(Tokens tokens) {
    std::vector<Usage> usages;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].kind != Token::Kind::parameter)
            continue;
        const auto before = [&](std::initializer_list<QStringView> signs) {
            return i + 1 < tokens.size() && tokens[i + 1].is_any(signs);
        };
        const auto beside = [&](std::initializer_list<QStringView> signs) {
            return before(signs) || (i > 0 && tokens[i - 1].is_any(signs));
        };
        const bool lists = i >= 2 && tokens[i - 1].is(u"(") && tokens[i - 2].is(u"listed");
        usages.push_back(lists                  ? Usage::list
                         : beside({u"*", u"/"}) ? Usage::factor
                         : beside({u"+", u"-"}) ? Usage::term
                         : before({u"is"})      ? Usage::tested_for_null
                                                : Usage::plain);
    }
    return usages;
}

Oid parameter_type(const Value& value, Usage usage) {
    if (usage == Usage::list)
        return lists_wide_numbers(value.text()) ? oid::numeric_array : oid::inferred;
    if (usage == Usage::factor)
        return oid::numeric;
    if (value.type() == Type::datetime)
        return oid::timestamp;
    if (value.type() == Type::number)
        return value.number().is_whole() && value.number().abs() < 1'000'000'000 ? oid::int4 : oid::numeric;
    if (usage == Usage::term && value.is_null())
        return oid::int4;
    return usage == Usage::tested_for_null ? oid::text : oid::inferred;
}

QByteArray array_literal(const QString& json) {
    QString array;
    bool quoted = false;
    for (qsizetype i = 0; i < json.size(); ++i) {
        const QChar character = json[i];
        if (!quoted && (character == '[' || character == ']')) {
            array += character == '[' ? '{' : '}';
        } else if (quoted && character == '\\' && json.mid(i + 1, 1) == "u") {
            array += QChar(json.mid(i + 2, 4).toUShort(nullptr, 16));
            i += 5;
        } else if (quoted && character == '\\') {
            array += character;
            array += json.mid(++i, 1);
        } else {
            quoted ^= character == '"';
            array += character;
        }
    }
    return array.toUtf8();
}

void put_cell(RowSink& sink, int column, std::string_view text, Oid type) {
    if (type == oid::boolean)
        return sink.number_cell(column, text == "t", 0);
    if (type == oid::bytea) {
        // In the server's hex form: \x and two digits a byte.
        const std::string_view digits = text.substr(std::min<std::size_t>(2, text.size()));
        const QByteArray bytes = QByteArray::fromHex(QByteArray::fromRawData(digits.data(), qsizetype(digits.size())));
        return sink.text_cell(column, std::string_view(bytes.constData(), bytes.size()));
    }
    if (type_of(type) == Type::number)
        return put_numeral(sink, column, text);
    if (type_of(type) == Type::datetime) {
        const std::optional<DateTime> moment =
            type == oid::date ? stored_moment(std::string(text) + " 00:00:00") : stored_moment(text.substr(0, 19));
        if (moment)
            return sink.datetime_cell(column, *moment);
    }
    sink.text_cell(column, text);
}

} // namespace db
