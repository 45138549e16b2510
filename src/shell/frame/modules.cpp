#include "shell/frame/modules.h"

#include "framework/report_list.h"
#include "functions/globals.h"
#include "functions/rights.h"
#include "platform/db/database.h"
#include "platform/runtime/window.h"
#include "system/reports/report_sheet.h"

namespace {

const MenuItem separator;

MenuItem category(const QString& text, const QString& name) {
    return {.window = "w_rept_bbll", .reports = name, .text = text};
}

const MenuItem* find_item(const QString& module) {
    for (const ModuleMenu& menu : module_menus())
        if (const auto item = std::ranges::find(menu.items, module, &MenuItem::module); item != menu.items.end())
            return &*item;
    return nullptr;
}

bool menus_open(const QString& window) {
    return std::ranges::any_of(module_menus(), [&](const ModuleMenu& menu) {
        return std::ranges::any_of(
            menu.items, [&](const MenuItem& item) { return !item.module.isEmpty() && item.window == window; });
    });
}

// A window that an item of the menus opens asks what the item asks, however it is reached: the menu, the panel, a
// button or pop-up of another window, a reminder or a report's row. Before a login only the start's own windows open.
const bool menu_windows_need_their_module = [] {
    set_opening_check([](const Window& window) {
        if (!gs_czybm.isEmpty() && menus_open(window.class_name()))
            require_granted(may_open(window.is_mkid));
    });
    return true;
}();

} // namespace

const std::vector<ModuleMenu>& module_menus() {
    // clang-format off
    static const std::vector<ModuleMenu> menus{
        {"01", "&P.资料管理", {
            {"0101", "w_zl_xmwh"}, {"0102", "w_zl_fcwh"}, {"0103", "w_zl_fcjg"}, separator,
            {"0104", "w_zl_fkfs"}}},
        {"02", "&X.销售管理", {
            {"0201", "w_xs_jdjl"}, {"0202", "w_xs_yydj"}, separator,
            {"0203", "w_xs_xkb"}, {"0204", "w_xs_fyjs"}, {"0205", "w_xs_xsdj"}, {"0206", "w_xs_tfcl"},
            {"0207", "w_xs_hfcl"}, {"0208", "w_xs_ecjy"}, {"0209", "w_xs_ffcl"}}},
        {"03", "&K.客户管理", {
            {"0301", "w_kh_hylxwh"}, {"0302", "w_kh_khrhdj"}, separator,
            {"0303", "w_kh_khgl"}, {"0304", "w_kh_khwj"}, {"0305", "w_kh_khgxfx"}, {"0306", "w_kh_srtx"},
            {"0307", "w_kh_chhd"}, separator,
            {"0308", "w_kh_ajbl"}, {"0309", "w_kh_cqmjjs"}, {"0310", "w_kh_cqbl"}, {"0311", "w_dsfs"}}},
        {"04", "&C.财务管理", {
            {"0401", "w_cw_pjly"}, {"0402", "w_cw_cwsk"}, {"0403", "w_cw_sjgl"}, separator,
            {"0404", "w_report_qkcs", "000038"}, {"0405", "w_report_qkcs", "000039"}, separator,
            {"0406", "w_cw_jdcwjk"}, {"0407", "w_cw_yycwjk"}}},
        {"05", "&F.辅助管理", {
            {"0501", "w_fz_yjtc"}, {"0502", "w_fz_gggl"}, {"0503", "w_fz_lpxx"}, {"0504", "w_fz_mtgl"}, separator,
            {"0505", "w_ajcx"}}},
        {"", "&R.统计报表", {
            category("房产资料报表", "资料管理"), category("销售报表", "销售管理"), category("财务报表", "财务管理"), separator,
            category("综合统计报表", "综合报表"), category("领导查询", "领导查询"), category("图表分析", "图表分析")}},
        {"06", "&B.基础数据", {
            {"0601", "w_zl_rsdawh"}, separator,
            {"0602", "w_xtzdwh"}, {"0603", "w_xt_ejfywh"}, {"0604", "w_workstation"}, separator,
            {"0605", "w_xt_htmbwh"}, {"0606", "w_tdsz"}, {"0607", "w_xt_yzzdy"}}},
        {"07", "&S.系统管理", {
            {"0701", "w_xtcsb"}, {"0702", "w_usergl"}, separator,
            {"0703", "w_init"}, {"0704", "w_backup"}, {"0705", "w_restore"}, separator,
            {"0706", "w_loginwh"}}},
    };
    // clang-format on
    return menus;
}

std::any item_parameter(const MenuItem& item) {
    if (item.module.isEmpty())
        return ReportListRequest{.category = item.reports};
    if (item.reports.isEmpty())
        return {};
    const auto report = sqlca.row("select fds_sjck, fds_bbmc from tb_gy_bbmc where fds_bbbm = ?"_sql(item.reports));
    const auto field = [&](const char* name) { return report ? (*report)[name].text() : QString(); };
    return ReportEntry{.code = item.reports, .definition = field("fds_sjck"), .name = field("fds_bbmc")};
}

void open_item(const MenuItem& item) {
    require_granted(may_open(item.module));
    const std::any parameter = item_parameter(item);
    // The module's own, whatever page is in front.
    opening_from(find_window("w_frame"), [&] { open_window(item.window, parameter); });
    if (Window* mainwindow = find_window("w_frame"))
        mainwindow->post("ue_refresh_panel");
}

void open_module(const QString& module) {
    if (const MenuItem* item = find_item(module))
        open_item(*item);
}

std::vector<NamedModule> workstation_modules() {
    std::vector<NamedModule> modules;
    for (const Record& row : sqlca.rows(R"(
             select fds_mkid, fds_mkname from tb_gy_gzt join tb_gy_module on fds_mkid = mk_id
             where user_id = ? order by fdn_px, fds_mkid
         )"_sql(gs_czybm)))
        if (const QString id = row["fds_mkid"].text();
            std::ssize(modules) < workstation_places && find_item(id) && may_open(id))
            modules.push_back({id, row["fds_mkname"].text()});
    return modules;
}
