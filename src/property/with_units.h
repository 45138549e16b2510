#pragma once

#include "functions/rights.h"

// Conditions for the lists that offer only what has live units.

// The project in `column` is granted to the operator and has units.
inline Sql projects_with_units(const Sql& column) {
    return gs_sqxm(column) && R"({} in (
        select p.fds_xmbm from tb_zl_xmb p
        where exists (select 1 from tb_zl_fczlb u where u.fds_xmbm = p.fds_xmbm and u.fdb_scbs = 0)
    ))"_sql(column);
}

// The property types, by fds_lxbm, of that project's units.
inline Sql property_types_of(const Value& project) {
    return R"(
        exists (select 1 from tb_zl_fczlb u where u.fds_wylx = fds_lxbm and u.fdb_scbs = 0 and u.fds_xmbm = ?)
    )"_sql(project.text());
}

// The buildings, by fds_dlbm, that hold that project's units of that type.
inline Sql buildings_of(const QString& project, const QString& property_type) {
    return R"(
        fds_dlbm in (select fds_dlbm from tb_zl_fczlb where fdb_scbs = 0 and fds_xmbm = ? and fds_wylx = ?)
    )"_sql(project, property_type);
}
