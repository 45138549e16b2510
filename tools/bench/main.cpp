// Measures the program against its limits. Times are ratios within one run, so that they hold on any machine.

#include "bench/benchmarks.h"
#include "bench/measuring.h"
#include "platform/runtime/actions.h"
#include "platform/runtime/look.h"
#include "samples/desk_screen.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTemporaryDir>
#include <iostream>

namespace {

using namespace bench;

struct Limit {
    QString figure;
    double highest;
};

struct Benchmark {
    Figures (*measure)(Offices&);
    std::vector<Limit> limits;
};

// docs/speed.md says what each one is.
// clang-format off
const std::vector<Benchmark> benchmarks{
    {sample_office, {{"sample_office_seconds", 120}}},
    {start_up, {{"start_time", 1.5}, {"start_memory", 2.2}}},
    {long_grid, {{"grid_retrieve", 2}, {"grid_bytes_a_cell", 24}, {"grid_sort", 1}, {"grid_filter", 1},
                 {"grid_paint", 1.25}, {"grid_scroll", 1.25}, {"grid_summings_an_edit", 1}}},
    {module_windows, {{"window_open", 10}, {"window_extra_statements", 0}}},
    {finding, {{"find_sale", 1.5}, {"find_sale_by_room", 1.5}, {"find_customer", 1.5}, {"select_row", 1.5}}},
    {whole_building, {{"generate_transactions", 1}, {"generate_extra_queries", 0}, {"generate_without_progress", 0},
                      {"price_transactions", 1}, {"price_extra_queries", 0}, {"price_without_progress", 0},
                      {"effective_transactions", 1}, {"effective_extra_queries", 0}, {"effective_without_progress", 0}}},
    {chart, {{"chart_open", 3}, {"chart_cell_queries", 1}}},
    {room_import, {{"import_rooms", 1.5}, {"import_without_progress", 0}}},
    {reports, {{"report_first_page", 2}, {"report_row_queries", 0}, {"report_seconds", 3},
               {"report_without_progress", 0}}},
    {query, {{"query_first_page", 2}}},
    {standalone_saves, {{"sale_save", 1.5}, {"sale_extra_statements", 0},
                        {"receipt_save", 1.5}, {"receipt_extra_statements", 0},
                        {"change_save", 1.5}, {"change_extra_statements", 0}}},
    {server_saves, {{"server_sale_save", 1.5}, {"server_sale_extra_statements", 0},
                    {"server_receipt_save", 1.5}, {"server_receipt_extra_statements", 0},
                    {"server_change_save", 1.5}, {"server_change_extra_statements", 0}}},
    {crowd, {{"server_32_desks", 1.43}}},
    {office_move, {{"server_move", 1.5}}},
    {proportions, {{"definition_aliases", 1.5}, {"designer_objects", 1.5}}},
};
// clang-format on

bool is_asked_for(const Limit& limit, const QStringList& beginnings) {
    return beginnings.isEmpty() ||
           std::ranges::any_of(beginnings, [&](const QString& asked) { return limit.figure.startsWith(asked); });
}

void require_known(const QString& beginning) {
    QStringList known;
    for (const Benchmark& benchmark : benchmarks) {
        for (const Limit& limit : benchmark.limits) {
            if (is_asked_for(limit, {beginning}))
                return;
            known << limit.figure;
        }
    }
    throw Error("there is no figure " + beginning + ", only: " + known.join(' '));
}

// False when a figure is over its limit.
bool run(const Benchmark& benchmark, Offices& offices, const QStringList& asked) {
    if (std::ranges::none_of(benchmark.limits, [&](const Limit& limit) { return is_asked_for(limit, asked); }))
        return true;
    const Figures figures = benchmark.measure(offices);
    bool within = true;
    for (std::size_t i = 0; const Limit& limit : benchmark.limits) {
        const double value = std::round(figures.at(i++) * 100) / 100;
        if (is_asked_for(limit, asked)) {
            std::cout << limit.figure.toStdString() << ' ' << value << ' ' << limit.highest << std::endl;
            within &= value <= limit.highest;
        }
    }
    return within;
}

} // namespace

int main(int argc, char** argv) try {
    // The windows are drawn at the size of a desk's screen, which the offscreen platform's own would cut down.
    const QTemporaryDir screen;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        sample::use_desk_screen(screen.path());
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type != QtWarningMsg)
            std::cerr << text.toStdString() << '\n';
    });
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    if (const QStringList words = QApplication::arguments(); words.value(1) == "--desk") {
        work_as_desk(words.value(2));
        return 0;
    }

    QCommandLineParser options;
    options.setApplicationDescription("Prints `name value limit` for each figure, and exits 1 when one is over.\n"
                                      "PGHOST, PGPORT and PGUSER name a server; scripts/bench starts a throwaway one.");
    options.addHelpOption();
    options.addPositionalArgument("figure", "Only the figures whose names begin so.", "[FIGURE...]");
    options.addOptions({{"details", "Show the times behind each figure, on the standard error."},
                        {"keep", "Keep the standalone offices in DIR, for the next run.", "DIR"},
                        {"units", "Try it on a large office of N units instead of 100,000.", "N", "100000"}});
    options.process(application);
    show_details = options.isSet("details");
    const QStringList asked = options.positionalArguments();
    std::ranges::for_each(asked, require_known);

    apply_look();
    bool failed = false, within = true;
    set_error_handler([&](const Failure& failure) {
        std::cerr << "bench: " << (failure.window + ": " + failure.text).toStdString() << '\n';
        failed = true;
    });
    Offices offices(options.value("keep"), options.value("units").toInt());
    for (const Benchmark& benchmark : benchmarks)
        within &= run(benchmark, offices, asked);
    return failed ? 2 : within ? 0 : 1;
} catch (const std::exception& error) {
    std::cerr << "bench: " << error.what() << '\n';
    return 2;
}
