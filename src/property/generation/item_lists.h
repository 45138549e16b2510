#pragma once

#include <QStringList>

// Entrances, floors and rooms are typed as item lists: values and ranges between commas, as in "-1,1-3,01-12,A-D".

// What a unit's entrance, floor or room number is ordered by (fdn_dypx, fdn_lcpx, fdn_fhpx): its whole value if it is
// a number, otherwise its first GBK byte, and 0 if it is empty.
int sort_key_of(const QString& text);

// No building has more entrances, floors or rooms than this.
inline constexpr int longest_item_range = 10'000;

// The values of one piece. Numbers keep their leading zeros when both ends are equally long, and may follow a common
// prefix ("B1-B3"). What is no range ("-1", "A-1") is one value. Throws Refusal for a reversed or huge range.
QStringList wf_dgjx(const QString& piece);
// The values of a whole list, in upper case. A piece that spells one of the `known` values is that value, whatever its
// case, its hyphens or its commas.
QStringList wf_xmjx(const QString& list, const QStringList& known = {});
// The list that wf_xmjx reads back into these values, given them as `known`. An empty value leaves no trace.
QString wf_xmhc(QStringList values);
