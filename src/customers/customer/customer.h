#pragma once

#include "platform/db/sql.h"

// The rules of the customer table that need no window.

// The number proposed for a new customer: one above the highest all-digit number in use. Nothing is reserved.
QString f_getkhbh();

// The key of a customer's next visit, intention, contact or follow-up: his code and a serial of at least two digits.
// Call it inside the save's transaction.
QString next_customer_record(const QString& table, const QString& key, const QString& customer);

// The live customers, other than `own_code`, who hold `typed` in that column; blanks around it do not count.
Sql other_customers_with(const QString& column, const QString& typed, const QString& own_code);

// Conditions on tb_kh_khzlb, which the SELECT must not give another name.

// The live customers whom the operator may see: those of his projects or, if he sees only his own records, the public
// ones, those granted to him and his own. A salesperson's own are those he serves; anyone else's have him in `author`.
// Customers deleted from the file are left out unless `deleted` includes them.
enum class Deleted { left_out, included };
Sql visible_customers(const Sql& author = "tb_kh_khzlb.fds_cjczy"_sql, Deleted deleted = Deleted::left_out);
// Whom he may take into a deal: every salesperson is limited in that way, and nobody else is.
Sql selectable_customers();
// What a search box finds: names by a text without digits and capitals, numbers by digits alone, otherwise numbers and,
// where no live customer has such a number, names. Empty is no condition.
Sql customers_matching(const QString& typed);

// A customer's records, as they bear on his state.
namespace customer_record {
inline constexpr const char* reservation = "1";
inline constexpr const char* unsigned_sale = "2";
inline constexpr const char* signed_sale = "3";
inline constexpr const char* cancelled_sale = "4";
} // namespace customer_record

// The state that holding a live deal gives its buyer: a reservation makes him sincere, a sale intending and a signed
// sale a buyer. Whoever takes the deal over is raised to it; one who holds more keeps what he has.
enum class Holding { reservation, sale, signed_sale };
QString state_given_by(Holding deal);
// Of the stored reservation or sale with that number.
QString state_given_by(const QString& deal);
// The state of a customer in `state` who takes a deal that gives `given`. A former customer starts again from the
// bottom.
QString raised_state(const QString& state, const QString& given);

// How many he has of that kind.
int f_getkhxs(const QString& as_khbm, const QString& as_zt);
// His state once a record of that kind is gone. Ask while the record still counts, but after a sale was cancelled.
// Empty means that he was entered for his only reservation, has left no other trace, and goes with it.
QString f_del_khzl(const QString& as_khbm, const QString& as_zt);
// Stores that answer, as a step of the removal's transaction.
void settle_customer_state(const QString& customer, const QString& removed_kind);
// Whether the reservation is one of its customer's live deals. One whose sale was cancelled is not: its removal
// changes nothing for him.
bool reservation_counts(const QString& code);
// Each refuses a deal that was cancelled or deleted, at this desk or another. A deal that its window still shows as
// standing is refused as one stored anew since the window read it, so that the window shows it as it is now.
void require_live_sale(const QString& number, bool shown_standing = false);
void require_live_reservation(const QString& code, bool shown_standing = false);
// Whether a sale that stands has taken the reservation over.
bool reservation_sold(const QString& code);
// Whether nothing depends on him: no receipt, no membership and no sale.
bool f_sckh(const QString& as_khbm);
