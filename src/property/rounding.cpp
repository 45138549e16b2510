#include "property/rounding.h"

#include "functions/globals.h"
#include "functions/server.h"

Rounding Rounding::of(const QString& project_or_unit) {
    const Record places = *sqlca.row(R"(
        select max(fdn_djqz) as fdn_djqz, max(fdn_zjqz) as fdn_zjqz,
               (select fdn_mjjs from tb_gy_xtcsb where fds_ywdbm = ?) as fdn_mjjs
        from tb_zl_xmb where fds_xmbm = coalesce((select fds_xmbm from tb_zl_fczlb where fds_fcbm = ?), ?)
    )"_sql(gs_ywdbm, project_or_unit, project_or_unit));
    return {places["fdn_djqz"].integer(), places["fdn_zjqz"].integer(), places["fdn_mjjs"].integer()};
}

Decimal f_round(const Decimal& unit_price, const QString& project_or_unit) {
    return Rounding::of(project_or_unit).unit_price(unit_price);
}

Decimal f_round_zj(const Decimal& total, const QString& project_or_unit) {
    return Rounding::of(project_or_unit).total(total);
}

Decimal f_round_mj(const Decimal& area) {
    return area.round(site_parameter("fdn_mjjs").integer());
}
