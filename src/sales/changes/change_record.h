#pragma once

#include "platform/datawindow/datastore.h"

class SaleEntry;

// A refund, unit change or resale is one row of tb_xs_thfjlb, keyed by the sale that it cancels. Storing it cancels
// that sale and gives its unit back (the database sees to that); the sale keeps its schedule and its money, which the
// cashier refunds receipt by receipt.

// Replaces the store's rows with a new record of that kind for the sale, taken from the sale as it is stored: its
// project, unit and price, the operator, the site and today. Nothing is written.
DataRow prepare_change(DataStore& record, const QString& sale, const QString& kind);

// Stores the record as a step of the open transaction. A new one needs a reason and a live sale; a new refund or resale
// also gives the former buyer the state that his other deals leave him.
void store_change(DataStore& record);

// Stores a unit change or a resale with the sale that takes the former one's place, all or none: the record first, so
// that the unit is free for a resale's new sale, then the buyer, the sale and its schedule. `sale` is the entry's
// store of d_xs_xsdjb_detail. Throws Refusal.
void save_change(DataStore& record, SaleEntry& entry, const DataStore& sale);
