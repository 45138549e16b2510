#pragma once

#include "platform/runtime/layout.h"
#include "platform/views/datawindow.h"
#include "sales/registration/sale_entry.h"

// A sale on screen: its buyer, its price, its schedule and the particulars of its contract.
class SaleEditor : public QWidget {
public:
    // `commands` go beside the tabs of the schedule and the contract.
    explicit SaleEditor(const LayoutItem& commands = Row{});

    // Browsing: only this payment can be typed, and not even that on a cancelled sale.
    void show_sale(const QString& number);
    void start_new();
    // A new sale in place of the live sale `former`, as a change of that kind: a unit change keeps its buyer and asks
    // for another unit, a resale keeps its unit and asks for another buyer. The former salesman stays.
    void start_change(const QString& former, const QString& kind);
    // Does nothing to a sale that is unsaved, cancelled or audited.
    void start_editing();

    // Takes in what is being typed; a refused value ends the action.
    void accept_edits();
    bool has_changes() const;
    // Refuses with the cursor on the first thing that is missing, and asks about customers who seem to be on file.
    void wf_save_check();

    DataWindow* const customer;
    DataWindow* const sale;
    DataWindow* const schedule;
    SaleEntry entry;

private:
    enum class Mode { browsing, new_sale, editing };

    void set_mode(Mode mode);
    void lock_views(Mode mode);
    void enable_buttons();
    void take_over(const QString& reservation);
    void wf_zkkz();
    void offer_line_menu(DataRow line);
    void open_shares();

    // A second view of the sale's row.
    DataWindow* const signing_;
    Mode mode_ = Mode::browsing;
    // The kind of change that the new sale comes from; empty for a sale of its own.
    QString change_;
};
