#pragma once

#include "sales/registration/sale_entry.h"

namespace bench {

// A sale of that flat to a new customer, entered and ready to be saved.
struct TypedSale {
    explicit TypedSale(const QString& unit);
    // The unit change of that sale's buyer to this flat.
    TypedSale(const QString& unit, const QString& former);

    DataStore customer{"d_xs_xsdj_kh"}, sale{"d_xs_xsdjb_detail"}, schedule{"d_xs_fksjb_sheet"};
    SaleEntry entry{customer, sale, schedule};
};

// The first that many flats for sale.
QStringList free_flats(int count);
// A customer number that no other sale is given.
QString buyer_number(const QString& unit);

} // namespace bench
