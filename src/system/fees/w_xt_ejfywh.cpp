#include "framework/sheet.h"
#include "functions/export_import.h"
#include "system/dictionary/dictionary.h"
#include "system/fees/fee_items.h"

// The fee items: every kind of money that payment methods, schedules and receipts deal in.
// Opened from a dialog, it is a dialog too, since a sheet behind that one could not be reached.
class w_xt_ejfywh final : public wroot_sheet {
public:
    w_xt_ejfywh()
        : wroot_sheet({.title = "费用类型维护",
                       .module = "0603",
                       .picture = "01_02_5.gif",
                       .modal = QApplication::activeModalWidget() != nullptr,
                       .size = {980, 540}}) {
        add_toolbar({"NEW", "EDIT", "DEL", Tool("SAVE").disabled(), "EXPORT", "EXIT", "HELP"});
        lay_out(Column{
            items,
            Row{stretch, opener("cb_1", "费用类型", "SIGNL.ICO", "060311", "w_xt_fylxwh", "fds_yjfybm"),
                opener("cb_2", "摘要维护", "POSTL.ICO", "060312", "w_xt_zdwh", "fds_fyzy", dictionary::fee_summary)}});
        edits({items}, "要先保存数据吗？", Answer::no);

        items->set_list_condition("fds_fyzy", "fds_bm = ?"_sql(dictionary::fee_summary));
        items->on_row_changed([this] { toolbar()->of_toolsetenabled("DEL", !is_shipped()); });
        items->retrieve();
    }

private:
    bool is_shipped() const { return items->get("fdb_csbs").flag(); }

    // A button for the dialog that keeps the list of one of our columns.
    QWidget* opener(const QString& name, const QString& text, const QString& picture, const QString& right,
                    const QString& dialog, const QString& column, const std::any& parameter = {}) {
        const auto open = [=, this] {
            open_window(dialog, parameter);
            f_childretrieve(column, *items);
        };
        return named(name, new uo_c_basebutton(text, picture, open, right));
    }

    // Edits that the operator does not want saved yet stay in the grid. A save that he asked for and that failed
    // leaves him where it stopped.
    bool start_editing() {
        accept_edits();
        if (!may_leave({"有数据尚未保存，你需要保存吗？", Answer::no}, Unsaved::kept))
            return false;
        set_editing(true);
        toolbar()->of_toolsetenabled("SAVE", true);
        return true;
    }

    void ue_action_new() override {
        if (start_editing())
            items->focus_on("fds_ejfymc", items->insert_row({{"fds_czybm", gs_czybm}}));
    }

    void ue_action_openedit() override {
        if (start_editing())
            items->focus_on();
    }

    void ue_action_save() override {
        accept_edits();
        if (!has_changes())
            return;
        check_fee_items(*items);
        transact("数据保存失败！", [this] {
            for (const DataRow item : items->rows())
                if (item.is_new())
                    item.set("fds_ejfybm", wf_getfybm(item["fds_yjfybm"].text()));
            items->save();
        });
        QApplication::beep();
        refresh_event_editor();
    }

    // The next code of that type, behind those stored and those just given in the grid.
    QString wf_getfybm(const QString& type) const {
        QString code = next_code("tb_zl_ejfyb", "fds_ejfybm", type, 3);
        while (items->find("fds_ejfybm", code))
            code = code_after(code, 3);
        return code;
    }

    void ue_action_del() override {
        if (is_shipped())
            return;
        delete_fee_item(*items);
    }

    void ue_action_export() override { f_export(*items); }

    DataWindow* items = grid("dw_1", "d_xt_ejfywh");
};

REGISTER_WINDOW(w_xt_ejfywh);
