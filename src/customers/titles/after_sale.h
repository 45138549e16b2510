#pragma once

#include "controls/search/deal_search.h"
#include "framework/single.h"

// What the mortgage and the title windows share: above, the sales that the window may process, found by project, room
// or customer; below, what the window keeps of the current one, in an edit cycle that the window runs. A search that
// finds nothing, or a sale that has nothing kept, leaves the lower half blank, so that nothing is done to another
// sale's records. Whatever is typed there is saved or dropped before another sale is shown, and before the window
// closes, by the toolbar's exit and its close box alike.
class after_sale_sheet : public wroot_edit {
protected:
    // `which_sales` narrows every search: the window's own kind of sale.
    after_sale_sheet(WindowTraits traits, Sql which_sales);

    // How both windows speak while they edit; each adds its own.
    static EditManner manner();

    // The search bar with its buttons, and the list.
    LayoutItem sales() const;
    // Once they are laid out: the operator starts from the search, which comes into sight where the page is short of
    // room. No sale is in hand yet.
    void start_at_search();
    // The list's current sale and its project; "" when none is listed.
    QString sale() const;
    QString sale_project() const;
    // The lower half follows the list.
    virtual void show_sale(const QString& sale) = 0;

    // The exit button closes the window.
    void ue_action_closeedit() override { close(); }
    // What the toolbar does not offer does nothing here, from the menu either.
    void ue_action_newcopy() override {}
    void ue_action_refresh() override {}
    void ue_action_reselectrow() override {}
    bool acts_without_button(const QString&) const override { return false; }
    void ue_action_query() override {}
    void ue_action_print() override {}
    void ue_move_first() override {}
    void ue_move_prior() override {}
    void ue_move_next() override {}
    void ue_move_last() override {}

private:
    void find_sales();
    void filter_sales();
    // Shows the list's current sale below, locked.
    void follow_sale();
    void follow_sale_in_toolbar();

    const Sql which_sales_;
    DealSearch* search_;
    DataWindow* list_;
    uo_c_basebutton *find_, *filter_;
};
