#include "customers/customer/customer.h"
#include "functions/server.h"
#include "functions/texts.h"
#include "platform/core/text.h"
#include "samples/records.h"
#include "samples/writing.h"

#include <algorithm>

namespace sample {

namespace {

QDate or_today(QDate day) {
    return day.isValid() ? day : f_getsysdate();
}

Record customer_row(const QString& customer) {
    return read("select fds_xmbm, fds_ywy from tb_kh_khzlb where fds_khbm = ?"_sql(customer));
}

// As the deal's window raises its buyer.
void raise_state(const QString& customer, Holding deal) {
    const QString held = read("select fds_zt from tb_kh_khzlb where fds_khbm = ?"_sql(customer))[0].text();
    sqlca.update("tb_kh_khzlb", {{"fds_zt", raised_state(held, state_given_by(deal))}}, "fds_khbm = ?"_sql(customer));
}

QString take_form(const QString& cashier) {
    const Sql book = "fds_lyr = ? and fds_pjlx = ? and fdb_qybs = 1 and fdb_scbs = 0"_sql(cashier, bill_type::receipt);
    const QString number = read("select fds_dqph from tb_cw_sjglb where {}"_sql(book))[0].text();
    sqlca.update("tb_cw_sjglb", {{"fds_dqph", code_after(number, 7)}}, book);
    return number;
}

// Shares `amount` out over a deal's schedule lines.
std::vector<std::pair<Record, Decimal>> spread(Decimal amount, const std::vector<Record>& lines) {
    std::vector<std::pair<Record, Decimal>> paid;
    for (const Record& line : lines) {
        const Decimal part = &line == &lines.back() ? amount : std::min(amount, line["fdn_sqje"].number());
        if (part > 0) {
            paid.emplace_back(line, part);
            amount -= part;
        }
    }
    return paid;
}

} // namespace

QString add_customer(const QString& project, const QString& salesperson, const QString& name, const Fields& more) {
    const QString code = f_getqhb(serial_kind::customer);
    write("tb_kh_khzlb",
          {{"fds_khbm", code},
           {"fds_khbh", code.right(6)},
           {"fds_khmc", name},
           {"fds_zjm", mnemonic(name, 15)},
           {"fds_khxz", "个人"},
           {"fds_zjh", "9901011980" + code},
           {"fds_lxdh", "0999-" + code},
           {"fds_sjhm", "139" + code},
           {"fds_txdz", QString("临江路%1号").arg(code.toInt() % 900 + 1)},
           {"fds_xmbm", project},
           {"fds_gsxm", project},
           {"fds_ywy", salesperson},
           {"fds_zt", customer_state::potential},
           {"fds_ylzt", customer_state::potential},
           {"fds_cjczy", salesperson},
           {"fdd_cjsj", get_datetime()}},
          more);
    return code;
}

QString add_visit(const QString& customer, QDate day, const Fields& more) {
    const Record visitor = customer_row(customer);
    const QString code = next_code("tb_xs_lfmxb", "fds_bm", customer, 2);
    write("tb_xs_lfmxb",
          {{"fds_bm", code},
           {"fds_khbm", customer},
           {"fdd_jdrq", day},
           {"fds_jdr", visitor["fds_ywy"]},
           {"fds_rsfs", visit_mode::in_person},
           {"fds_sjxz", "042002"},
           {"fds_sjms", "参观样板房，了解户型和价格。"},
           {"fds_xmbm", visitor["fds_xmbm"]},
           {"fds_czybm", visitor["fds_ywy"]},
           {"fds_cjczy", visitor["fds_ywy"]},
           {"fdd_cjsj", day}},
          more);
    return code;
}

QString add_reservation(const QString& customer, const QString& item, const QString& unit, QDate day,
                        const Fields& more) {
    const Record terms = read(R"(
        select fds_xmbm, fdn_yydj, fdn_blts, (select max(fds_yybh) from tb_xs_yydjb where fds_rgxmbm = ?) as last_number
        from tb_xs_rgxmb where fds_rgxmbm = ?
    )"_sql(item, item));
    const Value salesperson = customer_row(customer)["fds_ywy"];
    const QDate chosen = unit.isEmpty() ? QDate() : day;
    const QString code = f_getqhb(serial_kind::reservation);
    write("tb_xs_yydjb",
          {{"fds_yybm", code},
           {"fds_yybh", zero_padded(terms["last_number"].integer() + 1, 6)},
           {"fdd_yyrq", day},
           {"fds_khbm", customer},
           {"fds_rgxmbm", item},
           {"fds_xmbm", terms["fds_xmbm"]},
           {"fds_fcbm", unit},
           {"fdd_xfrq", chosen},
           {"fdn_ydje", terms["fdn_yydj"]},
           {"fdn_blts", terms["fdn_blts"]},
           {"fdd_jzrq", chosen.addDays(terms["fdn_blts"].integer())},
           {"fds_xsybm", salesperson},
           {"fds_czybm", salesperson}},
          more);
    raise_state(customer, Holding::reservation);
    return code;
}

QString add_sale(const QString& customer, const QString& unit, const Sale& sale) {
    return Seller().add_sale(customer, unit, sale);
}

const PaymentMethod& Seller::method(const QString& code) {
    if (!methods_.contains(code))
        methods_[code] = PaymentMethod::read(code);
    return methods_.at(code);
}

const PriceRules& Seller::rules(const QString& project) {
    if (!amount_off_first_)
        amount_off_first_ = site_parameter("fdn_zd2").integer() == 1;
    if (!rules_.contains(project))
        rules_[project] = {.amount_off_first = *amount_off_first_, .round = Rounding::of(project)};
    return rules_.at(project);
}

const std::map<QString, QDate>& Seller::dates(const QString& building, const QString& unit) {
    if (!dates_.contains(building))
        dates_[building] = building_dates(unit);
    return dates_.at(building);
}

QString Seller::add_sale(const QString& customer, const QString& unit, const Sale& sale) {
    const Record sold = read(R"(
        select fds_xmbm, fds_dlbm, fds_wylx, fdn_tnmj, fdn_gtmj, fdn_jzmj, fdn_xsmj, fdn_djdj, fdn_djzj, fdn_fsmj,
               fdn_fsdjdj, fdn_fsdjzj
        from tb_zl_fczlb where fds_fcbm = ?
    )"_sql(unit));
    // A member's discount, as the sale window reads it.
    const Record buyer = read(R"(
        select k.fds_ywy, v_kh_zshy.fdn_yhzk, v_kh_zshy.fdn_yhje
        from tb_kh_khzlb k left join v_kh_zshy on v_kh_zshy.fds_khbm = k.fds_khbm
        where k.fds_khbm = ?
    )"_sql(customer));
    const QString project = sold["fds_xmbm"].text();
    const QString kind = QStringList{project, sold["fds_wylx"].text(), sale.type, sale.mode}.join('|');
    if (!method_codes_.contains(kind))
        method_codes_[kind] = payment_method(project, sold["fds_wylx"].text(), sale.type, sale.mode);
    const QString method_code = method_codes_.at(kind);
    const PaymentMethod& paid_by = method(method_code);
    const bool mortgage = paid_by.kind == purchase_mode::mortgage;
    const QDate day = or_today(sale.day);
    const bool contracted = sale.type == sale_type::contracted;
    const QString code = f_getqhb(serial_kind::sale);

    // As the sale window prices a unit: its list price, then the method's discounts and the member's.
    const Price listed{.area = sold["fdn_xsmj"].number(),
                       .list_unit_price = sold["fdn_djdj"].number(),
                       .list_total = sold["fdn_djzj"].number(),
                       .annex_area = sold["fdn_fsmj"].number(),
                       .annex_list_unit_price = sold["fdn_fsdjdj"].number(),
                       .annex_list_total = sold["fdn_fsdjzj"].number(),
                       .annex_unit_price = sold["fdn_fsdjdj"].number(),
                       .annex_total = sold["fdn_fsdjzj"].number()};
    const Price price = with_discounts(at_list_price(listed), paid_by.on_unit_price, paid_by.on_total,
                                       {buyer["fdn_yhzk"].number(), buyer["fdn_yhje"].number()}, rules(project));

    Fields fields{{"fds_xsdjh", code},
                  {"fds_khbm", customer},
                  {"fds_yybm", sale.reservation},
                  {"fds_fcbm", unit},
                  {"fds_fsbm", method_code},
                  {"fds_gmfs", sale.type},
                  {"fds_xsybm", buyer["fds_ywy"]},
                  {"fdn_xsdj", price.unit_price},
                  {"fdn_xszj", price.total},
                  {"fdn_fsxsdj", price.annex_unit_price},
                  {"fdn_fsxszj", price.annex_total},
                  {"fdn_fcxszj", price.combined()},
                  {"fdn_yhbl", price.percent_off},
                  {"fdn_djyh", price.off_unit_price},
                  {"fdn_zjyh", price.off_total},
                  {"fdn_ajcs", mortgage ? paid_by.loan_tenths : 0},
                  {"fdn_dknx", mortgage ? paid_by.loan_years : 0},
                  {"fdd_xsrq", day},
                  {"fds_hth", contracted ? code.right(6) : ""},
                  {"fdd_htrq", contracted ? day : QDate()},
                  {"fds_jsfs", area_basis::gross},
                  {"fds_czybm", buyer["fds_ywy"]}};
    for (const QString& column : sold.names())
        if (column != "fds_wylx" && column != "fds_dlbm")
            fields.emplace_back(column, sold[column]);
    fields = replaced(std::move(fields), sale.more);
    write("tb_xs_xsdjb", fields);

    // And the schedule that it plans for the sale as stored.
    const auto stored = [&](const QString& column) {
        return std::ranges::find(fields, column, &Fields::value_type::first)->second;
    };
    SaleTerms terms{.total = stored("fdn_fcxszj").number(),
                    .gross_area = stored("fdn_jzmj").number(),
                    .net_area = stored("fdn_tnmj").number(),
                    .loan_tenths = stored("fdn_ajcs").number(),
                    .loan_unit = paid_by.loan_unit,
                    .by_instalments = paid_by.kind == purchase_mode::instalments,
                    .dates = dates(sold["fds_dlbm"].text(), unit)};
    terms.dates[start_event::sale_date] = stored("fdd_xsrq").date();
    int serial = 0;
    for (const ScheduleLine& line : plan_payments(terms, paid_by.events))
        write("tb_xs_fksjb", {{"fds_sjbm", code + zero_padded(++serial, 3)},
                              {"fds_djbh", code},
                              {"fds_fcbm", stored("fds_fcbm")},
                              {"fds_khbm", stored("fds_khbm")},
                              {"fds_xmbm", stored("fds_xmbm")},
                              {"fds_ejfybm", line.fee},
                              {"fds_sjzy", line.summary},
                              {"fds_fksjbm", line.event},
                              {"fdn_ysje", line.amount},
                              {"fdd_ysrq", line.due},
                              {"fds_xsybm", stored("fds_xsybm")},
                              {"fds_czybm", stored("fds_xsybm")}});
    raise_state(customer, contracted ? Holding::signed_sale : Holding::sale);
    return code;
}

QString add_receipt(const QString& cashier, const QString& deal, const Decimal& amount, const Payment& payment) {
    const auto paid = spread(amount, sqlca.rows(R"(
        select l.fds_sjbm, l.fds_ejfybm, l.fdn_sqje, l.fds_khbm, l.fds_fcbm, l.fds_xmbm, l.fds_xsybm,
               f.fds_ejfymc, f.fds_fyzy, k.fds_khmc,
               coalesce((select fds_yybh from tb_xs_yydjb where fds_yybm = l.fds_djbh),
                        (select fdn_hykh from tb_kh_rhdjb where fds_hybm = l.fds_djbh),
                        (select fds_fjh from tb_zl_fczlb where fds_fcbm = l.fds_fcbm)) as fds_fjh,
               (select fds_sjmc from tb_gy_xtzdwh where fds_zdbm = ?) as method
        from tb_xs_fksjb l
        join tb_zl_ejfyb f on f.fds_ejfybm = l.fds_ejfybm
        join tb_kh_khzlb k on k.fds_khbm = l.fds_khbm
        where l.fds_djbh = ? and l.fdb_scbs = 0 order by l.fds_sjbm
    )"_sql(payment.method, deal)));
    if (paid.empty())
        throw Error("nothing can be paid on " + deal);

    const Record& first = paid.front().first;
    QStringList fees;
    for (const auto& [line, part] : paid)
        fees << line["fds_ejfymc"].text();
    const QString code = f_getqhb(serial_kind::receipt);
    write("tb_cw_skzd",
          {{"fds_sklsh", code},
           {"fds_sjh", take_form(cashier)},
           {"fds_sklx", deal.left(1)},
           {"fds_djbh", deal},
           {"fds_khbm", first["fds_khbm"]},
           {"fds_khmc", first["fds_khmc"]},
           {"fds_fcbm", deal.startsWith(deal_kind::sale) ? first["fds_fcbm"] : ""},
           {"fds_fjh", first["fds_fjh"]},
           {"fdn_yfje", amount},
           {"fdn_skje", amount},
           {"fdd_sfrq", or_today(payment.day)},
           {"fds_lx", bill_type::receipt},
           {"fds_xsybm", first["fds_xsybm"]},
           {"fds_jszy", first["method"].text() + amount.text(2)},
           {"fds_fyzy", fees.join("、")},
           {"fds_xmbm", first["fds_xmbm"]},
           {"fds_czybm", cashier}},
          payment.more);

    int serial = 0;
    for (const auto& [line, part] : paid) {
        const QString key = code + zero_padded(++serial, 3);
        const Fields of_line{{"fds_sklsh", code},
                             {"fds_skmxbm", key},
                             {"fds_sjbm", line["fds_sjbm"]},
                             {"fds_ejfybm", line["fds_ejfybm"]}};
        write("tb_cw_skmx", of_line, {{"fdn_mxje", part}, {"fds_skzy", line["fds_fyzy"]}});
        write("tb_cw_jsmxb", of_line,
              {{"fds_jsmxbm", key + "01"}, {"fds_jsfs", payment.method}, {"fdn_jsje", part}, {"fds_czybm", cashier}});
    }
    return code;
}

} // namespace sample
