#pragma once

#include "platform/views/datawindow.h"
#include "property/with_units.h"

// What the windows that show a payment method have in common. A `form` is a d_zl_fkfs_free or one like it, and `events`
// a d_zl_fkfs_sjgrid.

bool is_mortgage_kind(const Value& kind);
bool has_live_sales(const Value& method);

// Throws Refusal unless the operator may give that discount; `as_lx` is its caption among his limits.
void wf_djzk(const QString& as_lx, const Decimal& as_zkje);

// Field rules, each in force from then on.

// The three loan fields are open for a mortgage only, and choosing 按揭 proposes their usual values.
void follow_mortgage_kind(DataWindow& form);
// Choosing a project offers its property types, and clears the one that was chosen.
void follow_project(DataWindow& form);
// A typed discount beyond the operator's limits is refused, and leaves none.
void limit_discounts(DataWindow& form);

// An event that is not worked out from a base shows no added amounts, so it must not be charged any.
void drop_unused_additions(DataRow event);

// Refuses, with the cursor on the field, a method that lacks what a sale finds it by.
void require_complete(DataWindow& form);
// Stores the form's method with its events, all or nothing, and returns its code. A discount that is new or changed
// must be within the operator's limits. `first` runs in the same transaction.
QString store_method(DataStore& form, DataStore& events, const std::function<void()>& first = {});
