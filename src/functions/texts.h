#pragma once

#include "platform/core/decimal.h"

// The pinyin initials of a text's Chinese characters of GB2312, in lower case; ASCII stays as it is, and any other
// character gives nothing.
QString f_getfirstletter(const QString& text);
// The mnemonic that is stored beside a name: its initials in capitals, cut to `width`.
QString mnemonic(const QString& name, int width);

// Tells a name from a number in a search box: it is not empty and holds no digit and no capital letter.
bool f_ischinese(const QString& text);

// Takes the text before `separator` out of `source`. Without a separator it is all of `source`, which stays.
QString f_getoken(QString& source, const QString& separator);

// An amount in Chinese capitals: 1005.30 is 壹仟零伍元叁角整.
QString f_xxzdx(const Decimal& amount);
// One of the eleven boxes that whole yuan are written in, counted from the left, as a capital or (`plain`) as a digit.
// Boxes before the amount are struck out.
QString f_midje(const Decimal& amount, int box, bool plain = false);
