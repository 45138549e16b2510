#include "customers/transfers/transfer.h"

#include "customers/customer/customer_form.h"

CustomerTransfer::CustomerTransfer(const Kind& kind, const TransferRequest& request, const Sql& earlier)
    : wroot_response({.title = kind.title, .picture = kind.picture, .size = kind.size}), kind(kind),
      is_fds_khbm(request.customer), entry(grid("dw_2", kind.entry)), history(grid("dw_1", kind.history)),
      customer_form(request.form) {
    lay_out(Column{
        entry, Grow(history),
        Row{stretch, button("cb_1", "确定(&O)", [this] { save(); }), button("cb_2", "退出(&E)", [this] { close(); })}});
    entry->insert_row({{"fds_khbm", is_fds_khbm},
                       {"fds_zjrq", get_datetime()},
                       {"fds_czybm", gs_czybm},
                       {"fds_ywdbm", gs_ywdbm},
                       {"fds_lx", kind.code},
                       {"fds_yywy", customer_value("fds_ywy")}});
    entry->set_list_condition("fds_xywy", "fdb_scbs = 0 and fdb_xsy = 1"_sql);
    entry->set_read_only(false);
    f_setwhere(*history, "fds_khbm = ?"_sql(is_fds_khbm) && earlier);
}

Value CustomerTransfer::customer_value(const QString& column) const {
    return sqlca.value("select {} from tb_kh_khzlb where fds_khbm = ?"_sql(Sql::column(column), is_fds_khbm));
}

// A customer's moves are numbered 00 to 99; one more cannot be stored, and the save fails as any other, saying why
// below.
QString CustomerTransfer::next_key() const {
    try {
        return next_code("tb_kh_xmzjb", "fds_bm", is_fds_khbm, 2, 0);
    } catch (const Refusal& used_up) {
        throw Refusal("确定失败！", used_up.text());
    }
}

void CustomerTransfer::save() {
    require(entry->accept_text(), {});
    require_filled(*entry, kind.required, kind.refusal);
    check();
    // His own changes are stored with the move, so they must pass as a save of his file would.
    const bool own_changes = customer_form && customer_form->modified();
    if (own_changes)
        check_customer_file(*customer_form);
    transact("确定失败！", [&] {
        entry->set("fds_bm", next_key());
        entry->save();
        const DataRow customer = customer_form ? customer_form->current() : DataRow();
        if (customer && customer["fds_khbm"].text() == is_fds_khbm) {
            move(customer);
            stamp(*customer_form, customer);
            customer_form->save();
        } else {
            DataStore stored("d_kh_khjbxx");
            require(stored.retrieve_where("tb_kh_khzlb.fds_khbm = ?"_sql(is_fds_khbm)) == 1, "确定失败！");
            move(stored.current());
            stamp(stored, stored.current());
            stored.save();
        }
    });
    close_with({});
}
