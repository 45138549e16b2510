#pragma once

#include "framework/parameters.h"
#include "platform/views/datawindow.h"

// Taking money against a deal's schedule (d_xs_fksjb_sheet), at the cashier's desk or from the sale.

// Retrieves the deal's live lines, and the withdrawn ones on which money was received. A deal not stored yet has none.
int show_schedule(DataStore& schedule, const QString& deal);

// From now on a double click on a line makes all that it still owes this payment, while the grid takes input.
void pay_on_double_click(DataWindow& schedule);

// Refuses unless the amounts typed as this payment can go on one receipt; silently when there are no lines, or when the
// cashier does not confirm an amount above what its line owes.
void wf_sk_check(DataWindow& schedule);

// What the receipt entry (w_cw_sklr) is opened with: a receipt or invoice of the amounts typed on the schedule of a
// deal.
struct ReceiptRequest {
    // A bill_type.
    QString type;
    // The deal: its deal_kind, key, customer, the customer's name, its card, reservation or room number, its salesman
    // and its unit.
    QString kind, key, customer, customer_name, number, salesman, unit;
    DataWindow* schedule = nullptr;
};

// Refuses as wf_sk_check does, and otherwise opens the receipt entry. Returns the serial of the receipt that it saved,
// or a blank.
Value open_receipt_entry(const ReceiptRequest& request);
