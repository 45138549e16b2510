#include "framework/sheet.h"
#include "platform/views/grid/hint.h"
#include "sales/reservations/reservation.h"

// The subscription items of the operator's projects: the offers under which reservations are taken.
class w_xs_rgxmwh final : public wroot_sheet {
public:
    w_xs_rgxmwh() : wroot_sheet({.title = "认购项目维护", .module = "0301", .picture = "05_02_2.gif", .menu = true}) {
        add_toolbar({"NEW", "EDIT", "DEL", "SAVE", "EXIT", "HELP"});
        lay_out(items);
        const QString hint = "单击“新增”建立认购项目；勾选“启用”之后才能用于预约。";
        hint_when_empty(*items, hint, hint);
        edits({items});
        items->set_list_condition("fds_xmbm", gs_sqxm("fds_xmbm"_sql));
        f_setwhere(*items, items_of_granted_projects());
    }

private:
    void ue_action_new() override {
        ue_action_save();
        const DataRow row = items->insert_row({{"fds_czybm", gs_czybm}, {"fds_ywdbm", gs_ywdbm}});
        set_editing(true);
        items->focus_on("fds_rgxmmc", row);
    }

    void ue_action_openedit() override {
        if (!items->current())
            return;
        if (!items->get("fdb_xg").flag())
            items->set("fdb_xg", 1);
        set_editing(true);
        items->focus_on("fds_rgxmmc");
    }

    void ue_action_save() override {
        accept_edits();
        if (has_changes()) {
            transact("保存失败！", [&] {
                for (const DataRow row : items->rows()) {
                    if (row.status() == Status::unchanged || row.status() == Status::fresh)
                        continue;
                    wf_save_check(row);
                    if (row.is_new())
                        row.set("fds_rgxmbm", wf_getbm(row["fds_xmbm"].text()));
                }
                items->save();
            });
            tell_reservations();
        }
        items->refresh();
        set_editing(false);
    }

    // Its commit went unanswered, and it was kept: shown as stored and offered, as after its save.
    bool show_kept_save(const QString&) override {
        items->refresh();
        set_editing(false);
        tell_reservations();
        return true;
    }

    void wf_save_check(DataRow row) {
        require_filled(*items, "fds_rgxmmc", "请输入认购项目名称！", row);
        const auto refuse = [this, row] {
            items->focus_on("fds_rgxmmc", row);
            throw Refusal("认购项目名称不能重复，请检查！");
        };
        if (name_is_taken(row))
            refuse();
        tell_taken_key_as("xs_rgxmb_name_once", refuse);
        require_filled(*items, "fds_xmbm", "请选择所属项目！", row);
    }

    // In any project, or by a row that is about to be saved with this one.
    bool name_is_taken(DataRow row) const {
        const auto name = [](DataRow item) { return item["fds_rgxmmc"].text().trimmed(); };
        return items->find_if([&](DataRow other) { return other != row && name(other) == name(row); }) ||
               sqlca.exists(
                   "select 1 from tb_xs_rgxmb where fdb_scbs = 0 and trim(fds_rgxmmc) = ? and fds_rgxmbm <> ?"_sql(
                       name(row), row["fds_rgxmbm"].text()));
    }

    static QString wf_getbm(const QString& as_xmbm) { return next_code("tb_xs_rgxmb", "fds_rgxmbm", as_xmbm, 2); }

    void ue_action_del() override {
        const DataRow row = items->current();
        if (!row || !confirm("你确定要删除该认购项目吗？", Answer::no))
            return;
        transact("删除失败！", [&] {
            require(
                !sqlca.exists("select 1 from tb_xs_yydjb where fds_rgxmbm = ? and fdb_scbs = 0"_sql(row["fds_rgxmbm"])),
                "该认购项目已经有预约记录，不能删除！！");
            retire(*items, row, "删除失败！");
        });
        tell_reservations();
    }

    static void tell_reservations() {
        if (Window* reservations = find_window("w_xs_yydj"))
            reservations->trigger("ue_items_changed");
    }

    DataWindow* items = grid("dw_1", "d_xs_rgxmb_sheet");
};

REGISTER_WINDOW(w_xs_rgxmwh);
