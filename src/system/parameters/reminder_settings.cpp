#include "system/parameters/reminder_settings.h"

#include "controls/inputs/edits.h"
#include "controls/inputs/tick_box.h"
#include "functions/globals.h"
#include "functions/transact.h"

namespace {

void store(const QString& column, const Value& value) {
    transact("失败!", [&] { sqlca.update("tb_gy_czyb", {{column, value}}, "fds_czybm = ?"_sql(gs_czybm)); });
}

} // namespace

void keep_reminder_settings(QCheckBox* at_login, uo_xp_editmask* days_ahead) {
    const auto show = [=] {
        if (const auto own = sqlca.row("select fdb_ckts, fdn_tqts from tb_gy_czyb where fds_czybm = ?"_sql(gs_czybm))) {
            at_login->setChecked((*own)["fdb_ckts"].flag());
            days_ahead->set_value((*own)["fdn_tqts"].integer());
        }
    };
    days_ahead->fit_characters(4);
    show();
    store_on_click(at_login, [](bool on) { store("fdb_ckts", on); });
    days_ahead->ue_modified = [=] {
        if (!guarded([&] { store("fdn_tqts", days_ahead->value().integer()); }))
            show();
    };
}
