#include "property/projects/project_codes.h"

#include "functions/globals.h"
#include "functions/server.h"
#include "platform/core/text.h"

namespace {

constexpr int level_digits = 3, deepest_level = 10;

QString place_of(const QString& project) {
    return sqlca.value("select fds_fjbm from tb_zl_xmb where fds_xmbm = ?"_sql(project)).text();
}

Sql live_below(const QString& place) {
    return "fdb_scbs = 0 and length(fds_fjbm) > ?"_sql(place.size()) && starts_with("fds_fjbm"_sql, place);
}

QString short_code_after(const QStringList& in_use, int digits) {
    const QString highest = in_use.isEmpty() ? "0" : std::ranges::max(in_use);
    const QString next = zero_padded(highest.toLongLong() + 1, digits);
    return is_digits(highest) && !in_use.contains(next) ? next : "";
}

} // namespace

QString wf_getxmbm() {
    return next_code("tb_zl_xmb", "fds_xmbm", gs_ywdbm, 3);
}

QString wf_getdlbm(const QString& project) {
    return next_code("tb_zl_dlb", "fds_dlbm", project, 3);
}

QString wf_gethxbm() {
    return next_code("tb_zl_hxb", "fds_hxbm", "", 6);
}

QString wf_getfjbm(const QString& parent) {
    const QString place = place_of(parent);
    require(place.size() < level_digits * deepest_level, "项目最多只能有十级，不能增加下级项目！");
    const Value highest = sqlca.value("select max(right(fds_fjbm, 3)) from tb_zl_xmb where {}"_sql(live_below(place)));
    return code_after(place + highest.or_else("000").text(), level_digits);
}

QString wf_getxmdm() {
    return short_code_after(sqlca.texts("select fds_xmdm from tb_zl_xmb where fdb_scbs = 0"_sql), 2);
}

QString wf_getdldm() {
    return short_code_after(sqlca.texts("select fds_dldm from tb_zl_dlb where fdb_scbs = 0"_sql), 3);
}

bool wf_children(const QString& project) {
    const QString place = place_of(project);
    return !place.isEmpty() && sqlca.exists("select 1 from tb_zl_xmb where {}"_sql(live_below(place)));
}

bool wf_childen_dl(const QString& project) {
    return sqlca.exists("select 1 from tb_zl_dlb where fds_xmbm = ? and fdb_scbs = 0"_sql(project));
}
