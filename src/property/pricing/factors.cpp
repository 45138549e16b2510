#include "property/pricing/factors.h"

#include "database/codes.h"

namespace {

// The catalogue is data, so what it names is never put into a statement.
bool is_unit_column(const QString& name) {
    try {
        Sql::column("tb_zl_fczlb." + name);
        return true;
    } catch (const Error&) {
        return false;
    }
}

QString position_of(DataRow unit, const QString& mode) {
    const QString entrance = unit["fds_dyhm"].text();
    if (mode == factor_mode::entrance || mode == factor_mode::place_on_floor)
        return entrance;
    if (mode == factor_mode::room)
        return (entrance.isEmpty() ? "" : entrance + '-') + unit["fds_fchm"].text();
    return "";
}

} // namespace

Sql GroupBuilding::units() const {
    return "fdb_scbs = 0 and fds_xmbm = ? and fds_dlbm = ? and fds_wylx = ?"_sql(project, building, property_type);
}

Sql GroupBuilding::figures() const {
    return "fds_fzbm = ? and fds_xmbm = ? and fds_dlbm = ? and fds_wylx = ?"_sql(group, project, building,
                                                                                 property_type);
}

PricingFactor::PricingFactor(QString code, const QString& unit_column) : code_(std::move(code)) {
    if (code_ == pricing_factor::place_on_floor)
        column_ = "fds_fchm";
    else if (code_ == pricing_factor::annex)
        column_ = "fds_fsmc";
    else if (const QString name = unit_column.trimmed().toLower();
             code_ != pricing_factor::other_area && is_unit_column(name))
        column_ = name;

    if (code_ == pricing_factor::unit_type)
        for (const Record& type : sqlca.rows("select fds_hxbm, fds_hxmc from tb_zl_hxb"_sql))
            type_names_.emplace(type[0].text(), type[1].text());
}

QStringList PricingFactor::modes() const {
    if (code_ == pricing_factor::place_on_floor)
        return {factor_mode::place_on_floor};
    if (code_ == pricing_factor::annex)
        return {factor_mode::annex};
    if (code_ == pricing_factor::other_area)
        return {factor_mode::other_area};
    return {factor_mode::building, factor_mode::entrance, factor_mode::room};
}

FactorSpot PricingFactor::spot_of(DataRow unit, const QString& mode) const {
    const QString value = is_readable() ? unit[column_].text() : "";
    const auto named = type_names_.find(value);
    return {position_of(unit, mode), named == type_names_.end() ? value : named->second};
}

FactorFigures::FactorFigures(const Sql& condition) {
    for (const Record& row : sqlca.rows(R"(
        select fds_ysbm, fds_zhfs, fds_yswz, fds_jtysz, fdn_ysdj, fdn_ysxs, fds_djfs, fds_ljfs
        from tb_zl_djysz where {} order by fdn_bm
    )"_sql(condition)))
        by_spot_.try_emplace(
            {row["fds_ysbm"].text(), row["fds_zhfs"].text(), {row["fds_yswz"].text(), row["fds_jtysz"].text()}},
            FactorFigure{row["fdn_ysdj"], row["fdn_ysxs"].number(), row["fds_djfs"].text(), row["fds_ljfs"].text()});
}

const FactorFigure* FactorFigures::wf_getysdj(const PricingFactor& factor, const QString& mode, DataRow unit) const {
    const auto found = by_spot_.find({factor.code(), mode, factor.spot_of(unit, mode)});
    return found == by_spot_.end() ? nullptr : &found->second;
}

Decimal FactorFigures::sum(const PricingFactor& factor, DataRow unit) const {
    Decimal total;
    for (const QString& mode : factor.modes())
        if (const FactorFigure* stored = wf_getysdj(factor, mode, unit))
            total += stored->figure.number();
    return total;
}
