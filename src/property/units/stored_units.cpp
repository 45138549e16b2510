#include "property/units/stored_units.h"

StoredUnits::StoredUnits(const std::vector<DataRow>& units) {
    // By building, because a statement can bind only so many values.
    QStringList buildings;
    for (const DataRow unit : units)
        buildings << unit["fds_dlbm"].text();
    buildings.removeDuplicates();
    if (buildings.isEmpty())
        return;
    for (const Record& stored : sqlca.rows(R"(
        select fds_fcbm, fds_fczt, fds_ffzt, fdn_xsmj, fdn_djdj, fdn_djzj, fdn_mjdj, fdn_mjzj,
               fdn_fsmj, fdn_fsdjdj, fdn_fsdjzj, fdn_fsmjdj, fdn_fsmjzj,
               (select max(fds_djbm) from tb_zl_jgjlb where fds_fcbm = tb_zl_fczlb.fds_fcbm) as last_change
        from tb_zl_fczlb where fdb_scbs = 0 and {}
    )"_sql(one_of("fds_dlbm"_sql, buildings))))
        by_code_.emplace(stored["fds_fcbm"].text(), stored);
}

const Record& StoredUnits::require_as_read(DataRow unit, const QStringList& columns) const {
    const auto stored = by_code_.find(unit["fds_fcbm"].text());
    const auto is_as_read = [&](const QString& column) { return stored->second[column] == unit.original(column); };
    require_current(stored != by_code_.end() && std::ranges::all_of(columns, is_as_read), "保存失败！",
                    "房间 " + unit["fds_fjh"].text() + " 已被其他用户修改或删除，请重新查找后再试。");
    return stored->second;
}

std::vector<DataRow> units_changed_in(const DataStore& units, const QStringList& columns) {
    std::vector<DataRow> changed;
    for (const Buffer buffer : {Buffer::primary, Buffer::filtered})
        for (const DataRow unit : units.rows(buffer))
            if (unit.status() == Status::modified &&
                std::ranges::any_of(columns, [&](const QString& column) { return unit.changed(column); }))
                changed.push_back(unit);
    return changed;
}
