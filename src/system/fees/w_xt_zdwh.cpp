#include "framework/sheet.h"
#include "functions/texts.h"
#include "functions/transact.h"
#include "system/fees/deleting.h"

// The summaries that fee items put on receipts. The parameter is their dictionary kind.
class w_xt_zdwh final : public wroot_response {
public:
    using Parameter = QString;

    explicit w_xt_zdwh(const QString& kind)
        : wroot_response({.title = "费用摘要维护", .module = "0603", .picture = "01_02_7.gif", .size = {600, 400}}),
          is_zdbm(kind.isEmpty() ? dictionary::fee_summary : kind) {
        add_toolbar({Tool("NEW").unrestricted(), Tool("DEL").unrestricted(), "SAVE", "EXIT", "HELP"});
        lay_out(summaries);
        edits({summaries}, "有数据尚未保存，你需要保存吗？", Answer::no);
        set_editing(true);
        summaries->after_change("fds_sjmc",
                                [](DataRow row) { row.set("fds_zjm", mnemonic(row["fds_sjmc"].text(), 15)); });
        f_setwhere(*summaries, "fds_bm = ?"_sql(is_zdbm));
    }

private:
    void ue_action_new() override {
        accept_edits();
        summaries->focus_on("fds_sjmc", summaries->insert_row({{"fds_bm", is_zdbm}}));
    }

    void ue_action_save() override {
        accept_edits();
        if (!has_changes())
            return;
        wf_save_check();
        transact("数据保存失败!", [this] {
            number_new_rows(*summaries, "fds_zdbm", is_zdbm, 3);
            summaries->save();
        });
    }

    void wf_save_check() {
        for (const DataRow row : summaries->rows())
            require_filled(*summaries, "fds_sjmc", "请输入名称！", row);
        gf_check_mult(*summaries, "fds_sjmc");
        // The grid holds every live summary: one that another desk stores meanwhile under a name of these is told as
        // the dictionary tells a name taken.
        tell_taken_key_as("gy_xtzdwh_name_once", [] { throw Refusal("名称输入重复，请检查！"); });
    }

    void ue_action_del() override {
        if (!summaries->current())
            return;
        // Fee items hold the text that is stored, whatever has been typed over it since.
        const Value text = summaries->current().original("fds_sjmc");
        delete_unless({"select 1 from tb_zl_ejfyb where fds_fyzy = ? and fdb_scbs = 0"_sql(text)}, *summaries);
    }

    QString is_zdbm;
    DataWindow* summaries = grid("dw_1", "d_xt_zdwh");
};

REGISTER_WINDOW(w_xt_zdwh);
