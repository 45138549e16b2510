#pragma once

#include <QStringList>

// The fee items that are deposits, as v_zl_kxdm marks them with fdb_dj, read from it the first time they are asked
// for, for the desk where it asks outside SQL. A definition's expression asks is_deposit(fds_ejfybm).
const QStringList& deposit_items();
