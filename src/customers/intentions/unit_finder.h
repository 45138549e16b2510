#pragma once

#include "controls/inputs/edits.h"
#include "controls/selectors/code_list.h"
#include "framework/sheet.h"

// A dialog that lists units by building or by room number, among those that the opener's `where` admits.
class UnitFinder : public wroot_response {
protected:
    // It starts from `starting_project`, or else from the only project that it offers, if there is just one.
    explicit UnitFinder(Sql is_where, const QString& starting_project = {});

    // The projects that 查找 looks in.
    virtual Sql searched_projects() const = 0;
    // 确定, or a double click.
    virtual void choose(DataRow unit) = 0;

    uo_xmxz* project = named("ddlb_2", new uo_xmxz("ddw_xmb"));
    DataWindow* units = grid("dw_1", "d_zl_fczl_sheet");

private:
    void offer_property_types();
    void offer_buildings();
    void list_building();
    void find_room();
    void ue_action_ok() override;
    void ue_help() override;

    const Sql is_where;
    uo_xmxz* property_type = named("ddlb_1", new uo_xmxz("ddw_wylx"));
    uo_xmxz* building = named("ddlb_3", new uo_xmxz("ddw_dlb", uo_xmxz::without_blank));
    uo_xp_textbox* room = named("uo_1", new uo_xp_textbox);
};
