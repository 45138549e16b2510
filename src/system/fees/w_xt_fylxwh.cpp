#include "framework/sheet.h"
#include "system/fees/deleting.h"

// The fee types, under which fee items are kept.
class w_xt_fylxwh final : public wroot_response {
public:
    w_xt_fylxwh()
        : wroot_response({.title = "费用类型维护", .module = "0603", .picture = "01_02_6.gif", .size = {520, 400}}) {
        add_toolbar({Tool("NEW").unrestricted(), Tool("DEL").unrestricted(), "SAVE", "EXIT", "HELP"});
        lay_out(types);
        edits({types});
        set_editing(true);
        types->on_row_changed([this] { toolbar()->of_toolsetenabled("DEL", !is_shipped()); });
        types->retrieve();
    }

private:
    bool is_shipped() const { return types->get("fdb_csbs").flag(); }

    void ue_action_new() override {
        accept_edits();
        types->focus_on("fds_yjfymc", types->insert_row());
    }

    void ue_action_save() override {
        accept_edits();
        if (!has_changes())
            return;
        for (const DataRow type : types->rows())
            if (type.status() == Status::fresh)
                types->discard_row(type);
        f_check_required(*types);
        gf_check_mult(*types, "fds_yjfymc");
        transact("数据保存失败!", [this] {
            number_new_rows(*types, "fds_yjfybm", gs_ywdbm, 3);
            types->save();
        });
        QApplication::beep();
        types->refresh();
    }

    void ue_action_del() override {
        if (is_shipped())
            return;
        const Value type = types->get("fds_yjfybm");
        delete_unless({"select 1 from tb_zl_ejfyb where fds_yjfybm = ? and fdb_scbs = 0"_sql(type)}, *types,
                      "fds_scbs");
    }

    DataWindow* types = grid("dw_1", "d_zl_yjfywh");
};

REGISTER_WINDOW(w_xt_fylxwh);
