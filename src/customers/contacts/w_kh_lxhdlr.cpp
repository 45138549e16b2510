#include "customers/contacts/record_dialog.h"

// One visit or call of a customer. A new one is made today, for the customer's project, and by a salesman himself.
class w_kh_lxhdlr final : public CustomerRecordDialog {
public:
    explicit w_kh_lxhdlr(const Parameter& parameter)
        : CustomerRecordDialog({.title = "接待记录", .picture = "05_01_1.gif", .size = {620, 0}}, "d_jd_ldmx",
                               parameter, {{"fds_sjxz", "新增主题"}}) {
        frame(record, related_intentions());
    }

private:
    Fields defaults() const override {
        Fields preset = {{"fds_jdr", gi_fdb_xsy ? gs_czybm : ""}};
        // Without a customer a visit has no project nor date to start with.
        if (request.customer.isEmpty())
            return preset;
        return {preset.front(),
                {"fds_xmbm", sqlca.value("select fds_xmbm from tb_kh_khzlb where fds_khbm = ?"_sql(customer()))},
                {"fdd_jdrq", f_getsysdate()}};
    }

    void open() override {
        CustomerRecordDialog::open();
        // A salesman who sees only his own records receives his new visitors himself.
        record->column("fds_jdr").read_only(record->current().is_new() && !request.customer.isEmpty() && gi_fdb_xsy &&
                                            gi_fdb_ckqx);
    }

    bool wf_save_check() override {
        require_entered("fds_jdr", "请输入接待员！");
        return true;
    }
};

REGISTER_WINDOW(w_kh_lxhdlr);
