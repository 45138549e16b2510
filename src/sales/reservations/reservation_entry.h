#pragma once

#include "customers/customer/customer_form.h"

// One reservation with its customer, his intention and his units of interest, from the first choice to the save. It
// needs no window: whatever is entered into its stores, by typing or by DataRow::enter, is carried through.
class ReservationEntry {
public:
    // A customer without a number of his own is given the next, unasked.
    static constexpr NumberRules number_rules{.missing = BadNumber::replace};

    // Stores of d_xs_yydj_kh, d_xs_yydjb_detail, d_xs_gmyx_detail and d_yydj_yxfjlr.
    ReservationEntry(DataStore& customer, DataStore& reservation, DataStore& intention, DataStore& units);

    // Each drops whatever was not saved. Where only one subscription item is on offer, a new reservation starts with
    // it.
    void start_new();
    // A code that no reservation has leaves the stores blank.
    void show(const QString& code);
    // Reads the subscription items again.
    void offer_items();

    // Empty until the reservation is stored.
    QString code() const { return reservation_.get("fds_yybm").text(); }
    bool is_cancelled() const;
    bool is_sold() const { return reservation_.get("fdb_gfbz").flag(); }

    // For a new reservation. An empty code is no choice.
    void choose_customer(const QString& customer);
    // The units that it could hold; refuses until it has an item.
    Sql units_on_offer() const;
    // An empty code gives the held unit up. Other desks notice either only with the save.
    void hold(const QString& unit);

    // Checks that `save` makes, for a window that wants to make them earlier.
    void require_number_free() const;
    // At its change the reservation that the window shows live and unsold is refused as one stored anew by another
    // desk; at the save units of interest can still be noted once it has become a sale.
    void check_stored(bool at_change = false) const;
    // Stores all of it or none. Throws Refusal, also when another desk was first with the unit or the number.
    void save();

private:
    // Whether another live reservation of its item has its number.
    bool number_taken() const;
    Value item(const QString& column) const;
    void follow_item();
    void offer_salesmen(const Sql& which);
    void set_deadline();
    void store_reservation(const QString& customer);

    DataStore &customer_, &reservation_, &intention_, &units_;
};
