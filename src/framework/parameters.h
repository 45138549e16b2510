#pragma once

#include "platform/db/sql.h"

class DataStore;
class DataWindow;
class Window;

// Numbered places, from 1. One that was never written reads as empty.
template <class T>
class Slots {
public:
    Slots() = default;
    Slots(std::initializer_list<T> first_places) : places_(first_places) {}

    T operator[](std::size_t place) const { return place - 1 < places_.size() ? places_[place - 1] : T{}; }

private:
    std::vector<T> places_;
};

// What an opener hands to a window that it knows by name only; the window's header comment says what each place holds.
//     open_window("w_zl_tpwh", gstru_cs{.s = {"01", project, "A"}});
struct gstru_cs {
    Slots<QString> s;
    Slots<DataWindow*> dw;
    Slots<Decimal> d;
    Slots<Window*> win;
    Slots<DataStore*> dwc;
    // The rows to show or print. A condition is never passed as text.
    Sql where;
};

// For the print options and the page set-ups.
struct stru_cw_sksj {
    DataWindow* dw1 = nullptr;
    // "套打" for a form template, "报表" for a report.
    QString sklx;
    // The template's or the report's code.
    QString bbbm;
};

// For the filter dialog.
struct str_result_column {
    static constexpr int retrieve_again = 0, filter_rows = 5;

    DataWindow* adw_result = nullptr;
    // Whose columns are offered; by default those of `adw_result`.
    DataWindow* adw_column = nullptr;
    int ai_bz = retrieve_again;
    // The caller's own condition and filter rule, which stay in force.
    Sql as_where;
    QString as_filter;
};
