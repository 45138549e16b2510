#include "platform/core/mask.h"

#include "platform/core/text.h"

namespace {

// A run of one mask character, or a text to show as it stands.
struct Token {
    char16_t symbol = 0; // In lower case; 0 for a literal text.
    // Within the mask as it is kept: a mask of many short runs takes no text of its own for each.
    QStringView text;
};
using Section = std::vector<Token>;

constexpr char16_t general = 1;

QString spell_out_keywords(QString mask) {
    static const std::pair<QString, QString> keywords[] = {
        {"[shortdate]", "yyyy-mm-dd"}, {"[date]", "yyyy-mm-dd"},     {"[longdate]", "yyyy年m月d日"},
        {"[time]", "hh:mm:ss"},        {"[currency]", "￥#,##0.00"},
    };
    for (const auto& [keyword, meaning] : keywords)
        mask.replace(keyword, meaning, Qt::CaseInsensitive);
    return mask;
}

std::vector<Section> parse_mask(const QString& mask) {
    std::vector<Section> sections(1);
    for (qsizetype i = 0; i < mask.size(); ++i) {
        Section& section = sections.back();
        const QChar c = mask[i];
        if (c == u';') {
            sections.emplace_back();
        } else if (c == u'\\') {
            section.push_back({.text = QStringView(mask).mid(++i, 1)});
        } else if (c == u'"' || c == u'\'' || c == u'[') {
            const qsizetype close = mask.indexOf(c == u'[' ? QChar(u']') : c, i + 1);
            const qsizetype end = close < 0 ? mask.size() : close;
            const QStringView inner = QStringView(mask).mid(i + 1, end - i - 1);
            if (c != u'[')
                section.push_back({.text = inner});
            else if (inner.compare(u"general", Qt::CaseInsensitive) == 0) // Anything else in brackets is a colour.
                section.push_back({.symbol = general});
            i = end;
        } else if (!section.empty() && section.back().symbol == c.toLower() &&
                   section.back().text.end() == mask.data() + i) {
            section.back().text = QStringView(section.back().text.data(), section.back().text.size() + 1);
        } else {
            section.push_back({c.toLower().unicode(), QStringView(mask).mid(i, 1)});
        }
    }
    for (Section& section : sections)
        section.shrink_to_fit();
    return sections;
}

// A mask with its keywords spelled out, and its sections, whose texts stand in it.
struct ParsedMask {
    QString spelled;
    std::vector<Section> sections;
};

// A program has a few dozen masks and shows millions of cells. An office's own forms may bring any number more, so
// what is kept is bounded: when it is full it starts again. What this returns holds until the next call.
const std::vector<Section>& sections_of(QStringView mask) {
    constexpr std::size_t most_kept = 512;
    thread_local std::map<QString, ParsedMask, std::less<>> known;
    auto found = known.find(mask);
    if (found == known.end()) {
        if (known.size() >= most_kept)
            known.clear();
        found = known.emplace(mask.toString(), ParsedMask{.spelled = spell_out_keywords(mask.toString())}).first;
        found->second.sections = parse_mask(found->second.spelled);
    }
    return found->second.sections;
}

bool has(const Section& section, std::u16string_view symbols) {
    return std::ranges::any_of(section, [&](const Token& token) { return symbols.find(token.symbol) != symbols.npos; });
}

bool is_digit_place(const Token& token) {
    return token.symbol == u'0' || token.symbol == u'#';
}

QString plain(const Value& value) {
    const bool bare_date = value.type() == Type::datetime && value.datetime()->time() == QTime(0, 0);
    return bare_date ? value.text().section(u' ', 0, 0) : value.text();
}

// A section without places for digits or parts of a date.
QString literal(const Section& section, const Value& value) {
    QString shown;
    for (const Token& token : section)
        shown += token.symbol == general ? plain(value) : token.text;
    return shown;
}

// What a section asks of a number's digits.
struct NumberLayout {
    int whole_places = 0;
    int fewest_whole = 0;
    int fewest_decimals = 0;
    int most_decimals = 0;
    bool grouped = false;

    explicit NumberLayout(const Section& section) {
        bool after_point = false;
        for (const Token& token : section) {
            const int count = static_cast<int>(token.text.size());
            after_point |= token.symbol == u'.';
            grouped |= token.symbol == u',' && whole_places > 0 && !after_point;
            if (!is_digit_place(token))
                continue;
            (after_point ? most_decimals : whole_places) += count;
            if (after_point && token.symbol == u'0')
                fewest_decimals = most_decimals;
            if (!after_point && (token.symbol == u'0' || fewest_whole > 0))
                fewest_whole += count;
        }
    }
};

QString format_number(Decimal number, const Section& section) {
    if (!has(section, u"0#"))
        return has(section, u"ymdhs") ? number.text() : literal(section, number);
    const NumberLayout layout(section);
    number = (has(section, u"%") ? number * 100 : number).round(layout.most_decimals);

    const QString digits = number.abs().text(layout.most_decimals);
    QString decimals = digits.right(layout.most_decimals);
    while (decimals.size() > layout.fewest_decimals && decimals.endsWith(u'0'))
        decimals.chop(1);
    QString whole = digits.left(digits.indexOf(u'.'));
    whole = (whole == u"0" ? QString() : whole).rightJustified(layout.fewest_whole, u'0');

    QString shown = number < 0 ? "-" : "";
    qsizetype whole_left = whole.size();
    int places_left = layout.whole_places;
    // The first place takes all the digits that have no place of their own.
    const auto show_whole_digits = [&] {
        while (whole_left > places_left) {
            shown += whole[whole.size() - whole_left--];
            if (layout.grouped && whole_left > 0 && whole_left % 3 == 0)
                shown += u',';
        }
    };
    bool after_point = false;
    for (const Token& token : section) {
        if (is_digit_place(token) && after_point) {
            shown += decimals.left(token.text.size());
            decimals.remove(0, token.text.size());
        } else if (is_digit_place(token)) {
            places_left -= static_cast<int>(token.text.size());
            show_whole_digits();
        } else if (token.symbol == u'.' && !after_point) {
            after_point = true;
            show_whole_digits();
            if (!decimals.isEmpty())
                shown += u'.';
        } else if (token.symbol != u',' || !layout.grouped) {
            shown += token.text;
        }
    }
    return shown;
}

QString format_number(const Decimal& number, const std::vector<Section>& sections) {
    if (sections.size() > 2 && number.is_zero())
        return format_number(number, sections[2]);
    if (sections.size() > 1 && number < 0 && !sections[1].empty())
        return format_number(number.abs(), sections[1]);
    return format_number(number, sections[0]);
}

QString format_moment(const DateTime& moment, const Section& section) {
    if (!has(section, u"ymdhs"))
        return has(section, u"0#") ? plain(moment) : literal(section, moment);
    const QDate date = moment.date();
    const QTime time = moment.time();
    const QLocale chinese(QLocale::Chinese, QLocale::China);
    QString shown;
    bool after_hours = false;
    for (auto token = section.begin(); token != section.end(); ++token) {
        const int count = static_cast<int>(token->text.size());
        switch (token->symbol) {
        case u'y': shown += count > 2 ? zero_padded(date.year(), 4) : zero_padded(date.year() % 100, 2); break;
        case u'm':
            // Minutes beside hours or seconds, the month anywhere else.
            if (std::exchange(after_hours, false) || (section.end() - token > 2 && token[2].symbol == u's'))
                shown += zero_padded(time.minute(), count);
            else
                shown += count > 2 ? chinese.monthName(date.month()) : zero_padded(date.month(), count);
            break;
        case u'd': shown += count > 2 ? chinese.dayName(date.dayOfWeek()) : zero_padded(date.day(), count); break;
        case u'h':
            shown += zero_padded(time.hour(), count);
            after_hours = true;
            break;
        case u's': shown += zero_padded(time.second(), count); break;
        case u'f': shown += zero_padded(0, count); break;
        default: shown += token->text;
        }
    }
    return shown;
}

// A Chinese input method types full-width digits and signs.
QString in_ascii(QStringView typed) {
    QString text = typed.trimmed().toString().replace(u'。', u'.');
    for (QChar& character : text) {
        if (character >= u'！' && character <= u'～')
            character = QChar(character.unicode() - u'！' + u'!');
    }
    return text;
}

Value typed_number(QString typed) {
    // A comma stands between thousands and nowhere else: "1,5" is a slip, not fifteen.
    static const QRegularExpression number(R"(^[-+]?(\d{1,3}(,\d{3})+|\d*)(\.\d*)?$)");
    return number.match(typed).hasMatch() ? Value(Decimal::parse(typed.remove(u','))) : null;
}

Value typed_moment(QString typed) {
    static const QRegularExpression packed(R"(^(\d{4})(\d\d)(\d\d)\b)");
    static const QRegularExpression in_words(R"(^(\d{4})年(\d+)月(\d+)日?)");
    return DateTime::parse(typed.replace(packed, R"(\1-\2-\3)").replace(in_words, R"(\1-\2-\3)"));
}

} // namespace

QString format(const Value& value, QStringView mask) {
    if (mask.isEmpty() || value.type() == Type::text)
        return plain(value);
    const std::vector<Section>& sections = sections_of(mask);
    if (value.type() == Type::number)
        return format_number(value.number(), sections);
    if (value.type() == Type::datetime)
        return format_moment(*value.datetime(), sections[0]);
    const std::size_t for_null = has(sections[0], u"ymdhs") ? 1 : 3;
    return for_null < sections.size() ? literal(sections[for_null], value) : QString();
}

QString spreadsheet_mask(QStringView mask, Type type) {
    const std::vector<Section>& sections = sections_of(mask);
    const bool number = type == Type::number;
    if (!has(sections[0], number ? u"0#" : u"ymdhs"))
        return {};
    const std::u16string_view symbols = number ? u"0#,.%-() " : u"ymdhs-: ";
    QStringList spelled;
    for (const Section& section : sections | std::views::take(number ? 3 : 1)) {
        QString text;
        for (const Token& token : section) {
            const bool known = symbols.find(token.symbol) != symbols.npos;
            text += known ? token.text.toString().toLower() : u'"' + token.text.toString().remove(u'"') + u'"';
        }
        spelled << text.remove("\"\"");
    }
    return spelled.join(u';');
}

std::optional<Value> parse_typed(QStringView typed, Type type) {
    if (type != Type::number && type != Type::datetime)
        return Value(typed.toString());
    const QString text = in_ascii(typed);
    if (text.isEmpty())
        return null;
    const Value value = type == Type::number ? typed_number(text) : typed_moment(text);
    if (value.is_null())
        return std::nullopt;
    return value;
}

QString money_text(const Value& amount) {
    return format(amount, u"#,##0.00");
}
