#include "finance/register/receipt_frame.h"
#include "functions/export_import.h"

// The register of receipts, refunds and voids of the granted projects, where their days of payment and remarks are
// corrected. Without the right to save as it opens, the list may not be typed in; with it, each save asks it again.
class w_cw_sjgl final : public ReceiptFrame {
public:
    w_cw_sjgl()
        : ReceiptFrame({.title = "收据管理", .tag = "收据查询", .module = "0403", .picture = "06_03_1.gif"},
                       "d_cw_sjgl_sheet", "tb_cw_skzd.fds_djbh"_sql) {
        add_toolbar(
            {Tool("SEE", "筛选", "Find.ico").unrestricted(), Tool("SAVE").restricted(), "EXPORT", "EXIT", "HELP"});
        lay_out(Column{Row{kind_buttons(), "客户名称：", name_sought, number_label, number_sought,
                           named("cb_3", new uo_c_basebutton("查找(&F)", "Find01.ico", [this] { find(); })), stretch},
                       SplitDown{{list, 4}, {receipt, 5}}});
        edits({list});
        list->edit_only({"fdd_sfrq", "fds_bz"});
        if (!has_right("040304")) {
            list->set_read_only(true);
            toolbar()->of_toolsetenabled("SAVE", false);
        }
    }

private:
    void find() {
        if (may_leave())
            search("fds_sklx = ?"_sql(kind()) && gs_sqxm("fds_xmbm"_sql) && typed("fds_khmc"_sql, "fds_fjh"_sql));
    }

    void ue_action_save() override {
        accept_edits("数据有误，请检查...!");
        transact("保存失败！", [&] { list->save(); });
    }

    void ue_action_export() override { f_export(*list); }
};

REGISTER_WINDOW(w_cw_sjgl);
