#include "platform/core/text.h"
#include "platform/files/file.h"
#include "platform/views/cell_style.h"
#include "support/office/sales_office.h"

namespace {

class Registers : public SalesOffice {};

DB_TEST_F(Registers, an_advert_takes_its_key_from_its_project_and_its_entry_time_from_the_server) {
    desk.open("w_fz_gggl");
    desk.click("新增");
    desk.see("请先选择项目后再新增!");
    desk.select("tv_1", {"滨江花园"});
    desk.click("新增");
    EXPECT_EQ(desk.grid("dw_1").get("fds_ggdm"), project.right(4) + "01");
    EXPECT_EQ(desk.grid("dw_1").get("fds_mtlx"), "033001");
    desk.fill("dw_1", {{"fds_ggdm", "A1"}, {"fds_ggmc", "开盘广告"}});
    desk.click("保存");
    EXPECT_EQ(sqlca.value("select fds_ggbm from tb_zl_ggxxb where fds_ggmc = '开盘广告'"_sql), project + "01");
    EXPECT_FALSE(sqlca.value("select fdd_srsj from tb_zl_ggxxb"_sql).is_null());

    desk.click("新增");
    desk.fill("dw_1", {{"fds_ggmc", "开盘广告"}});
    desk.click("保存");
    desk.see("该项目中广告名称不能重复，请检查！");
    desk.fill("dw_1", {{"fds_ggmc", "促销广告"}});
    desk.click("保存");
    EXPECT_EQ(sqlca.value("select fds_ggbm from tb_zl_ggxxb where fds_ggmc = '促销广告'"_sql), project + "02");

    // Changes are given up only when asked.
    desk.click("修改");
    desk.fill("dw_1", {{"fds_bmsd", "头版"}});
    desk.select("tv_1", {"开盘广告"});
    desk.answer("有数据尚未保存，你需要保存吗？", Answer::no);
    EXPECT_EQ(desk.grid("dw_1").get("fds_ggmc"), "开盘广告");
    desk.click("删除");
    desk.answer("你确定要删除该广告吗？", Answer::yes);
    EXPECT_EQ(sqlca.value("select fdb_scbs from tb_zl_ggxxb where fds_ggbm = ?"_sql(project + "01")), 1);
}

DB_TEST_F(Registers, an_advert_refuses_a_negative_fee) {
    desk.open("w_fz_gggl");
    desk.select("tv_1", {"滨江花园"});
    desk.click("新增");
    desk.fill("dw_1", {{"fds_ggmc", "开盘广告"}, {"fdn_ggf", "-1000"}});
    desk.see("“广告费”不能小于 0。");
    desk.fill("dw_1", {{"fdn_ggf", "12000"}});
    desk.click("保存");
    EXPECT_EQ(sqlca.value("select fdn_ggf from tb_zl_ggxxb"_sql), 12000);
    EXPECT_EQ(desk.shown("dw_1", "fdn_ggf"), "12,000");
}

DB_TEST_F(Registers, an_adverts_content_is_read_from_a_text_file_only_while_it_is_edited) {
    const QString file = desk.file("content.txt"), missing = desk.file("missing.txt");
    write_atomically(file, to_gbk(u"春季房展会，首付两成。"));
    desk.open("w_fz_gggl");
    desk.select("tv_1", {"滨江花园"});
    desk.click("新增");
    desk.fill("dw_1", {{"fds_ggmc", "开盘广告"}, {"fds_ggxxnr", "原有内容"}});
    desk.will_choose_file(missing);
    desk.click("详细内容");
    EXPECT_FALSE(desk.read_box().isEmpty());
    EXPECT_EQ(desk.grid("dw_1").get("fds_ggxxnr"), "原有内容");
    desk.will_choose_file(file);
    desk.click("详细内容");
    EXPECT_EQ(desk.grid("dw_1").get("fds_ggxxnr"), "春季房展会，首付两成。");
    desk.click("保存");
    EXPECT_EQ(sqlca.value("select fds_ggxxnr from tb_zl_ggxxb"_sql), "春季房展会，首付两成。");

    // A stored advert, shown but not opened for editing, keeps what it holds.
    desk.close();
    sqlca.execute("update tb_zl_ggxxb set fds_ggxxnr = '别的内容'"_sql);
    desk.open("w_fz_gggl");
    desk.select("tv_1", {"滨江花园", "开盘广告"});
    desk.will_choose_file(file);
    desk.click("详细内容");
    EXPECT_EQ(desk.grid("dw_1").get("fds_ggxxnr"), "别的内容");
}

DB_TEST_F(Registers, a_projects_hundredth_advert_is_refused) {
    sqlca.execute(
        "insert into tb_zl_ggxxb (fds_ggbm, fds_ggmc, fds_ggxm, fds_xmbm, fdb_scbs) values (?, ?, ?, ?, 1)"_sql(
            project + "99", "旧广告", project, project));
    desk.open("w_fz_gggl");
    desk.select("tv_1", {"滨江花园"});
    desk.click("新增");
    desk.see("编码已经用到 " + project + "99，不能再增加！");
    EXPECT_EQ(sqlca.value("select count(*) from tb_zl_ggxxb"_sql), 1);
}

DB_TEST_F(Registers, an_estate_is_filed_under_the_region_it_names) {
    desk.open("w_fz_lpxx");
    desk.click("新增");
    EXPECT_EQ(desk.grid("dw_1").get("fds_lpdcr").text().isEmpty(), false);
    desk.fill("dw_1", {{"fds_lpmc", "阳光小区"}});
    desk.click("保存");
    desk.see("请选择楼盘区域！");
    desk.fill("dw_1", {{"fds_lpqybm", "城东"}});
    desk.click("保存");
    EXPECT_EQ(sqlca.value("select fds_lpxxbm from tb_fz_lpxxb"_sql), "03500201");
    desk.click("新增");
    desk.fill("dw_1", {{"fds_lpqybm", "城东"}, {"fds_lpmc", "阳光小区"}});
    desk.click("保存");
    desk.see("该区域中的楼盘名称不能重复，请检查！");

    // The region's serials have run out: nothing is stored, and the record keeps no key.
    sqlca.execute("insert into tb_fz_lpxxb (fds_lpxxbm, fds_lpqybm, fds_lpmc, fdb_scbs) values (?, ?, ?, 1)"_sql(
        "03500399", "035003", "旧楼盘"));
    desk.fill("dw_1", {{"fds_lpqybm", "城南"}});
    desk.click("保存");
    EXPECT_EQ(desk.read_box(), "编码已经用到 03500399，不能再增加！");
    EXPECT_TRUE(desk.grid("dw_1").get("fds_lpxxbm").is_null());
    EXPECT_EQ(sqlca.value("select count(*) from tb_fz_lpxxb where fdb_scbs = 0"_sql), 1);
}

// In 楼盘信息, 广告管理 and 媒体管理 the entry that adds a region, a type, a medium or a title heads its list, above
// the entries on file, where the operator reads the list from its top.
DB_TEST_F(Registers, the_entry_that_adds_to_a_list_stands_at_its_top) {
    const struct {
        const char* window;
        std::vector<std::pair<QString, QString>> columns;
    } registers[] = {
        {"w_fz_lpxx", {{"fds_lpqybm", "新增楼盘区域"}, {"fds_lpxx", "新增楼盘类型"}}},
        {"w_fz_gggl", {{"fds_mtlx", "新增媒体类型"}, {"fds_mtmc", "新增媒体"}}},
        {"w_fz_mtgl", {{"fds_mtlx", "新增媒体类型"}, {"fds_zw", "新增职务"}}},
    };
    sqlca.execute(R"(
        insert into tb_gg_mtda (fds_mtbm, fds_mtbh, fds_mtlx, fds_mtmc, fds_ywdbm)
        values ('00100001', '00100001', '033001', '晚报', '001')
    )"_sql);
    for (const auto& [window, columns] : registers) {
        desk.open(window);
        if (QString(window) == "w_fz_gggl")
            desk.select("tv_1", {"滨江花园"});
        desk.click("新增");
        for (const auto& [column, adding] : columns) {
            desk.run([&] { desk.grid("dw_1").focus_on(column); });
            const QStringList items = desk.items(column);
            ASSERT_GT(items.size(), 1) << window << " " << column.toStdString();
            EXPECT_EQ(items.first(), adding) << window;
            EXPECT_FALSE(items.mid(1).contains(adding)) << window;
        }
        desk.close();
    }
}

DB_TEST_F(Registers, the_advert_list_counts_the_live_adverts_and_sums_their_fees_with_thousands) {
    struct Advert {
        const char* key;
        const char* fee;
        int deleted;
    };
    for (const Advert& one : {Advert{"01", "1234.5", 0}, {"02", "998765.5", 0}, {"03", "100", 1}, {"04", "0.25", 0}})
        sqlca.execute(R"(
            insert into tb_zl_ggxxb (fds_ggbm, fds_ggdm, fds_ggmc, fds_ggxm, fds_xmbm, fdn_ggf, fdb_scbs)
            values (?, ?, ?, ?, ?, ?, ?)
        )"_sql(project + one.key, one.key, QString("广告") + one.key, project, project,
               Decimal::parse(QString(one.fee)).value(), one.deleted));
    DataStore report("d_rept_ggxxb");
    report.retrieve();
    const int fee = report.column_index("fdn_ggf");
    EXPECT_EQ(report.show_as(fee, report.find("fds_ggdm", "01")["fdn_ggf"]), "1234.50");
    EXPECT_EQ(total_text(report, fee), "1,000,000.25");
    EXPECT_EQ(total_text(report, report.column_index("fds_ggmc")), "3");
}

DB_TEST_F(Registers, a_new_advert_proposes_its_code_after_the_advert_before_it_was_saved) {
    desk.open("w_fz_gggl");
    desk.select("tv_1", {"滨江花园"});
    desk.click("新增");
    desk.fill("dw_1", {{"fds_ggmc", "开盘广告"}});
    desk.click("新增");
    desk.answer("有数据尚未保存，你需要保存吗？", Answer::yes);
    EXPECT_EQ(sqlca.value("select fds_ggbm from tb_zl_ggxxb"_sql), project + "01");
    EXPECT_EQ(desk.grid("dw_1").get("fds_ggdm"), project.right(4) + "02");
    EXPECT_EQ(desk.grid("dw_1").get("fds_ggmc"), "");
    desk.fill("dw_1", {{"fds_ggmc", "促销广告"}});
    desk.click("新增");
    desk.answer("有数据尚未保存，你需要保存吗？", Answer::no);
    EXPECT_EQ(desk.grid("dw_1").get("fds_ggdm"), project.right(4) + "02");
    EXPECT_EQ(desk.grid("dw_1").get("fds_ggmc"), "");
    EXPECT_EQ(sqlca.value("select count(*) from tb_zl_ggxxb"_sql), 1);
}

DB_TEST_F(Registers, another_media_type_empties_the_adverts_medium_and_a_cleared_one_leaves_it) {
    sqlca.execute(R"(
        insert into tb_gg_mtda (fds_mtbm, fds_mtbh, fds_mtlx, fds_mtmc, fds_ywdbm)
        values ('00100001', '00100001', '033001', '晚报', '001')
    )"_sql);
    desk.open("w_fz_gggl");
    desk.select("tv_1", {"滨江花园"});
    desk.click("新增");
    desk.fill("dw_1", {{"fds_ggmc", "开盘广告"}, {"fds_mtmc", "晚报"}});
    EXPECT_EQ(desk.grid("dw_1").get("fds_mtmc"), "00100001");
    desk.fill("dw_1", {{"fds_mtlx", ""}});
    EXPECT_EQ(desk.grid("dw_1").get("fds_mtmc"), "00100001");
    desk.fill("dw_1", {{"fds_mtlx", "033002"}});
    EXPECT_EQ(desk.grid("dw_1").get("fds_mtmc"), "");
}

} // namespace
