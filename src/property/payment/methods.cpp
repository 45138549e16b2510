#include "property/payment/methods.h"

#include "database/codes.h"
#include "functions/grids.h"
#include "functions/rights.h"
#include "functions/server.h"
#include "functions/transact.h"
#include "platform/runtime/messages.h"

namespace {

// A discount's two columns, and the captions of the limits for its two modes.
struct Discount {
    const char *mode, *value, *as_amount, *as_ratio;

    QString caption(DataRow method) const { return method[mode].text() == "0" ? as_amount : as_ratio; }
};

constexpr Discount discounts[] = {{"fds_djyhfs", "fdn_djyhz", "单价优惠", "单价折扣"},
                                  {"fds_zjyhfs", "fdn_zjyhz", "总价优惠", "总价折扣"}};

void check_discounts(DataRow method) {
    for (const Discount& discount : discounts) {
        const Decimal value = method[discount.value].number();
        if (!value.is_zero() && (method.is_new() || method.changed(discount.mode) || method.changed(discount.value)))
            wf_djzk(discount.caption(method), value);
    }
}

// In one change of the form's definition, which is completed and shown anew at each.
void ue_ajcs(DataWindow& form) {
    const bool mortgage = is_mortgage_kind(form.get("fds_gslx"));
    form.change_definition([&](Definition& shown) {
        for (const char* column : {"fdn_zjcs", "fdn_zjqz", "fdn_ajnx"})
            shown.column(QString(column))->read_only = !mortgage;
    });
}

} // namespace

bool is_mortgage_kind(const Value& kind) {
    return sqlca.value("select fdb_ajbs from tb_zl_gslxb where fds_gslx = ?"_sql(kind.text())).flag();
}

bool has_live_sales(const Value& method) {
    return !method.is_blank() &&
           sqlca.exists("select 1 from tb_xs_xsdjb where fds_fsbm = ? and fds_xszt <> ? and fdb_scbs = 0"_sql(
               method, deal_state::cancelled));
}

void wf_djzk(const QString& as_lx, const Decimal& as_zkje) {
    if (is_super_user())
        return;
    const auto limit = sqlca.row(R"(
        select fdb_edit, fdn_editmax from tb_xs_zkkzb where fds_czybm = ? and fds_kzmk = '付款方式' and fds_zdc = ?
    )"_sql(gs_czybm, as_lx));
    require_granted(limit && (*limit)["fdb_edit"].flag(), "您没有修改付款方式折扣的权限!");
    const Value highest = (*limit)["fdn_editmax"];
    require(!highest.is_null() && (highest.number().is_zero() || as_zkje <= highest.number()),
            "您修改的付款方式折扣超出了上限!");
}

void follow_mortgage_kind(DataWindow& form) {
    form.on_row_changed([&form] { ue_ajcs(form); });
    form.after_change("fds_gslx", [&form](DataRow method) {
        if (method["fds_gslx"].text() == purchase_mode::mortgage)
            method.set({{"fdn_zjqz", 10000}, {"fdn_zjcs", 7}});
        ue_ajcs(form);
    });
}

void follow_project(DataWindow& form) {
    form.after_change("fds_xmbm", [&form](DataRow method) {
        form.set_list_condition("fds_lxbm", property_types_of(method["fds_xmbm"]));
        method.set("fds_lxbm", "");
    });
}

void limit_discounts(DataWindow& form) {
    for (const Discount& discount : discounts)
        form.before_change(discount.value, [discount](Edit& edit) {
            try {
                wf_djzk(discount.caption(edit.row), edit.value.number());
            } catch (const Refusal&) {
                edit.row.set(discount.value, 0);
                throw;
            }
        });
}

void drop_unused_additions(DataRow event) {
    const QString mode = event["fds_jsfs"].text();
    if (mode.isEmpty() || mode == amount_mode::fixed || mode == amount_mode::none)
        event.set({{"fdn_qje", 0}, {"fdn_hje", 0}});
}

void require_complete(DataWindow& form) {
    // A blank form is checked too, though nothing was typed into it.
    if (form.current().is_new())
        form.current().set_status(Status::fresh_modified);
    f_check_required(form);
    require_filled(form, "fds_xmbm", "请选择项目!");
}

QString store_method(DataStore& form, DataStore& events, const std::function<void()>& first) {
    const QString failure = "数据存盘失败, 数据未改变";
    const DataRow method = form.current();
    try {
        transact(failure, [&] {
            check_discounts(method);
            if (first)
                first();
            if (method.is_new()) {
                const QString today = gs_ywdbm + f_getsysdate().toString("yyyyMMdd");
                method.set({{"fds_fsbm", next_code("tb_zl_fkfsb", "fds_fsbm", today, 2)},
                            {"fds_ywdbm", gs_ywdbm},
                            {"fds_czybm", gs_czybm}});
            } else {
                require(sqlca.exists(
                            "select 1 from tb_zl_fkfsb where fds_fsbm = ? and fdb_scbs = 0"_sql(method["fds_fsbm"])),
                        "该付款方式已被删除，不能保存！");
            }
            for (const DataRow event : events.rows())
                event.set({{"fds_fsbm", method["fds_fsbm"]}, {"fdn_zjnl", method["tcbl"]}});
            number_new_rows(events, "fds_sjbm", gs_ywdbm, 5);
            form.save();
            events.save();
        });
    } catch (const Refusal&) {
        set_status(failure);
        throw;
    }
    set_status("数据存盘, 数据已经存入库中");
    return method["fds_fsbm"].text();
}
