#pragma once

#include "platform/views/datawindow.h"

// Taking money against a deal's schedule (d_xs_fksjb_sheet), at the cashier's desk or from the sale.

// Retrieves the deal's live lines, and the withdrawn ones on which money was received. A deal not stored yet has none.
int show_schedule(DataStore& schedule, const QString& deal);

// From now on a double click on a line makes all that it still owes this payment, while the grid takes input.
void pay_on_double_click(DataWindow& schedule);

// Refuses unless the amounts typed as this payment can go on one receipt; silently when there are no lines, or when the
// cashier does not confirm an amount above what its line owes.
void wf_sk_check(DataWindow& schedule);
