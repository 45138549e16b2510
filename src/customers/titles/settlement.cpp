#include "customers/titles/settlement.h"

#include "customers/titles/title_money.h"
#include "database/codes.h"
#include "functions/globals.h"
#include "functions/rights.h"
#include "functions/server.h"

#include <algorithm>

namespace {

// What the grid shows of a title, in the order that the record takes it.
const QStringList title_figures = {"fdn_htmj", "fdn_cqmj", "fdn_xsdj", "fds_blbs", "fdn_mjwc", "fdn_bcje", "fdn_qsbl",
                                   "fdn_cqsf", "fdn_djf",  "fdn_gtzf", "fdn_gyrf", "fdn_qtfy", "fdn_wxjj"};

std::optional<PropertyTypeFees> fees_of(const DataStore& types, const QString& code) {
    const DataRow type = types.find("fds_lxbm", code);
    if (!type)
        return std::nullopt;
    return PropertyTypeFees{.deed_tax_ratio = type["fdn_qsbl"],
                            .registration = type["fdn_djf"],
                            .land_certificate = type["fdn_gtzf"],
                            .co_owner_certificate = type["fdn_gyrf"],
                            .fund_base = type["fdn_wxjs"],
                            .fund_ratio = type["fdn_wxjj"]};
}

} // namespace

// Anyone who is not limited to his own records is given them all, without a question as long as the list.
QStringList units_with_papers(const QStringList& units) {
    const Sql shown = unit_value_shown("tb_zl_fczlb.fds_fcbm"_sql, UnitReading::deal);
    if (shown.empty())
        return units;
    return sqlca.texts(
        "select fds_fcbm from tb_zl_fczlb where {}"_sql(one_of("tb_zl_fczlb.fds_fcbm"_sql, units) && shown));
}

int title_places() {
    return std::clamp(site_parameter("fdn_ckts").integer(), 0, 2);
}

Value deed_tax_of(DataRow title, int places) {
    return deed_tax(title["fdn_fcxszj"], title["fdn_bcje"], title["fdn_qsbl"].or_else(0), places);
}

Value collected_of(DataRow title) {
    const auto& [tax, registration, land, co_owner, other] = collected_columns;
    return TitleFees{title[tax], title[registration], title[land], title[co_owner], title[other]}.collected();
}

TitleSettlement::TitleSettlement(DataStore& titles, const DataStore& property_types)
    : titles_(titles), property_types_(property_types), places_(title_places()) {}

bool TitleSettlement::is_settled(DataRow unit) {
    const Value state = unit["fds_fczt"];
    return (state.is_null() || state.text() == unit_state::contracted) && !unit["fds_xsdjh"].is_blank();
}

SettlementCase TitleSettlement::case_of(DataRow unit) const {
    return {.basis = unit["fds_blbs"].text(),
            .net_area = unit["fdn_tnmj"],
            .gross_area = unit["fdn_jzmj"],
            .contract_net_area = unit["fdn_httnmj"],
            .contract_gross_area = unit["fdn_htjzmj"],
            .sale_total = unit["fdn_fcxszj"],
            .deed_tax_ratio = unit["fdn_qsbl"],
            .other_fees = unit["fdn_qtfy"],
            .type = fees_of(property_types_, unit["fds_wylx"].text()),
            .places = places_};
}

bool TitleSettlement::awaits_survey(DataRow unit) const {
    return is_settled(unit) && ::awaits_survey(case_of(unit));
}

void TitleSettlement::ue_cqzl(DataRow unit) {
    if (!is_settled(unit))
        return;
    if (unit["fds_blbs"].is_blank())
        unit.set("fds_blbs", sqlca.value("select fds_xsmj from tb_zl_xmb where fds_xmbm = ?"_sql(unit["fds_xmbm"])));
    const SettlementCase settled = case_of(unit);
    if (::awaits_survey(settled))
        return;
    const SettledTitle title = settle_title(settled);
    unit.set({{"fdn_htmj", title.contract_area},
              {"fdn_cqmj", title.title_area},
              {"fdn_xsdj", title.unit_price},
              {"fdn_mjwc", title.area_difference},
              {"fdn_bcje", title.difference},
              {"fdn_qsbl", title.deed_tax_ratio},
              {"fdn_cqsf", title.fees.deed_tax},
              {"fdn_djf", title.fees.registration},
              {"fdn_gtzf", title.fees.land_certificate},
              {"fdn_gyrf", title.fees.co_owner_certificate},
              {"fdn_qtfy", title.fees.other},
              {"fdn_wxjj", title.maintenance_fund}});
    write_title(unit);
}

void TitleSettlement::after_typing(DataRow unit, const QString& column) {
    if (!is_settled(unit) || awaits_survey(unit))
        return;
    if (!settled_first(unit, column) && column == "fdn_qsbl")
        unit.set("fdn_cqsf", deed_tax_of(unit, places_));
    write_title(unit);
}

void TitleSettlement::after_entering(DataRow unit, const QString& column) {
    if (!is_settled(unit) || awaits_survey(unit))
        return;
    settled_first(unit, column);
    write_title(unit);
}

// A sale that has no title record yet gets one whole: its unit is settled first, and then takes what was typed, the
// tax following a ratio.
bool TitleSettlement::settled_first(DataRow unit, const QString& column) {
    if (unit["fdb_blbs"].integer() == 1 || titles_.find("fds_xsdjh", unit["fds_xsdjh"].text()))
        return false;
    const Value typed = unit[column];
    ue_cqzl(unit);
    unit.set(column, typed);
    if (column == "fdn_qsbl")
        unit.set("fdn_cqsf", deed_tax_of(unit, places_));
    return true;
}

// A registered title is the title office's now, and no settlement changes it.
void TitleSettlement::write_title(DataRow unit) {
    if (unit["fdb_blbs"].integer() == 1)
        return;
    const QString sale = unit["fds_xsdjh"].text();
    DataRow title = titles_.find("fds_xsdjh", sale);
    if (!title) {
        title = titles_.add_row({{"fds_xsdjh", sale},
                                 {"fds_khbm", unit["fds_khbm"]},
                                 {"fds_fcbm", unit["fds_fcbm"]},
                                 {"fds_xmbm", unit["fds_xmbm"]},
                                 {"fds_czybm", gs_czybm},
                                 {"fds_ywdbm", gs_ywdbm}});
        unit.set("fdb_blbs", 0);
    }
    for (const QString& column : title_figures)
        title.set(column, unit[column]);
    title.set("fdn_dsje", collected_of(unit));
}
