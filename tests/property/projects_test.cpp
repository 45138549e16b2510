#include "framework/parameters.h"
#include "functions/rights.h"
#include "platform/core/text.h"
#include "platform/db/watch.h"
#include "platform/files/file.h"
#include "property/projects/project_codes.h"
#include "property/projects/project_tree.h"
#include "property/projects/w_zl_tpwh.h"
#include "property/units/numbering.h"
#include "support/office/sales_office.h"

#include <QImageReader>
#include <QLabel>
#include <QTabWidget>

namespace {

class Projects : public SalesOffice {
protected:
    // Short codes are suggested only after numbers.
    Projects() {
        sqlca.execute("update tb_zl_xmb set fds_xmdm = '01'"_sql);
        sqlca.execute("update tb_zl_dlb set fds_dldm = '001'"_sql);
    }

    void add(const QString& form, std::initializer_list<std::pair<QString, QString>> fields) {
        desk.click("新增");
        desk.fill(form, fields);
        desk.click("保存");
    }
    void refused(const QString& button, const QString& refusal) {
        desk.click(button);
        desk.see(refusal);
    }
    void remove(const QString& question) {
        desk.click("删除");
        desk.answer(question, Answer::yes);
    }
    int page() { return desk.control<QTabWidget>("tab_1").currentIndex(); }
};

DB_TEST_F(Projects, a_manager_builds_an_estate_and_takes_it_down) {
    const QString manager = add_operator("M1", "经理", sample::rights_under({"0101"}));
    sit_down(manager);
    desk.open("w_zl_xmwh");
    add("dw_1", {{"fds_xmmc", "滨江花园"}});
    desk.see("项目名称重复，请检查！");
    desk.fill("dw_1", {{"fds_xmmc", "山水城"}});
    desk.click("保存");
    add("dw_1", {{"fds_xmmc", "一期"}, {"fds_kfs", "山水置业"}});
    EXPECT_THAT(sqlca.texts("select fds_xmbm || ' ' || fds_xmdm || ' ' || fds_fjbm from tb_zl_xmb order by 1"_sql),
                ElementsAre(testing::_, "001002 02 002", "001003 03 002001"));

    desk.turn_to("大楼资料");
    add("dw_2", {{"fds_dlmc", "甲座"}});
    add("dw_2", {{"fds_dlmc", "乙座"}});
    desk.see("大楼栋号输入重复，请检查！");
    desk.fill("dw_2", {{"fds_dldh", "2"}});
    desk.select("tv_1", {"山水城"});
    EXPECT_THAT(desk.items("tv_1"), ElementsAre("所有项目", "所有项目/山水城", "所有项目/山水城/一期",
                                                "所有项目/山水城/一期/甲座", "所有项目/山水城/一期/乙座"));
    EXPECT_EQ(sqlca.value("select fds_kfs from tb_zl_dlb where fds_dlbm = '001003002'"_sql), "山水置业");
    EXPECT_EQ(desk.shown("dw_2", "fds_dlmc"), "");
    refused("新增", "该项目下有下级项目，不能增加大楼！");

    desk.turn_to("项目资料");
    refused("删除", "该项目下有下级项目，不能删除！");
    desk.select("tv_1", {"一期"});
    refused("新增", "该项目已经有大楼，不能增加下级项目！");
    refused("删除", "该项目下有大楼资料，不能删除！");

    desk.select("tv_1", {"乙座"});
    remove("你确定要删除该大楼资料吗？");
    EXPECT_EQ(desk.text("tv_1"), "甲座");
    remove("你确定要删除该大楼资料吗？");
    desk.turn_to("项目资料");
    remove("你确定要删除该项目吗？");
    EXPECT_EQ(desk.text("tv_1"), "山水城");
    EXPECT_THAT(sqlca.texts("select fds_xmbm from tb_gy_xmsqb where fds_czybm = ?"_sql(manager)),
                ElementsAre("001002"));
    EXPECT_EQ(wf_getxmbm(), "001004");
}

DB_TEST_F(Projects, a_project_is_saved_with_its_grant_or_not_at_all) {
    sit_down(add_operator("M1", "经理", sample::rights_under({"0101"})));
    sqlca.execute("alter table tb_gy_xmsqb rename column fds_ywdbm to fds_away"_sql);
    desk.open("w_zl_xmwh");
    add("dw_1", {{"fds_xmmc", "山水城"}});
    desk.see("项目资料保存失败！");
    EXPECT_EQ(wf_getxmbm(), "001002");

    sqlca.execute("alter table tb_gy_xmsqb rename column fds_away to fds_ywdbm"_sql);
    desk.click("保存");
    EXPECT_EQ(desk.text("tv_1"), "山水城");

    desk.click("删除");
    sqlca.fail_statement(6);
    desk.answer("你确定要删除该项目吗？", Answer::yes);
    desk.see("资料删除失败！");
    desk.click("修改");
    desk.fill("dw_1", {{"fds_ssqy", "城东"}});
    desk.click("保存");
    EXPECT_EQ(sqlca.row("select fds_ssqy, fdb_scbs from tb_zl_xmb where fds_xmbm = '001002'"_sql)->values(),
              (Values{"城东", 0}));
}

DB_TEST_F(Projects, pages_need_their_rights_and_ask_before_edits_are_left) {
    const QString clerk =
        add_operator("M2", "文员", with_groups({"0101", "010101", "010102", "010103", "010113", "010114"}));
    sample::grant_project(clerk, project);
    sit_down(clerk);
    desk.open("w_zl_xmwh");
    desk.select("tv_1", {"滨江花园", "1号楼"});
    EXPECT_EQ(page(), 0);
    EXPECT_EQ(desk.shown("dw_1", "fds_xmmc"), "滨江花园");
    for (const char* button : {"新增", "修改", "删除"})
        refused(button, no_right_text);

    desk.turn_to("物业类型");
    refused("删除", "不能删除该物业类型！");
    add("dw_3", {{"fds_lxmc", "住宅"}});
    desk.see("第1行物业类型名称输入重复！");
    desk.fill("dw_3", {{"fds_lxmc", "车位"}});
    desk.turn_to("户型资料");
    desk.answer("有输入尚未保存，你需要保存吗？", Answer::yes);
    EXPECT_EQ(page(), 2);
    EXPECT_EQ(sqlca.value("select fds_lxbm from tb_zl_wylxb where fds_lxmc = '车位'"_sql), "001001");

    desk.click("新增");
    desk.fill("dw_3", {{"fds_lxmc", "仓库"}});
    desk.turn_to("户型资料");
    desk.answer("有输入尚未保存，你需要保存吗？", Answer::no);
    EXPECT_EQ(page(), 3);
    EXPECT_THAT(desk.column("dw_3", "fds_lxmc"), ElementsAre("住宅", "商铺", "车位"));
}

// Types that take each other's names in one save, or a name that another type gives up in it, are saved, each under
// its own code.
DB_TEST_F(Projects, property_types_take_each_others_names_in_one_save) {
    const auto types = [] {
        return sqlca.texts("select fds_lxbm || ' ' || fds_lxmc from tb_zl_wylxb where fdb_scbs = 0 order by 1"_sql);
    };
    const QStringList codes = types().replaceInStrings(QRegularExpression(" .*"), "");
    ASSERT_EQ(codes.size(), 2);
    desk.open("w_zl_xmwh");
    desk.turn_to("物业类型");
    for (const auto& [first, second] : {std::pair{"商铺", "住宅"}, {"住宅", "别墅"}}) {
        desk.click("修改");
        for (const auto& [row, name] : {std::pair{1, first}, {2, second}}) {
            desk.select("dw_3", row, "fds_lxmc");
            desk.fill("dw_3", {{"fds_lxmc", name}});
        }
        desk.click("保存");
        EXPECT_EQ(desk.read_box(), "");
        EXPECT_EQ(types(), (QStringList{codes[0] + ' ' + first, codes[1] + ' ' + second}));
    }
    EXPECT_EQ(sqlca.value("select count(*) from tb_zl_wylxb where fds_cfbm <> ''"_sql), Value(0));
}

// The title settlement starts a sold unit's deed tax and fees from those of its type: none of them is below nothing
// there, and none is here. A figure below 0 is refused as it is typed, and the type keeps what it held.
DB_TEST_F(Projects, a_property_types_ratios_and_fees_are_never_below_0) {
    desk.open("w_zl_xmwh");
    desk.turn_to("物业类型");
    desk.click("修改");
    for (const auto& [column, label] : {std::pair{"fdn_wxjs", "维修基金基数"},
                                        {"fdn_wxjj", "维修基金比例%"},
                                        {"fdn_qsbl", "契税比例%"},
                                        {"fdn_djf", "转移登记费"},
                                        {"fdn_gtzf", "国土证工本费"},
                                        {"fdn_gyrf", "共有人工本费"}}) {
        SCOPED_TRACE(column);
        desk.select("dw_3", 1, column);
        desk.fill("dw_3", {{column, "-1"}});
        desk.see(QString("“%1”不能小于 0。").arg(label));
        desk.fill("dw_3", {{column, "0"}});
    }
    desk.select("dw_3", 1, "fdn_qsbl");
    desk.fill("dw_3", {{"fdn_qsbl", "3"}});
    desk.click("保存");
    EXPECT_EQ(desk.read_box(), "");
    EXPECT_EQ(sqlca
                  .row("select fdn_wxjs, fdn_wxjj, fdn_qsbl, fdn_djf, fdn_gtzf, fdn_gyrf from tb_zl_wylxb "
                       "where fds_lxbm = ?"_sql(property_type::dwelling))
                  ->values(),
              (Values{0, 0, 3, 0, 0, 0}));
}

DB_TEST_F(Projects, a_unit_type_derives_its_areas) {
    const auto areas = [&] {
        const DataWindow& form = desk.grid("dw_5");
        return Values{form.get("fdn_gtxs"), form.get("fdn_jzmj"), form.get("fdn_xsmj")};
    };
    const QString layout = sqlca.value("select fds_sjmc from tb_gy_xtzdwh where fds_zdbm = '001002'"_sql).text();
    sqlca.execute("update tb_zl_xmb set fds_xsmj = '1'"_sql);
    desk.open("w_zl_xmwh");
    desk.turn_to("户型资料");
    refused("新增", "请先选择项目！");

    desk.select("tv_1", {"滨江花园"});
    add("dw_5", {{"fds_hxdm", "C"}, {"fds_hxmc", "C户型"}, {"fds_txbm", layout}, {"fdn_gtmj", "12.5"}});
    desk.see("请输入户型套内面积！");
    desk.fill("dw_5", {{"fdn_tnmj", "80"}});
    desk.click("保存");
    EXPECT_EQ(desk.shown("dw_4", "fds_hxmc"), "C户型");
    EXPECT_EQ(areas(), (Values{0.15625_d, 92.5_d, 80}));

    sqlca.execute("update tb_zl_xmb set fds_xsmj = '0'"_sql);
    desk.click("修改");
    desk.fill("dw_5", {{"fdn_tnmj", "100"}});
    EXPECT_EQ(areas(), (Values{0.125_d, 112.5_d, 80}));
    desk.fill("dw_5", {{"fdn_gtmj", "20"}});
    EXPECT_EQ(areas(), (Values{0.2_d, 120, 120}));
    desk.select("dw_4", 1);
    desk.answer("要先保存数据吗？", Answer::yes);
    EXPECT_EQ(desk.shown("dw_5", "fds_hxmc"), "A户型");
    EXPECT_EQ(sqlca.value("select fdn_xsmj from tb_zl_hxb where fds_hxbm = '000003'"_sql), 120);

    remove("你确定要删除该户型吗？");
    EXPECT_THAT(desk.column("dw_4", "fds_hxmc"), ElementsAre("B户型", "C户型"));
    desk.select("tv_1", {"所有项目"});
    EXPECT_EQ(desk.shown("dw_5", "fds_hxmc"), "");
}

DB_TEST_F(Projects, the_unit_tree_shows_buildings_under_the_types_they_hold) {
    const QString tower = sample::add_building(project, 2);
    // A project whose buildings hold no units shows nothing to open.
    const QString bare = sample::add_project("09", "空项目");
    sample::add_building(bare, 1);
    sample::grant_project(gs_czybm, bare, false);
    QStringList seen;
    Sql listing;
    db::watch.succeeded = [&](const db::TracedStatement& statement) {
        if (statement.sql.text().contains("tb_zl_wylxb"))
            listing = statement.sql;
    };
    desk.run([&] {
        uo_fczl tree;
        db::watch.succeeded = {};
        tree.ue_selectdl = [&] { seen << tree.is_fds_xmbm() << tree.is_fds_wylx() << tree.is_fds_dlbm(); };
        EXPECT_FALSE(tree.node(tower));
        ASSERT_TRUE(tree.node(bare));
        EXPECT_EQ(tree.node(bare)->childCount(), 0);
        EXPECT_EQ(tree.node(bare)->childIndicatorPolicy(), QTreeWidgetItem::DontShowIndicatorWhenChildless);
        EXPECT_GT(tree.node(project)->childCount(), 0);
        sample::add_unit(tower, {"铺", 50, "", property_type::shop}, {.building_number = 2});
        tree.ue_add_dl(property_type::shop, tower);
        tree.select(tree.node(project));
        tree.select(tree.node(tower));
    });
    EXPECT_THAT(seen, ElementsAre(project, property_type::shop, tower));
    // The buildings come in their order from an index, without their wide rows and without being sorted.
    if (engine() == Engine::sqlite) {
        QStringList plan;
        for (const Record& step :
             sqlca.rows(Sql::from_source("explain query plan " + listing.text(), listing.values())))
            plan << step["detail"].text();
        EXPECT_THAT(plan.join('\n').toStdString(), testing::AllOf(testing::HasSubstr("COVERING INDEX zl_dlb_in_order"),
                                                                  testing::Not(testing::HasSubstr("TEMP B-TREE"))));
    }
}

DB_TEST_F(Projects, pictures_are_stored_only_when_they_can_be_shown) {
    const auto shown_width = [&] { return desk.control<QLabel>("p_1").pixmap().width(); };
    QImage plan(40, 30, QImage::Format_RGB32);
    plan.fill(Qt::darkCyan);
    ASSERT_TRUE(plan.save(desk.file("plan.bmp")));

    desk.open("w_zl_xmwh");
    refused("项目图纸", "请先选择项目！");
    desk.select("tv_1", {"滨江花园"});
    desk.click("项目图纸");
    desk.click("新增");
    refused("图片选择", "第1行未输入图片说明！");
    desk.fill("dw_1", {{"fds_tpmc", "总平面图"}});
    desk.will_choose_file(desk.file("plan.bmp"));
    desk.click("图片选择");
    desk.will_choose_file(desk.file("missing.bmp"));
    refused("图片选择", "图片导入失败!");
    // Nor a picture cut short, nor a file larger than any picture shown, which is refused before it is read.
    QImage photo(120, 90, QImage::Format_RGB32);
    for (int y = 0; y < photo.height(); ++y)
        for (int x = 0; x < photo.width(); ++x)
            photo.setPixel(x, y, qRgb(x * 2, y * 3, x * y % 256));
    ASSERT_TRUE(photo.save(desk.file("photo.jpg")));
    const QByteArray whole = read_file(desk.file("photo.jpg"));
    write_atomically(desk.file("half.jpg"), whole.first(whole.size() / 2));
    QFile large(desk.file("large.jpg"));
    ASSERT_TRUE(QFile::copy(desk.file("photo.jpg"), large.fileName()) &&
                large.resize(QImageReader::allocationLimit() * 1024LL * 1024 + 1));
    for (const auto& [file, cause] : {std::pair{"half.jpg", "不完整"}, {"large.jpg", "太大"}}) {
        desk.will_choose_file(desk.file(file));
        desk.click("图片选择");
        EXPECT_THAT(desk.read_box().toStdString(),
                    testing::AllOf(testing::StartsWith("图片导入失败!"), testing::HasSubstr(cause)));
    }
    EXPECT_EQ(sqlca.bytes("select fdi_tpnr from tb_zl_tpzlb"_sql), read_file(desk.file("plan.bmp")));

    desk.click("新增");
    EXPECT_EQ(shown_width(), 0);
    desk.fill("dw_1", {{"fds_tpmc", "效果图"}});
    desk.select("dw_1", 1);
    EXPECT_EQ(shown_width(), 40);
    EXPECT_THAT(sqlca.texts("select fds_tpbm || ' ' || fds_tpbh from tb_zl_tpzlb order by 1"_sql),
                ElementsAre("0100000001 1", "0100000002 2"));
    desk.click("删除");
    EXPECT_EQ(shown_width(), 0);
    desk.click("退出");

    desk.open("w_zl_tpwh", PictureRequest{.kind = picture_kind::project, .owner = project});
    EXPECT_THAT(desk.column("dw_1", "fds_tpmc"), ElementsAre("效果图"));
    EXPECT_TRUE(desk.grid("dw_1").is_read_only());
}

} // namespace

namespace {

// An office without any project, building or unit type yet.
class ProjectCodes : public Office {
protected:
    struct Stored {
        QString code, short_code, place;
        bool deleted = false;
        QString site = "001";
    };

    static void add_projects(const std::vector<Stored>& projects) {
        for (const Stored& one : projects)
            sqlca.insert("tb_zl_xmb", {{"fds_xmbm", one.code},
                                       {"fds_xmdm", one.short_code},
                                       {"fds_xmmc", "项目" + one.code},
                                       {"fds_fjbm", one.place},
                                       {"fdb_scbs", one.deleted ? 1 : 0},
                                       {"fds_ywdbm", one.site}});
    }
};

DB_TEST_F(ProjectCodes, keys_count_deleted_rows_and_short_codes_and_places_only_live_ones) {
    struct Case {
        const char* what;
        std::vector<Stored> projects;
        int numbered; // further live projects 001101 on, with the short codes 01, 02, ... and places 101, 102, ...
        QString parent, key, short_code, place;
    };
    const std::vector<Case> cases{
        {"nothing stored", {}, 0, "", "001001", "01", "001"},
        {"the tree's root is the top",
         {{"001001", "01", "005"}, {"001002", "02", "005001"}},
         0,
         "000",
         "001003",
         "03",
         "006"},
        {"a deleted project keeps its key and gives back its short code and place",
         {{"001001", "03", "003", true}, {"001002", "01", "001"}, {"001003", "02", "002"}},
         0,
         "",
         "001004",
         "03",
         "003"},
        {"a sub-project follows every place below its parent",
         {{"001001", "01", "001"}, {"001002", "02", "001001"}, {"001003", "03", "001001002"}},
         0,
         "001001",
         "001004",
         "04",
         "001003"},
        {"a first sub-project",
         {{"001001", "01", "001"}, {"001002", "02", "001005", true}},
         0,
         "001001",
         "001003",
         "02",
         "001001"},
        {"another site's projects share the short codes and places but not the keys",
         {{"002001", "01", "001", false, "002"}, {"002002", "02", "002", true, "002"}},
         0,
         "",
         "001001",
         "02",
         "002"},
        {"short codes go past 99", {}, 99, "", "001200", "100", "200"},
        {"text order stops them there", {{"001001", "100", "001"}}, 99, "", "001200", "", "200"},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.what);
        sqlca.execute("delete from tb_gy_xmsqb"_sql);
        sqlca.execute("delete from tb_zl_xmb"_sql);
        add_projects(one.projects);
        for (int serial = 1; serial <= one.numbered; ++serial)
            add_projects({{zero_padded(1100 + serial, 6), zero_padded(serial, 2), QString::number(100 + serial)}});
        EXPECT_EQ(wf_getxmbm(), one.key);
        EXPECT_EQ(wf_getxmdm(), one.short_code);
        EXPECT_EQ(wf_getfjbm(one.parent), one.place);
    }
}

DB_TEST_F(ProjectCodes, buildings_unit_types_and_units_are_numbered_past_deleted_ones) {
    EXPECT_EQ(wf_gethxbm(), "000001");
    EXPECT_EQ(wf_getdlbm("001001"), "001001001");
    EXPECT_EQ(wf_getdldm(), "001");
    EXPECT_EQ(wf_getfcbm("001001001"), "001001001000001");

    const QString deleted_type = sample::add_unit_type("001001", {"A户型", 100, "001001"}).code;
    sqlca.execute("update tb_zl_hxb set fdb_scbs = 1, fds_ywdbm = '002' where fds_hxbm = ?"_sql(deleted_type));
    EXPECT_EQ(wf_gethxbm(), "000002");

    add_projects({{"001001", "01", "001"}, {"001002", "02", "002"}});
    const auto add_building = [](const QString& code, const QString& short_code, bool deleted) {
        sqlca.insert("tb_zl_dlb", {{"fds_dlbm", code},
                                   {"fds_xmbm", code.left(6)},
                                   {"fds_dldm", short_code},
                                   {"fds_dlmc", "楼" + code},
                                   {"fds_dldh", code.right(1).toInt()},
                                   {"fdb_scbs", deleted ? 1 : 0}});
    };
    add_building("001001001", "001", false);
    add_building("001001002", "003", true);
    add_building("001002001", "002", false);
    EXPECT_EQ(wf_getdlbm("001001"), "001001003");
    EXPECT_EQ(wf_getdlbm("001002"), "001002002");
    EXPECT_EQ(wf_getdlbm("001003"), "001003001");
    // Over the live buildings of every project.
    EXPECT_EQ(wf_getdldm(), "003");

    const auto add_unit = [](const QString& code, bool deleted) {
        sqlca.insert("tb_zl_fczlb", {{"fds_fcbm", code},
                                     {"fds_fjh", code.right(3)},
                                     {"fds_xmbm", code.left(6)},
                                     {"fds_dlbm", code.left(9)},
                                     {"fdb_scbs", deleted ? 1 : 0}});
    };
    add_unit("001001001000001", false);
    add_unit("001001001000007", true);
    add_unit("001001002000009", false);
    EXPECT_EQ(wf_getfcbm("001001001"), "001001001000008");
    EXPECT_EQ(wf_getfcbm("001002001"), "001002001000001");
}

} // namespace

namespace {

DB_TEST_F(Projects, each_page_checks_its_record_in_order_until_it_saves) {
    struct Step {
        std::vector<std::pair<QString, QString>> typed;
        QString refusal; // empty: it is saved
        bool on_leaving_the_field = false;
    };
    struct Page {
        QString page, form;
        QStringList node;
        std::vector<Step> steps;
    };
    const QString layout = sqlca.value("select fds_sjmc from tb_gy_xtzdwh where fds_zdbm = '001002'"_sql).text();
    sample::add_project("05", "旧项目", {{"fdb_scbs", 1}});
    sample::add_project("06", "外地项目", {{"fds_ywdbm", "002"}});
    const QString other_project = sample::add_project("07", "另一项目");
    sample::add_building(other_project, 3, {{"fds_dlmc", "2号楼"}, {"fds_dldm", "777"}});
    // Past 99 and 999 no short code is suggested.
    sample::add_project("99", "九九");
    sample::add_project("100", "一百");
    sample::add_building(other_project, 4, {{"fds_dldm", "999"}});
    sample::add_building(other_project, 5, {{"fds_dldm", "1000"}});
    const std::vector<Page> pages{
        {"项目资料",
         "dw_1",
         {"所有项目"},
         {{{{"fds_ssqy", "城东"}}, "请输入项目代码！"},
          {{{"fds_xmdm", "06"}}, "项目代码重复，请检查！"},
          {{{"fds_xmdm", "05"}}, "请输入项目名称！"},
          {{{"fds_xmmc", "外地项目"}}, "项目名称重复，请检查！"},
          {{{"fds_xmmc", "旧项目"}}, ""}}},
        {"大楼资料",
         "dw_2",
         {"滨江花园"},
         {{{{"fds_dljg", "框架"}}, "请输入大楼代码！"},
          {{{"fds_dldm", "777"}}, "大楼代码重复，请检查！"},
          {{{"fds_dldm", "002"}}, "请输入大楼名称！"},
          {{{"fds_dlmc", "1号楼"}}, "大楼名称输入重复，请检查！"},
          {{{"fds_dlmc", "2号楼"}, {"fds_dldh", ""}}, "请输入大楼栋号！", true},
          {{{"fds_dldh", "1"}}, "大楼栋号输入重复，请检查！"},
          {{{"fds_dldh", "0"}}, ""}}},
        {"户型资料",
         "dw_5",
         {"滨江花园"},
         {{{{"fdn_gtmj", "10"}}, "请输入户型代码！"},
          {{{"fds_hxdm", "C"}}, "请输入户型名称！"},
          {{{"fds_hxmc", "A户型"}}, "请选择所属套型！！"},
          {{{"fds_txbm", layout}}, "请输入户型套内面积！"},
          {{{"fdn_tnmj", "-5"}}, "“套内面积”不能小于 0。", true},
          {{{"fdn_tnmj", "80"}, {"fdn_gtmj", "-1"}}, "“公摊面积”不能小于 0。", true},
          {{{"fdn_gtmj", "10"}, {"fdn_xsmj", "0"}}, "请输入户型销售面积！"},
          {{{"fdn_xsmj", "-5"}}, "“销售面积”不能小于 0。", true},
          {{{"fdn_xsmj", "90"}, {"fdn_symj", "-5"}}, "“使用面积”不能小于 0。", true},
          {{{"fdn_symj", "70"}, {"fdn_jzmj", "-10"}}, "“建筑面积”不能小于 0。", true},
          {{{"fdn_jzmj", "90"}, {"fdn_gtxs", "-1"}}, "“公摊系数”不能小于 0。", true},
          {{{"fdn_gtxs", "0.125"}, {"fdn_cqfsmj", "-5"}}, "“附设面积”不能小于 0。", true},
          {{{"fdn_cqfsmj", "5"}}, ""}}},
    };
    desk.open("w_zl_xmwh");
    for (const Page& page : pages) {
        SCOPED_TRACE(page.page.toStdString());
        desk.select("tv_1", page.node);
        desk.turn_to(page.page);
        desk.click("新增");
        for (const Step& step : page.steps) {
            SCOPED_TRACE(step.refusal.toStdString());
            for (const auto& [column, text] : step.typed)
                desk.fill(page.form, {{column, text}});
            if (!step.on_leaving_the_field)
                desk.click("保存");
            if (!step.refusal.isEmpty())
                desk.see(step.refusal);
        }
        EXPECT_EQ(desk.read_box(), "");
        EXPECT_TRUE(desk.grid(page.form).is_read_only());
    }
    EXPECT_EQ(sqlca.value("select count(*) from tb_zl_xmb where fds_xmdm = '05' and fdb_scbs = 0"_sql), 1);
    EXPECT_EQ(sqlca.value("select fds_dldh from tb_zl_dlb where fds_dlmc = '2号楼' and fds_xmbm = ?"_sql(project)), 0);
    EXPECT_EQ(sqlca
                  .row("select fdn_tnmj, fdn_gtmj, fdn_xsmj, fdn_jzmj, fdn_gtxs, fdn_cqfsmj from tb_zl_hxb "
                       "where fds_hxdm = 'C'"_sql)
                  ->values(),
              (Values{80, 10, 90, 90, 0.125_d, 5}));

    // A second building numbered 0 in the same project is one too many; saving one unchanged is not.
    desk.select("tv_1", {"滨江花园"});
    desk.turn_to("大楼资料");
    desk.click("新增");
    desk.fill("dw_2", {{"fds_dldm", "003"}, {"fds_dlmc", "3号楼"}, {"fds_dldh", "0"}});
    desk.click("保存");
    desk.see("大楼栋号输入重复，请检查！");
    desk.fill("dw_2", {{"fds_dldh", "3"}});
    desk.click("保存");
    desk.click("修改");
    desk.fill("dw_2", {{"fds_dljg", "框架"}});
    desk.click("保存");
    EXPECT_EQ(desk.read_box(), "");
}

} // namespace

namespace {

DB_TEST_F(Projects, a_record_is_deleted_only_while_no_live_unit_hangs_on_it) {
    const QString tower = sample::add_building(project, 2);
    const QString gone = sample::add_unit(tower, {"A户型", 100, "001001"}, {.building_number = 2});
    sqlca.insert("tb_zl_wylxb", {{"fds_lxbm", "001001"}, {"fds_lxmc", "车库"}, {"fdb_csbs", 0}});
    sqlca.insert("tb_zl_wylxb", {{"fds_lxbm", "001002"}, {"fds_lxmc", "库房"}, {"fdb_csbs", 0}});
    sqlca.execute("update tb_zl_fczlb set fds_wylx = '001001' where fds_fcbm = ?"_sql(unit(1)));
    sqlca.execute("update tb_zl_fczlb set fds_wylx = '001002', fdb_scbs = 1 where fds_fcbm = ?"_sql(gone));
    struct Case {
        QString page;
        QStringList node;
        QString type, refusal, question;
    };
    const std::vector<Case> cases{
        {"大楼资料", {"滨江花园", "1号楼"}, "", "该大楼下有房间资料，不能删除！", ""},
        {"物业类型", {"滨江花园"}, "住宅", "不能删除该物业类型！", ""},
        {"物业类型", {"滨江花园"}, "车库", "已经生成房号，不能删除该物业类型！", ""},
        {"物业类型", {"滨江花园"}, "库房", "", "你确定要删除该物业类型吗？"},
        {"大楼资料", {"滨江花园", "2号楼"}, "", "", "你确定要删除该大楼资料吗？"},
        {"户型资料", {"滨江花园"}, "", "", "你确定要删除该户型吗？"},
    };
    desk.open("w_zl_xmwh");
    for (const Case& one : cases) {
        SCOPED_TRACE((one.page + " " + one.type).toStdString());
        desk.select("tv_1", one.node);
        desk.turn_to(one.page);
        if (!one.type.isEmpty())
            desk.select("dw_3", desk.column("dw_3", "fds_lxmc").indexOf(one.type) + 1);
        desk.click("删除");
        if (one.refusal.isEmpty())
            desk.answer(one.question, Answer::yes);
        else
            desk.see(one.refusal);
    }
    EXPECT_THAT(sqlca.texts(R"(
                    select fds_lxbm from tb_zl_wylxb where fdb_scbs = 1 union all
                    select fds_dlbm from tb_zl_dlb where fdb_scbs = 1 union all
                    select fds_hxbm from tb_zl_hxb where fdb_scbs = 1
                )"_sql),
                ElementsAre("001002", tower, type_a));
    EXPECT_GT(sqlca.value("select count(*) from tb_zl_fczlb where fdb_scbs = 0 and fds_hxbm = ?"_sql(type_a)).number(),
              0);
}

} // namespace
