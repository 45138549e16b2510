#include "property/pricing/trial.h"

#include "database/codes.h"
#include "platform/runtime/progress.h"
#include "property/pricing/factors.h"

namespace {

std::vector<PricingFactor> factors_in_use() {
    DataStore catalogue("d_zl_djss_ys");
    catalogue.retrieve();
    std::vector<PricingFactor> factors;
    for (const DataRow row : catalogue.rows())
        factors.emplace_back(row["fds_ysbm"].text(), row["fds_yszd"].text());
    return factors;
}

// A building without units keeps its zeros.
void summarise(DataRow line, const std::vector<DataRow>& units) {
    if (units.empty())
        return;
    const auto add_up = [&](const PricedPart& part, const char* as_area, const char* as_total, const char* as_average) {
        Decimal area, total;
        for (const DataRow unit : units) {
            area += unit[part.area].number();
            total += unit[part.proposed.total].number();
        }
        line.set({{as_area, area}, {as_total, total}, {as_average, area > 0 ? total / area : Decimal()}});
    };
    add_up(main_part, "xsmj", "xszj", "jj");
    add_up(annex_part, "hj_mj", "hj_zj", "hj_jj");
    const auto [cheapest, dearest] =
        std::ranges::minmax(units, {}, [](DataRow unit) { return unit["fdn_mjdj"].number(); });
    line.set({{"ztmin", cheapest["fdn_mjdj"]}, {"ztmax", dearest["fdn_mjdj"]}});
}

// Prices the units of the building in `line`, a row of the summary.
void wf_djcal(DataRow line, const std::vector<DataRow>& units, const std::vector<PricingFactor>& factors,
              AnnexPrice annex_price, const Rounding& rounding, Progress& progress) {
    const GroupBuilding building{line["fds_fzbm"].text(), line["fds_fabm"].text(), line["fds_xmbm"].text(),
                                 line["fds_dlbm"].text()};
    const FactorFigures stored(building.figures() && "fds_djfs = ?"_sql(line["fds_djff"]));
    for (const DataRow unit : units) {
        RatedArea main{.area = unit[main_part.area].number()}, annex{.area = unit[annex_part.area].number()};
        std::vector<Decimal> figures;
        for (const PricingFactor& factor : factors) {
            if (factor.code() == pricing_factor::annex)
                annex.price = stored.sum(factor, unit);
            else
                figures.push_back(stored.sum(factor, unit));
        }
        main.price = with_factors(line["zjj"].number(), figures, line["fds_djff"].text(), line["fds_jsff"].text());

        const TrialPrices prices = trial_prices(main, annex, annex_price, rounding);
        main_part.proposed.write(unit, prices.main);
        annex_part.proposed.write(unit, prices.annex);
        progress.step();
    }
    summarise(line, units);
}

} // namespace

void wf_djfw(const QString& group, AnnexPrice annex_price, DataStore& units, DataStore& summary) {
    sqlca.transaction([&] {
        summary.retrieve({group});
        const Sql of_the_group = R"(
            fdb_scbs = 0 and (fds_xmbm, fds_dlbm, fds_wylx) in
                (select fds_xmbm, fds_dlbm, fds_fabm from tb_zl_djfzb where fds_fzbm = ?)
        )"_sql(group);
        Progress progress("正在定价试算……", units.retrieve_where(of_the_group));

        std::map<QString, std::vector<DataRow>> by_building;
        for (const DataRow unit : units.rows())
            by_building[unit["fds_dlbm"].text()].push_back(unit);
        const std::vector<PricingFactor> factors = factors_in_use();
        UnitSettings settings;
        for (const DataRow line : summary.rows())
            wf_djcal(line, by_building[line["fds_dlbm"].text()], factors, annex_price,
                     settings.rounding(line["fds_xmbm"].text()), progress);
    });
}
