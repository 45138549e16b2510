// How the figures of a sale's row map to a Price, and what entering one of them does.

#include "functions/globals.h"
#include "functions/server.h"
#include "platform/core/mask.h"
#include "property/prices/prices.h"
#include "sales/registration/pricing.h"
#include "sales/registration/sale_entry.h"
#include "system/rights/limits.h"

namespace {

struct Figure {
    const char* column;
    Decimal Price::*member;
    // For one that can be entered: how the rest follows from it.
    Price (*reprice)(Price, const PriceRules&) = nullptr;
    // For one that the operator's limits govern: how much it takes off.
    Decimal (*reduction)(const Price&) = nullptr;
};

const Figure figures[] = {
    {"fdn_djdj", &Price::list_unit_price},
    {"fdn_djzj", &Price::list_total},
    {"fdn_fsmj", &Price::annex_area},
    {"fdn_fsdjdj", &Price::annex_list_unit_price},
    {"fdn_fsdjzj", &Price::annex_list_total},
    {"fdn_xsmj", &Price::area, from_area},
    {"fdn_djyh", &Price::off_unit_price, from_discounts, [](const Price& p) { return p.off_unit_price; }},
    {"fdn_yhbl", &Price::percent_off, from_discounts, [](const Price& p) { return p.percent_off; }},
    {"fdn_zjyh", &Price::off_total, from_discounts, [](const Price& p) { return p.off_total; }},
    {"fdn_xsdj", &Price::unit_price, from_unit_price, [](const Price& p) { return p.list_unit_price - p.unit_price; }},
    {"fdn_xszj", &Price::total, from_total, [](const Price& p) { return p.list_total - p.total; }},
    {"fdn_fsxsdj", &Price::annex_unit_price, from_annex_unit_price,
     [](const Price& p) { return p.annex_list_unit_price - p.annex_unit_price; }},
    {"fdn_fsxszj", &Price::annex_total, from_annex_total,
     [](const Price& p) { return p.annex_list_total - p.annex_total; }},
};

} // namespace

QStringList limited_prices() {
    QStringList columns;
    for (const Figure& figure : figures)
        if (figure.reduction)
            columns << figure.column;
    return columns;
}

void SaleEntry::watch_prices() {
    for (const Figure& figure : figures) {
        if (figure.reduction)
            sale_.before_change(figure.column, [this, &figure](Edit& edit) {
                Price asked = price();
                asked.*figure.member = edit.value.number();
                if (const Decimal reduction = figure.reduction(asked); reduction > 0)
                    f_zkkz(sale_limits, figure.column, gs_czybm, reduction);
            });
        if (figure.reprice)
            sale_.after_change(figure.column, [this, &figure](DataRow) {
                set_price(figure.reprice(price(), price_rules()));
                plan_schedule();
            });
    }
    sale_.before_change("fdn_xszj", [](Edit& edit) { require(!edit.value.number().is_zero(), "请输入销售总价!"); });
    // No discount, price or area may take the total below nothing; an area below nothing is its column's to refuse.
    for (const Figure& figure : figures)
        if (figure.reprice)
            sale_.before_change(figure.column, [this, &figure](Edit& edit) {
                Price asked = price();
                asked.*figure.member = edit.value.number();
                const Price repriced = figure.reprice(asked, price_rules());
                require(repriced.total >= 0 && repriced.annex_total >= 0, "销售总价不能小于0！");
            });
}

// A figure that is missing counts as 0.
Price SaleEntry::price() const {
    Price price;
    for (const Figure& figure : figures)
        price.*figure.member = sale_.get(figure.column).number();
    return price;
}

void SaleEntry::set_price(const Price& price) {
    for (const Figure& figure : figures)
        sale_.set(figure.column, price.*figure.member);
    sale_.set("fdn_fcxszj", price.combined());
}

PriceRules SaleEntry::price_rules() const {
    return {.amount_off_first = site_parameter("fdn_zd2").integer() == 1,
            .round = Rounding::of(sale_.get("fds_xmbm").text())};
}

QString SaleEntry::take_price_in_force() {
    const auto unit = sqlca.row("select * from tb_zl_fczlb where fds_fcbm = ?"_sql(sale_.get("fds_fcbm")));
    if (!unit)
        return {};
    const auto changed = [&](const char* price) { return (*unit)[price].number() != sale_.get(price).number(); };
    const bool annex_changed = changed("fdn_fsdjdj") || changed("fdn_fsdjzj");
    for (const QString& price : prices_in_force)
        sale_.set(price, (*unit)[price].number());
    Price repriced = price();
    // An annex at a new price is sold at it, as when the unit is chosen.
    if (annex_changed) {
        repriced.annex_unit_price = repriced.annex_list_unit_price;
        repriced.annex_total = repriced.annex_list_total;
    }
    set_price(from_discounts(repriced, price_rules()));
    plan_schedule();

    QString in_force =
        "现行定价单价 " + money_text(sale_.get("fdn_djdj")) + "，定价总价 " + money_text(sale_.get("fdn_djzj"));
    if (sale_.get("fdn_fsdjzj").number() > 0)
        in_force += "，附设定价总价 " + money_text(sale_.get("fdn_fsdjzj"));
    return in_force + "。合计总价已按现行定价和原有的优惠重新计算为 " + money_text(sale_.get("fdn_fcxszj")) +
           "；低于现行定价的部分是优惠，只能在你的优惠权限之内。";
}
