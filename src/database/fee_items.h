#pragma once

#include <QStringList>

// The fee items that are deposits, those that v_zl_kxzl marks with fdb_dj: the deposit (定金) and the booking deposit
// (订金), for the desk where it asks outside SQL. A definition's expression asks is_deposit(fds_ejfybm).
const QStringList& deposit_items();
