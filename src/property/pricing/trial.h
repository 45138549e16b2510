#pragma once

#include "property/pricing/calculation.h"

// The trial pricing of a stored group. `units` (d_zl_fcjg_sheet) gets the live units of its buildings, sold or not,
// with their new proposed prices as unsaved changes, and `summary` (d_zl_dj_js) a row for each building. Nothing is
// written.
//
// It is one transaction, shows its progress, and reads with the same few queries however many the units are.
void wf_djfw(const QString& group, AnnexPrice annex_price, DataStore& units, DataStore& summary);
