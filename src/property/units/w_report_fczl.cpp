#include "controls/selectors/code_list.h"
#include "property/with_units.h"
#include "system/reports/report_sheet.h"

// Reports over units, narrowed to a project, a property type and a building. Their SELECTs must name tb_zl_fczlb.
class w_report_fczl final : public woot_query {
public:
    explicit w_report_fczl(const gstru_cs& entry) : woot_query(entry, "统计报表", "d_rept_fczlb") {
        set_conditions(Row{"项目：", project, "物业类型：", property_type, "大楼：", building, stretch});
        project->fill(visible_projects("fds_xmbm"_sql));
        property_type->fill();
        project->selectionchanged = [this] { offer_property_types(); };
        property_type->selectionchanged = [this] { offer_buildings(); };
    }

private:
    void offer_property_types() {
        property_type->fill(property_types_of(project->is_bm()));
        property_type->setCurrentIndex(0);
        offer_buildings();
    }

    void offer_buildings() {
        building->fill(buildings_of(project->is_bm(), property_type->is_bm()));
        building->setCurrentIndex(building->count() - 1);
    }

    void ue_action_del() override {
        f_setwhere(*report, "tb_zl_fczlb.fdb_scbs = 0"_sql && visible_projects("tb_zl_fczlb.fds_xmbm"_sql) &&
                                equals_if_given("tb_zl_fczlb.fds_xmbm"_sql, project->is_bm()) &&
                                equals_if_given("tb_zl_fczlb.fds_wylx"_sql, property_type->is_bm()) &&
                                equals_if_given("tb_zl_fczlb.fds_dlbm"_sql, building->is_bm()));
    }

    uo_xmxz* project = named("ddlb_2", new uo_xmxz("ddw_xmb"));
    uo_xmxz* property_type = named("ddlb_1", new uo_xmxz("ddw_wylx"));
    uo_xmxz* building = named("ddlb_3", new uo_xmxz("ddw_dlb"));
};

REGISTER_WINDOW(w_report_fczl);
