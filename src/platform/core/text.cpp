#include "platform/core/text.h"

#include "platform/core/error.h"

#include <QStringDecoder>
#include <unicode/ucnv.h>

namespace {

UConverter* opened(const char* encoding) {
    UErrorCode status = U_ZERO_ERROR;
    UConverter* converter = ucnv_open(encoding, &status);
    ucnv_setSubstChars(converter, "?", 1, &status);
    if (U_FAILURE(status))
        throw Error(QString("无法使用 %1 编码：%2").arg(encoding, u_errorName(status)));
    return converter;
}

UConverter* gbk_converter() {
    thread_local const icu::LocalUConverterPointer converter(opened("GBK"));
    return converter.getAlias();
}

UConverter* gb18030_converter() {
    thread_local const icu::LocalUConverterPointer converter(opened("GB18030"));
    return converter.getAlias();
}

// At most four bytes for a UTF-16 unit.
QByteArray encoded(UConverter* converter, QStringView text) {
    QByteArray bytes(text.size() * 4, Qt::Uninitialized);
    UErrorCode status = U_ZERO_ERROR;
    bytes.truncate(ucnv_fromUChars(converter, bytes.data(), static_cast<int>(bytes.size()), text.utf16(),
                                   static_cast<int>(text.size()), &status));
    return bytes;
}

QString decoded(UConverter* converter, QByteArrayView bytes) {
    QString text(bytes.size(), Qt::Uninitialized);
    UErrorCode status = U_ZERO_ERROR;
    text.truncate(ucnv_toUChars(converter, reinterpret_cast<UChar*>(text.data()), static_cast<int>(text.size()),
                                bytes.data(), static_cast<int>(bytes.size()), &status));
    return text;
}

// The first half of a surrogate pair counts for both.
int width_of(QChar unit) {
    return unit.unicode() < 0x80 ? 1 : unit.isLowSurrogate() ? 0 : 2;
}

} // namespace

int gbk_width(QStringView text) {
    int width = 0;
    for (const QChar unit : text)
        width += width_of(unit);
    return width;
}

QString gbk_left(QStringView text, int width) {
    qsizetype length = 0;
    while (length < text.size() && (width -= width_of(text[length])) >= 0)
        ++length;
    return text.first(length).toString();
}

QString excerpt(QStringView text) {
    qsizetype length = 0;
    for (int characters = 0; characters < excerpt_length && length < text.size(); ++characters)
        length += text[length].isHighSurrogate() && length + 1 < text.size() ? 2 : 1;
    return length == text.size() ? text.toString() : text.first(length).toString() + u'…';
}

QByteArray to_gbk(QStringView text) {
    return encoded(gbk_converter(), text);
}

QString from_gbk(QByteArrayView bytes) {
    return decoded(gbk_converter(), bytes);
}

QByteArray to_gb18030(QStringView text) {
    return encoded(gb18030_converter(), text);
}

QString from_gb18030(QByteArrayView bytes) {
    return decoded(gb18030_converter(), bytes);
}

QString from_gb18030_or_gbk(QByteArrayView bytes) {
    const QString chinese = from_gb18030(bytes);
    return chinese.contains(QChar::ReplacementCharacter) ? from_gbk(bytes) : chinese;
}

bool is_utf8(QByteArrayView bytes) {
    return is_valid_utf8(bytes) && std::ranges::any_of(QString::fromUtf8(bytes), is_chinese);
}

bool is_valid_utf8(QByteArrayView bytes) {
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString text = utf8(bytes);
    return !utf8.hasError();
}

bool is_digits(QStringView text) {
    return !text.isEmpty() && std::ranges::all_of(text, [](QChar c) { return c >= u'0' && c <= u'9'; });
}

QString zero_padded(qint64 number, int digits) {
    return QString("%1").arg(number, digits, 10, QChar(u'0'));
}
