#include "sales/changes/change_record.h"

#include "customers/customer/customer.h"
#include "database/codes.h"
#include "functions/globals.h"
#include "functions/server.h"
#include "functions/transact.h"
#include "sales/registration/sale_entry.h"

DataRow prepare_change(DataStore& record, const QString& sale, const QString& kind) {
    const auto sold = sqlca.row("select fds_xmbm, fds_fcbm, fdn_fcxszj from tb_xs_xsdjb where fds_xsdjh = ?"_sql(sale));
    record.reset();
    return record.insert_row({{"fds_xsdjh", sale},
                              {"fds_lx", kind},
                              {"fds_xmbm", sold ? (*sold)["fds_xmbm"] : Value("")},
                              {"fds_fcbm", sold ? (*sold)["fds_fcbm"] : Value("")},
                              {"fdn_tfje", sold ? (*sold)["fdn_fcxszj"] : Value(Decimal(0))},
                              {"fds_czybm", gs_czybm},
                              {"fds_ywdbm", gs_ywdbm},
                              {"fdd_thfrq", f_getsysdate()}});
}

void store_change(DataStore& record) {
    const DataRow row = record.current();
    const bool ends_a_purchase = row.is_new() && row["fds_lx"] != change_kind::unit_change;
    const QString sale = row["fds_xsdjh"].text();
    if (row.is_new()) {
        require(!row["fds_thfyy"].text().isEmpty(),
                row["fds_lx"] == change_kind::refund ? "请输入退房原因！" : "请输入退换房原因！");
        // Said plainly, although the database refuses it too.
        require_live_sale(sale);
    }
    record.save();
    // The sale is cancelled now, so it no longer counts for its buyer.
    if (ends_a_purchase)
        settle_customer_state(sqlca.value("select fds_khbm from tb_xs_xsdjb where fds_xsdjh = ?"_sql(sale)).text(),
                              customer_record::cancelled_sale);
}

void save_change(DataStore& record, SaleEntry& entry, const DataStore& sale) {
    const QString failure = "换房记录保存失败！";
    // The record names the new sale and what changed: the unit, or the buyer.
    const auto name_new_sale = [&] {
        const DataRow row = record.current();
        row.set("fds_hhxsdjh", entry.number());
        if (row["fds_lx"] == change_kind::unit_change)
            row.set({{"fds_hhfcbm", sale.get("fds_fcbm")}, {"fds_hhxmbm", sale.get("fds_xmbm")}});
        else
            row.set("fds_hhkhbm", sale.get("fds_khbm"));
        transact(failure, [&] { record.save(); });
    };
    entry.save([&] { transact(failure, [&] { store_change(record); }); }, name_new_sale);
}
