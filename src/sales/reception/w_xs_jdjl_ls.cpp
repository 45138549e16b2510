#include "customers/contacts/record_dialog.h"
#include "system/dictionary/dictionary.h"

// Corrects the past visits of a customer, opened as his record dialogs are.
class w_xs_jdjl_ls final : public wroot_sheet {
public:
    using Parameter = CustomerRecordRequest;

    explicit w_xs_jdjl_ls(const CustomerRecordRequest& about)
        : wroot_sheet({.title = "接待历史", .picture = "04_01_5.gif", .modal = true, .size = {860, 480}}) {
        lay_out(Column{named("st_khmc", new QLabel("客户名称：" + about.customer_name)), visits,
                       Row{stretch, button("cb_ok", "确定(&O)", [this] { save_and_close(); }),
                           button("cb_exit", "退出(&E)", [this] { close(); })}});
        set_result("");
        use_dictionary(*visits, {{"fds_sjxz", "新增主题"}});
        visits->column("fds_jdr").read_only(!gs_xmbm.isEmpty());
        f_setwhere(*visits, "fds_khbm = ?"_sql(about.customer));
        edits({visits}, save_changes_question);
        set_editing(true);
    }

private:
    void save_and_close() {
        ue_action_save();
        close();
    }

    void ue_action_save() override {
        accept_edits();
        // The refusal leaves the operator on the row he is at, in its receptionist.
        for (const DataRow row : visits->rows())
            if (row["fds_jdr"].is_blank()) {
                visits->focus_on("fds_jdr", visits->current());
                throw Refusal("请输入接待员！");
            }
        save_together({{visits, "保存失败！"}});
    }

    DataWindow* visits = grid("dw_1", "d_xs_jdjl_ls");
};

REGISTER_WINDOW(w_xs_jdjl_ls);
