#include "finance/cashier/w_cw_sjxz.h"

#include "finance/cashier/receipts.h"
#include "framework/sheet.h"
#include "functions/rights.h"

// Picks one of the customer's standing receipts, neither refunded nor voided, other than the one being refunded, and
// answers with its serial. To whoever is limited to his own records it offers those that 收据管理 lists to him.
class w_cw_sjxz final : public wroot_sheet {
public:
    using Parameter = ReceiptChoice;
    explicit w_cw_sjxz(const ReceiptChoice& choice)
        : wroot_sheet({.title = "收据选择", .module = "0402", .modal = true, .size = {720, 320}}) {
        lay_out(Row{receipts, Column{stretch, button("cb_1", "确定(&O)", [this] { pick(); }),
                                     button("cb_2", "退出(&E)", [this] { close(); })}});
        receipts->on_double_click([this](DataRow, const QString&) { pick(); });
        f_setwhere(*receipts, "fds_khbm = ? and fds_sklsh <> ?"_sql(choice.customer, choice.refunded) &&
                                  untouched_by(receipt_state::refund) && untouched_by(receipt_state::voided) &&
                                  own_deal_records("tb_cw_skzd.fds_djbh"_sql, Memberships::included));
    }

private:
    void pick() { close_with(receipts->get("fds_sklsh")); }

    DataWindow* receipts = grid("dw_1", "d_cw_skzd_sheet");
};

REGISTER_WINDOW(w_cw_sjxz);
