#pragma once

#include <QColor>
#include <QString>

// How a unit's state (fds_fczt or fds_ffzt) is shown: a black ■ where the chart's settings say nothing. These are cheap
// enough for every cell, and expressions can call the first two:
//     compute_2: {label: 状态, compute: "f_getfczt(fds_fczt)", colour: "f_getfcztcolor(fds_fczt)"}

// Its mark.
QString f_getfczt(const QString& state);
// red + 256 green + 65536 blue
int f_getfcztcolor(const QString& state);
QColor state_colour(const QString& state);
// 待售, 签约 ...; "" for a code that is no state.
QString state_name(const QString& state);

// For whoever has just saved tb_zl_ztysb. Other desks follow by themselves within seconds.
void refresh_unit_states();
