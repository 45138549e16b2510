// An ad-hoc query of every unit with its building and project, until its first page is painted, against its query
// alone.

#include "bench/benchmarks.h"
#include "bench/frame.h"
#include "framework/adhoc_query/wroot_query.h"

namespace bench {
namespace {

class w_bench_query final : public wroot_query {
public:
    w_bench_query()
        : wroot_query({.title = "房间综合查询"}, {.columns = {{"房号", "tb_zl_fczlb", "fds_fjh"},
                                                              {"单元", "tb_zl_fczlb", "fds_dyhm"},
                                                              {"楼层", "tb_zl_fczlb", "fds_fclc"},
                                                              {"状态", "tb_zl_fczlb", "fds_fczt"},
                                                              {"建筑面积", "tb_zl_fczlb", "fdn_jzmj"},
                                                              {"套内面积", "tb_zl_fczlb", "fdn_tnmj"},
                                                              {"单价", "tb_zl_fczlb", "fdn_djdj"},
                                                              {"总价", "tb_zl_fczlb", "fdn_djzj"},
                                                              {"录入时间", "tb_zl_fczlb", "fdd_srsj"},
                                                              {"楼栋", "tb_zl_dlb", "fds_dlmc"},
                                                              {"项目", "tb_zl_xmb", "fds_xmmc"}},
                                                  .default_tables = {"tb_zl_fczlb"},
                                                  .joins = "tb_zl_fczlb.fds_dlbm = tb_zl_dlb.fds_dlbm and "
                                                           "tb_zl_dlb.fds_xmbm = tb_zl_xmb.fds_xmbm"}) {}

    // Every unit is read with its building and project.
    void open() override {
        wroot_query::open();
        choose_all(true);
    }
};
REGISTER_WINDOW(w_bench_query);

} // namespace

Figures query(Offices& offices) {
    offices.open(Size::large);
    const Frame frame;
    open_window("w_bench_query");
    settle();
    Window* window = find_window("w_bench_query");
    auto* run = window->findChild<uo_c_basebutton*>("cb_exec");
    const DataWindow* result = window->findChild<DataWindow*>("dw_result");
    if (dynamic_cast<wroot_query*>(window)->query().shown.size() != 11)
        throw Error("the query's columns were not chosen");
    // The slowest statement of a run is the query itself.
    Sql select;
    double slowest = 0;
    const double shown = least_of(3, [&] {
        double seconds = 0;
        const Statements sent = statements_of([&] {
            seconds = seconds_of([&] {
                run->on_click();
                settle();
            });
        });
        for (const db::TracedStatement& statement : sent.all)
            if (statement.took.count() >= slowest)
                select = statement.sql, slowest = statement.took.count();
        return seconds;
    });
    const double bare = least_of(3, [&] { return seconds_of([&] { sqlca.rows(select); }); });
    detail(QString("%1 rows shown in %2, the query alone %3").arg(result->row_count()).arg(ms(shown), ms(bare)));
    if (result->row_count() < offices.units(Size::large))
        throw Error("the query found too few units");
    window->close();
    settle();
    return {shown / bare};
}

} // namespace bench
