#pragma once

#include <QByteArray>
#include <QString>

// Text is Unicode inside the program. Column widths count GBK bytes, and outside programs read and write GBK.

// One for an ASCII character, two for any other.
int gbk_width(QStringView text);
// The longest start of `text` that is at most `width` wide; never half a character.
QString gbk_left(QStringView text, int width);
// A character that GBK lacks becomes "?".
QByteArray to_gbk(QStringView text);
QString from_gbk(QByteArrayView bytes);
// Whether text without a byte-order mark, as editors save it, is UTF-8 rather than GBK. A short GBK text can be valid
// UTF-8 by chance, but then it holds no Chinese.
bool is_utf8(QByteArrayView bytes);
// Whether the bytes are UTF-8 without a fault; ASCII, and nothing, are.
bool is_valid_utf8(QByteArrayView bytes);
// Every character, in the bytes of GBK wherever GBK has it (but for the euro sign and private use).
QByteArray to_gb18030(QStringView text);
QString from_gb18030(QByteArrayView bytes);
// What GB18030 reads, unless only GBK reads the bytes, as Windows' one-byte euro sign.
QString from_gb18030_or_gbk(QByteArrayView bytes);

bool is_chinese(QChar character);
// Dictionary order: digits, letters, then Chinese by pinyin. Negative, zero or positive.
int compare_pinyin(QStringView a, QStringView b);
// Keys that compare bytewise as their texts do under compare_pinyin, for sorting many.
QByteArray pinyin_key(QStringView text);
// "张三A" gives "zsa".
QString pinyin_initials(QStringView text);

// How a message quotes a value that came from outside: its first `excerpt_length` characters, and "…" where it goes
// on, so that a long one leaves the message readable.
constexpr int excerpt_length = 40;
QString excerpt(QStringView text);

// Not empty, and nothing but 0-9.
bool is_digits(QStringView text);
// zero_padded(7, 3) is "007"; a longer number is kept whole.
QString zero_padded(qint64 number, int digits);
