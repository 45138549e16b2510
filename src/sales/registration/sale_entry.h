#pragma once

#include <optional>

#include "customers/customer/customer.h"
#include "platform/datawindow/datastore.h"

struct PaymentMethod;
struct Price;
struct PriceRules;

// One sale with its buyer and its schedule, from the first choice to the save. It needs no window: whatever is entered
// into its stores, by typing or by DataRow::enter, is held to the operator's limits and carried through to the price
// and the schedule.
class SaleEntry {
public:
    // Stores of d_xs_xsdj_kh, d_xs_xsdjb_detail and d_xs_fksjb_sheet.
    SaleEntry(DataStore& customer, DataStore& sale, DataStore& schedule);

    // Each drops whatever was not saved.
    void start_new();
    // A number that no sale has leaves the stores blank.
    void show(const QString& number);

    // Empty until the sale is stored.
    QString number() const { return sale_.get("fds_xsdjh").text(); }
    bool is_cancelled() const;
    bool is_audited() const { return sale_.get("fdb_shbz").flag(); }
    // The unit came with a reservation, and cannot be swapped for another.
    bool unit_is_reserved() const { return unit_is_reserved_; }
    // Whether anything was entered: since the sale was started or shown, or since `take_as_started`.
    bool modified() const;
    // What the entry holds now counts as its start, as a change fills a new sale with what it keeps of the former.
    void take_as_started();

    // Makes the new sale take the place of the live sale `former`, by a change_kind. A resale's unit is then sold to
    // that sale until the change is stored.
    void replace(const QString& former, const QString& kind);

    // The choices of a new sale. An empty code is no choice.
    void ue_khzl(const QString& customer);
    void ue_fczl(const QString& unit);
    void take_over(const QString& reservation);

    // A contract number makes the sale a signed one, and its customer a buyer.
    void follow_contract_number();

    DataRow add_line();
    // Only an unpaid line that was added by hand can go. A stored one is withdrawn by the save, not deleted.
    void remove_line(DataRow line);

    // The checks that `save` makes, for a window that wants to make them earlier.
    void require_unit_free() const;
    void require_terms() const;
    void require_schedule_covers_price() const;
    // The stored sale is the one on the screen, standing, with its buyer, price and audit as they were read.
    void require_sale_as_read() const;
    // Stores all of it or none, as a transaction of its own or within the open one. Throws Refusal. `first` is a step
    // before any other, and `then` one after the sale has its number and its buyer.
    void save(const std::function<void()>& first = {}, const std::function<void()>& then = {});

private:
    void watch_prices();
    void offer_salesmen();
    QStringList offer_methods();
    void follow_sale_type();
    void apply_method();

    Price price() const;
    PriceRules price_rules() const;
    void set_price(const Price& price);

    void plan_schedule();
    void balance(DataRow line);
    void reload_schedule();

    void require_reservation_open() const;
    void require_price_in_force() const;
    // Lists the sale at the unit's prices in force, with the discounts that it has; returns what it says of them.
    QString take_price_in_force();
    void store(const std::function<void()>& first, const std::function<void()>& then);
    void store_sale(const QString& customer);
    void store_schedule();
    void store_withdrawals();

    void require_resellable(const Value& unit) const;

    DataStore &customer_, &sale_, &schedule_;
    // The stored lines that have left the schedule.
    DataStore withdrawn_{"d_xs_fksjb_sheet"};
    // What the stores held as the entry was taken as started, if it was.
    std::optional<std::vector<Values>> started_;
    bool unit_is_reserved_ = false;
    // The sale that this one replaces, and the change_kind.
    QString former_, change_;
};

// The units that can be sold: for sale, priced and, where the site says so, not sealed.
Sql units_for_sale();

// The module that the operators' limits on a sale's prices are kept under, and the columns that they govern.
inline const QString sale_limits = "销售登记";
QStringList limited_prices();
