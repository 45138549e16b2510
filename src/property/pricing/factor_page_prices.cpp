#include "database/codes.h"
#include "platform/runtime/messages.h"
#include "property/pricing/calculation.h"
#include "property/pricing/factor_page.h"

namespace {

// What one factor is worth for a unit. The stored rows say by which methods; the last one found decides.
struct FactorWorth {
    Decimal sum;
    QString method = pricing_method::differences, calculation = calculation_method::added;
};

FactorWorth worth_of(const PricingFactor& factor, DataRow unit, const FactorFigures& stored) {
    FactorWorth worth;
    for (const char* mode :
         {factor_mode::building, factor_mode::entrance, factor_mode::room, factor_mode::place_on_floor}) {
        const FactorFigure* found = stored.wf_getysdj(factor, mode, unit);
        if (!found)
            continue;
        worth.method = found->method.isEmpty() ? pricing_method::differences : found->method;
        worth.calculation = found->calculation.isEmpty() ? calculation_method::added : found->calculation;
        if (QString(mode) != factor_mode::place_on_floor)
            worth.sum += worth.method == pricing_method::coefficients ? found->coefficient : found->figure.number();
    }
    return worth;
}

// The methods of the first factor hold for all.
Decimal price_of(DataRow unit, Decimal base_price, const std::vector<PricingFactor>& factors,
                 const FactorFigures& stored) {
    std::vector<Decimal> figures;
    FactorWorth first;
    for (const PricingFactor& factor : factors) {
        const FactorWorth worth = worth_of(factor, unit, stored);
        if (figures.empty())
            first = worth;
        figures.push_back(worth.sum);
        if (const FactorFigure* floor = stored.wf_getysdj(factor, factor_mode::place_on_floor, unit))
            base_price += floor->figure.number();
    }
    return with_factors(base_price, figures, first.method, first.calculation);
}

void price_annexes(DataStore& annexes, const DataStore& units, const FactorFigures& stored) {
    std::map<std::pair<QString, QString>, DataRow> wanted;
    for (const DataRow row : annexes.rows())
        wanted.try_emplace({row["fds_fcbm"].text(), row["fds_ssmc"].text()}, row);
    const PricingFactor annex(pricing_factor::annex, {});
    for (const DataRow unit : units.rows()) {
        const auto row = wanted.find({unit["fds_fcbm"].text(), unit["fds_fsmc"].text()});
        if (row == wanted.end())
            continue;
        const FactorFigure* found = stored.wf_getysdj(annex, factor_mode::annex, unit);
        const Value price = found ? found->figure : Value(0);
        row->second.set({{"fdn_ssdj", price}, {"fdn_sszj", price * unit["fdn_fsmj"]}});
    }
}

} // namespace

void uo_dj::uf_djfw(DataStore& as_dw, DataStore& as_fs, const QString& as_fzbm) {
    as_dw.reset();
    for (const Record& row : sqlca.rows(R"(
        select fds_fabm, fds_xmbm, fds_dlbm from tb_zl_djfzb where fds_fzbm = ? order by fds_bm
    )"_sql(as_fzbm))) {
        building_ = {as_fzbm, row["fds_fabm"].text(), row["fds_xmbm"].text(), row["fds_dlbm"].text()};
        uf_caldj(as_dw, as_fs);
    }
}

bool uo_dj::uf_caldj(DataStore& as_dw, DataStore& as_fs) {
    const auto member = sqlca.row(R"(
        select fdn_zjj, fdn_ldxs, (select fds_dlmc from tb_zl_dlb where fds_dlbm = tb_zl_djfzb.fds_dlbm) as fds_dlmc
        from tb_zl_djfzb where fds_fzbm = ? and fds_xmbm = ? and fds_dlbm = ? order by fds_bm
    )"_sql(building_.group, building_.project, building_.building));
    if (!member) {
        warning("100", "定价分组中没有该大楼。", "出错");
        return false;
    }
    const Decimal base_price = (*member)["fdn_zjj"].number() * (1 + (*member)["fdn_ldxs"].number());
    const Rounding rounding = Rounding::of(building_.project);
    const FactorFigures stored(building_.figures());
    std::vector<PricingFactor> factors;
    for (const Record& row :
         sqlca.rows("select fds_ysbm, fds_yszd from tb_zl_ysdjb where fds_yszd <> '' order by fds_ysbm"_sql))
        factors.emplace_back(row["fds_ysbm"].text(), row["fds_yszd"].text());
    DataStore units("d_zl_fcjg_sheet");
    units.set_sort("fdn_dypx, fdn_lcpx, fdn_fhpx");
    units.retrieve_where(building_.units());

    int without_area = 0;
    for (const DataRow unit : units.rows()) {
        const Decimal area = unit["fdn_xsmj"].number();
        const Decimal price = rounding.unit_price(price_of(unit, base_price, factors, stored));
        as_dw.add_row({{"fds_fcbm", unit["fds_fcbm"]},
                       {"dlbm", building_.building},
                       {"fds_hxmjbm", unit["fds_hxbm"]},
                       {"fdn_djmj", area},
                       {"fdn_mjdj", price},
                       {"fdn_mjzj", rounding.total(price * area)},
                       {"hx", unit["fds_hxbm"]}});
        without_area += area.is_zero();
    }
    price_annexes(as_fs, units, stored);
    if (without_area > 0)
        message("大楼" + (*member)["fds_dlmc"].text() + "有" + QString::number(without_area) +
                "间房产的房屋户型没有面积!");
    return true;
}

int uo_dj::uf_fsss(DataStore& as_dw, const QString& as_fzbm) {
    return as_dw.retrieve_where(R"(
        fds_fcbm in (select u.fds_fcbm from tb_zl_fczlb u
                     join tb_zl_djfzb g on g.fds_dlbm = u.fds_dlbm and g.fds_fabm = u.fds_wylx where g.fds_fzbm = ?)
    )"_sql(as_fzbm));
}
