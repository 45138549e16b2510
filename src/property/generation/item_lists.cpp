#include "property/generation/item_lists.h"

#include "platform/core/error.h"
#include "platform/core/text.h"

#include <QRegularExpression>
#include <optional>

namespace {

// Numbers or letters from `first` to `last`.
struct Range {
    QString first_as_typed;
    qint64 first = 0, last = 0;
    bool letters = false;
    QString prefix;
    int digits = 0;

    qint64 size() const { return last - first + 1; }
    QString at(qint64 place) const {
        const qint64 step = first + place;
        if (place == 0)
            return first_as_typed;
        if (letters)
            return QChar(static_cast<char16_t>(step));
        return prefix + (step < 0 ? QString::number(step) : zero_padded(step, digits));
    }
};

// One beyond any count of rooms stands for a number that is too long to read.
qint64 number_in(const QString& digits) {
    constexpr qint64 far = 1'000'000'000'000'000'000;
    return digits.size() <= 18 ? digits.toLongLong() : digits.startsWith('-') ? -far : far;
}

std::optional<Range> range_in(const QString& piece) {
    static const QRegularExpression numbers(R"(^([^0-9-]*)(-?[0-9]+)-\1(-?[0-9]+)$)");
    static const QRegularExpression letters("^([A-Z]-[A-Z]|[a-z]-[a-z])$");
    const QString text = piece.trimmed();
    if (letters.match(text).hasMatch())
        return Range{text.left(1), text[0].unicode(), text[2].unicode(), true};
    const auto found = numbers.match(text);
    if (!found.hasMatch())
        return {};
    const QString prefix = found.captured(1), first = found.captured(2), last = found.captured(3);
    const bool padded = first.size() == last.size() && is_digits(first);
    return Range{prefix + first, number_in(first), number_in(last), false, prefix, padded ? int(last.size()) : 0};
}

// Whether values[first..last], which is a run up to its last but one, can be written as one range.
bool is_run(const QStringList& values, qsizetype first, qsizetype last) {
    const QString written = values[first] + '-' + values[last];
    const auto range = range_in(written);
    const qsizetype steps = last - first;
    return range && range->prefix.isEmpty() && range->first >= 0 && range->size() == steps + 1 &&
           range->size() <= longest_item_range && range->at(1) == values[first + 1] &&
           range->at(steps) == values[last] && !values.contains(written, Qt::CaseInsensitive);
}

} // namespace

int sort_key_of(const QString& text) {
    static const QRegularExpression number(R"(^\s*([+-]?[0-9]{1,9})(\.[0-9]*)?\s*$)");
    if (const auto found = number.match(text); found.hasMatch())
        return found.captured(1).toInt();
    return text.isEmpty() ? 0 : static_cast<unsigned char>(to_gbk(text).front());
}

QStringList wf_dgjx(const QString& piece) {
    const auto range = range_in(piece);
    if (!range)
        return {piece};
    require(range->size() > 0, "范围“" + piece + "”的起点不能大于终点！");
    require(range->size() <= longest_item_range, "范围“" + piece + "”过大，请检查！");
    QStringList values;
    for (qint64 place = 0; place < range->size(); ++place)
        values << range->at(place);
    return values;
}

QStringList wf_xmjx(const QString& list, const QStringList& known) {
    QMultiHash<QString, QString> spelt;
    QStringList values;
    const QString typed = list.toUpper();
    for (const QString& value : known) {
        spelt.insert(value.toUpper(), value);
        if (value.contains(',') && (',' + typed + ',').contains(',' + value.toUpper() + ','))
            values << value;
    }
    for (const QString& piece : typed.split(','))
        for (const QString& value : spelt.contains(piece) ? QStringList{piece} : wf_dgjx(piece))
            values << (spelt.contains(value) ? spelt.values(value) : QStringList{value});
    return values;
}

QString wf_xmhc(QStringList values) {
    values.removeAll(QString());
    QStringList pieces;
    for (qsizetype first = 0; first < values.size();) {
        qsizetype last = first;
        while (last + 1 < values.size() && is_run(values, first, last + 1))
            ++last;
        pieces << (last == first ? values[first] : values[first] + '-' + values[last]);
        first = last + 1;
    }
    return pieces.join(',');
}
