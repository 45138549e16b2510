#include "property/estate_choice.h"

#include "functions/rights.h"
#include "platform/runtime/layout.h"
#include "property/with_units.h"

namespace {

void pick_or_blank(uo_xmxz& list, const QString& code) {
    const int index = list.findData(code);
    list.setCurrentIndex(index >= 0 ? index : list.count() - 1);
}

Sql picked_in(const uo_xmxz& list, const Sql& column) {
    return column.empty() ? Sql() : equals_if_given(column, list.is_bm());
}

} // namespace

EstateChoice::EstateChoice(const Options& options)
    : project(named(options.project, new uo_xmxz("ddw_xmb", options.project_blank))),
      property_type(named(options.property_type, new uo_xmxz("ddw_wylx"))),
      building(named(options.building, new uo_xmxz("ddw_dlb"))), by_units_(options.by_units), granted_(options.granted),
      project_blank_(options.project_blank) {
    project->fill(granted_("fds_xmbm"_sql));
    property_type->fill();
    pick(gs_xmbm);

    for (uo_xmxz* list : {project, property_type, building})
        list->selectionchanged = [this, list] {
            if (list == project)
                fill_types(true);
            if (list == project || (by_units_ && list == property_type))
                fill_buildings();
            if (on_change)
                on_change();
        };
}

EstateChoice::~EstateChoice() {
    for (uo_xmxz* list : {project, property_type, building}) {
        list->selectionchanged = {};
        if (!list->parent())
            delete list;
    }
}

void EstateChoice::pick(const QString& project_code, const QString& type_code, const QString& building_code) {
    if (project_code.isEmpty() && project_blank_ == uo_xmxz::with_blank)
        project->setCurrentIndex(project->count() - 1);
    else
        project->pick(project_code);
    fill_types();
    pick_or_blank(*property_type, type_code);
    fill_buildings();
    pick_or_blank(*building, building_code);
}

Sql EstateChoice::condition(const Sql& project_column, const Sql& type_column, const Sql& building_column) const {
    const Sql granted = project_column.empty() ? Sql() : granted_(project_column);
    return granted && picked_in(*project, project_column) && picked_in(*property_type, type_column) &&
           picked_in(*building, building_column);
}

void EstateChoice::fill_types(bool chosen) {
    if (!by_units_)
        return;
    if (project->is_bm().isEmpty())
        property_type->fill(chosen ? "1 = 0"_sql : Sql());
    else
        property_type->fill(property_types_of(project->is_bm()));
    property_type->setCurrentIndex(0);
}

void EstateChoice::fill_buildings() {
    if (by_units_ && !project->is_bm().isEmpty() && !property_type->is_bm().isEmpty()) {
        building->fill(granted_("fds_xmbm"_sql) && picked_in(*project, "fds_xmbm"_sql) &&
                       buildings_of(project->is_bm(), property_type->is_bm()));
        building->setCurrentIndex(building->count() - 1);
        return;
    }
    if (by_units_) {
        building->fill("1 = 0"_sql);
        building->setCurrentIndex(building->count() - 1);
        return;
    }
    building->fill(granted_("fds_xmbm"_sql) && picked_in(*project, "fds_xmbm"_sql));
}
