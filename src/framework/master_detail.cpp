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

wroot_detail::wroot_detail(WindowTraits traits, const gstru_cs& parameter, const QString& definition)
    : wroot_sheet((traits.modal = true, std::move(traits))), dw_1(grid("dw_1", definition)),
      cb_ok(button("cb_ok", "确定(&O)", [this] { save(); })),
      cb_exit(button("cb_exit", "退出(&E)", [this] { leave(); })), is_bm(parameter.s[1]), istru_cs(parameter) {
    edits({dw_1}, save_changes_question);
    set_result(is_save);
}

void wroot_detail::wf_setwhere() {
    f_setwhere(*dw_1, "{} = ?"_sql(Sql::column(dw_1->definition().update + '.' + is_primary), is_bm));
}

void wroot_detail::ue_setitem(const QString& code) {
    dw_1->set(is_primary, code);
}

QString wroot_detail::store() {
    QString key = is_bm.text();
    if (!is_bm.is_null() && key.isEmpty()) {
        key = wf_getbm();
        require(!key.isEmpty(), "编码产生错误！");
        ue_setitem(key);
    }
    dw_1->save();
    return key;
}

void wroot_detail::ue_action_save() {
    accept_edits();
    if (!has_changes())
        return;
    QString key;
    transact(
        save_failure,
        [&] {
            require(wf_save_check(), {});
            key = store();
        },
        save_failure_title);
    if (!is_bm.is_null())
        is_bm = key;
    is_save = key;
    set_result(is_save);
    after_save();
}

void wroot_detail::save() {
    accept_edits();
    if (!has_changes()) {
        if (checks_untouched)
            wf_save_check();
        return;
    }
    ue_action_save();
    if (!has_changes())
        close();
}

void wroot_detail::leave() {
    close();
}
