#include "shell/login/older_rights.h"

#include "platform/db/database.h"

#include <QMenu>

namespace {

QList<QAction*> leaves_of(const QMenu& menu) {
    QList<QAction*> leaves;
    for (QAction* item : menu.actions())
        leaves += item->menu() ? leaves_of(*item->menu()) : QList{item};
    return leaves;
}

} // namespace

void wf_setmenuenable(const QMenu& menu, const QString& userid) {
    const QStringList held = sqlca.texts(R"(
        select qx_id from czqxb where czybh = ? or czybh in (select qx_id from czqxb where czybh = ? and isgroup = '1')
    )"_sql(userid, userid));
    for (QAction* item : leaves_of(menu))
        if (const QString module = item->data().toString().trimmed(); !module.isEmpty())
            item->setEnabled(held.contains(module));
}

void wf_setmenuenable_for_sys(const QMenu& menu) {
    for (QAction* item : leaves_of(menu))
        item->setEnabled(true);
}
