#pragma once

#include "platform/datawindow/datastore.h"

// Both take a store of units with their areas and all eight prices, such as d_zl_fcjg_sheet. Each is one transaction,
// or a step of the open one, shows its progress, and reads with the same few queries however many the units are.

// The save for whoever may have changed an area or a price. Every change of a price in force goes into the unit's price
// history. A unit's areas and prices were worked out from each other, so it is refused if another desk changed any.
void save_units(DataStore& units);

// Puts the proposed prices of every unit in the store in force, sold units included, and saves. The total decides
// whether a price has changed, for the unit and for its annex separately. The price history is left as it is: it
// keeps the changes made to a unit, not the putting in force of what was proposed.
void make_prices_effective(DataStore& units);
