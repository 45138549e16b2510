// A grid of 30 columns of every unit.

#include "bench/bare_file.h"
#include "bench/benchmarks.h"
#include "bench/measuring.h"
#include "platform/datawindow/functions.h"
#include "platform/views/datawindow.h"

#include <QScrollBar>
#include <malloc.h>

namespace bench {
namespace {

constexpr int column_count = 30;
const QString units = R"(
    select fds_fcbm, fds_fjh, fds_xmbm, fds_dlbm, fds_wylx, fds_dyhm, fds_fclc, fds_fchm, fds_hxbm, fds_hxmc,
           fds_txbm, fds_qslx, fds_fjcx, fds_fczt, fds_xsdjh, fds_czybm, fdd_srsj, fdn_dypx, fdn_lcpx, fdn_fhpx,
           fdn_jzmj, fdn_xsmj, fdn_gtmj, fdn_tnmj, fdn_symj, fdn_gtxs, fdn_djdj, fdn_djzj, fdn_mjdj, fdn_mjzj
    from tb_zl_fczlb)";

// Reads every cell, and returns how many bytes of text there were.
double read_bare() {
    double text_bytes = 0;
    for_each_bare_row(sqlca.address().file, units, [&](sqlite3_stmt* row) {
        for (int i = 0; i < column_count; ++i) {
            switch (sqlite3_column_type(row, i)) {
            case SQLITE_INTEGER: sqlite3_column_int64(row, i); break;
            case SQLITE_FLOAT: sqlite3_column_double(row, i); break;
            case SQLITE_TEXT: sqlite3_column_text(row, i); text_bytes += sqlite3_column_bytes(row, i);
            }
        }
    });
    return text_bytes;
}

double heap_bytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd);
}

// On screen, and still without rows.
std::unique_ptr<DataWindow> grid_of(const QString& select) {
    auto grid = std::make_unique<DataWindow>();
    grid->set_definition(Definition::from_select(select));
    grid->resize(1150, 620);
    grid->show();
    settle();
    return grid;
}

void retrieve(DataWindow& grid) {
    grid.retrieve();
    settle();
}

// The slowest of these, each applied to the rows as they were retrieved.
double slowest(const QStringList& rules, const std::function<void(DataWindow&, const QString&)>& apply) {
    double slowest = 0;
    for (const QString& rule : rules) {
        const double seconds = least_of(3, [&] {
            const auto grid = grid_of(units);
            retrieve(*grid);
            return seconds_of([&] { apply(*grid, rule), settle(); });
        });
        detail(rule + ": " + ms(seconds));
        slowest = std::max(slowest, seconds);
    }
    return slowest;
}

// What `work` takes on all the rows, against 100 of them.
double growth_of(const QString& what, const std::function<void(DataWindow&)>& work) {
    const std::array grids{grid_of(units + " limit 100"), grid_of(units)};
    std::array<double, 2> seconds{INFINITY, INFINITY};
    for (const auto& grid : grids) {
        grid->column("fdn_djzj").change([](ColumnDef& column) { column.total = "sum"; });
        retrieve(*grid);
    }
    for (int run = 0; run < 100; ++run)
        seconds[run % 2] = std::min(seconds[run % 2], seconds_of([&] { work(*grids[run % 2]), settle(); }));
    detail(QString("%1 %2, of 100 rows %3").arg(what, ms(seconds[1]), ms(seconds[0])));
    return seconds[1] / seconds[0];
}

void scroll_to_other_end(DataWindow& grid) {
    for (QScrollBar* bar : grid.findChildren<QScrollBar*>())
        if (bar->isVisible() && bar->orientation() == Qt::Vertical)
            return bar->setValue(bar->value() == 0 ? bar->maximum() : 0);
    throw Error("the grid has no scroll bar");
}

// How often the rows are summed for one edit, when the footer and every painted row show the total.
double summings_an_edit() {
    static int calls = 0;
    register_function("counted", [](const Values& arguments) { return ++calls, arguments.at(0); });
    const auto grid = grid_of(units);
    grid->change_definition([](Definition& definition) {
        definition.columns.insert(
            definition.columns.begin(),
            {.name = "share", .compute = "fdn_djzj / sum(counted(fdn_djzj) for all)", .label = "share"});
        definition.column(u"fdn_djzj")->total = "sum";
    });
    retrieve(*grid);
    calls = 0;
    grid->set("fdn_djzj", 1);
    settle();
    if (calls == 0)
        throw Error("the edit was not painted");
    return static_cast<double>(calls) / grid->row_count();
}

} // namespace

Figures long_grid(Offices& offices) {
    offices.open(Size::large);
    double text_bytes = 0, bytes = 0;
    const double bare = quickest_of(5, [&] { text_bytes = read_bare(); });
    const double retrieving = least_of(5, [&] {
        const auto grid = grid_of(units);
        const double before = heap_bytes(), seconds = seconds_of([&] { retrieve(*grid); });
        bytes = heap_bytes() - before;
        return seconds;
    });
    detail(QString("retrieve and paint %1, the bare loop %2").arg(ms(retrieving), ms(bare)));

    return {retrieving / bare,
            (bytes - text_bytes) / column_count / offices.units(Size::large),
            slowest({"fdn_djzj desc", "fds_fjh", "fds_hxmc, fdn_djdj"}, &DataWindow::set_sort) / retrieving,
            slowest({"fdn_djzj > 1000000 and fds_fjcx = '南'", "fds_fjh like '%-12%'"},
                    [](DataWindow& grid, const QString& rule) { grid.set_filter(rule); }) /
                retrieving,
            growth_of("paint", [](DataWindow& grid) { grid.update(); }),
            growth_of("scroll", scroll_to_other_end),
            summings_an_edit()};
}

} // namespace bench
