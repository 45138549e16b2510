#pragma once

#include "platform/core/error.h"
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
    // The places before it that were never written read as empty. There is no place 0.
    void set(std::size_t place, T value) {
        if (place == 0)
            throw Error("窗口参数的位置从 1 开始，没有第 0 位。");
        if (places_.size() < place)
            places_.resize(place);
        places_[place - 1] = std::move(value);
    }

private:
    std::vector<T> places_;
};

// What an opener hands to a window that it knows by name only. A window that takes it declares its door beside itself
// (see Door), and openers fill that door's names rather than places.
struct gstru_cs {
    Slots<QString> s;
    Slots<DataWindow*> dw;
    Slots<Decimal> d;
    Slots<Window*> win;
    Slots<DataStore*> dwc;
    // The rows to show or print. A condition is never passed as text.
    Sql where;
};

// A window's door: a small struct, in the window's header, of what the window is opened with, whose `door` binds each
// field to its place once, for both ways. The opener writes the struct into the carrier, the window reads it back.
//     // What w_zl_tpwh is opened with.
//     struct PictureRequest {
//         QString kind, owner;
//         // Keeps them, or only shows them.
//         bool editable = false;
//
//         void door(Door& at) { at.s(1, kind).s(2, owner).s(3, editable, "A", "B"); }
//     };
//     // The opener:
//     open_window("w_zl_tpwh", slots_of(PictureRequest{.kind = picture_kind::project, .owner = code}));
//     // The window:
//     explicit w_zl_tpwh(const gstru_cs& given) : request(opened_with<PictureRequest>(given)) {}
class Door {
public:
    Door& s(std::size_t place, QString& field) { return pass(&gstru_cs::s, place, field); }
    // A flag held as one of two texts; any other reads as `no`.
    Door& s(std::size_t place, bool& field, const QString& yes, const QString& no);
    Door& dw(std::size_t place, DataWindow*& field) { return pass(&gstru_cs::dw, place, field); }
    Door& d(std::size_t place, Decimal& field) { return pass(&gstru_cs::d, place, field); }
    // A whole number or a flag (1 or 0) in a numeric place.
    Door& d(std::size_t place, int& field);
    Door& d(std::size_t place, bool& field);
    Door& where(Sql& field);

private:
    template <class Request>
    friend gstru_cs slots_of(Request request);
    template <class Request>
    friend Request opened_with(const gstru_cs& given);

    explicit Door(const gstru_cs* given, gstru_cs* written) : given_(given), written_(written) {}

    template <class T>
    Door& pass(Slots<T> gstru_cs::*slots, std::size_t place, T& field) {
        if (written_)
            (written_->*slots).set(place, field);
        else
            field = (given_->*slots)[place];
        return *this;
    }

    const gstru_cs* given_;
    gstru_cs* written_;
};

// The carrier that an opener hands over.
template <class Request>
gstru_cs slots_of(Request request) {
    gstru_cs written;
    Door door(nullptr, &written);
    request.door(door);
    return written;
}

// What the window was opened with. A place that the opener left empty reads as empty, whatever the field's default.
template <class Request>
Request opened_with(const gstru_cs& given) {
    Request request;
    Door door(&given, nullptr);
    request.door(door);
    return request;
}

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
