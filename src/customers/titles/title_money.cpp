#include "customers/titles/title_money.h"

#include "database/codes.h"

namespace {

bool positive(const Value& number) {
    return !number.is_null() && number.number() > 0;
}

Value nonzero_or(const Value& number, const Value& fallback) {
    return number.is_null() || number.number().is_zero() ? fallback : number;
}

} // namespace

Value rounded_to(const Value& amount, int places) {
    return amount.is_null() ? null : Value(amount.number().round(places));
}

Value deed_tax(const Value& sale_total, const Value& difference, const Value& ratio, int places) {
    return rounded_to((sale_total + difference) * ratio / 100, places);
}

Value TitleFees::collected() const {
    Value sum = 0;
    for (const Value& fee : {deed_tax, registration, land_certificate, co_owner_certificate, other})
        sum = sum + fee.or_else(0);
    return sum;
}

bool awaits_survey(const SettlementCase& unit) {
    const Value contract_area = unit.basis == area_basis::net ? unit.contract_net_area : unit.contract_gross_area;
    return unit.basis != area_basis::whole_unit && !unit.net_area.is_null() && unit.net_area.number().is_zero() &&
           positive(contract_area);
}

SettledTitle settle_title(const SettlementCase& unit) {
    const bool by_net_area = unit.basis == area_basis::net;
    const PropertyTypeFees type = unit.type.value_or(PropertyTypeFees{null, 0, 0, 0, 0, 0});

    SettledTitle title;
    title.title_area = by_net_area ? unit.net_area : unit.gross_area;
    title.contract_area = by_net_area ? unit.contract_net_area : unit.contract_gross_area;
    title.unit_price = positive(title.contract_area) ? rounded_to(unit.sale_total / title.contract_area, 2) : 0;
    title.area_difference = title.title_area - title.contract_area;
    title.difference = unit.basis == area_basis::whole_unit
                           ? Value(0)
                           : rounded_to(title.area_difference * title.unit_price, unit.places);
    title.deed_tax_ratio = nonzero_or(unit.deed_tax_ratio, type.deed_tax_ratio);
    title.fees = {.deed_tax = deed_tax(unit.sale_total, title.difference, title.deed_tax_ratio, unit.places),
                  .registration = type.registration,
                  .land_certificate = type.land_certificate,
                  .co_owner_certificate = type.co_owner_certificate,
                  .other = unit.other_fees.or_else(0)};
    title.maintenance_fund = rounded_to(type.fund_base * unit.gross_area * type.fund_ratio / 100, unit.places);
    return title;
}
