#include "sales/search/quotation.h"

#include "customers/titles/loan.h"

namespace {

constexpr int usual_loan_unit = 10000, usual_years = 10;
const QString fee_on_total = "1";

Value rounded(const Value& figure, int places) {
    return figure.is_null() ? null : figure.number().round(places);
}

// A field that is empty or 0 is given `usual`.
Decimal or_usual(DataRow sheet, const QString& field, int usual) {
    if (sheet[field].number().is_zero())
        sheet.set(field, usual);
    return sheet[field].number();
}

void quote_discount(DataRow sheet, const QString& scheme, const Rounding& rounding) {
    const auto off = [&](const char* stem) { return sheet[stem + scheme].or_else(0); };
    const Value area = sheet["tb_zl_fczlb_fdn_jzmj"], list_total = sheet["tb_zl_fczlb_fdn_djzj"];
    const Value total = rounded((list_total - off("djyh") * area) * (Value(100) - off("yhbl")) / 100 - off("zjyh"),
                                rounding.total_places);
    sheet.set("yhzj" + scheme, total);
    sheet.set("yhdj" + scheme, area.number() > 0 ? rounded(total / area, rounding.unit_price_places) : 0);
}

void quote_mortgage(DataRow sheet, const QString& variant) {
    const Value total = sheet["yhzj3"], tenths = sheet["ajcs" + variant];
    const Decimal unit = or_usual(sheet, "ajqz", usual_loan_unit);
    const Decimal years = or_usual(sheet, "ajnx" + variant, usual_years);
    const Value loan = total.is_null() || tenths.is_null() ? null : loan_on(total.number(), tenths.number(), unit);
    const Value rate = monthly_rate(sheet["ajlv" + variant].number(), RateUnit::percent_a_year);
    const Decimal fee_rate = sheet["ajfy" + variant].number() / 1000;

    sheet.set("sqje" + variant, total - loan);
    sheet.set("ajje" + variant, loan);
    sheet.set("ajyg" + variant, rounded(f_getajjs(years * 12, rate, loan), 2));
    sheet.set("ajfy" + variant, rounded((sheet["jsfs"].text() == fee_on_total ? total : loan) * fee_rate * years, 2));
}

} // namespace

QStringList instalment_fields() {
    QStringList fields;
    for (const char* plan : {"1", "2"})
        for (const QString instalment : {"one", "two", "three", "four", "five", "six"})
            fields << instalment + plan;
    return fields;
}

void wf_jsvalue(DataRow sheet, const Rounding& rounding) {
    for (const char* scheme : {"1", "2", "3"})
        quote_discount(sheet, scheme, rounding);
    for (const char* variant : {"1", "2", "3"})
        quote_mortgage(sheet, variant);
    for (const QString& field : instalment_fields())
        sheet.set(field, rounded(sheet[field] / 100 * sheet["yhzj2"], 0));
}
