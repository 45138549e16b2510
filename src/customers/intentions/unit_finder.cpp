#include "customers/intentions/unit_finder.h"

#include "platform/runtime/help.h"
#include "platform/views/grid/hint.h"
#include "property/with_units.h"

UnitFinder::UnitFinder(Sql is_where, const QString& starting_project)
    : wroot_response({.title = "房源检索", .picture = "04_01_9.gif", .size = {1120, 620}}),
      is_where(std::move(is_where)) {
    QWidget* find = button("cb_3", "查找(&F)", [this] { find_room(); });
    QWidget* ok = button("cb_1", "确定(&O)", [this] { ue_action_ok(); });
    QWidget* leave = button("cb_2", "退出(&E)", [this] { close_with(""); });
    lay_out(Column{Row{"项目：", Grow{project}, "物业类型：", Grow{property_type}, "大楼：", Grow{building}},
                   Row{"房号：", room, find, stretch, ok, leave}, units});
    hint_when_empty(*units, "先选择项目，再选择大楼或按房号查找。这里只列出可以选择的房间。");
    room->fit_characters(20);
    // A room typed and Enter find it, as 查找 does; the cursor then stands on the first unit found.
    when(room, &QLineEdit::returnPressed, [this] { find_room(); });
    project->fill(gs_sqxm("fds_xmbm"_sql));
    property_type->fill();

    project->selectionchanged = [this] { offer_property_types(); };
    property_type->selectionchanged = [this] { offer_buildings(); };
    building->selectionchanged = [this] { list_building(); };
    units->on_double_click([this](DataRow, const QString&) { ue_action_ok(); });

    QStringList offered;
    for (int item = 0; item < project->count(); ++item)
        if (const QString code = project->itemData(item).toString(); !code.isEmpty())
            offered << code;
    const QString start = offered.contains(starting_project) ? starting_project
                          : offered.size() == 1              ? offered.front()
                                                             : QString();
    // With the project chosen, what the operator types first is the room.
    if (!start.isEmpty()) {
        project->pick(start);
        offer_property_types();
        room->setFocus();
    }
}

void UnitFinder::offer_property_types() {
    property_type->fill(property_types_of(project->is_bm()));
    property_type->removeItem(property_type->count() - 1); // the empty one
    property_type->setCurrentIndex(0);
    offer_buildings();
}

void UnitFinder::offer_buildings() {
    building->fill(buildings_of(project->is_bm(), property_type->is_bm()));
    building->setCurrentIndex(-1);
}

void UnitFinder::list_building() {
    f_setwhere(*units, is_where && "fds_wylx = ? and fds_dlbm = ?"_sql(property_type->is_bm(), building->is_bm()));
}

void UnitFinder::find_room() {
    f_setwhere_and_go_to_first(*units, is_where && "fdb_scbs = 0"_sql && searched_projects() &&
                                           contains("fds_fjh"_sql, room->text()));
}

void UnitFinder::ue_action_ok() {
    if (const DataRow unit = units->current())
        choose(unit);
}

void UnitFinder::ue_help() {
    show_help({"0204"}, "选择房间");
}
