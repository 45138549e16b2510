#include "property/projects/project_pages.h"

#include "database/codes.h"
#include "functions/globals.h"
#include "functions/grids.h"
#include "functions/transact.h"
#include "property/projects/project_codes.h"
#include "property/projects/project_tree.h"
#include "property/rounding.h"

namespace {

bool is_live_project(const QString& project) {
    return sqlca.exists("select 1 from tb_zl_xmb where fds_xmbm = ? and fdb_scbs = 0"_sql(project));
}

bool has_units(const Sql& condition) {
    return sqlca.exists("select 1 from tb_zl_fczlb where fdb_scbs = 0 and {}"_sql(condition));
}

// Refuses, with the cursor on the field, when it is empty or another live record `among` these holds the same, as
// the unique index `index` does where another desk stores the same meanwhile.
void require_unique(DataWindow& form, const QString& column, const QString& index, const QString& if_missing,
                    const QString& if_taken, const Sql& among = {}) {
    require_filled(form, column, if_missing);
    const QString key = form.definition().key.front();
    const Sql same =
        "{} = ? and {} <> ?"_sql(Sql::column(column), form.get(column), Sql::column(key), form.get(key).text());
    const auto refuse = [&form, column, if_taken] {
        form.focus_on(column);
        throw Refusal(if_taken);
    };
    if (sqlca.exists(
            "select 1 from {} where fdb_scbs = 0 and {}"_sql(Sql::table(form.definition().update), same && among)))
        refuse();
    tell_taken_key_as(index, refuse);
}

void require_area(DataWindow& form, const QString& column, const QString& refusal) {
    if (form.get(column).number().is_zero()) {
        form.focus_on(column);
        throw Refusal(refusal);
    }
}

// Projects

void check_new_project(const QString& parent) {
    require(parent.isEmpty() || parent == all_projects || is_live_project(parent), "请先选择项目！");
    require(!wf_childen_dl(parent), "该项目已经有大楼，不能增加下级项目！");
}

Fields new_project(const QString& parent) {
    check_new_project(parent);
    return {{"fds_xmdm", wf_getxmdm()}, {"fds_fjbm", wf_getfjbm(parent)}};
}

void grant_to_operator(const QString& project) {
    // The database grants it to the super user by itself.
    if (!sqlca.exists("select 1 from tb_gy_xmsqb where fds_bm = ?"_sql(gs_czybm + project)))
        sqlca.insert(
            "tb_gy_xmsqb",
            {{"fds_bm", gs_czybm + project}, {"fds_czybm", gs_czybm}, {"fds_xmbm", project}, {"fds_ywdbm", gs_ywdbm}});
}

void save_project(DataWindow& form, const QString& parent) {
    require_unique(form, "fds_xmdm", "zl_xmb_code_once", "请输入项目代码！", "项目代码重复，请检查！");
    require_unique(form, "fds_xmmc", "zl_xmb_name_once", "请输入项目名称！", "项目名称重复，请检查！");
    const bool is_new = form.current().is_new();
    if (is_new) {
        check_new_project(parent);
        form.current().set({{"fds_xmbm", wf_getxmbm()}, {"fds_fjbm", wf_getfjbm(parent)}});
    }
    form.save();
    if (is_new)
        grant_to_operator(form.get("fds_xmbm").text());
}

void check_delete_project(DataRow project) {
    require(!wf_children(project["fds_xmbm"].text()), "该项目下有下级项目，不能删除！");
    require(!wf_childen_dl(project["fds_xmbm"].text()), "该项目下有大楼资料，不能删除！");
}

// Buildings

void check_new_building(const QString& project) {
    require(is_live_project(project), "请先选择大楼所属项目！");
    require(!wf_children(project), "该项目下有下级项目，不能增加大楼！");
}

Fields new_building(const QString& project) {
    check_new_building(project);
    const Value developer = sqlca.value("select fds_kfs from tb_zl_xmb where fds_xmbm = ?"_sql(project));
    return {{"fds_dldm", wf_getdldm()}, {"fds_xmbm", project}, {"fds_kfs", developer.text()}};
}

void save_building(DataWindow& form, const QString& project) {
    const Sql of_project = "fds_xmbm = ?"_sql(project);
    require_unique(form, "fds_dldm", "zl_dlb_code_once", "请输入大楼代码！", "大楼代码重复，请检查！");
    require_unique(form, "fds_dlmc", "zl_dlb_name_once", "请输入大楼名称！", "大楼名称输入重复，请检查！", of_project);
    require_unique(form, "fds_dldh", "zl_dlb_number_once", "请输入大楼栋号！", "大楼栋号输入重复，请检查！",
                   of_project);
    if (form.current().is_new()) {
        check_new_building(project);
        form.set("fds_dlbm", wf_getdlbm(project));
    }
    form.save();
}

void check_delete_building(DataRow building) {
    require(!has_units("fds_dlbm = ?"_sql(building["fds_dlbm"])), "该大楼下有房间资料，不能删除！");
}

// Property types

QString repeated_name(int row) {
    return QString("第%1行物业类型名称输入重复！").arg(row);
}

// The first row of the grid that names a new type or renames one as a live type stored under another key is named,
// unless the grid renames that one too: a name that another desk has stored since the grid was read.
std::optional<int> row_named_as_stored(const DataWindow& grid) {
    for (const DataRow type : grid.rows()) {
        if (!type.is_new() && !type.changed("fds_lxmc"))
            continue;
        const Value holder = sqlca.value(
            "select fds_lxbm from tb_zl_wylxb where fdb_scbs = 0 and fds_lxmc = ? and fds_lxmc <> '' and fds_lxbm <> ?"_sql(
                type["fds_lxmc"], type["fds_lxbm"].text()));
        if (!holder.is_null() && !grid.find_if([&](DataRow other) {
                return other["fds_lxbm"] == holder && other["fds_lxmc"] != type["fds_lxmc"];
            }))
            return type.number();
    }
    return std::nullopt;
}

void save_property_types(DataWindow& grid, const QString&) {
    for (const DataRow type : grid.rows()) {
        require_filled(grid, "fds_lxmc", "请输入物业类型名称！", type);
        require(!grid.find_if([&](DataRow other) { return other != type && other["fds_lxmc"] == type["fds_lxmc"]; }),
                repeated_name(type.number()));
    }
    // The grid holds every live type: a name that another desk stores meanwhile is told as one repeated in the grid.
    tell_taken_key_as("zl_wylxb_name_once", [&grid] {
        if (const std::optional<int> row = row_named_as_stored(grid))
            throw Refusal(repeated_name(*row));
    });
    number_new_rows(grid, "fds_lxbm", gs_ywdbm, 3);
    grid.save();
}

void check_delete_property_type(DataRow type) {
    require(!type["fdb_csbs"].flag(), "不能删除该物业类型！");
    require(!has_units("fds_wylx = ?"_sql(type["fds_lxbm"])), "已经生成房号，不能删除该物业类型！");
}

// Unit types

Fields new_unit_type(const QString& project) {
    require(is_live_project(project), "请先选择项目！");
    return {{"fds_xmbm", project}, {"fds_wylx", property_type::dwelling}};
}

void save_unit_type(DataWindow& form, const QString&) {
    require_filled(form, "fds_hxdm", "请输入户型代码！");
    require_filled(form, "fds_hxmc", "请输入户型名称！");
    require_filled(form, "fds_txbm", "请选择所属套型！！");
    require_area(form, "fdn_tnmj", "请输入户型套内面积！");
    require_area(form, "fdn_xsmj", "请输入户型销售面积！");
    if (form.current().is_new())
        form.set("fds_hxbm", wf_gethxbm());
    form.save();
}

bool sold_by_gross_area(DataRow unit_type) {
    return sqlca.value("select fds_xsmj from tb_zl_xmb where fds_xmbm = ?"_sql(unit_type["fds_xmbm"])) ==
           area_basis::gross;
}

void derive_gross_area(DataRow unit_type) {
    const Decimal net = unit_type["fdn_tnmj"].number(), shared = unit_type["fdn_gtmj"].number();
    if (!net.is_zero())
        unit_type.set("fdn_gtxs", shared / net);
    unit_type.set("fdn_jzmj", f_round_mj(net + shared));
}

} // namespace

const ProjectPage project_page{
    .right = "11",
    .key = "fds_xmbm",
    .save_failure = "项目资料保存失败！",
    .delete_question = "你确定要删除该项目吗？",
    .new_record = new_project,
    .save = save_project,
    .check_delete = check_delete_project,
};

const ProjectPage building_page{
    .right = "12",
    .key = "fds_dlbm",
    .save_failure = "大楼资料保存失败！",
    .delete_question = "你确定要删除该大楼资料吗？",
    .new_record = new_building,
    .save = save_building,
    .check_delete = check_delete_building,
};

const ProjectPage property_type_page{
    .right = "13",
    .key = "fds_lxbm",
    .save_failure = "物业类型保存失败！",
    .delete_question = "你确定要删除该物业类型吗？",
    .new_record = [](const QString&) { return Fields(); },
    .save = save_property_types,
    .check_delete = check_delete_property_type,
};

const ProjectPage unit_type_page{
    .right = "14",
    .key = "fds_hxbm",
    .save_failure = "户型资料保存失败！",
    .delete_question = "你确定要删除该户型吗？",
    .new_record = new_unit_type,
    .save = save_unit_type,
    .check_delete = [](DataRow) {},
};

void follow_unit_type_areas(DataStore& form) {
    form.after_change("fdn_gtmj", [](DataRow type) {
        derive_gross_area(type);
        if (sold_by_gross_area(type))
            type.set("fdn_xsmj", type["fdn_jzmj"]);
    });
    form.after_change("fdn_tnmj", [](DataRow type) {
        derive_gross_area(type);
        if (type.is_new())
            type.set("fdn_xsmj", f_round_mj(type[sold_by_gross_area(type) ? "fdn_jzmj" : "fdn_tnmj"].number()));
    });
}
