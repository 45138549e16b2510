#include "functions/server.h"
#include "sales/documents/sale_documents.h"
#include "support/office/sales_office.h"

namespace {

using SaleDocuments = SalesOffice;

DB_TEST_F(SaleDocuments, orders_and_deposit_orders_count_apart_and_keep_their_numbers) {
    const QString customer = add_customer();
    add_sale(customer, unit(1), {.more = {{"fds_xdbh", "BJHY00012"}, {"fds_ddbh", "手写"}}});
    const QString sale = add_sale(customer, unit(2), {.type = sale_type::ordered});
    for (const SaleForm& form : {purchase_order, deposit_order, purchase_order})
        number_document(sale, form);
    EXPECT_THAT(
        sqlca.row("select fds_xdbh, fds_ddbh, fdd_xdrq from tb_xs_xsdjb where fds_xsdjh = ?"_sql(sale))->values(),
        ElementsAre("BJHY00013", "BJHY00001", f_getsysdate()));
}

DB_TEST_F(SaleDocuments, only_an_unsigned_contract_follows_a_new_buyer) {
    const QString seller = add_customer("张三");
    for (const QString& sale : {add_sale(seller, unit(1), {.more = {{"fds_hth", ""}}}),
                                add_sale(seller, unit(2), {.more = {{"fds_hth", "HT-1"}}})})
        sqlca.insert("tb_xs_htb", {{"fds_xsdjh", sale}, {"fds_khbm", seller}, {"fds_ht36", "张三"}});
    sqlca.update("tb_xs_xsdjb", {{"fds_khbm", add_customer("李四")}}, {});
    EXPECT_THAT(sqlca.texts("select fds_ht36 from tb_xs_htb order by fds_xsdjh"_sql), ElementsAre("李四", "张三"));
}

} // namespace
