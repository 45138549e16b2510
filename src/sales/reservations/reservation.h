#pragma once

#include "customers/customer/customer.h"
#include "platform/db/sql.h"

// The rules of subscription items and stored reservations that need no window.

// Conditions on tb_xs_rgxmb: the items of the operator's projects, and those of them that take reservations.
Sql items_of_granted_projects();
Sql offered_items();

// The number proposed for an item's next reservation: one above the highest all-digit number of its live ones.
QString wf_getph(const QString& as_rgxmbm);

// Each refuses by what is stored now, since another desk may have been at the reservation; require_live_reservation
// stands with the customer's rules.
void require_unsold(const QString& code, const QString& refusal = "该记录已经转销售，不能删除！",
                    bool shown_unsold = false);
void require_deletable(const QString& code);

// Both free the held unit, drop the intention and the units of interest, and give the customer the state that his other
// records justify: all of it or none. They throw Refusal.
void delete_reservation(const QString& code);
void cancel_reservation(const QString& code, QDate day, const QString& reason);
