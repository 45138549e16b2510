#include "support/office/sales_office.h"

#include "finance/cashier/receipts.h"
#include "functions/server.h"
#include "platform/core/text.h"

namespace {

void add_estate() {
    const QString project = sample::add_project("BJHY", "滨江花园");
    const QString building = sample::add_building(project, 1);
    const sample::UnitType types[] = {sample::add_unit_type(project, {"A户型", 100, "001003"}),
                                      sample::add_unit_type(project, {"B户型", 120, "001005"})};
    for (int floor = 1; floor <= 4; ++floor)
        for (int place = 1; place <= 2; ++place)
            sample::add_unit(building, types[place - 1],
                             {.floor = floor, .place = place, .unit_price = 9500 + 500 * floor});
    sample::add_payment_methods(project, property_type::dwelling);
    sample::add_subscription_item(project, "一期认购", 20000, 7);
}

} // namespace

SalesOffice::SalesOffice() {
    sqlca.transaction([] {
        add_estate();

        QStringList selling = sample::rights_under({"02", "03"});
        selling.removeOne("020517");
        selling.removeOne("020520");
        sample::add_operator("XS01", "王芳", selling, {{"fdb_xsy", 1}});
        sample::add_limits(salesperson, {{"fdn_djyh", 200}, {"fdn_yhbl", 5}, {"fdn_zjyh", 10000}});

        sample::add_operator("CW01", "李静", sample::rights_under({"04"}), {{"fds_bmbm", "066002"}});
        sample::add_limits(cashier);
        sample::add_receipt_book(cashier, 100);

        for (const QString& person : {QString(super_user_code), salesperson, cashier})
            sample::grant_project(person, project);
    });
    sit_down(super_user_code);
}

QString SalesOffice::unit(int number) {
    return building + zero_padded(number, 6);
}

QString SalesOffice::method(const QString& type, const QString& mode) {
    return sample::payment_method(project, property_type::dwelling, type, mode);
}

QString SalesOffice::add_customer(const QString& name, const Fields& more) {
    return sample::add_customer(project, salesperson, name, more);
}

QString SalesOffice::add_reservation(const QString& customer, const QString& held_unit, const Fields& more) {
    return sample::add_reservation(customer, subscription_item, held_unit, f_getsysdate(), more);
}

void SalesOffice::pick_unit(const QString& room) {
    desk.click("cb_fjh");
    desk.fill("ddlb_2", "滨江花园");
    desk.fill("uo_1", room);
    desk.click("查找");
    desk.click("确定");
}

QString SalesOffice::add_sale(const QString& customer, const QString& sold_unit, const sample::Sale& sale) {
    return sample::add_sale(customer, sold_unit, sale);
}

void SalesOffice::add_offer() {
    sqlca.insert("tb_kh_hghdb", {{"fds_hdbm", "00100001"},
                                 {"fds_hdmc", "春节换购"},
                                 {"fdd_hdksrq", f_getsysdate().addDays(-1)},
                                 {"fdd_hdjsrq", f_getsysdate()},
                                 {"fdn_sxjf", 300},
                                 {"fdb_scbs", 0}});
}

QString SalesOffice::add_receipt(const QString& deal, const Decimal& amount, const sample::Payment& payment) {
    return sample::add_receipt(cashier, deal, amount, payment);
}

QString SalesOffice::add_line(const QString& sale, const QString& suffix, const QString& fee, const Decimal& amount) {
    const QString line = sale + suffix;
    sqlca.execute("insert into tb_xs_fksjb (fds_sjbm, fds_djbh, fds_khbm, fds_xmbm, fds_ejfybm, fdn_ysje) "
                  "select ?, fds_xsdjh, fds_khbm, fds_xmbm, ?, ? from tb_xs_xsdjb where fds_xsdjh = ?"_sql(
                      line, fee, amount, sale));
    return line;
}

void SalesOffice::replace_schedule(const QString& sale, const std::vector<Decimal>& amounts) {
    sqlca.update("tb_xs_fksjb", {{"fdb_scbs", 1}}, "fds_djbh = ?"_sql(sale));
    for (int line = 1; const Decimal& amount : amounts)
        add_line(sale, QString::number(100 + line++), fee::instalment, amount);
}

QString SalesOffice::take_on_line(const QString& line, const Decimal& amount, const QDate& day) {
    const Record billed = *sqlca.row(R"(
        select line.fds_djbh, line.fds_ejfybm, item.fds_ejfymc, sale.fds_fcbm, sale.fds_xmbm, sale.fds_khbm,
               sale.fds_xsybm, customer.fds_khmc, unit.fds_fjh
        from tb_xs_fksjb line
        join tb_xs_xsdjb sale on sale.fds_xsdjh = line.fds_djbh
        join tb_zl_ejfyb item on item.fds_ejfybm = line.fds_ejfybm
        join tb_kh_khzlb customer on customer.fds_khbm = sale.fds_khbm
        join tb_zl_fczlb unit on unit.fds_fcbm = sale.fds_fcbm
        where line.fds_sjbm = ?
    )"_sql(line));
    const std::optional<ReceiptBook> book = book_in_use(bill_type::receipt);
    return save_receipt({.deal = {.kind = deal_kind::sale,
                                  .key = billed["fds_djbh"].text(),
                                  .number = billed["fds_fjh"].text(),
                                  .customer = billed["fds_khbm"].text(),
                                  .customer_name = billed["fds_khmc"].text(),
                                  .salesman = billed["fds_xsybm"].text(),
                                  .unit = billed["fds_fcbm"].text(),
                                  .project = billed["fds_xmbm"].text()},
                         .number = book->next_number,
                         .book = book,
                         .day = day,
                         .lines = {{.schedule_line = line,
                                    .fee_item = billed["fds_ejfybm"].text(),
                                    .fee_name = billed["fds_ejfymc"].text(),
                                    .amount = amount,
                                    .settlements = {{.amount = amount}}}}});
}
