// Refreshing each report of the catalogue, against the bare query behind it.

#include "bench/benchmarks.h"
#include "bench/frame.h"
#include "bench/measuring.h"
#include "platform/runtime/window.h"
#include "system/reports/catalogue.h"
#include "system/reports/report_sheet.h"

#include <QTimer>

namespace bench {
namespace {

constexpr double instant = 0.010;

struct Refresh {
    double seconds = 0;
    // The slowest statement that it sent, which is the report's own query.
    Sql query;
    double query_seconds = 0;
    int statements = 0;
    std::vector<Sql> sent;
    bool showed_progress = false;
};

// Opens the report, refreshes it until its first page has been painted, and closes it again. The refreshes after the
// first are timed.
Refresh refresh(const QString& code, const QString& definition, const QString& name) {
    const QString window = report_window(code);
    Refresh quickest{.seconds = INFINITY};
    QTimer::singleShot(0, [&] {
        guarded([&] {
            Window* report = find_window(window);
            // The first refresh also reads the drop-down lists that the rows show, once for the window.
            report->trigger("ue_action_del");
            settle();
            for (int run = 0; run < 3; ++run) {
                Refresh one;
                const ProgressSeen progress;
                const Statements sent = statements_of([&] {
                    one.seconds = seconds_of([&] {
                        report->trigger("ue_action_del");
                        settle();
                    });
                });
                one.showed_progress = progress.shown;
                one.statements = sent.count();
                for (const db::TracedStatement& statement : sent.all)
                    one.sent.push_back(statement.sql);
                for (const db::TracedStatement& statement : sent.all)
                    if (statement.took.count() >= one.query_seconds)
                        one.query = statement.sql, one.query_seconds = statement.took.count();
                if (one.seconds < quickest.seconds)
                    quickest = one;
            }
        });
        find_window(window)->close_with({});
    });
    open_window(window, ReportEntry{.code = code, .definition = definition, .name = name});
    return quickest;
}

struct Catalogue {
    // Each report of the catalogue that a window shows, by its code.
    std::map<QString, Refresh> refreshes;
    // The quickest of an empty sheet opened after each report, in the same round as the reports' refreshes.
    double empty_sheet = INFINITY;
};

Catalogue refresh_every_report(const Frame& frame) {
    Catalogue catalogue;
    for (const Record& report : sqlca.rows("select fds_bbbm, fds_sjck, fds_bbmc from tb_gy_bbmc order by fds_bbbm"_sql))
        if (const QString code = report["fds_bbbm"].text(); !report_window(code).isEmpty()) {
            catalogue.refreshes[code] = refresh(code, report["fds_sjck"].text(), report["fds_bbmc"].text());
            catalogue.empty_sheet =
                std::min(catalogue.empty_sheet, frame.time_once(Frame::empty_sheet().second).seconds);
        }
    return catalogue;
}

} // namespace

Figures reports(Offices& offices) {
    offices.open(Size::small);
    const auto on_small = [] {
        const Frame frame;
        return refresh_every_report(frame).refreshes;
    }();
    offices.open(Size::large);
    const Frame frame;
    const Catalogue on_large = refresh_every_report(frame);
    // No report can show itself quicker than a sheet with nothing in it.
    const double empty = on_large.empty_sheet;
    detail("an empty sheet: " + ms(empty));
    double slowest = 0, extra_queries = 0, slowest_seconds = 0, unshown = 0;
    for (const auto& [code, refreshed] : on_large.refreshes) {
        // The same query once more on its own, its rows read and dropped.
        const double bare = least_of(3, [&] { return seconds_of([&] { sqlca.rows(refreshed.query); }); });
        const double ratio = refreshed.seconds / (bare + empty);
        const int extra = refreshed.statements - on_small.at(code).statements;
        detail(QString("%1: %2 against %3 for its query, %4 statements, %5 more than on the small office")
                   .arg(code, ms(refreshed.seconds), ms(bare))
                   .arg(refreshed.statements)
                   .arg(extra));
        if (extra > 0)
            for (const Sql& statement : refreshed.sent)
                detail("    " + statement.text().simplified());
        // A report whose query takes less than a frame of the screen shows at once, whatever it paints.
        if (bare >= instant)
            slowest = std::max(slowest, ratio);
        extra_queries = std::max<double>(extra_queries, extra);
        slowest_seconds = std::max(slowest_seconds, refreshed.seconds);
        // A step of the operator's shows its outcome within a second, or a bar from the click.
        if (refreshed.seconds >= 1 && !refreshed.showed_progress)
            unshown = 1;
    }
    return {slowest, extra_queries, slowest_seconds, unshown};
}

} // namespace bench
