#include "sales/reports/project_and_type.h"

#include "platform/runtime/layout.h"
#include "property/with_units.h"

ProjectAndType::ProjectAndType()
    : project(named("ddlb_2", new uo_xmxz("ddw_xmb", uo_xmxz::without_blank))),
      property_type(named("ddlb_1", new uo_xmxz("ddw_wylx", uo_xmxz::without_blank))) {
    project->fill(gs_sqxm("fds_xmbm"_sql));
    project->setCurrentIndex(0);
    project->selectionchanged = [this] { offer_property_types(); };
    offer_property_types();
}

void ProjectAndType::offer_property_types() {
    property_type->fill(property_types_of(project->is_bm()));
    property_type->setCurrentIndex(0);
}
