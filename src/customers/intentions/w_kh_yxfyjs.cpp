#include "customers/intentions/intention.h"
#include "customers/intentions/unit_finder.h"

// Hands one unit after another to the opener's units of interest, dw[1].
class w_kh_yxfyjs final : public UnitFinder {
public:
    explicit w_kh_yxfyjs(const gstru_cs& parameter) : UnitFinder(parameter.where), noted(parameter.dw[1]) {}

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
