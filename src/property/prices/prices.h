#pragma once

#include "platform/datawindow/datastore.h"

// The columns of a unit (tb_zl_fczlb) that hold its prices in force, which a sale of it is listed at.
inline const QStringList prices_in_force{"fdn_djdj", "fdn_djzj", "fdn_fsdjdj", "fdn_fsdjzj"};

// Both take a store of units with their areas and all eight prices, such as d_zl_fcjg_sheet. Each is one transaction,
// or a step of the open one, shows its progress, and reads with the same few queries however many the units are.

// The one save of units for whoever may have changed an area or a price: the unit register, the price window and the
// title's area settlement. Each unit whose prices in force changed gets one row of price history, with its areas and
// prices before and after; a change of areas alone writes none. A unit's areas and prices were worked out from each
// other, so it is refused if another desk changed any.
void save_units(DataStore& units);

// Puts the proposed prices of every unit in the store in force, sold units included, and saves them with save_units.
// Each part of a unit, itself and its annex, is put in force where its price is pending (is_pending): a unit whose
// new price a square metre differs while its total does not is left as it is, and gets no history, unless that part
// has no area.
void make_prices_effective(DataStore& units);
