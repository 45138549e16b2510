#include "property/pricing/factor_page.h"

#include "database/codes.h"
#include "functions/globals.h"
#include "functions/transact.h"
#include "platform/runtime/layout.h"
#include "property/pricing/calculation.h"

#include <QTabWidget>
#include <set>

namespace {

// How the grid of a mode is shown. One without a position heading holds for the whole building.
struct ModePage {
    const char *mode, *title, *suffix, *position_heading;
};

constexpr ModePage mode_pages[] = {
    {factor_mode::building, "按大楼", "dl", ""},
    {factor_mode::entrance, "按单元", "dy", "因素坐标(单元)"},
    {factor_mode::room, "按房号", "fh", "因素坐标(单元+房号)"},
    {factor_mode::annex, "附属设施", "fs", ""},
    {factor_mode::other_area, "其它面积", "qt", "因素坐标(单元+房号)"},
    {factor_mode::place_on_floor, "按房号", "fh", "因素坐标(单元)"},
};

} // namespace

uo_dj::uo_dj(const FactorRequest& request) : building_(request.building), method_(request.method) {}

void uo_dj::uf_create(const PricingFactor& factor, const QString& factor_name, bool by_entrance) {
    const bool is_annex = factor.code() == pricing_factor::annex;
    const bool is_floor = factor.code() == pricing_factor::place_on_floor;
    const bool in_amounts = method_ == pricing_method::differences;

    DataStore units("d_zl_fcjg_sheet");
    units.set_sort(is_floor ? "fdn_dypx, fdn_lcpx, fdn_fhpx" : "fdn_dypx, fdn_fhpx, fdn_lcpx desc");
    units.retrieve_where(is_annex ? "fdb_scbs = 0 and fds_dlbm = ?"_sql(building_.building) : building_.units());

    auto* tabs = new QTabWidget(this);
    for (const ModePage& page : mode_pages) {
        const QString mode = page.mode, suffix = page.suffix, position = page.position_heading;
        if (!factor.modes().contains(mode) || (mode == factor_mode::entrance && !by_entrance))
            continue;
        auto* view = named("idw_" + suffix, new DataWindow("d_dj_djysz", this));
        view->column("fds_yswz").label(position).show(!position.isEmpty());
        view->column("fds_jtysz").label(factor_name);
        view->column("fdn_ysdj").label(is_annex ? "销售单价" : in_amounts || is_floor ? "差额" : "系数");
        grids_.push_back({view, mode, "保存失败!" + suffix,
                          building_.figures() &&
                              "fds_djfs = ? and fds_ysbm = ? and fds_zhfs = ?"_sql(method_, factor.code(), mode)});
        uf_setvalue(grids_.back(), factor, units);
        view->set_read_only(false);
        view->on_edited([this] { ib_edit = true; });
        tabs->addTab(view, page.title);
    }
    const char* hint = is_annex     ? "填写附设面积每平方米的售价。"
                       : in_amounts ? "填写每平方米在基价上增减的金额，减价填负数。"
                                    : "系数法：填写在基价上增减的百分数，2 表示上浮 2%。";
    Column{Grow{tabs}, hint}.fill(this, 6);
}

void uo_dj::uf_setvalue(Grid& grid, const PricingFactor& factor, const DataStore& units) {
    grid.rows_read = grid.view->retrieve_where(grid.condition);
    // With nothing to hold the figures against, none of them is stale.
    if (!factor.is_readable())
        return;

    std::vector<FactorSpot> in_order;
    std::set<FactorSpot> unlisted;
    for (const DataRow unit : units.rows())
        if (const FactorSpot spot = factor.spot_of(unit, grid.mode);
            !spot.value.isEmpty() && unlisted.insert(spot).second)
            in_order.push_back(spot);

    for (const DataRow row : grid.view->rows())
        if (!unlisted.erase({row["fds_yswz"].text(), row["fds_jtysz"].text()}))
            grid.view->delete_row(row);
    for (const FactorSpot& spot : in_order)
        if (unlisted.contains(spot))
            grid.view->add_row({{"fds_fabm", ""},
                                {"fds_fzbm", building_.group},
                                {"fds_wylx", building_.property_type},
                                {"fds_xmbm", building_.project},
                                {"fds_dlbm", building_.building},
                                {"fds_djfs", method_},
                                {"fds_ysbm", factor.code()},
                                {"fds_zhfs", grid.mode},
                                {"fds_yswz", spot.position},
                                {"fds_jtysz", spot.value},
                                {"fds_ywdbm", gs_ywdbm}});
}

void uo_dj::accept_edits() {
    for (const Grid& grid : grids_)
        require(grid.view->accept_text(), {});
}

bool uo_dj::modified() const {
    return std::ranges::any_of(grids_, [](const Grid& grid) { return grid.view->modified(); });
}

void uo_dj::uf_save() {
    for (const Grid& grid : grids_)
        transact(grid.failure, [&] {
            // Two desks would each add a row for the same spot, and only one of the figures would count.
            require(sqlca.value("select count(*) from tb_zl_djysz where {}"_sql(grid.condition)) == grid.rows_read,
                    "该因素的定价值已被其他用户修改，请重新选择该因素后再试。");
            grid.view->save();
        });
}

void uo_dj::uf_resetupdate() {
    ib_edit = false;
    for (Grid& grid : grids_)
        grid.rows_read = grid.view->refresh();
}
