#include "platform/core/text.h"

#include "platform/core/error.h"

#include <QStringDecoder>
#include <unicode/ucnv.h>

namespace {

UConverter* gbk_converter() {
    thread_local const icu::LocalUConverterPointer converter([] {
        UErrorCode status = U_ZERO_ERROR;
        UConverter* opened = ucnv_open("GBK", &status);
        ucnv_setSubstChars(opened, "?", 1, &status);
        if (U_FAILURE(status))
            throw Error(QString("无法使用 GBK 编码：%1").arg(u_errorName(status)));
        return opened;
    }());
    return converter.getAlias();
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

QByteArray to_gbk(QStringView text) {
    QByteArray bytes(text.size() * 2, Qt::Uninitialized);
    UErrorCode status = U_ZERO_ERROR;
    bytes.truncate(ucnv_fromUChars(gbk_converter(), bytes.data(), static_cast<int>(bytes.size()), text.utf16(),
                                   static_cast<int>(text.size()), &status));
    return bytes;
}

QString from_gbk(QByteArrayView bytes) {
    QString text(bytes.size(), Qt::Uninitialized);
    UErrorCode status = U_ZERO_ERROR;
    text.truncate(ucnv_toUChars(gbk_converter(), reinterpret_cast<UChar*>(text.data()), static_cast<int>(text.size()),
                                bytes.data(), static_cast<int>(bytes.size()), &status));
    return text;
}

bool is_utf8(QByteArrayView bytes) {
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString text = utf8(bytes);
    return !utf8.hasError() && std::ranges::any_of(text, is_chinese);
}

bool is_digits(QStringView text) {
    return !text.isEmpty() && std::ranges::all_of(text, [](QChar c) { return c >= u'0' && c <= u'9'; });
}

QString zero_padded(qint64 number, int digits) {
    return QString("%1").arg(number, digits, 10, QChar(u'0'));
}
