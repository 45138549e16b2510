#pragma once

#include "controls/selectors/code_list.h"
#include "functions/rights.h"

// The three lists that narrow a window to a part of the estate: a granted project, a property type, and a building of
// that project. The window lays out those it wants:
//
//     EstateChoice estate{{.project = "ddlb_1", .property_type = "ddlb_2", .building = "ddlb_3"}};
//     Row{"项目：", estate.project, "物业类型：", estate.property_type, "楼栋：", estate.building}
//     estate.on_change = [this] { f_setwhere(*units, estate.condition()); };
class EstateChoice {
public:
    struct Options {
        // The lists' object names.
        QString project = "ddlb_1", property_type = "ddlb_2", building = "ddlb_3";
        // With the empty item, "every granted project" can be picked too.
        uo_xmxz::Blank project_blank = uo_xmxz::without_blank;
        // The property types offered are those of the project's units, the first of them picked with the project; the
        // buildings are those that hold the project's units of the picked type. Otherwise any of the project's.
        bool by_units = false;
        // The projects that may be picked and reported on: those granted, or gs_sqxm's alternative visible_projects.
        Sql (*granted)(const Sql& column) = gs_sqxm;
    };

    // A report's lists: ddlb_2, ddlb_1 and ddlb_3, every project that the operator may see or none, and what their
    // units hold.
    static Options of_reports() {
        return {.project = "ddlb_2",
                .property_type = "ddlb_1",
                .building = "ddlb_3",
                .project_blank = uo_xmxz::with_blank,
                .by_units = true,
                .granted = visible_projects};
    }

    // It starts on the operator's default project, with every property type and building.
    explicit EstateChoice(const Options& options);
    EstateChoice() : EstateChoice(Options{}) {}
    ~EstateChoice();
    EstateChoice(const EstateChoice&) = delete;
    EstateChoice& operator=(const EstateChoice&) = delete;

    // Picks these codes, without telling `on_change`; with the project's empty item, "" picks that.
    void pick(const QString& project_code, const QString& type_code = {}, const QString& building_code = {});

    // What is picked, as a condition on these columns; it never holds outside the granted projects. An empty Sql stands
    // for a column that the rows lack.
    Sql condition(const Sql& project_column = "fds_xmbm"_sql, const Sql& type_column = "fds_wylx"_sql,
                  const Sql& building_column = "fds_dlbm"_sql) const;

    uo_xmxz* const project;
    uo_xmxz* const property_type;
    uo_xmxz* const building;
    // The operator picked something; the buildings have followed by then.
    std::function<void()> on_change;

private:
    // By the units, a list follows what the operator `chose` above it: an empty project offers no property type, and
    // an empty project or type no building. Until he chooses, every property type is offered.
    void fill_types(bool chosen = false);
    void fill_buildings();

    const bool by_units_;
    Sql (*const granted_)(const Sql& column);
    const uo_xmxz::Blank project_blank_;
};
