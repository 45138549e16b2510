#include "customers/intentions/intention.h"

#include "customers/customer/customer.h"
#include "customers/intentions/w_kh_yxfyjs.h"
#include "framework/menus.h"
#include "framework/sheet.h"
#include "system/dictionary/dictionary.h"

namespace {

// What the row holds keeps its name, whatever has become of it.
void narrow_lists(DataStore& form) {
    const QString project = form.get("fds_xmbm").text();
    form.set_list_condition("fds_xmbm", gs_sqxm("fds_xmbm"_sql) || "fds_xmbm = ?"_sql(project));
    form.set_list_condition("fds_dlbm", "fds_xmbm = ? or fds_dlbm = ?"_sql(project, form.get("fds_dlbm").text()));
}

// Gives a new intention its key and says who entered it, when and where.
void ue_setitem(DataStore& form, const QString& as_bm) {
    form.current().set({{"fds_yxbm", as_bm}, {"fds_ywdbm", gs_ywdbm}});
    stamp(form, form.current());
}

} // namespace

void set_up_intention_form(DataWindow& form) {
    use_dictionary(form);
    for (const QString column : {"fds_dlbm", "fds_wylx"})
        form.add_list_command(column, "取消选择", [column](DataRow row) { row.enter(column, ""); });
    form.on_row_changed([&form] { narrow_lists(form); });
    form.after_change("fds_xmbm", [&form](DataRow row) {
        row.set("fds_dlbm", "");
        narrow_lists(form);
    });
    start_new_intention(form, {});
}

void start_new_intention(DataStore& form, const QString& project) {
    form.reset();
    form.insert_row({{"fds_xmbm", project}});
}

void set_intention_project(DataStore& form, const QString& project) {
    if (!form.current() || form.current().status() == Status::fresh)
        return start_new_intention(form, project);
    if (form.get("fds_xmbm").text() != project)
        form.current().set({{"fds_xmbm", project}, {"fds_dlbm", ""}});
    narrow_lists(form);
}

QString store_intention(DataStore& form, const QString& customer, const QString& reservation) {
    const DataRow row = form.current();
    if (!row || row.status() == Status::fresh)
        return {};
    if (row.is_new()) {
        row.set({{"fds_khbm", customer}, {"fds_yybm", reservation}});
        ue_setitem(form, next_customer_record("tb_kh_gmyxb", "fds_yxbm", customer));
    } else {
        stamp(form, row);
    }
    form.save();
    return row["fds_yxbm"].text();
}

bool remove_intention(const QString& code) {
    require(!sqlca.exists("select 1 from tb_kh_lxhdb where fds_yxbm = ?"_sql(code)),
            "该购买意向已经建立相关活动，不能删除！");
    if (!confirm("你确实要删除吗?是/否?"))
        return false;
    transact("删除失败！", [&] {
        sqlca.execute("delete from tb_kh_gmyxb where fds_yxbm = ?"_sql(code));
        sqlca.execute("delete from tb_xs_lfyxmxb where fds_yxbm = ? and (fds_yybm is null or fds_yybm = '')"_sql(code));
    });
    return true;
}

void pick_units_of_interest(DataWindow& units, const QString& customer, const QString& project) {
    if (customer.isEmpty())
        return;
    const Sql offered = R"(
        fdb_scbs = 0 and fds_fczt = ? and fds_fcbm not in (select n.fds_fcbm from tb_xs_lfyxmxb n where n.fds_khbm = ?)
    )"_sql(unit_state::for_sale, customer);
    open_window("w_kh_yxfyjs", InterestSearch{.noted = &units, .offered = offered, .project = project});
}

bool ue_setyxfc(DataWindow& units, const QString& as_fcbm) {
    if (units.find("fds_fcbm", as_fcbm)) {
        message("该客户不能重复选择意向单位！");
        return false;
    }
    Fields fields = {{"fds_fcbm", as_fcbm},
                     {"fdn_yxpx", units.evaluate("max(fdn_yxpx for all)").integer() + 1},
                     {"fds_czybm", gs_czybm},
                     {"fds_ywdbm", gs_ywdbm}};
    if (const auto unit = sqlca.row(R"(
            select fds_xmbm, fds_dlbm, fds_fjh, fds_dyhm as dy, fds_fclc as lc, fds_fchm as fh, fds_hxbm as hx,
                   fdn_xsmj as mj, fdn_djdj as dj, fdn_djzj as zj
            from tb_zl_fczlb where fds_fcbm = ?
        )"_sql(as_fcbm)))
        for (const QString& column : unit->names())
            fields.emplace_back(column, (*unit)[column]);
    units.set_current(units.add_row(fields));
    return true;
}

void remove_unit_of_interest(DataWindow& units, Removal when) {
    const DataRow row = units.current();
    if (!row || !confirm("真的要删除吗?"))
        return;
    if (when == Removal::with_the_save || row.is_new())
        return units.delete_row(row);
    transact("删除失败！", [&] { sqlca.execute("delete from tb_xs_lfyxmxb where fds_bm = ?"_sql(row["fds_bm"])); });
    units.discard_row(row);
}

void pop_up_units_menu(const DataWindow& units, std::function<void()> add, std::function<void()> remove) {
    m_keymenu{.add = std::move(add), .del = std::move(remove), .add_text = "新增意向单位", .del_text = "删除意向单位"}
        .pop_up(units.current_row() > 0);
}

void store_units_of_interest(DataStore& units, const QString& customer, const QString& intention,
                             const QString& reservation) {
    for (const DataRow row : units.rows()) {
        if (row.is_new())
            row.set({{"fds_bm", customer + row["fds_fcbm"].text()}, {"fds_khbm", customer}, {"fds_yybm", reservation}});
        if (row["fds_yxbm"].is_blank())
            row.set("fds_yxbm", intention);
    }
    units.save();
}
