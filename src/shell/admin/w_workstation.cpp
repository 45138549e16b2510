#include "controls/inputs/edits.h"
#include "framework/sheet.h"
#include "platform/views/grid/hint.h"
#include "shell/frame/modules.h"
#include "system/parameters/reminder_settings.h"

#include <QCheckBox>

// The operator's own workstation: the modules on its panel, their order, and his reminder. Each change is stored at
// once.
class w_workstation final : public wroot_sheet {
public:
    w_workstation() : wroot_sheet({.title = "我的工作台", .module = "0604", .picture = "01_07_1.gif"}) {
        lay_out(Column{Grow{Row{Column{"可操作模块", offered}, Column{stretch, add, remove, stretch, up, down, stretch},
                                Column{"工作台模块", entries}}},
                       Row{reminds, "天数：", days, stretch, button("cb_3", "帮助(&H)", [this] { ue_help(); }),
                           button("cb_4", "退出(&E)", [this] { close(); })}});
        keep_reminder_settings(reminds, days);

        entries->set_header_sort(false);
        const QString hint = "在左边选中模块，单击“增加 >>”，它就出现在首页上。";
        hint_when_empty(*entries, hint, hint);
        for (DataWindow* list : {offered, entries})
            list->on_row_changed([this] { enable_commands(); });
        f_setwhere(*entries, "user_id = ?"_sql(gs_czybm));
        ue_retrieve();
    }

private:
    static constexpr const char* failure = "失败!";

    void ue_retrieve() {
        offered->retrieve({gs_czybm});
        for (const DataRow module : offered->rows())
            if (!may_open(module["mk_id"].text()))
                offered->discard_row(module);
        offered->set_current(offered->row(1));
        enable_commands();
    }

    void enable_commands() {
        add->setEnabled(bool(offered->current()));
        remove->setEnabled(bool(entries->current()));
        up->setEnabled(entries->current_row() > 1);
        down->setEnabled(entries->current_row() < entries->row_count());
    }

    void add_module() {
        const DataRow module = offered->current();
        require(entries->row_count() < workstation_places, "工作台只能添加25个模块");
        transact(failure, [&] {
            const int last_place = entries->row(entries->row_count())["fdn_px"].integer();
            const DataRow entry = entries->add_row({{"user_id", gs_czybm}, {"fdn_px", last_place + 1}});
            for (const char* column : {"mk_id", "mk_name", "group_id", "group_name"})
                entry.set(column, module[column]);
            entries->save();
        });
        entries->set_current(entries->row_count());
        offered->discard_row(module);
        enable_commands();
    }

    void remove_entry() {
        transact(failure, [&] {
            sqlca.execute("delete from tb_gy_gzt where user_id = ? and mk_id = ?"_sql(gs_czybm, entries->get("mk_id")));
        });
        entries->discard_row(entries->current());
        ue_retrieve();
    }

    void move_entry(int by) {
        const DataRow entry = entries->current(), neighbour = entries->row(entry.number() + by);
        transact(failure, [&] {
            const Value place = entry["fdn_px"];
            entry.set("fdn_px", neighbour["fdn_px"]);
            neighbour.set("fdn_px", place);
            entries->save();
        });
        entries->refresh();
        enable_commands();
    }

    DataWindow* offered = grid("dw_1", "d_workstation_resource");
    DataWindow* entries = grid("dw_2", "d_workstation_object");
    QWidget* add = button("cb_5", "增加 >>", [this] { add_module(); });
    QWidget* remove = button("cb_6", "<< 删除", [this] { remove_entry(); });
    QWidget* up = button("cb_7", "↑", [this] { move_entry(-1); });
    QWidget* down = button("cb_8", "↓", [this] { move_entry(1); });
    QCheckBox* reminds = named("cbx_1", new QCheckBox("业务提醒"));
    uo_xp_editmask* days = named("uo_1", new uo_xp_editmask("###"));
};

REGISTER_WINDOW(w_workstation);
