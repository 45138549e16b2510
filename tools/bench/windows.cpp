// Opening the modules' windows, and finding a record in them.

#include "bench/benchmarks.h"
#include "bench/frame.h"
#include "controls/search/deal_search.h"
#include "framework/sheet.h"
#include "sales/registration/sale_editor.h"
#include "shell/frame/modules.h"

#include <QTimer>
#include <algorithm>

namespace bench {
namespace {

// With the empty sheet among them, which so opens as they do: after the others, with less of its work still at hand
// in the processor's caches than when it opens again and again on its own.
std::map<QString, Opening> open_every_module(const Frame& frame) {
    std::vector<std::pair<QString, Work>> windows{Frame::empty_sheet()};
    for (const ModuleMenu& menu : module_menus())
        for (const MenuItem& item : menu.items)
            if (has_window_class(item.window) &&
                std::ranges::find(windows, item.window, &decltype(windows)::value_type::first) == windows.end())
                windows.emplace_back(item.window, [item] { open_item(item); });
    return frame.time_openings(windows);
}

template <class Control>
Control& control(const QString& window, const QString& name) {
    for (QWidget* widget : find_window(window)->findChildren<QWidget*>(name))
        if (auto* found = dynamic_cast<Control*>(widget))
            return *found;
    throw Error(window + " has no " + name);
}

// Each run takes another of `cases`, and ends with the painting.
double quickest_among(const QStringList& cases, const std::function<void(const QString&)>& work) {
    auto next = cases.begin();
    return quickest_of(static_cast<int>(cases.size()), [&] { work(*next++), settle(); });
}

// Types the text and presses 查找.
void search(const QString& window, const QString& text) {
    control<QLineEdit>(window, "uo_2").setText(text);
    control<QAbstractButton>(window, "cb_3").click();
    settle();
    if (control<DataWindow>(window, "dw_1").row_count() == 0)
        throw Error(window + " did not find " + text);
}

double find_customer() {
    const QStringList numbers = sqlca.texts("select fds_khbh from tb_kh_khzlb order by fds_khmc limit 30"_sql);
    double seconds = 0;
    QTimer::singleShot(0, [&] {
        guarded([&] { seconds = quickest_among(numbers, [](const QString& number) { search("w_kh_khcz", number); }); });
        find_window("w_kh_khcz")->close_with({});
    });
    open_window("w_kh_khcz");
    return seconds;
}

// In the order of `finding`.
Figures finding_times() {
    const Frame frame;
    const QString window = "w_xs_xsdj";
    open_window(window);
    settle();
    auto& list = control<DataWindow>(window, "dw_1");
    auto& editor = control<SaleEditor>(window, "editor");

    search(window, "");
    QStringList rows, numbers, rooms;
    for (int row = 2; row <= 31; ++row) {
        rows << QString::number(row);
        numbers << list.row(row)["tb_xs_xsdjb_fds_xsdjh"].text();
        rooms << list.row(row)["tb_zl_fczlb_fds_fjh"].text();
    }
    const double selecting = quickest_among(rows, [&](const QString& row) { list.set_current(row.toInt()); });
    const double by_room = quickest_among(rooms, [&](const QString& room) { search(window, room); });
    const double by_number = quickest_among(numbers, [&](const QString& number) {
        list.reset();
        list_deal(list, "tb_xs_xsdjb_fds_xsdjh = ?"_sql(number));
        editor.show_sale(number);
    });
    return {by_number, by_room, find_customer(), selecting};
}

} // namespace

Figures module_windows(Offices& offices) {
    offices.open(Size::small);
    const auto on_small = open_every_module(Frame());
    offices.open(Size::large);
    const Frame frame;
    const auto on_large = open_every_module(frame);
    const double empty = on_large.at(Frame::empty_sheet().first).seconds;
    detail("an empty sheet: " + ms(empty));

    double slowest = 0, extra_statements = 0;
    for (const auto& [window, opening] : on_large) {
        if (window == Frame::empty_sheet().first)
            continue;
        const int extra = opening.statements.count() - on_small.at(window).statements.count();
        detail(QString("%1: %2, and %3 for %4 statements, %5 more than on the small office")
                   .arg(window, ms(opening.beyond_queries()), ms(opening.statements.seconds()))
                   .arg(opening.statements.count())
                   .arg(extra));
        for (const db::TracedStatement& statement : opening.statements.all)
            if (statement.took.count() > empty)
                detail("    " + ms(statement.took.count()) + ": " + statement.sql.text().simplified());
        slowest = std::max(slowest, opening.beyond_queries());
        extra_statements = std::max<double>(extra_statements, extra);
    }
    return {slowest / empty, extra_statements};
}

Figures finding(Offices& offices) {
    offices.open(Size::small);
    const Figures small = finding_times();
    offices.open(Size::large);
    Figures figures = finding_times();
    for (std::size_t i = 0; i < figures.size(); ++i) {
        detail(ms(figures[i]) + ", on the small office " + ms(small[i]));
        figures[i] /= small[i];
    }
    return figures;
}

} // namespace bench
