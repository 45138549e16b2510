// What is done to all the units of a building at once, and its chart.

#include "bench/benchmarks.h"
#include "bench/frame.h"
#include "framework/sheet.h"
#include "property/generation/generation.h"
#include "property/prices/prices.h"
#include "property/pricing/trial.h"
#include "sales/chart/w_xs_xkb.h"
#include "samples/records.h"

#include <QApplication>

namespace bench {
namespace {

constexpr int rooms_a_floor = 40, tower_floors = 50;

// One step on one building.
struct Step {
    int transactions, queries;
    bool showed_progress;
};

Step observe(const QString& what, const Work& work) {
    bool showed_progress = false;
    db::watch.succeeded = [&](const db::TracedStatement&) {
        showed_progress |= QApplication::overrideCursor() != nullptr;
    };
    const QScopeGuard end([] { db::watch.succeeded = {}; });
    double seconds = 0;
    const Statements statements = statements_of([&] { seconds = seconds_of(work); });
    detail(QString("%1: %2, %3 statements").arg(what, ms(seconds)).arg(statements.count()));

    // A write outside the bracket is a transaction of its own.
    Step step{0, statements.starting_with("select") + statements.starting_with("with"), showed_progress};
    for (bool open = false; const db::TracedStatement& statement : statements.all) {
        const QString verb = statement.sql.text().simplified().section(' ', 0, 0);
        step.transactions += !open && verb != "select" && verb != "with";
        open = verb == "begin" || (open && verb != "commit");
    }
    return step;
}

// A new building of the default project, on its way from no units to prices in force.
class Tower {
public:
    explicit Tower(int floors) {
        const int number = 100 + sqlca.value("select count(*) from tb_zl_fhgzb"_sql).integer();
        rule_ = QString::number(number);
        code = sample::add_building(gs_xmbm, number);
        sqlca.insert("tb_zl_fhgzb", {{"fds_gzmc", rule_},
                                     {"fds_gzxh", "001"},
                                     {"fds_fcdl", rule_},
                                     {"fds_dljg", "-"},
                                     {"fds_fclc", QString("1-%1").arg(floors)},
                                     {"fds_fcfh", QString("01-%1").arg(rooms_a_floor)},
                                     {"fdb_pxbs", 1}});
    }

    std::vector<Step> build() const {
        const Step generating = observe("generate", [&] { usp_scfh({code, property_type::dwelling, rule_}); });
        sqlca.update("tb_zl_fczlb", {{"fdn_jzmj", 100}, {"fdn_xsmj", 100}}, "fds_dlbm = ?"_sql(code));
        const QString group = add_pricing_group();
        DataStore units("d_zl_fcjg_sheet"), summary("d_zl_dj_js");
        const Step pricing = observe("price", [&] { wf_djfw(group, AnnexPrice::apart, units, summary); });
        return {generating, pricing, observe("make effective", [&] { make_prices_effective(units); })};
    }

    QString code;

private:
    QString add_pricing_group() const {
        const QString group = gs_ywdbm + "00" + rule_;
        sqlca.insert("tb_zl_djfzb", {{"fds_bm", group},
                                     {"fds_fzbm", group},
                                     {"fds_fabm", property_type::dwelling},
                                     {"fds_xmbm", gs_xmbm},
                                     {"fds_dlbm", code},
                                     {"fdn_zjj", 9000},
                                     {"fds_djff", pricing_method::differences},
                                     {"fds_jsff", calculation_method::added}});
        return group;
    }

    QString rule_;
};

} // namespace

Figures whole_building(Offices& offices) {
    offices.open_busy(Size::large);
    const std::vector<Step> low = Tower(2).build(), high = Tower(tower_floors).build();
    Figures figures;
    for (std::size_t i = 0; i < high.size(); ++i)
        for (const int figure : {high[i].transactions, high[i].queries - low[i].queries, int{!high[i].showed_progress}})
            figures.push_back(figure);
    return figures;
}

Figures chart(Offices& offices) {
    offices.open_busy(Size::large);
    const Tower tower(tower_floors);
    tower.build();

    const Frame frame;
    // With the empty sheet in the same rounds, as for `window_open`.
    const std::vector<std::pair<QString, Work>> windows{
        {"w_xs_xkb",
         [&] {
             open_window(
                 "w_xs_xkb",
                 ChartRequest{.project = gs_xmbm, .property_type = property_type::dwelling, .building = tower.code});
         }},
        Frame::empty_sheet()};
    // Seven rounds untimed first: in a process that has done little else, the first dozen openings may take half as
    // long again as those after them, so that the figure alone came out higher than in the whole run.
    frame.time_openings(windows);
    const std::map<QString, Opening> quickest = frame.time_openings(windows);
    const Opening& opening = quickest.at("w_xs_xkb");
    std::vector<Sql> cell_queries;
    for (const db::TracedStatement& statement : opening.statements.all)
        if (statement.sql.text().contains("fds_ffzt"))
            cell_queries.push_back(statement.sql);
    if (cell_queries.empty() || sqlca.rows(cell_queries[0]).size() != rooms_a_floor * tower_floors)
        throw Error("the chart did not read its cells");

    const double query = quickest_of(10, [&] { sqlca.rows(cell_queries[0]); });
    const double empty = quickest.at(Frame::empty_sheet().first).seconds;
    detail(QString("the chart %1, its query %2, an empty sheet %3").arg(ms(opening.seconds), ms(query), ms(empty)));
    return {opening.seconds / (query + empty), static_cast<double>(cell_queries.size())};
}

} // namespace bench
