#include "functions/texts.h"

#include "platform/core/text.h"
#include "platform/datawindow/functions.h"

namespace {

QChar capital(QChar digit) {
    return QStringView(u"零壹贰叁肆伍陆柒捌玖")[digit.digitValue()];
}

// Whole yuan, given as digits that do not begin with 0.
QString whole_in_capitals(QStringView digits) {
    struct Scale {
        int zeros;
        const char* name;
    };
    for (const auto [zeros, name] : {Scale{8, "亿"}, {4, "万"}, {3, "仟"}, {2, "佰"}, {1, "拾"}}) {
        if (digits.size() <= zeros)
            continue;
        QStringView rest = digits.right(zeros);
        const bool gap = rest.startsWith('0');
        while (rest.startsWith('0'))
            rest = rest.mid(1);
        const QString head = whole_in_capitals(digits.chopped(zeros)) + name;
        return rest.isEmpty() ? head : head + (gap ? "零" : "") + whole_in_capitals(rest);
    }
    return capital(digits.front());
}

Value unless_null(const Value& argument, const QString& result) {
    return argument.is_null() ? null : Value(result);
}

const bool registered =
    register_function("f_xxzdx", [](const Values& a) { return unless_null(a.at(0), f_xxzdx(a.at(0).number())); }) &&
    register_function("f_midje", [](const Values& a) {
        return unless_null(a.at(0), f_midje(a.at(0).number(), a.at(1).integer(), a.at(2).integer() == 1));
    });

} // namespace

QString f_getfirstletter(const QString& text) {
    // The Chinese characters of GB2312's two levels stand in rows B0 to F7 of GBK.
    const auto in_gb2312 = [](QChar character) {
        const QByteArray bytes = to_gbk(QStringView(&character, 1));
        const auto lead = static_cast<uchar>(bytes.front()), trail = static_cast<uchar>(bytes.back());
        return bytes.size() == 2 && lead >= 0xB0 && lead <= 0xF7 && trail >= 0xA1 && is_chinese(character);
    };
    QString initials;
    for (const QChar character : text) {
        if (character.unicode() < 0x80)
            initials += character.toLower();
        else if (in_gb2312(character))
            initials += pinyin_initials(QStringView(&character, 1));
    }
    return initials;
}

QString mnemonic(const QString& name, int width) {
    return gbk_left(f_getfirstletter(name).toUpper(), width);
}

bool f_ischinese(const QString& text) {
    return !text.isEmpty() && std::ranges::none_of(text, [](QChar character) {
        return (character >= '0' && character <= '9') || (character >= 'A' && character <= 'Z');
    });
}

QString f_getoken(QString& source, const QString& separator) {
    const qsizetype at = source.indexOf(separator);
    if (at < 0)
        return source;
    const QString token = source.left(at);
    source.remove(0, at + separator.size());
    return token;
}

QString f_xxzdx(const Decimal& amount) {
    const Decimal cents = amount.round(2);
    if (cents.is_zero())
        return "零元整";
    const QString digits = cents.abs().text(2);
    const QString yuan = digits.chopped(3);
    const QChar jiao = digits[digits.size() - 2], fen = digits.back();

    QString words = cents < 0 ? "负" : "";
    if (yuan != "0")
        words += whole_in_capitals(yuan) + "元";
    if (jiao != '0')
        words += capital(jiao) + QString("角");
    else if (fen != '0' && yuan != "0")
        words += "零";
    return words + (fen == '0' ? QString("整") : capital(fen) + QString("分"));
}

QString f_midje(const Decimal& amount, int box, bool plain) {
    const QString boxes = amount.abs().truncate().text().rightJustified(11);
    if (box < 1 || box > 11 || boxes.size() > 11)
        return {};
    const QChar digit = boxes[box - 1];
    return digit == ' ' ? QString("×") : QString(plain ? digit : capital(digit));
}
