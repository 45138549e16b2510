#pragma once

#include "platform/db/database.h"

// The server's clock: every desk goes by the same one.
DateTime get_datetime();
QDate f_getsysdate();
// Null stays null.
Value f_dateadd(const Value& moment, int days);

// The bare bracket. A save uses `transact`, which also tries again after a conflict.
void begin_trans();
void commit_trans();
void rollback_trans();

// `prefix` followed by a serial of `digits` digits, one above the highest that `column` of `table` holds behind that
// prefix, deleted rows included. Call it inside the save's transaction. Throws Refusal when the serials have run out.
QString next_code(const QString& table, const QString& column, const QString& prefix, int digits, int first = 1);
// The code that follows `code`, whose last `digits` characters are its serial.
QString code_after(const QString& code, int digits);
inline constexpr auto& gf_getbm = next_code;

// The next key of a customer ("A"), membership ("B"), reservation ("C"), sale ("D") or receipt ("E"). Draw it before
// the save's transaction: it is committed at once, so desks do not wait for each other.
QString f_getqhb(const QString& kind);

// The parameters of this business site; every one is null until they have been entered.
Value site_parameter(const QString& column);
