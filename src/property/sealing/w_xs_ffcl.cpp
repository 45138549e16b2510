#include "property/units/stored_units.h"
#include "property/units/unit_sheet.h"

// Sealing: takes unsold units off the sales chart, or off the market for the developer's own use, and puts them back.
class w_xs_ffcl final : public UnitSheet {
public:
    w_xs_ffcl()
        : UnitSheet({.title = "封房处理", .module = "0209", .picture = "05_09_1.gif", .menu = true},
                    "d_xs_ffjl_sheet") {
        add_toolbar({Tool("SAVE").restricted(), "EXPORT", "EXIT", "HELP"});
        lay_out_units();
        ue_action_openedit();
    }

private:
    void ue_action_openedit() override {
        if (has_right("020904"))
            units->edit_only({"fds_ffzt"});
    }

    // Only own use keeps a unit from being sold; every other seal is just what the chart shows.
    void itemchanged(DataRow unit, const QString&, UnitSettings&) override {
        if (const QString seal = unit["fds_ffzt"].text(); seal == unit_state::own_use || seal == unit_state::for_sale)
            unit.set("fds_fczt", seal);
    }

    void write_units() override {
        const QStringList states{"fds_fczt", "fds_ffzt"};
        const std::vector<DataRow> sealed = units_changed_in(*units, states);
        const StoredUnits stored(sealed);
        for (const DataRow unit : sealed)
            stored.require_as_read(unit, states);
        units->save();
    }
};

REGISTER_WINDOW(w_xs_ffcl);
