#include "functions/tagged_rights.h"

#include "functions/rights.h"
#include "platform/db/database.h"
#include "platform/runtime/messages.h"

bool has_tagged_right(const QString& function) {
    return function.isEmpty() || is_super_user() ||
           sqlca.exists("select 1 from user_power where user_id = ? and gn_mk_id = ?"_sql(gs_czybm, function));
}

bool f_sysqx(const QString& is_mkid, const QString& as_tag) {
    if (as_tag.isEmpty() || has_tagged_right(is_mkid + '_' + as_tag))
        return true;
    message("你没有该功能操作权限，请与系统管理员联系！");
    return false;
}
