#include "property/payment/method_sheet.h"
#include "property/payment/methods.h"

// The commission ratio of each payment method, in percent, beside the events that the method is paid by. Of the
// events only their summaries, fee items and ways of charging can be changed here.
class w_fz_fktcsz final : public PaymentMethodSheet {
public:
    w_fz_fktcsz()
        : PaymentMethodSheet(
              {.title = "付款方式提成比例设置",
               .module = "0104",
               .picture = "07_06_4.gif",
               // A dialog when the console opens it, since a sheet behind the console could not be reached.
               .modal = QApplication::activeModalWidget() != nullptr,
               .size = {980, 560}},
              "d_fz_fkfs_free") {
        add_toolbar({"EDIT", "SAVE", "EXIT", "HELP"});
        lay_out(Split{{tree, 1}, {method_panel(), 3}});
        follow_mortgage_kind(*dw_master);
        set_editing(false);
    }

private:
    void set_editing(bool on) override {
        PaymentMethodSheet::set_editing(on);
        if (on) {
            dw_master->edit_only({"fdn_zjlv"});
            events->edit_only({"fds_sjzy", "fds_ejfybm", "fds_jsfs"});
        }
    }
};

REGISTER_WINDOW(w_fz_fktcsz);
