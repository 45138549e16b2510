#include "property/payment/method_sheet.h"

#include "property/payment/events.h"
#include "property/payment/methods.h"
#include "property/payment/new_method_dialogs.h"

PaymentMethodSheet::PaymentMethodSheet(WindowTraits traits, const QString& form_definition)
    : wroot_single(std::move(traits), form_definition) {
    edits({dw_master, events}, "数据已更改，是否保存本次修改...!");

    tree->may_leave = [this] { return may_leave(); };
    tree->on_select = [this] { tree->defer_selection() ? events->reset() : show_selected(); };

    dw_master->set_list_condition("fds_xmbm", projects_with_units("fds_xmbm"_sql));
    dw_master->on_row_changed([this] { show_events(); });
    dw_master->on_retrieved([this] { keep_a_row(); });
    dw_master->after_change("tcbl", [this](DataRow method) {
        for (const DataRow event : events->rows())
            event.set("fdn_zjnl", method["tcbl"]);
    });

    // A schedule is planned in the order of the events.
    events->set_header_sort(false);
    events->after_change("fds_jsfs", drop_unused_additions);
}

LayoutItem PaymentMethodSheet::method_panel() const {
    return Group{"付款方式", Column{dw_master, Grow{events}}};
}

LayoutItem PaymentMethodSheet::method_panel(const LayoutItem& beside_events) const {
    return Group{"付款方式", Column{dw_master, Row{Grow{events}, beside_events}}};
}

void PaymentMethodSheet::show_selected() {
    // Having added a method is no leave to change the others.
    set_editing(is_editing() && has_right(is_mkid + "02"));
    f_setwhere(*dw_master, tree->is_where());
}

void PaymentMethodSheet::show_events() {
    const DataRow method = dw_master->current();
    dw_master->set_list_condition("fds_lxbm", property_types_of(method["fds_xmbm"]));
    if (method && !method.is_new())
        f_setwhere(*events, "fds_fsbm = ?"_sql(method["fds_fsbm"]));
    else
        events->reset();
}

void PaymentMethodSheet::keep_a_row() {
    if (dw_master->row_count() > 0)
        return;
    dw_master->insert_row();
    dw_master->set_read_only(true);
}

void PaymentMethodSheet::show_stored(const QString& code) {
    if (code.isEmpty())
        return;
    const auto node = tree->uf_insertitem(code);
    tree->select(node ? node : tree->node_at(tree->path()));
}

void PaymentMethodSheet::discard_changes() {
    wroot_single::discard_changes();
    keep_a_row();
}

void PaymentMethodSheet::move_to(int row) {
    if (may_leave())
        dw_master->move_to(row);
}

void PaymentMethodSheet::ue_action_new() {
    if (!may_leave({"数据已更改，是否保存本次修改!"}, Unsaved::kept))
        return;
    dw_master->reset();
    dw_master->insert_row();
    ue_action_openedit();
}

void PaymentMethodSheet::ue_action_newcopy() {
    if (!may_leave())
        return;
    require(!dw_master->get("fds_fsbm").is_blank(), "请先选择要拷贝的付款方式！");
    show_stored(open_window("w_zl_fkfs_cb", MethodCopy{.methods = dw_master, .events = events}).text());
}

void PaymentMethodSheet::ue_action_openedit() {
    set_editing(true);
    dw_master->focus_on();
}

void PaymentMethodSheet::ue_action_closeedit() {
    // What is still being typed counts for the closing question.
    for (DataWindow* view : {static_cast<DataWindow*>(dw_master), events})
        view->accept_text();
    set_editing(false);
    close();
}

void PaymentMethodSheet::ue_action_save() {
    require(dw_master->accept_text(), "此处数据错误，请重新输入。");
    accept_edits();
    if (!has_changes())
        return;
    require_complete(*dw_master);
    const QString code = store_method(*dw_master, *events, [this] { check_before_storing(); });
    set_editing(false);
    show_stored(code);
}

void PaymentMethodSheet::check_before_storing() {
    std::vector<EventCharge> charges;
    for (const DataRow event : events->rows())
        charges.push_back({event["fds_ejfybm"].text(), event["fds_jsfs"].text(), event["fds_jegs"].number()});
    wf_eventcheck(charges, is_mortgage_kind(dw_master->get("fds_gslx")), dw_master->get("fdn_zjqz").integer());
}

void PaymentMethodSheet::ue_action_del() {
    const DataRow method = dw_master->current();
    if (method.is_new()) {
        dw_master->reset();
        return keep_a_row();
    }
    const QString code = method["fds_fsbm"].text();
    const auto require_unused = [&] { require(!has_live_sales(code), "该付款方式在销售登记中已被使用,不能删除!"); };
    require_unused();
    if (!confirm("删除本条数据，请确认。", Answer::no, "删除记录"))
        return;
    transact("存入失败，数据没有删除。", [&] {
        require_unused();
        sqlca.execute("update tb_zl_fkfsb set fdb_scbs = 1 where fds_fsbm = ?"_sql(code));
        sqlca.execute("update tb_zl_fksjb set fdb_scbs = 1 where fds_fsbm = ?"_sql(code));
    });
    set_status("删除数据：数据已经从库中删除掉。");

    dw_master->discard_row(method);
    tree->uf_deleteitem(code);
    if (const auto next = tree->uf_gethandle(dw_master->get("fds_fsbm").text()))
        tree->select(next);
    keep_a_row();
}

void PaymentMethodSheet::ue_action_refresh() {
    if (!may_leave())
        return;
    tree->uf_create();
    dw_master->reset();
    keep_a_row();
}

void PaymentMethodSheet::ue_action_query() {
    if (!may_leave())
        return;
    dw_master->istr_1.as_where = "fdb_scbs = 0"_sql && gs_sqxm("fds_xmbm"_sql);
    dw_master->ue_action_query();
}
