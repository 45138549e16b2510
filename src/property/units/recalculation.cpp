#include "property/units/recalculation.h"

#include "database/codes.h"
#include "functions/server.h"
#include "platform/datawindow/functions.h"

UnitPrice with_derived_total(UnitPrice price, const Decimal& area, const Rounding& rounding) {
    price.total = rounding.total(price.per_square_metre * area);
    return price;
}

UnitPrice with_derived_unit_price(UnitPrice price, const Decimal& area, const Rounding& rounding) {
    if (area > 0)
        price.per_square_metre = rounding.unit_price(price.total / area);
    return price;
}

UnitPrices repriced(UnitPrices prices, const Decimal& area, KeptPrice kept, const Rounding& rounding) {
    if (prices.in_force.total.is_zero() && prices.proposed.total.is_zero())
        return prices;
    if (area.is_zero())
        return {};
    for (UnitPrice* price : {&prices.in_force, &prices.proposed}) {
        if (kept == KeptPrice::per_square_metre && price->per_square_metre > 0)
            *price = with_derived_total(*price, area, rounding);
        else if (kept == KeptPrice::total && price->total > 0)
            price->per_square_metre = rounding.unit_price(price->total / area);
    }
    return prices;
}

bool is_pending(const UnitPrice& in_force, const UnitPrice& proposed, const Decimal& area) {
    return proposed.total != in_force.total ||
           (area.is_zero() && proposed.per_square_metre != in_force.per_square_metre);
}

UnitAreas with_derived_areas(UnitAreas areas, ChangedArea changed, bool sells_gross_area, const Rounding& rounding) {
    if (areas.coefficient.is_zero() && !areas.net.is_zero())
        areas.coefficient = areas.shared / areas.net;
    areas.gross = rounding.area(areas.net + areas.shared);
    if (sells_gross_area)
        areas.sales = areas.gross;
    else if (changed == ChangedArea::net)
        areas.sales = rounding.area(areas.net);
    return areas;
}

void require_net_area(const Value& area, bool sold) {
    const bool is_zero = area.is_blank() ? sold : area.type() == Type::number && area.number().is_zero();
    require(!is_zero, "套内面积不能为0！");
}

void refuse_net_area_of_0(DataStore& units) {
    units.before_change("fdn_tnmj",
                        [](const Edit& edit) { require_net_area(edit.value, !edit.row["fds_xsdjh"].is_blank()); });
}

const Rounding& UnitSettings::rounding(const QString& project) {
    if (!roundings_.contains(project))
        roundings_[project] = Rounding::of(project);
    return roundings_.at(project);
}

bool UnitSettings::sells_gross_area() {
    if (!sells_gross_area_)
        sells_gross_area_ = site_parameter("fds_xsmjmr").text() == area_basis::gross;
    return *sells_gross_area_;
}

UnitPrice PriceColumns::read(DataRow unit) const {
    return {unit[per_square_metre].number(), unit[total].number()};
}

bool is_pending(const PricedPart& part, DataRow unit) {
    return is_pending(part.in_force.read(unit), part.proposed.read(unit), unit[part.area].number());
}

void PriceColumns::write(DataRow unit, const UnitPrice& price) const {
    unit.set({{per_square_metre, price.per_square_metre}, {total, price.total}});
}

namespace {

const bool registered = register_function("price_pending", [](const Values& a) {
    const auto figure = [&](int at) { return a.at(at).number(); };
    return Value(is_pending({figure(1), figure(2)}, {figure(3), figure(4)}, figure(0)));
});

bool is_part_of_gross_area(const QString& column) {
    return column == "fdn_tnmj" || column == "fdn_gtmj";
}

const Rounding& rounding_of(DataRow unit, UnitSettings& settings) {
    return settings.rounding(unit["fds_xmbm"].text());
}

} // namespace

void derive_areas(DataRow unit, const QString& column, UnitSettings& settings, EmptyArea empty) {
    if (!is_part_of_gross_area(column))
        return;
    const bool net_changed = column == "fdn_tnmj";
    const UnitAreas typed{.net = unit["fdn_tnmj"].number(),
                          .shared = unit["fdn_gtmj"].number(),
                          .coefficient = unit["fdn_gtxs"].number(),
                          .gross = unit["fdn_jzmj"].number(),
                          .sales = unit["fdn_xsmj"].number()};
    const UnitAreas areas = with_derived_areas(typed, net_changed ? ChangedArea::net : ChangedArea::shared,
                                               settings.sells_gross_area(), rounding_of(unit, settings));
    if (empty == EmptyArea::zero) {
        unit.set({{"fdn_gtxs", areas.coefficient}, {"fdn_jzmj", areas.gross}, {"fdn_xsmj", areas.sales}});
        return;
    }
    // The area typed counts as what it reads as, an empty one as 0; beside it an empty area, or an empty coefficient,
    // is no figure.
    const Value other = unit[net_changed ? "fdn_gtmj" : "fdn_tnmj"], coefficient = unit["fdn_gtxs"];
    const Value gross = other.is_null() ? null : Value(areas.gross);
    unit.set({{"fdn_gtxs", other.is_null() || coefficient.is_null() ? coefficient : Value(areas.coefficient)},
              {"fdn_jzmj", gross},
              {"fdn_xsmj", settings.sells_gross_area() ? gross
                           : net_changed               ? Value(areas.sales)
                                                       : unit["fdn_xsmj"]}});
}

void ue_fcjgjs(DataRow unit, const QString& column, KeptPrice kept, UnitSettings& settings) {
    if (!is_part_of_gross_area(column) && column != annex_part.area)
        return;
    const PricedPart& part = column == annex_part.area ? annex_part : main_part;
    // An empty cell holds no figure: it is neither 0 nor above it.
    const auto is_zero = [](const Value& figure) { return !figure.is_null() && figure.number().is_zero(); };
    if (is_zero(unit[part.in_force.total]) && is_zero(unit[part.proposed.total]))
        return;
    const Value area = unit[part.area];
    if (is_zero(area)) {
        part.in_force.write(unit, {});
        part.proposed.write(unit, {});
        return;
    }
    const bool keeps_total = kept == KeptPrice::total;
    const Rounding& rounding = rounding_of(unit, settings);
    for (const PriceColumns& price : {part.in_force, part.proposed}) {
        const Value given = unit[keeps_total ? price.total : price.per_square_metre];
        if (given.is_null() || given.number() <= 0)
            continue;
        // Without an area the derived price is as empty as the area, rather than 0.
        Value derived;
        // Any area but 0 divides, a negative one too.
        if (!area.is_null()) {
            const UnitPrice read = price.read(unit);
            derived = keeps_total ? rounding.unit_price(read.total / area.number())
                                  : with_derived_total(read, area.number(), rounding).total;
        }
        unit.set(keeps_total ? price.per_square_metre : price.total, derived);
    }
}

void derive_proposed_price(DataRow unit, const QString& column, UnitSettings& settings) {
    for (const PricedPart& part : {main_part, annex_part}) {
        if (column != part.proposed.per_square_metre && column != part.proposed.total)
            continue;
        const auto derive = column == part.proposed.total ? with_derived_unit_price : with_derived_total;
        part.proposed.write(unit,
                            derive(part.proposed.read(unit), unit[part.area].number(), rounding_of(unit, settings)));
    }
}
