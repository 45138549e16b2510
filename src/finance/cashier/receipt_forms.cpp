#include "finance/cashier/receipt_forms.h"

FormRequest receipt_document(const QString& serial) {
    const Value type = sqlca.value("select fds_lx from tb_cw_skzd where fds_sklsh = ?"_sql(serial));
    return {.form = type == bill_type::receipt ? "002" : "003", .keys = {serial}};
}

FormRequest payment_table(const QString& sale) {
    return {.form = payment_table_form, .keys = {sale}};
}

// The customer payment table: the receipts of a sale that still stand.
REGISTER_FORM_WINDOW(w_cw_khjkb_td, "客户缴款表", "06_02_3.gif");
