#include "framework/master_detail.h"

namespace {

EditManner sublist_manner() {
    EditManner manner;
    manner.add_beeps = manner.delete_beeps = manner.nothing_beeps = manner.empty_beeps = 3;
    return manner;
}

} // namespace

wroot_md::wroot_md(WindowTraits traits, const QString& master, const QString& detail, const QString& key)
    : wroot_edit(titled(std::move(traits), "主从式应用示例")), dw_master(grid("dw_master", master)),
      dw_detail(grid("dw_detail", detail)), records_(*dw_master, {}) {
    records_.keep_children(*dw_detail, key);
    run(records_);
}

void wroot_md::lay_out_grids(Qt::Orientation orientation) {
    if (orientation == Qt::Vertical)
        lay_out(SplitDown{{dw_master, 1}, {dw_detail, 1}});
    else
        lay_out(Split{{dw_master, 1}, {dw_detail, 1}});
}

wroot_mds::wroot_mds(WindowTraits traits, const QString& list, const QString& form, const QString& sublist,
                     const QString& key)
    : wroot_edit(titled(std::move(traits), "共享式 + 主从式应用示例")), dw_master(grid("dw_master", list)),
      dw_detail(grid("dw_detail", form)), dw_sublist(grid("dw_sublist", sublist)),
      records_(*dw_detail, sublist_manner()) {
    records_.show_in(*dw_master, false);
    records_.keep_children(*dw_sublist, key);
    run(records_);
}

void wroot_mds::lay_out_grids() {
    lay_out(SplitDown{{dw_master, 1}, {Split{{dw_detail, 1}, {dw_sublist, 1}}, 1}});
}

wroot_single_old::wroot_single_old(WindowTraits traits, const QString& definition)
    : wroot_sheet(titled(std::move(traits), "单一式应用")),
      dw_master(named("dw_master", new uo_dw_single(definition, this))) {
    handle("ue_action_saveena", [this] { ue_action_saveena(); });
    dw_master->on_edited([this] {
        if (toolbar())
            toolbar()->of_toolsetenabled("SAVE", true);
    });
}

void wroot_single_old::open() {
    wroot_sheet::open();
    if (!toolbar())
        return;
    for (const char* key : {"SAVE", "EDIT", "DEL"})
        toolbar()->of_toolsetenabled(key, false);
    toolbar()->of_toolsetvisible("PRINT", false);
}

void wroot_single_old::ue_action_saveena() {
    if (!toolbar() || dw_master->ib_need_save())
        return;
    toolbar()->of_toolsetenabled("SAVE", false);
    if (dw_master->ib_allow_edit())
        toolbar()->of_toolsetchecked("EDIT", true);
}

wroot_detail::wroot_detail(WindowTraits traits, const gstru_cs& parameter)
    : wroot_sheet((traits.modal = true, std::move(traits))), dw_1(grid("dw_1", {})),
      cb_ok(button("cb_ok", "确定(&O)", [this] { save(); })),
      cb_exit(button("cb_exit", "退出(&E)", [this] { leave(); })), is_bm(parameter.s[1]), istru_cs(parameter) {
    set_result(is_save);
}

void wroot_detail::wf_setwhere() {
    f_setwhere(*dw_1, "{} = ?"_sql(Sql::column(is_primary), is_bm));
}

void wroot_detail::save() {
    if (!dw_1->accept_text() || !(dw_1->modified() || dw_1->has_pending_text()))
        return;
    if (!wf_save_check())
        return;
    if (!is_bm.is_null() && is_bm.text().isEmpty()) {
        is_bm = wf_getbm();
        if (is_bm.text().isEmpty())
            return message("编码产生错误！");
        dw_1->set(is_primary, is_bm);
    }
    save_together({{dw_1, "保存失败！"}});
    is_save = is_bm.text();
    close_with(is_save);
}

void wroot_detail::leave() {
    dw_1->accept_text();
    if (dw_1->modified() && confirm("数据已经发生改变你要保存吗？"))
        return save();
    close_with(is_save);
}
