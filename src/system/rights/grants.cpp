#include "system/rights/grants.h"

#include "functions/globals.h"

const GrantTable module_grants{"tb_gy_power", "fds_id", "fds_mkid", [] { return Fields{{"fdb_power", 1}}; }, true};
const GrantTable project_grants{"tb_gy_xmsqb", "fds_bm", "fds_xmbm", [] { return Fields{{"fds_ywdbm", gs_ywdbm}}; }};
const GrantTable report_grants{"tb_gy_bbqxb", "fds_bm", "fds_bbbm"};
const GrantTable warehouse_grants{"tb_zl_cksqb", "fds_sqbm", "fds_ckbm"};

void GrantTable::grant(const QString& grantee, const QStringList& codes) const {
    const QStringList held =
        sqlca.texts("select {} from {} where fds_czybm = ?"_sql(Sql::column(subject), Sql::table(table), grantee));
    for (const QString& code : codes) {
        if (held.contains(code))
            continue;
        Fields row = more ? more() : Fields();
        row.insert(row.end(), {{key, grantee + code}, {"fds_czybm", grantee}, {subject, code}});
        sqlca.insert(table, row);
    }
}

void GrantTable::revoke(const QString& grantee, const QStringList& codes) const {
    sqlca.execute("delete from {} where fds_czybm = ? and {}"_sql(Sql::table(table), grantee,
                                                                  one_of(Sql::column(subject), codes)));
}

void GrantTable::revoke_all(const QString& grantee) const {
    sqlca.execute("delete from {} where fds_czybm = ?"_sql(Sql::table(table), grantee));
}

void set_home_project(const QString& operator_code, const QString& project) {
    sqlca.execute(R"(
        update tb_gy_xmsqb set fdb_ssxm = case when fds_xmbm = ? then 1 else 0 end where fds_czybm = ?
    )"_sql(project, operator_code));
}

void delete_work_group(const QString& group) {
    sqlca.execute("update tb_gy_czyb set fdb_scbs = 1, fdb_czy = 0 where fds_czybm = ?"_sql(group));
    sqlca.execute("update tb_gy_czyb set fds_gzzbm = '' where fds_gzzbm = ?"_sql(group));
    for (const GrantTable* grants : {&module_grants, &project_grants, &report_grants, &warehouse_grants})
        grants->revoke_all(group);
}
