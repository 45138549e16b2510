#pragma once

#include "platform/datawindow/datastore.h"
#include "property/rounding.h"

// The arithmetic of the quotation sheet, on a row of `d_twzx_sjd`.

// The twelve fields of the two instalment plans.
QStringList instalment_fields();

// Works out three discounted prices, three mortgages on the third of them and two instalment plans on the second.
// Fee rates and percentages are replaced by their amounts, so they must be put back before the next run.
void wf_jsvalue(DataRow sheet, const Rounding& rounding);
