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
               .modal = QApplication::activeModalWidget() != nullptr},
              "d_fz_fkfs_free") {
        add_toolbar({"EDIT", "SAVE", "EXIT", "HELP"});
        lay_out(Split{{tree, 1}, {method_panel(), 3}});
        follow_mortgage_kind(*dw_master);
        set_editing(false);
    }

private:
    // Closing asks for itself, and may be called off; leaving a node asks as the payment methods do.
    bool closequery() override {
        if (!has_changes())
            return true;
        switch (ask("有数据未存盘, 退出前是否存盘 ?", sappname)) {
        case Answer::yes:
            if (trigger("ue_action_save") && !has_changes())
                return true;
            message("存盘不成功，请检查。", sappname);
            return false;
        case Answer::no: discard_changes(); return true;
        case Answer::cancel: break;
        }
        return false;
    }

    void set_editing(bool on) override {
        PaymentMethodSheet::set_editing(on);
        if (on) {
            dw_master->edit_only({"fdn_zjlv"});
            events->edit_only({"fds_sjzy", "fds_ejfybm", "fds_jsfs"});
        }
    }
};

REGISTER_WINDOW(w_fz_fktcsz);
