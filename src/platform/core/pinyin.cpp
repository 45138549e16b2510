#include "platform/core/error.h"
#include "platform/core/text.h"

#include <QtEndian>
#include <unicode/ucol.h>

// Texts are ordered character by character, by weight, and by code where only case differs. ICU is asked once for the
// order of all Chinese characters, so that a comparison costs no more than a look-up.

namespace {

constexpr char16_t first_chinese = 0x3400;
constexpr char16_t last_chinese = 0x9FFF;

// A Chinese character's place in the dictionary.
struct Reading {
    std::uint16_t rank = 0;
    char initial = 0;
};

std::vector<Reading> rank_all_chinese() {
    UErrorCode status = U_ZERO_ERROR;
    const icu::LocalUCollatorPointer collator(ucol_open("zh@collation=pinyin", &status));
    if (U_FAILURE(status))
        throw Error(QString("无法使用拼音排序：%1").arg(u_errorName(status)));

    // The first eight bytes of a sort key hold a character's primary weight.
    const auto key_of = [&](std::initializer_list<char16_t> text) {
        std::uint8_t key[32] = {};
        ucol_getSortKey(collator.getAlias(), text.begin(), static_cast<int>(text.size()), key, sizeof key);
        return qFromBigEndian<quint64>(key);
    };
    std::vector<std::pair<quint64, char16_t>> order;
    for (char16_t character = first_chinese; character <= last_chinese; ++character)
        order.emplace_back(key_of({character}), character);
    // The collation marks where each initial begins with U+FDD0 and the letter.
    for (const char16_t letter : std::u16string_view(u"ABCDEFGHJKLMNOPQRSTWXYZ"))
        order.emplace_back(key_of({0xFDD0, letter}), letter);
    std::sort(order.begin(), order.end());

    std::vector<Reading> readings(last_chinese - first_chinese + 1);
    Reading next;
    for (const auto& [key, character] : order) {
        if (character < first_chinese) {
            next.initial = static_cast<char>(character - u'A' + 'a');
        } else {
            ++next.rank;
            readings[character - first_chinese] = next;
        }
    }
    return readings;
}

const Reading& reading_of(char16_t chinese) {
    static const std::vector<Reading> readings = rank_all_chinese();
    return readings[chinese - first_chinese];
}

// Above zero and within three bytes: punctuation, digits, letters, other scripts, Chinese.
int weight_of(char16_t unit) {
    if (unit >= u'0' && unit <= u'9')
        return 0x100 + unit;
    if ((unit | 0x20) >= u'a' && (unit | 0x20) <= u'z')
        return 0x100 + (unit | 0x20);
    if (unit < 0x80)
        return 1 + unit;
    return is_chinese(unit) ? 0x20000 + reading_of(unit).rank : 0x100 + unit;
}

} // namespace

bool is_chinese(QChar character) {
    const char16_t code = character.unicode();
    const bool hexagram = code >= 0x4DC0 && code <= 0x4DFF;
    return code >= first_chinese && code <= last_chinese && !hexagram;
}

int compare_pinyin(QStringView a, QStringView b) {
    const char16_t* const x = a.utf16();
    const char16_t* const y = b.utf16();
    int by_case = 0;
    for (qsizetype i = 0, shared = std::min(a.size(), b.size()); i < shared; ++i) {
        if (x[i] == y[i])
            continue;
        if (const int by_weight = weight_of(x[i]) - weight_of(y[i]))
            return by_weight;
        if (by_case == 0)
            by_case = x[i] - y[i];
    }
    return a.size() == b.size() ? by_case : a.size() < b.size() ? -1 : 1;
}

QByteArray pinyin_key(QStringView text) {
    // The weights, a weight of zero, and a byte for each character's case.
    QByteArray key(text.size() * 4 + 3, '\0');
    char* weights = key.data();
    char* cases = weights + text.size() * 3 + 3;
    for (const QChar unit : text) {
        const int weight = weight_of(unit.unicode());
        for (const int shift : {16, 8, 0})
            *weights++ = static_cast<char>(weight >> shift);
        *cases++ = static_cast<char>(unit.cell());
    }
    return key;
}

QString pinyin_initials(QStringView text) {
    QString initials;
    for (const QChar character : text) {
        const char initial = is_chinese(character) ? reading_of(character.unicode()).initial : '\0';
        initials += initial ? QChar(initial) : character.toLower();
    }
    return initials;
}
