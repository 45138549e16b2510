#include "property/prices/prices.h"

#include "functions/globals.h"
#include "functions/server.h"
#include "functions/transact.h"
#include "platform/runtime/progress.h"
#include "property/units/recalculation.h"
#include "property/units/stored_units.h"

namespace {

const QStringList areas_and_prices =
    prices_in_force + QStringList{"fdn_mjdj", "fdn_mjzj", "fdn_fsmjdj", "fdn_fsmjzj", "fdn_xsmj", "fdn_fsmj"};

void add_to_history(const Record& before, DataRow after) {
    const QString unit = after["fds_fcbm"].text();
    const QString code = code_after(before["last_change"].or_else(unit + "000").text(), 3);
    Fields entry{{"fds_djbm", code}, {"fds_fcbm", unit}, {"fds_czybm", gs_czybm}, {"fds_ywdbm", gs_ywdbm}};
    const auto note = [&](const char* column, const char* as_before, const char* as_after) {
        entry.insert(entry.end(), {{as_before, before[column]}, {as_after, after[column].number()}});
    };
    note("fdn_xsmj", "fdn_ydjmj", "fdn_djmj");
    note("fdn_djdj", "fdn_mjydj", "fdn_mjdj");
    note("fdn_djzj", "fdn_mjyzj", "fdn_mjzj");
    note("fdn_fsmj", "fdn_yfsdjmj", "fdn_fsdjmj");
    note("fdn_fsdjdj", "fdn_fsydj", "fdn_fsdj");
    note("fdn_fsdjzj", "fdn_fsyzj", "fdn_fszj");
    sqlca.insert("tb_zl_jgjlb", entry);
}

} // namespace

void save_units(DataStore& units) {
    transact("保存失败！", [&] {
        const std::vector<DataRow> changed = units_changed_in(units, areas_and_prices);
        const StoredUnits stored(changed);
        Progress progress("正在保存房产资料……", static_cast<int>(changed.size()));
        for (const DataRow unit : changed) {
            const Record& before = stored.require_as_read(unit, areas_and_prices);
            if (std::ranges::any_of(prices_in_force, [&](const QString& price) { return unit.changed(price); }))
                add_to_history(before, unit);
            progress.step();
        }
        units.save();
    });
}

void make_prices_effective(DataStore& units) {
    transact("保存失败！", [&] {
        for (const DataRow unit : units.rows())
            for (const PricedPart& part : {main_part, annex_part})
                if (is_pending(part, unit))
                    part.in_force.write(unit, part.proposed.read(unit));
        save_units(units);
    });
}
