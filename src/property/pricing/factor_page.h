#pragma once

#include "framework/parameters.h"
#include "platform/views/datawindow.h"
#include "property/pricing/factors.h"

// What the figures of a pricing group's building (w_zl_fcdj_djys, and each of its pages) are opened with.
struct FactorRequest {
    GroupBuilding building;
    // The group's pricing_method.
    QString method;
};

// The figures of one pricing factor for one building of a pricing group: a grid for each mode that the factor has.
class uo_dj : public QWidget {
public:
    explicit uo_dj(const FactorRequest& request);

    // Lists what the units have now, each with its stored figure; a figure that fits no unit goes with the next save.
    // `by_entrance`: some unit has an entrance.
    void uf_create(const PricingFactor& factor, const QString& factor_name, bool by_entrance);
    // Takes in what is being typed; a refused value ends the action.
    void accept_edits();
    // Whether a save would write anything, if only the rows that were added or dropped for the units.
    bool modified() const;
    // Inside the host's transaction.
    void uf_save();
    // Shows what is stored.
    void uf_resetupdate();

    // The operator has typed something since then.
    bool ib_edit = false;

    // Another way to price a group than the base-price window's: the building's coefficient counts, the floor
    // difference is always an amount, and the unit price is rounded. These only fill the stores that they are given.

    // Replaces the rows of `as_dw` (d_zl_djjg1) with the priced units of a group. Rows of `as_fs` that name a unit
    // (fds_fcbm) and its annex (fds_ssmc) get the annex's price and total (fdn_ssdj, fdn_sszj).
    void uf_djfw(DataStore& as_dw, DataStore& as_fs, const QString& as_fzbm);
    // Adds those of the page's building. False, once that was shown, when it is not in the group.
    bool uf_caldj(DataStore& as_dw, DataStore& as_fs);
    // Retrieves just the rows whose fds_fcbm is a unit of the group, and returns how many.
    static int uf_fsss(DataStore& as_dw, const QString& as_fzbm);

private:
    struct Grid {
        DataWindow* view;
        QString mode, failure;
        Sql condition;
        int rows_read = 0;
    };

    void uf_setvalue(Grid& grid, const PricingFactor& factor, const DataStore& units);

    GroupBuilding building_;
    QString method_;
    std::vector<Grid> grids_;
};
