#pragma once

#include "system/templates/form_print.h"

// What a form window takes to show the stored receipt of that serial: a receipt on the receipt form, an invoice on the
// invoice form.
FormRequest receipt_document(const QString& serial);

// The other documents of a sale, by their codes in the catalogue of forms.
inline const QString down_payment_certificate = "006", payment_table_form = "007";

// What the form window takes to show the payment table of that sale, which it reads from the sale's view.
FormRequest payment_table(const QString& sale);
