#include "framework/parameters.h"
#include "functions/rights.h"
#include "platform/files/file.h"
#include "sales/search/quotation.h"
#include "sales/search/w_xs_fcsjb.h"
#include "support/office/sales_office.h"
#include "system/templates/library.h"

#include <QDir>

namespace {

class Quotation : public SalesOffice {
protected:
    void quote(int number) { desk.open("w_xs_fcsjb", QuotationRequest{.unit = unit(number)}); }
    Value figure(const QString& field) const { return desk.grid("dw_1").get(field); }
};

DB_TEST_F(Quotation, arithmetic) {
    const Fields usual{{"tb_zl_fczlb_fdn_jzmj", 100},
                       {"tb_zl_fczlb_fdn_djzj", 1000000},
                       {"yhbl2", 2},
                       {"djyh3", 100},
                       {"yhbl3", 2},
                       {"zjyh3", 5000},
                       {"ajnx1", 20},
                       {"ajlv1", 6},
                       {"ajfy1", 0.3_d}};
    const std::pair<Fields, Fields> cases[] = {
        {{},
         {{"yhzj1", 1000000},
          {"yhzj3", 965200},
          {"yhdj3", 9652},
          {"ajje1", 670000},
          {"sqje1", 295200},
          {"ajyg1", 4800.09_d},
          {"ajfy1", 4020},
          {"one1", 294000},
          {"six2", 98000}}},
        {{{"ajlv1", null}, {"jsfs", "1"}}, {{"ajyg1", 2791.67_d}, {"ajfy1", 5791.2_d}}},
        {{{"ajqz", null}, {"ajnx1", 0}}, {{"ajqz", 10000}, {"ajnx1", 10}, {"ajfy1", 2010}}},
        {{{"ajqz", 1000}, {"zjyh2", 14445.4_d}, {"two1", 33.3_d}},
         {{"ajje1", 675000}, {"yhzj2", 965555}, {"two1", 321530}}},
        {{{"ajcs1", null}, {"one1", null}}, {{"sqje1", null}, {"ajyg1", null}, {"ajfy1", null}, {"one1", null}}},
        {{{"tb_zl_fczlb_fdn_jzmj", 0}}, {{"yhzj3", 975000}, {"yhdj3", 0}}},
        {{{"tb_zl_fczlb_fdn_djzj", null}}, {{"yhzj1", null}, {"yhdj1", null}, {"ajje1", null}}},
        {{{"tb_zl_fczlb_fdn_jzmj", null}}, {{"yhzj1", null}, {"yhdj1", 0}, {"sqje3", null}, {"one2", null}}},
        {{{"tb_zl_fczlb_fdn_jzmj", -5}}, {{"yhdj1", 0}, {"yhzj3", 975490}}},
        {{{"ajcs1", null}, {"jsfs", "1"}}, {{"ajje1", null}, {"ajyg1", null}, {"ajfy1", 5791.2_d}}},
    };
    DataStore sheet("d_twzx_sjd");
    for (const auto& [entered, expected] : cases) {
        const DataRow row = sheet.insert_row(usual);
        row.set(entered);
        wf_jsvalue(row, Rounding());
        for (const auto& [field, value] : expected)
            EXPECT_EQ(row[field], value) << qPrintable(field) << " of case " << row.number();
    }

    // The unit price is that of the rounded total.
    const DataRow row = sheet.insert_row(usual);
    row.set("tb_zl_fczlb_fdn_djzj", 1000005);
    wf_jsvalue(row, Rounding{.unit_price_places = 2, .total_places = -1});
    EXPECT_EQ(row["yhzj1"], 1000010);
    EXPECT_EQ(row["yhdj1"], 10000.1_d);
}

DB_TEST_F(Quotation, typed_terms_hold_for_this_sheet_only) {
    sit_down(salesperson);
    quote(1);
    EXPECT_FALSE(desk.can_click("保存"));
    EXPECT_EQ(figure("xxdb"), "王芳");
    desk.fill("dw_1", {{"yhbl2", "2"}, {"djyh3", "100"}, {"yhbl3", "2"}, {"zjyh3", "5000"}, {"ajlv2", "6"}});
    desk.fill("dw_1", {{"ajfy1", "1500"}});
    EXPECT_EQ(figure("ajyg2"), 4800.09_d);
    EXPECT_EQ(figure("one1"), 294000);
    EXPECT_EQ(figure("ajfy1"), 1500);
    EXPECT_FALSE(desk.grid("dw_1").is_editable(desk.grid("dw_1").current(), "one1"));
    desk.click("打印");
    desk.click("确定");
    EXPECT_EQ(desk.printed().size(), 1);
    desk.will_choose_file(desk.file("quotation.txt"));
    desk.click("导出");
    desk.see("文件导出完毕！");
    EXPECT_THAT(read_file(desk.file("quotation.txt"), 10000).toStdString(), testing::HasSubstr("4,800.09"));
    desk.fill("dw_1", {{"ajnx3", "0"}});
    EXPECT_EQ(figure("ajnx3"), 10);
    desk.press(Qt::Key_Escape);
    EXPECT_EQ(desk.window(), nullptr);

    sit_down(add_operator("XS02", "李四"));
    quote(2);
    desk.click("算价单设置");
    desk.see(no_right_text);
    EXPECT_EQ(figure("yhzj3"), 1200000);
    EXPECT_FALSE(desk.can_click("保存"));
}

DB_TEST_F(Quotation, saved_defaults_serve_every_later_sheet) {
    quote(1);
    desk.fill("dw_1", {{"zjyh1", "999"}});
    desk.click("算价单设置");
    desk.fill("dw_1", {{"yhbl1", "3"}, {"ajfy1", "0.3"}, {"one1", "40"}, {"ajqz", "1000"}, {"bz", "It's {off}"}});
    EXPECT_EQ(figure("yhzj1"), null);

    QDir().mkpath(library_path());
    desk.click("保存");
    EXPECT_TRUE(desk.read_box().startsWith("保存位置失败,请检查文件"));
    QDir().rmdir(library_path());
    desk.click("保存");
    desk.see("保存成功!");
    desk.click("退出");

    quote(3);
    EXPECT_EQ(figure("yhzj1"), 1018500);
    EXPECT_EQ(figure("ajje1"), 735000);
    EXPECT_EQ(figure("ajfy1"), 2205);
    EXPECT_EQ(figure("one1"), 420000);
    EXPECT_EQ(figure("bz"), "It's {off}");
    desk.click("打印预览");
    EXPECT_TRUE(desk.grid("dw_1").is_preview());
    desk.click("打印预览");
    desk.fill("dw_1", {{"yhbl1", "0"}});
    EXPECT_EQ(figure("yhzj1"), 1050000);
}

} // namespace
