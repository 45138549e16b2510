#pragma once

#include "functions/globals.h"
#include "platform/core/error.h"
#include "platform/db/sql.h"

// The super user passes every right check.
bool is_super_user();

// Whether `operator_code`, or his work group if he has one, holds a module's right ("0205") or one of its functions'
// ("020501"). Nothing is cached, so a change takes effect at the next check.
bool f_setpower(const QString& right, const QString& operator_code);
// The same for the logged-in operator: the one answer for menus, panel, toolbars and buttons. Everyone holds "".
bool has_right(const QString& right);
inline const QString no_right_text = "你没有此项操作权限，请与系统管理员联系！";
// The refusal of a right, whichever way it is asked: told in the box of a refused button, a notice titled gs_ts.
Refusal right_refusal(const QString& text = no_right_text);
// Throws right_refusal without it.
void require_right(const QString& right, const QString& refusal = no_right_text);
// The same for a right that is asked in another way, such as may_open.
void require_granted(bool granted, const QString& refusal = no_right_text);

// The project in `column` is one of those granted to the logged-in operator. Grants bind the super user too.
Sql gs_sqxm(const Sql& column);
// The same, but no condition for the super user.
Sql visible_projects(const Sql& column);
// The logged-in operator's flags as stored: a salesperson, limited to his own records (查看本人资料). The login takes
// them into gi_fdb_xsy and gi_fdb_ckqx; a change stored since, as at another desk, is followed from the next check of
// the limit on, as his rights are. The super user has neither, and reads nothing.
void take_stored_limits(bool salesperson, bool limited);
void follow_stored_limits();
// Of the records whose salesperson and clerk stand in these columns, those that the operator may see, wherever they
// are listed, shown or printed: limited to his own records (查看本人资料), a salesperson sees those he serves and
// anyone else those he entered. No condition for anyone else. This is the one rule; the conditions below apply it to
// what names a deal, to the units and to the customers.
Sql own_records(const Sql& salesperson, const Sql& clerk);
// The same for the records that name their sale or reservation by its number in `deal`: the deals themselves,
// receipts, schedule lines, changes, loans and titles. Receipts and schedule lines may name a membership instead;
// with memberships included, those of a membership count when the cashier's finder shows it: when its customer is
// among own_customers, with whoever entered the membership as its author.
enum class Memberships { left_out, included };
Sql own_deal_records(const Sql& deal, Memberships memberships);
// The same for what stands by the unit in `unit`: a unit without a live sale, or with one that he may see. A sale is
// live until it is deleted or cancelled.
Sql unit_of_own_deal(const Sql& unit);
// The customers in tb_kh_khzlb whom `owner` names as the operator's, and those that are public or granted to him.
Sql own_and_shared_customers(const Sql& owner);
// Of the customers, only what limits an operator to his own records: his own by the one rule, with the customer's
// salesperson and `author` for its columns, and those that are public or granted to him. No condition for anyone else,
// and none on projects or deletion, for records such as memberships, which belong to no project.
Sql own_customers(const Sql& author = "tb_kh_khzlb.fds_cjczy"_sql);
// What a value shown of a unit reads: the unit's own columns alone, or more, which may be a deal and so its buyer, or
// customers in another way.
enum class UnitReading { own_columns, deal };
// Of the units in `unit`, those on which the operator may be shown a value that reads `reading`: every unit for its own
// columns; for what reads more, a unit held by a live sale or a live reservation of his own (as own_deal_records), and
// by no sale that he may not see (as unit_of_own_deal) nor live reservation of another's. No condition for anyone who
// is not limited to his own records.
Sql unit_value_shown(const Sql& unit, UnitReading reading);
