#include "customers/contacts/record_dialog.h"

// One of a customer's other contacts.
class w_kh_qtlxrlr final : public CustomerRecordDialog {
public:
    explicit w_kh_qtlxrlr(const Parameter& parameter)
        : CustomerRecordDialog({.title = "其他联系人", .picture = "04_01_11.gif", .size = {560, 0}},
                               "d_kh_qtlxr_detail", parameter) {
        frame(record);
    }

private:
    bool wf_save_check() override {
        require_entered("fds_lxrxm", "请输入联系人姓名！");
        return true;
    }
};

REGISTER_WINDOW(w_kh_qtlxrlr);
