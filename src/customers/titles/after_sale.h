#pragma once

#include "controls/search/deal_search.h"
#include "framework/sheet.h"

// What the mortgage and the title windows share: above, the sales that the window may process, found by project, room
// or customer; below, what the window keeps of the current one. A search that finds nothing, or a sale that has
// nothing kept, leaves the lower half blank, so that nothing is done to another sale's records.
class after_sale_sheet : public wroot_sheet {
protected:
    // `which_sales` narrows every search: the window's own kind of sale.
    after_sale_sheet(WindowTraits traits, Sql which_sales);

    // The search bar with its buttons, and the list.
    LayoutItem sales() const;
    // The list's current sale and its project; "" when none is listed.
    QString sale() const;
    QString sale_project() const;
    // The lower half follows the list.
    virtual void show_sale(const QString& sale) = 0;

private:
    void find_sales();
    void filter_sales();

    const Sql which_sales_;
    DealSearch* search_;
    DataWindow* list_;
    uo_c_basebutton *find_, *filter_;
};
