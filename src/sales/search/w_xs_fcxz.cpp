#include "sales/search/w_xs_fcxz.h"

#include "customers/intentions/unit_finder.h"

// Picks the unit of a reservation, a sale or a unit change, and returns its code: the empty one from its exit
// button, and null from its close box.
class w_xs_fcxz final : public UnitFinder {
public:
    using Parameter = UnitPickRequest;

    explicit w_xs_fcxz(const UnitPickRequest& pick) : UnitFinder(pick.units, pick.project) {}

private:
    Sql searched_projects() const override { return "fds_xmbm = ?"_sql(project->is_bm()); }
    void choose(DataRow unit) override { close_with(unit["fds_fcbm"]); }
};

REGISTER_WINDOW(w_xs_fcxz);
