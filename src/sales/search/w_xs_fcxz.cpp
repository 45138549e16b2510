#include "customers/intentions/unit_finder.h"

// Picks the unit of a reservation, a sale or a unit change, and returns its code: the empty one from its exit
// button, and null from its close box.
class w_xs_fcxz final : public UnitFinder {
public:
    // The units that it may list.
    using Parameter = Sql;

    explicit w_xs_fcxz(const Sql& units) : UnitFinder(units) {}

private:
    Sql searched_projects() const override { return "fds_xmbm = ?"_sql(project->is_bm()); }
    void choose(DataRow unit) override { close_with(unit["fds_fcbm"]); }
};

REGISTER_WINDOW(w_xs_fcxz);
