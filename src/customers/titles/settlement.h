#pragma once

#include "customers/titles/title_money.h"
#include "platform/datawindow/datastore.h"

#include <array>

// The places that the amounts of titles are rounded to, from the site's parameters: 0 to 2, and 0 without a setting.
int title_places();

// A title's money as a row holds it under the names of tb_kh_cqblb, with the sale's total as fdn_fcxszj: the form of
// d_kh_cqbl, or a unit of d_kh_cqmjjs_sheet. The deed tax at the row's ratio (a blank one is 0), and the amount
// collected for the buyer, which the title stores in fdn_dsje and every report reads from there.
Value deed_tax_of(DataRow title, int places);
Value collected_of(DataRow title);
// The columns of the tax and the fees that collected_of adds up, in the order of TitleFees.
inline constexpr std::array<const char*, 5> collected_columns{"fdn_cqsf", "fdn_djf", "fdn_gtzf", "fdn_gyrf",
                                                              "fdn_qtfy"};

// Of these units, those whose papers of title the operator may be given: the slips and the power of attorney name the
// unit's sale and its buyer.
QStringList units_with_papers(const QStringList& units);

// The settlement of sold units' surveyed areas, over rows of d_kh_cqmjjs_sheet (the units with what their sales and
// titles say) and d_kh_cqbl (the titles). Nothing here is stored: the window's save writes both.
class TitleSettlement {
public:
    // `titles` holds the title records of the sales of the units shown; `property_types` every property type.
    TitleSettlement(DataStore& titles, const DataStore& property_types);

    // Settles a sold unit: its title area, the differences, the deed tax, the fees of its property type and the
    // maintenance fund; and writes them into its sale's title record, which it adds if there is none, unless the title
    // has been registered. A unit that is not sold is left alone, and so is one that awaits its survey.
    void ue_cqzl(DataRow unit);
    // Whether a sold unit is left alone until its net area is surveyed (awaits_survey).
    bool awaits_survey(DataRow unit) const;
    // After the operator typed one of a sold unit's tax, fees or fund: the tax from a typed ratio, and the record
    // takes what he typed, with the amount collected. A unit whose sale has no record yet is settled first; one that
    // awaits its survey keeps the figure on the screen alone.
    void after_typing(DataRow unit, const QString& column);
    // After one of them was entered for every unit at once: the record takes it as it stands, with the amount
    // collected; a ratio entered so leaves the tax of a record that there was to the next settlement.
    void after_entering(DataRow unit, const QString& column);

    // The places of the amounts, from the site's parameters: 0 to 2.
    int places() const { return places_; }

private:
    static bool is_settled(DataRow unit);
    SettlementCase case_of(DataRow unit) const;
    // Whether it settled the unit, its sale having had no title record.
    bool settled_first(DataRow unit, const QString& column);
    void write_title(DataRow unit);

    DataStore& titles_;
    const DataStore& property_types_;
    int places_;
};
