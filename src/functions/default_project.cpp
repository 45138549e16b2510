#include "functions/default_project.h"

#include "functions/rights.h"
#include "platform/db/database.h"
#include "platform/runtime/messages.h"

void f_setsqxm() {
    const auto grant =
        sqlca.row("select fds_xmbm, fdb_ssxm from tb_gy_xmsqb where fds_czybm = ? order by fdb_ssxm desc, fds_xmbm"_sql(
            gs_czybm));
    gs_xmbm = grant && (*grant)["fdb_ssxm"].flag() ? (*grant)["fds_xmbm"].text() : QString();
    if (!grant && !is_super_user() && sqlca.exists("select 1 from tb_zl_xmb where fdb_scbs = 0"_sql))
        message("未进行项目授权,你将无法查询出某些数据！");
}
