#include "framework/sheet.h"
#include "functions/export_import.h"
#include "system/dictionary/dictionary.h"
#include "system/fees/fee_items.h"

// Whether each fee item earns commission, and at what ratio; the items themselves are kept with the fee items.
class w_fz_yjfywh final : public wroot_sheet {
public:
    w_fz_yjfywh()
        : wroot_sheet({.title = "费用提成比例设置",
                       .picture = "07_06_2.gif",
                       // A dialog when the console opens it, since a sheet behind the console could not be reached.
                       .modal = QApplication::activeModalWidget() != nullptr,
                       .size = {980, 560}}) {
        add_toolbar({"SAVE", "EXIT", "HELP"});
        lay_out(items);
        edits({items}, "要先保存数据吗？", Answer::no);
        items->set_list_condition("fds_fyzy", "fds_bm = ?"_sql(dictionary::fee_summary));
        items->retrieve();
        set_editing(true);
    }

private:
    void ue_action_save() override {
        accept_edits();
        if (!has_changes())
            return;
        check_fee_items(*items);
        transact("数据保存失败！", [this] { items->save(); });
        QApplication::beep();
        refresh_event_editor();
    }

    void ue_action_del() override { delete_fee_item(*items); }
    void ue_action_export() override { f_export(*items); }

    DataWindow* items = grid("dw_1", "d_fz_ejfywh");
};

REGISTER_WINDOW(w_fz_yjfywh);
