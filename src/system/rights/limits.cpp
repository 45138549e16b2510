#include "system/rights/limits.h"

#include "functions/rights.h"
#include "platform/db/database.h"

void f_zkkz(const QString& module, const QString& column, const QString& operator_code, const Value& value) {
    if (is_super_user())
        return;
    const auto limit = sqlca.row(R"(
        select fdb_edit, fdn_editmax, fds_zdc from tb_xs_zkkzb where fds_czybm = ? and fds_zde = ? and fds_kzmk = ?
    )"_sql(operator_code, column, module));
    const QString caption = limit ? (*limit)["fds_zdc"].text() : "";
    require(limit && (*limit)["fdb_edit"].flag(), "你没有修改‘" + caption + "’的权限!");

    const Decimal highest = (*limit)["fdn_editmax"].number();
    require(highest <= 0 || value.number() <= highest, "你修改‘" + caption + "’的最大极限是" + highest.text(2) + "!");
}
