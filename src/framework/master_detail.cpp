#include "framework/master_detail.h"

#include "platform/runtime/popup.h"

namespace {

EditManner sublist_manner() {
    EditManner manner;
    manner.beeps = {.adding = 3, .deleting = 3, .nothing_to_save = 3, .no_records = 3};
    return manner;
}

} // namespace

EditWithRows::EditWithRows(DataWindow& masters, EditManner manner, DataWindow& rows, const QString& key,
                           DataWindow* list)
    : EditTogether(masters, std::move(manner)), rows_(rows), key_(key) {
    if (list)
        show_in(*list, Shown::listed);
    type_in(rows);
    masters.before_row_change([this] { return may_move(); });
    masters.on_row_changed([this] { follow_record(); });
    rows.on_right_click([this, &rows](DataRow, const QString&) {
        if (!is_editing())
            return;
        pop_up({{"&A.插入一行", [&rows] { rows.focus_on({}, rows.insert_row()); }},
                {"&D.删除一行",
                 [&rows] {
                     if (rows.current())
                         rows.delete_row(rows.current());
                 }},
                {"&N.返回", {}}});
    });
}

std::vector<DataWindow*> EditWithRows::views() const {
    std::vector<DataWindow*> all = EditTogether::views();
    all.push_back(&rows_);
    return all;
}

void EditWithRows::follow_record() {
    const DataRow master = records().current();
    if (!master) {
        rows_.reset();
        return;
    }
    rows_.retrieve({master[key_]});
    if (rows_.row_count() == 0)
        rows_.insert_row();
}

void EditWithRows::check_belongings() {
    require(rows_.accept_text(), "从表此处数据错误，请重新输入。");
    const Value key = records().get(key_);
    for (const DataRow row : rows_.rows())
        if (row.status() != Status::fresh)
            row.set(key_, key);
    f_check_required(rows_);
}

void EditWithRows::write_belongings() {
    rows_.save();
}

void EditWithRows::delete_belongings() {
    for (const DataRow row : rows_.rows())
        rows_.delete_row(row);
    rows_.save();
}

bool EditWithRows::may_leave_record() {
    return !(rows_.modified() || rows_.has_pending_text()) || settle_moving({});
}

wroot_md::wroot_md(WindowTraits traits, const QString& master, const QString& detail, const QString& key)
    : wroot_edit(titled(std::move(traits), "主从式应用示例")), dw_master(grid("dw_master", master)),
      dw_detail(grid("dw_detail", detail)), records_(*dw_master, {}, *dw_detail, key) {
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
      records_(*dw_detail, sublist_manner(), *dw_sublist, key, dw_master) {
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

wroot_detail::wroot_detail(WindowTraits traits, const DetailRequest& parameter, const QString& definition)
    : wroot_sheet((traits.modal = true, std::move(traits))), dw_1(grid("dw_1", definition)),
      cb_ok(button("cb_ok", "确定(&O)", [this] { save(); })),
      cb_exit(button("cb_exit", "退出(&E)", [this] { leave(); })), is_bm(parameter.key) {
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
    show_saved(key);
}

QString wroot_detail::saved_record() const {
    return is_primary.isEmpty() || !dw_1->current() ? QString() : dw_1->get(is_primary).text();
}

void wroot_detail::show_saved(const QString& key) {
    if (!is_bm.is_null())
        is_bm = key;
    is_save = key;
    set_result(is_save);
    after_save();
}

bool wroot_detail::show_kept_save(const QString& record) {
    if (record.isEmpty() || is_bm.is_null())
        return false;
    is_bm = record;
    wf_setwhere();
    show_saved(record);
    return true;
}

void wroot_detail::save() {
    accept_edits();
    if (!has_changes()) {
        if (checks_untouched)
            wf_save_check();
        return;
    }
    saving_record([this] { ue_action_save(); });
    if (!has_changes())
        close();
}

void wroot_detail::leave() {
    close();
}
