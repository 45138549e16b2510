#include "sales/chart/chart_menus.h"

#include "database/codes.h"
#include "functions/rights.h"
#include "platform/db/database.h"
#include "platform/runtime/popup.h"
#include "platform/runtime/window.h"
#include "property/projects/w_zl_tpwh.h"
#include "sales/search/w_xs_fcsjb.h"

namespace {

void show_sale(const QString& unit) {
    const QStringList unsold{unit_state::for_sale, unit_state::let, unit_state::held, unit_state::own_use};
    if (unsold.contains(sqlca.value("select fds_fczt from tb_zl_fczlb where fds_fcbm = ?"_sql(unit)).text()))
        return;
    // Whoever may see only his own deals is not shown another's sale as an empty one.
    require_granted(sqlca.exists("select 1 from tb_zl_fczlb where {}"_sql(
        "tb_zl_fczlb.fds_fcbm = ?"_sql(unit) && unit_of_own_deal("tb_zl_fczlb.fds_fcbm"_sql))));
    open_window("w_xs_xkb_xszl", unit);
}

void show_plan(const QString& unit, const QString& kind, const QString& owner_column) {
    const Value owner = sqlca.value(
        "select {} from tb_zl_fczlb where fds_fcbm = ? and fdb_scbs = 0"_sql(Sql::column(owner_column), unit));
    open_window("w_zl_tpwh", PictureRequest{.kind = kind, .owner = owner.text()});
}

} // namespace

void m_xs_twzx(const QString& unit) {
    pop_up({{"房产资料查看  ", [=] { open_window("w_xs_xkb_fczl", unit); }},
            {"房产销售查看", [=] { show_sale(unit); }},
            {"待售房源检索", [] { open_window("w_xs_fyjs"); }},
            {},
            {"房价计算单", [=] { open_window("w_xs_fcsjb", QuotationRequest{.unit = unit}); }},
            {},
            {"房间户型图", [=] { show_plan(unit, picture_kind::unit_type, "fds_hxbm"); }},
            {"项目平面图", [=] { show_plan(unit, picture_kind::project, "fds_xmbm"); }},
            {"大楼平面图  ", [=] { show_plan(unit, picture_kind::building, "fds_dlbm"); }},
            {},
            {"意向客户查看", [=] { open_window("w_xs_xkb_yxkh", unit); }}});
}

QString m_twzx_rbutton(bool offers_deleting) {
    QString answer;
    const auto entry = [&answer](const QString& text, const char* code) {
        return MenuEntry{text, [&answer, code] { answer = code; }};
    };
    std::vector<MenuEntry> entries{entry("添加行     ", "InsertRow"), entry("添加列", "InsertCol"), {}};
    if (offers_deleting)
        entries.insert(entries.end(), {entry("删除行", "DeleteRow"), entry("删除列", "DeleteCol"), {}});
    entries.insert(
        entries.end(),
        {entry("行属性", "Rowpp"), entry("列属性", "Colpp"), {}, entry("最上层", "Top"), entry("最下层", "Button")});
    pop_up(entries);
    return answer;
}

m_twzx::m_twzx(Window* editor) : QMenuBar(editor) {
    const auto command = [editor](QWidget* menu, const QString& text, const QString& event,
                                  const QKeySequence& key = {}) {
        when(menu->addAction(text, key), &QAction::triggered, [editor, event] { editor->trigger(event); });
    };
    command(this, "图文编辑", "ue_action_openedit");
    command(this, "内容显示", "ue_action_query");
    QMenu* printing = addMenu("打印参数");
    command(printing, "打印设置", "ue_dysz");
    command(printing, "打印预览", "ue_action_preview", Qt::CTRL | Qt::Key_Y);
    command(printing, "打印", "ue_action_print", Qt::CTRL | Qt::Key_P);
    command(this, "算价单设置", "ue_action_new");
    when(addAction("(&Q)关闭"), &QAction::triggered, [editor] { editor->close(); });
}
