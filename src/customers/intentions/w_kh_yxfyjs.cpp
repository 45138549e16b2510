#include "customers/intentions/w_kh_yxfyjs.h"

#include "customers/intentions/intention.h"
#include "customers/intentions/unit_finder.h"

// Hands one unit after another to the opener's units of interest.
class w_kh_yxfyjs final : public UnitFinder {
public:
    using Parameter = InterestSearch;

    explicit w_kh_yxfyjs(const InterestSearch& search)
        : UnitFinder(search.offered, search.project), noted(search.noted) {}

private:
    Sql searched_projects() const override { return gs_sqxm("fds_xmbm"_sql); }

    void choose(DataRow unit) override {
        if (!noted)
            return;
        ue_setyxfc(*noted, unit["fds_fcbm"].text());
        units->discard_row(unit);
    }

    DataWindow* const noted;
};

REGISTER_WINDOW(w_kh_yxfyjs);
