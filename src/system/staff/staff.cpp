#include "system/staff/staff.h"

#include "functions/globals.h"
#include "functions/server.h"
#include "platform/datawindow/datastore.h"

QString wf_getczybm() {
    return next_code("tb_gy_czyb", "fds_czybm", gs_ywdbm, 5);
}

bool staff_number_taken(const QString& number, const QString& own_code) {
    return sqlca.exists("select 1 from tb_gy_czyb where fdb_gzz = 0 and fds_czybm <> ? and {}"_sql(
        own_code, same_text("fds_czybh"_sql, number)));
}

void trim_staff_numbers(DataStore& form) {
    form.before_change("fds_czybh", [](Edit& edit) { edit.value = edit.value.text().trimmed(); });
}

Sql listed_sites() {
    const Sql own = "fds_ywdbm = ?"_sql(gs_ywdbm);
    return gi_zb ? own || "fds_ywdbm in (select fds_ywdbm from tb_gy_xtcsb)"_sql : own;
}
