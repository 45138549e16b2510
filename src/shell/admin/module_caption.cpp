#include "shell/admin/module_caption.h"

#include "functions/rights.h"
#include "functions/transact.h"
#include "platform/runtime/popup.h"
#include "platform/runtime/window.h"

#include <QMouseEvent>

namespace {

Sql own_row(const QString& module) {
    return "user_id = ? and mk_id = ?"_sql(gs_czybm, module);
}

} // namespace

void ue_test::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton && !tag.isEmpty())
        post(this, [this] { m_gztmenu(); });
}

void ue_test::enterEvent(QEnterEvent*) {
    setStyleSheet("color: blue; font-weight: bold");
}

void ue_test::m_gztmenu() const {
    const auto row = sqlca.row("select fdb_gzbs from mk_power where {}"_sql(own_row(tag)));
    if (!row && !is_super_user())
        return;
    const bool flagged = row && (*row)["fdb_gzbs"].flag();
    pop_up({{"&A.加入我的工作台", [this] { flag(true); }, !flagged},
            {},
            {"&D.移出我的工作台", [this] { flag(false); }, flagged}});
}

// An operator's row is also his right to the module, so it stays. The super user has a row only while it is flagged.
void ue_test::flag(bool on_workstation) const {
    transact("失败!", [&] {
        if (!is_super_user())
            return void(sqlca.update("mk_power", {{"fdb_gzbs", on_workstation}}, own_row(tag)));
        sqlca.execute("delete from mk_power where {}"_sql(own_row(tag)));
        if (on_workstation)
            sqlca.insert("mk_power", {{"user_id", gs_czybm},
                                      {"mk_id", tag},
                                      {"group_id", tag.left(2)},
                                      {"user_power", "T"},
                                      {"fdb_gzbs", 1}});
    });
    if (Window* mainwindow = find_window("w_frame"))
        mainwindow->trigger("ue_where");
}
