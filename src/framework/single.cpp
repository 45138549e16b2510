#include "framework/single.h"

#include "platform/views/print/print.h"

void uo_dw_single::ue_action_new() {
    ue_action_openedit();
    focus_on({}, insert_row());
}

void uo_dw_single::ue_action_newcopy() {
    if (!ib_allow_edit()) {
        set_status("拷加数据前请先打开数据修改开关 ( Ctrl + E ) ");
        return QApplication::beep();
    }
    if (current() && accept_text())
        focus_on({}, copy_row(current()));
}

void uo_dw_single::ue_action_save() {
    if (!ib_need_save())
        return;
    require(accept_text(), "此处数据错误，请重新输入。");
    f_check_required(*this);
    transact("数据存盘失败, 数据未改变", [this] { save(); });
    set_status("数据存盘, 数据已经存入库中");
}

void uo_dw_single::ue_action_del() {
    const DataRow row = current();
    if (!row || (row.status() != Status::fresh && !confirm("删除本条数据，请确认。", Answer::no, "删除记录")))
        return;
    if (row.is_new())
        return discard_row(row);
    transact("存入失败，数据没有删除。", [&] {
        delete_row(row);
        save();
    });
    set_status("删除数据：数据已经从库中删除掉。");
}

void uo_dw_single::ue_action_refresh(const Sql& as_where) {
    if (ib_need_save() && confirm("数据还没有存盘，刷新前是否存盘?", Answer::yes, "刷新数据"))
        ue_action_save();
    const int row = current_row();
    f_setwhere(*this, as_where);
    move_to(row);
}

void uo_dw_single::ue_action_reselectrow() {
    if (ib_allow_edit() && current() && !current().is_new())
        reread(current());
}

void uo_dw_single::ue_action_query() {
    istr_1.adw_result = istr_1.adw_column = this;
    open_window("wroot_dw_query", istr_1);
}

void uo_dw_single::ue_action_print() {
    print(*this);
}

void uo_dw_single::move_to(int row) {
    if (row_count() > 0 && accept_text())
        set_current(std::clamp(row, 1, row_count()));
}

wroot_single::wroot_single(WindowTraits traits, const QString& definition)
    : wroot_sheet(std::move(traits)), dw_master(named("dw_master", new uo_dw_single(definition, this))) {
    edits({dw_master});
}

bool wroot_single::closequery() {
    const Answer answer = has_changes() ? ask("有数据未存盘, 退出前是否存盘 ?", sappname) : Answer::no;
    if (answer == Answer::yes)
        require(trigger("ue_action_save") && !has_changes(), "存盘不成功，请检查。");
    return answer != Answer::cancel;
}
