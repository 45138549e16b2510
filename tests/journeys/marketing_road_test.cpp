// How a sales manager finds his buyers and keeps them, told as a manual would tell it: a questionnaire and a marketing
// event, the visitors at the reception desk with their intentions and answers, a follow-up call, the analysis of the
// answers and of the customers, the adverts with their media and costs, the competing estates, and the reports of
// them all.
#include "functions/rights.h"
#include "functions/server.h"
#include "support/desk/pdf.h"
#include "support/office/sales_office.h"

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

class MarketingRoad : public SalesOffice {
protected:
    // The office lets its salespeople name a new kind of entry on the way, with the right of 系统字典维护's 新增.
    MarketingRoad() {
        sqlca.insert(
            "tb_gy_power",
            {{"fds_id", salesperson + "060201"}, {"fds_czybm", salesperson}, {"fds_mkid", "060201"}, {"fdb_power", 1}});
        log_in("XS01");
    }

    static Value of_customer(const QString& column, const QString& name) {
        return sqlca.value("select {} from tb_kh_khzlb where fds_khmc = ?"_sql(Sql::column(column), name));
    }

    // Shows a report of the list of reports in front.
    void browse(const QString& report) {
        desk.select("dw_1", desk.grid("dw_1").find("fds_bbmc", report).number());
        desk.click("浏览");
        desk.click("刷新");
    }
    // The same from the 报表 button of the window in front.
    void open_report(const QString& report) {
        desk.click("报表");
        browse(report);
    }

    // The questionnaire

    // A question of three choices of which a buyer may tick several, and one that he answers in his own words.
    void design_a_questionnaire() {
        desk.menu({"客户管理", "客户问卷"});
        desk.select("tv_1", {"滨江花园"});
        desk.click("新增");
        desk.fill("dw_1", {{"fds_ztmc", "购房意向调查"}});
        desk.click("cb_1");
        desk.fill("dw_2", {{"fds_wtmc", "您从哪里得知本楼盘"}, {"fds_dalx", "多选"}});
        desk.select("dw_3", 1);
        desk.fill("dw_3", {{"fds_danr", "报纸"}});
        desk.click("cb_3");
        desk.fill("dw_3", {{"fds_danr", "网络"}});
        desk.click("cb_3");
        desk.fill("dw_3", {{"fds_danr", "朋友"}});
        desk.click("cb_1");
        desk.fill("dw_2", {{"fds_wtmc", "您的意见"}, {"fds_dalx", "填空"}});
        desk.click("保存");
        EXPECT_EQ(desk.column("dw_2", "fds_wtmc"), (QStringList{"您从哪里得知本楼盘", "您的意见"}));
        desk.select("dw_2", 1);
        EXPECT_EQ(desk.column("dw_3", "fds_danr"), (QStringList{"报纸", "网络", "朋友"}));
        desk.close();
    }

    // The marketing event

    void plan_an_event() {
        desk.menu({"客户管理", "策划活动"});
        desk.select("tv_1", {"滨江花园"});
        desk.click("新增");
        desk.fill("dw_1", {{"fds_hdmc", "开盘活动"}, {"fds_hdlx", "开盘"}, {"fdn_hdfy", "12000.5"}});
        desk.fill("dw_1", {{"fdd_kssj", "2026-03-01 09:30:00"}, {"fdd_jssj", "2026-03-01 17:00:00"}});
        desk.click("保存");
        EXPECT_EQ(desk.text("tv_1"), "开盘活动");
        desk.click("新增");
        // The show flat is a kind of event of its own, which the office names on the way.
        desk.fill("dw_1", {{"fds_hdmc", "样板房开放"}, {"fds_hdlx", "新增类型"}});
        ASSERT_EQ(desk.window_class(), "w_zl_zdwh");
        desk.fill("dw_1", {{"fds_sjmc", "样板房"}});
        desk.click("确定");
        desk.click("退出");
        EXPECT_EQ(desk.shown("dw_1", "fds_hdlx"), "样板房");
        desk.fill("dw_1", {{"fdn_hdfy", "800"}});
        desk.click("保存");
        EXPECT_EQ(sqlca.texts("select fds_hdbm || ' ' || fds_hdmc from tb_kh_chhdb order by 1"_sql),
                  (QStringList{project + "001 开盘活动", project + "002 样板房开放"}));
        EXPECT_EQ(sqlca.value("select fds_hdlx from tb_kh_chhdb where fds_hdmc = '样板房开放'"_sql), "068005");
        desk.close();
    }

    // The reception desk

    struct Visitor {
        QString name, sex, source, age, region, event, subject, way = "来人";
    };

    void receive(const Visitor& visitor) {
        desk.click("新增");
        desk.fill("dw_1", {{"fds_khmc", visitor.name},
                           {"fdb_khxb", visitor.sex},
                           {"fds_khly", visitor.source},
                           {"fds_nld", visitor.age},
                           {"fds_dq", visitor.region}});
        desk.fill("dw_5", {{"fds_sjxz", visitor.subject}, {"fds_rsfs", visitor.way}});
        if (!visitor.event.isEmpty())
            desk.fill("dw_5", {{"fds_ggbm", visitor.event}});
        desk.click("保存");
    }

    void receive_the_visitors() {
        desk.menu({"销售管理", "接待记录"});
        receive({"张三", "男", "广告", "25-35岁", "本区", "开盘活动", "看房"});
        receive({"李四", "女", "朋友介绍", "25-35岁", "郊县", "开盘活动", "初次咨询", "来电"});
        receive({"王五", "男", "广告", "36-45岁", "本区", "", "洽谈价格"});
        desk.click("查找");
        EXPECT_THAT(desk.column("dw_4", "fds_khmc"), UnorderedElementsAre("张三", "李四", "王五"));
        for (const char* name : {"张三", "李四"})
            EXPECT_EQ(of_customer("fds_hdbm", name), project + "001") << name;
        EXPECT_TRUE(of_customer("fds_hdbm", "王五").is_blank());
        EXPECT_EQ(of_customer("fds_ywy", "张三"), salesperson);
    }

    // A customer who comes again is found by his name; the event that brought him first stays his.
    void welcome_back(const QString& name, const QString& event) {
        desk.click("新增");
        desk.click("cb_8");
        desk.fill("uo_2", name);
        desk.click("查找");
        desk.click("确定");
        EXPECT_EQ(desk.shown("dw_1", "fds_khmc"), name);
        desk.fill("dw_5", {{"fds_sjxz", "看房"}, {"fds_ggbm", event}});
        desk.click("保存");
    }

    void welcome_the_visitors_back() {
        welcome_back("王五", "样板房开放");
        welcome_back("张三", "样板房开放");
        // The clerk saves 张三's visit twice; the second goes again, and he stays with all he said.
        welcome_back("张三", "样板房开放");
        const QString twice = of_customer("fds_khbm", "张三").text() + "03";
        desk.click("查找");
        desk.select("dw_4", desk.grid("dw_4").find("tb_xs_lfmxb_fds_bm", twice).number());
        desk.click("删除");
        desk.answer("您确认要删除该客户的此条的接待记录吗？", Answer::yes);
        EXPECT_FALSE(sqlca.exists("select 1 from tb_xs_lfmxb where fds_bm = ?"_sql(twice)));
        EXPECT_EQ(of_customer("fds_hdbm", "王五"), project + "002");
        EXPECT_EQ(of_customer("fds_hdbm", "张三"), project + "001");
        EXPECT_EQ(sqlca.value("select count(*) from tb_kh_khzlb"_sql), 3);
        EXPECT_EQ(sqlca.value("select count(*) from tb_xs_lfmxb"_sql), 5);
    }

    void show_visitor(const QString& name) {
        desk.fill("uo_2", name);
        desk.click("查找");
        desk.select("dw_4", desk.grid("dw_4").find("fds_khmc", name).number());
    }

    // 张三 wants the third floor of 1号楼, and likes 1-301 best.
    void note_an_intention() {
        show_visitor("张三");
        desk.click("修改");
        desk.fill("dw_2", {{"fds_dlbm", "1号楼"}, {"fds_wylx", "住宅"}, {"fds_txbm", "三室一厅"}, {"fds_yxlc", "3"}});
        desk.fill("dw_2", {{"fds_yxsm", "要南向"}});
        desk.click("意向房间");
        desk.fill("uo_1", "30");
        desk.click("查找");
        EXPECT_THAT(desk.column("dw_1", "fds_fjh"), ElementsAre("1-301", "1-302"));
        desk.double_click("dw_1", 1);
        desk.click("退出");
        desk.click("保存");
        EXPECT_THAT(desk.column("dw_3", "fds_fjh"), ElementsAre("1-301"));
        const QString customer = of_customer("fds_khbm", "张三").text();
        EXPECT_EQ(sqlca.row("select fds_dlbm, fds_yxlc, fds_yxsm from tb_kh_gmyxb where fds_khbm = ?"_sql(customer))
                      ->values(),
                  (Values{building, "3", "要南向"}));
        EXPECT_EQ(sqlca.texts("select fds_fcbm from tb_xs_lfyxmxb where fds_khbm = ?"_sql(customer)),
                  QStringList{unit(5)});
    }

    // Each visitor fills in the questionnaire at the desk; the sheet keeps his answers as he leaves it.
    void answer_the_questionnaire(const QString& name, const QList<int>& ticked, const QString& opinion,
                                  const QString& day) {
        show_visitor(name);
        desk.click("问卷调查");
        ASSERT_EQ(desk.window_class(), "w_kh_khwjb");
        EXPECT_EQ(desk.text("ddlb_1"), "购房意向调查");
        EXPECT_EQ(desk.column("dw_1", "fds_danr"), (QStringList{"报纸", "网络", "朋友", ""}));
        for (const int row : ticked) {
            desk.select("dw_1", row, "fdb_xz");
            desk.fill("dw_1", {{"fdb_xz", "1"}});
        }
        desk.select("dw_1", 4, "fds_danr");
        desk.fill("dw_1", {{"fds_danr", opinion}});
        desk.fill("uo_2", day);
        desk.click("退出");
    }

    void answer_the_questionnaires() {
        // A visitor not yet saved has no sheet to fill in.
        desk.click("新增");
        desk.click("问卷调查");
        EXPECT_EQ(desk.window_class(), "w_xs_jdjl");
        answer_the_questionnaire("张三", {1, 2}, "价格合理", "2026-03-01");
        answer_the_questionnaire("李四", {2}, "价格合理", "2026-03-02");
        answer_the_questionnaire("王五", {3}, "交通不便", "2026-03-03");
        const QString zhang = of_customer("fds_khbm", "张三").text();
        EXPECT_EQ(sqlca.texts("select fds_danr from tb_kh_khwjb where fds_khbm = ? order by fds_bm"_sql(zhang)),
                  (QStringList{"报纸", "网络", "价格合理"}));
        EXPECT_EQ(sqlca.value("select count(*) from tb_kh_khwjb"_sql), 7);
    }

    // Each line of a grid as shown, its fields one space apart.
    QStringList lines(const QString& grid, const QStringList& columns) const {
        QStringList shown(desk.grid(grid).row_count());
        for (const QString& column : columns) {
            const QStringList texts = desk.column(grid, column);
            for (int row = 0; row < shown.size(); ++row)
                shown[row] += (column == columns.first() ? "" : " ") + texts[row];
        }
        return shown;
    }
    QStringList answers_counted() const { return lines("dw_1", {"fds_danr", "fdn_sl", "compute_1"}); }

    // Four ticks of the first question: 报纸 once, 网络 twice, 朋友 once; each share is rounded to whole per cents.
    void analyse_the_answers() {
        show_visitor("张三");
        desk.click("问卷调查");
        desk.click("问卷分析");
        ASSERT_EQ(desk.window_class(), "w_kh_khwjfx");
        EXPECT_EQ(desk.text("uo_2"), "2026-03-01");
        EXPECT_EQ(desk.text("uo_3"), "2026-03-03");
        EXPECT_EQ(desk.items("ddlb_2"), (QStringList{"您从哪里得知本楼盘", "您的意见"}));
        desk.fill("ddlb_2", "您从哪里得知本楼盘");
        EXPECT_THAT(answers_counted(), UnorderedElementsAre("报纸 1 25.00", "网络 2 50.00", "朋友 1 25.00"));
        EXPECT_EQ(desk.grid("dw_1").get("fdn_hj"), 4);
        // 王五 answered on the third.
        desk.fill("uo_3", "2026-03-02");
        desk.fill("ddlb_2", "您从哪里得知本楼盘");
        EXPECT_THAT(answers_counted(), UnorderedElementsAre("报纸 1 33.00", "网络 2 67.00"));
        desk.fill("uo_3", "2026-03-03");
        desk.fill("ddlb_2", "您的意见");
        EXPECT_THAT(answers_counted(), UnorderedElementsAre("价格合理 2 67.00", "交通不便 1 33.00"));
        desk.click("打印");
        desk.click("确定");
        const QString printed = Pdf(desk.printed().last()).text();
        for (const char* text : {"客户问卷图表分析", "价格合理", "交通不便", "合计"})
            EXPECT_THAT(printed.toStdString(), HasSubstr(text));
        desk.close();
        desk.close();
        desk.close();
    }

    // From now on the office writes 亲友 for a friend's word. What 王五 ticked keeps its old text until he answers
    // again; 李四's sheet, opened from his file, shows what he gave.
    void rename_a_choice() {
        desk.menu({"客户管理", "客户问卷"});
        desk.select("tv_1", {"购房意向调查"});
        desk.click("修改");
        desk.select("dw_2", 1);
        desk.select("dw_3", 3, "fds_danr");
        desk.fill("dw_3", {{"fds_danr", "亲友"}});
        desk.click("保存");
        desk.close();

        desk.menu({"客户管理", "客户管理"});
        desk.fill("uo_2", "李四");
        desk.click("查找");
        desk.click("问卷调查");
        ASSERT_EQ(desk.window_class(), "w_kh_khwjb");
        EXPECT_EQ(desk.column("dw_1", "fds_danr"), (QStringList{"报纸", "网络", "亲友", "价格合理"}));
        EXPECT_EQ(desk.column("dw_1", "fdb_xz").mid(0, 3), (QStringList{"0", "1", "0"}));
        desk.click("问卷分析");
        desk.fill("ddlb_2", "您从哪里得知本楼盘");
        EXPECT_THAT(answers_counted(), UnorderedElementsAre("报纸 1 25.00", "网络 2 50.00", "朋友 1 25.00"));
        desk.close();
        desk.close();
        desk.close();
    }

    // The clerk at the front desk may take a visitor's answers, but not read the analysis, however often she tries.
    void let_the_clerk_take_answers() {
        const QString clerk = add_operator("JD01", "前台", with_groups({"0201", "020111"}));
        sample::grant_project(clerk, project);
        sit_down(clerk);
        desk.open("w_xs_jdjl");
        show_visitor("王五");
        desk.click("问卷调查");
        ASSERT_EQ(desk.window_class(), "w_kh_khwjb");
        for (int time = 1; time <= 2; ++time) {
            desk.click("问卷分析");
            desk.see(no_right_text);
        }
        desk.close();
        desk.close();
    }

    // The follow-up call

    void call_a_visitor_back() {
        desk.menu({"客户管理", "客户管理"});
        desk.fill("uo_2", "张三");
        desk.click("查找");
        desk.turn_to("跟踪回访");
        desk.click("子集录入");
        desk.choose("新建回访记录");
        desk.fill("dw_1", {{"fds_hdzt", "活动邀请"},
                           {"fds_hdlx", "回访"},
                           {"fds_yxj", "电话"},
                           {"fdd_jskssj", "2026-03-05 10:00"},
                           {"fdd_sjcxsj", "15"},
                           {"fds_hdms", "邀请参加开盘活动"}});
        EXPECT_EQ(desk.grid("dw_1").get("fdd_jsjssj").text(), "2026-03-05 10:15:00");
        desk.click("相关意向");
        ASSERT_EQ(desk.window_class(), "w_kh_gmyxxz");
        EXPECT_THAT(desk.column("dw_6", "fds_yxsm"), testing::Contains("要南向"));
        desk.click("退出(&E)");
        desk.click("确定");
        const QString customer = of_customer("fds_khbm", "张三").text();
        EXPECT_EQ(
            sqlca.row("select fds_hdbm, fds_hdzt, fds_czybm, fdd_sjcxsj, fdb_wcbz from tb_kh_lxhdb"_sql)->values(),
            (Values{customer + "01", "050002", salesperson, 15, 1}));
        EXPECT_THAT(desk.column("dw_5", "fds_hdms"), ElementsAre("邀请参加开盘活动"));

        // 李四 tells on the phone that two rooms would do.
        desk.fill("uo_2", "李四");
        desk.click("查找");
        desk.turn_to("意向");
        desk.click("子集录入");
        desk.choose("新建购买意向");
        desk.fill("dw_1", {{"fds_wylx", "住宅"}, {"fds_txbm", "两室一厅"}, {"fds_yxsm", "两房即可"}});
        desk.click("确定");
        EXPECT_THAT(desk.column("dw_6", "fds_yxsm"), UnorderedElementsAre("", "两房即可"));
        desk.close();
    }

    // The opening brought 张三, who came, and 李四, who called; the show flat brought 王五.
    void see_who_came_to_the_event() {
        desk.menu({"客户管理", "策划活动"});
        desk.select("tv_1", {"滨江花园", "开盘活动"});
        EXPECT_THAT(desk.column("dw_2", "fds_khmc"), UnorderedElementsAre("张三", "李四"));
        desk.select("tv_1", {"滨江花园", "样板房开放"});
        EXPECT_THAT(desk.column("dw_2", "fds_khmc"), ElementsAre("王五"));
        desk.click("活动图片");
        EXPECT_EQ(desk.window_class(), "w_zl_tpwh");
        desk.close();
        // The opening cost 500 more than planned; the change is kept as the window closes.
        desk.select("tv_1", {"滨江花园", "开盘活动"});
        desk.click("修改");
        desk.fill("dw_1", {{"fdn_hdfy", "12500.5"}});
        desk.click("退出");
        desk.answer("有数据尚未保存，你需要保存吗？", Answer::yes);
        EXPECT_EQ(sqlca.value("select fdn_hdfy from tb_kh_chhdb where fds_hdmc = '开盘活动'"_sql),
                  Decimal::scaled(1250050, 2));
    }

    // The customers counted

    QStringList customers_counted() const { return lines("dw_2", {"fds_fxmc", "fdn_sl", "compute_2"}); }

    // Of the three visitors two came by an advert and one through a friend; two are men; two are of 25 to 35; two live
    // in the district itself.
    void analyse_the_customers() {
        desk.menu({"客户管理", "客户分析"});
        desk.fill("ddlb_1", "客户来源");
        for (const auto& [button, dialog] : {std::pair{"图形", "w_graph_type"}, {"颜色", "w_graph_color"}}) {
            desk.click(button);
            EXPECT_EQ(desk.window_class(), dialog);
            desk.close();
        }
        EXPECT_THAT(customers_counted(), ElementsAre("广告 2 66.67", "朋友介绍 1 33.33"));
        desk.fill("ddlb_1", "性别");
        EXPECT_THAT(customers_counted(), ElementsAre("男 2 66.67", "女 1 33.33"));
        desk.fill("ddlb_1", "年龄段");
        EXPECT_THAT(customers_counted(), ElementsAre("25-35岁 2 66.67", "36-45岁 1 33.33"));
        desk.fill("ddlb_1", "地区");
        EXPECT_THAT(customers_counted(), ElementsAre("本区 2 66.67", "郊县 1 33.33"));
        EXPECT_EQ(desk.grid("dw_2").total("fdn_sl").text(), "3");
        // Within the district itself: 张三 is of 25 to 35, 王五 of 36 to 45.
        desk.fill("dw_1", {{"fds_qybm", "本区"}});
        desk.fill("ddlb_1", "年龄段");
        EXPECT_THAT(customers_counted(), UnorderedElementsAre("25-35岁 1 50.00", "36-45岁 1 50.00"));
        desk.click("打印");
        desk.click("确定");
        const QString printed = Pdf(desk.printed().last()).text();
        for (const char* text : {"客户分析（年龄段）", "25-35岁", "合计", "50.00"})
            EXPECT_THAT(printed.toStdString(), HasSubstr(text));
        desk.click("清除条件");
        desk.click("查找(&F)");
        EXPECT_THAT(customers_counted(), ElementsAre("25-35岁 2 66.67", "36-45岁 1 33.33"));
        // Of the two who want a dwelling, 张三 wants three rooms and 李四 two.
        desk.fill("dw_1", {{"name_1", "住宅"}});
        desk.fill("ddlb_1", "性别");
        EXPECT_THAT(customers_counted(), UnorderedElementsAre("男 1 50.00", "女 1 50.00"));
        desk.fill("dw_1", {{"name_2", "两室一厅"}});
        desk.click("查找(&F)");
        EXPECT_THAT(customers_counted(), ElementsAre("女 1 100.00"));
        desk.fill("dw_1", {{"fds_zt", "成交客户"}});
        desk.click("查找(&F)");
        EXPECT_THAT(customers_counted(), ElementsAre("  "));
        // None has bought yet: the page says so by its empty line.
        desk.click("打印");
        desk.click("确定");
        EXPECT_THAT(Pdf(desk.printed().last()).text().toStdString(), HasSubstr("合计"));
        desk.close();
    }

    // 赵六 calls and gives his name alone: he counts as 未填 where nothing is known of him.
    void count_a_caller_of_whom_little_is_known() {
        desk.menu({"销售管理", "接待记录"});
        receive({"赵六", "", "", "", "", "", "初次咨询", "来电"});
        desk.close();
        desk.menu({"客户管理", "客户分析"});
        desk.fill("ddlb_1", "客户来源");
        EXPECT_THAT(customers_counted(), UnorderedElementsAre("广告 2 50.00", "朋友介绍 1 25.00", "未填 1 25.00"));
        desk.fill("dw_1", {{"fds_zt", "潜在客户"}});
        desk.fill("ddlb_1", "年龄段");
        EXPECT_THAT(customers_counted(), UnorderedElementsAre("25-35岁 2 50.00", "36-45岁 1 25.00", "未填 1 25.00"));
        // All four files were opened today, none yesterday.
        desk.fill("dw_1", {{"fds_jdrq", f_getsysdate().toString(Qt::ISODate)}});
        desk.click("查找(&F)");
        EXPECT_EQ(desk.grid("dw_2").total("fdn_sl").text(), "4");
        desk.fill("dw_1", {{"fds_jdrq", f_getsysdate().addDays(-1).toString(Qt::ISODate)}});
        desk.click("查找(&F)");
        EXPECT_THAT(customers_counted(), ElementsAre("  "));
        desk.fill("dw_1", {{"fds_jdrq", ""}});
        // Each of the four counts once by every attribute.
        for (const QString& content : desk.items("ddlb_1")) {
            desk.fill("ddlb_1", content);
            EXPECT_EQ(desk.grid("dw_2").total("fdn_sl").text(), "4") << content.toStdString();
        }
        desk.close();
    }

    // The show flat closes: its event goes, and the visits that it brought still name it.
    void close_an_event() {
        desk.menu({"客户管理", "策划活动"});
        desk.select("tv_1", {"滨江花园", "样板房开放"});
        desk.click("删除");
        desk.answer("你确定要删除该策划活动吗？", Answer::yes);
        EXPECT_FALSE(desk.items("tv_1").join('\n').contains("样板房开放"));
        desk.close();

        desk.menu({"销售管理", "接待记录"});
        desk.click("查找");
        DataWindow& visits = desk.grid("dw_4");
        int shown = 0;
        for (int row = 1; row <= visits.row_count(); ++row)
            if (visits.row(row)["tb_xs_lfmxb_fds_ggbm"] == Value(project + "002")) {
                desk.select("dw_4", row);
                EXPECT_EQ(desk.shown("dw_5", "fds_ggbm"), "样板房开放");
                ++shown;
            }
        EXPECT_EQ(shown, 2);
        desk.close();

        desk.menu({"统计报表", "销售报表"});
        browse("策划活动统计表");
        EXPECT_THAT(desk.column("dw_1", "fds_hdmc"), ElementsAre("开盘活动"));
        desk.close();
        browse("接待记录表");
        EXPECT_EQ(desk.column("dw_1", "fds_ggbm").count("样板房开放"), 2);
        desk.close();
        desk.close();
    }

    // Sales support

    void keep_the_media() {
        desk.menu({"辅助管理", "媒体管理"});
        desk.click("新增");
        desk.fill("dw_1", {{"fds_mtlx", "报纸"}, {"fds_mtmc", "晚报"}, {"fds_lxr", "刘明"}, {"fds_lxdh", "88001234"}});
        desk.click("保存");
        EXPECT_THAT(desk.column("dw_2", "fds_mtmc"), ElementsAre("晚报"));
        EXPECT_EQ(sqlca.value("select fds_lxr from tb_gg_mtda where fds_mtmc = '晚报'"_sql), "刘明");
        desk.close();
    }

    // One advert in the paper, and one on a site that is entered on the way.
    void place_the_adverts() {
        desk.menu({"辅助管理", "广告管理"});
        desk.select("tv_1", {"滨江花园"});
        desk.click("新增");
        desk.fill("dw_1", {{"fds_ggmc", "开盘广告"}, {"fds_mtmc", "晚报"}, {"fds_bmsd", "头版"}, {"fdn_ggf", "12000"}});
        desk.click("保存");
        desk.click("新增");
        desk.fill("dw_1", {{"fds_ggmc", "网络推广"}, {"fds_mtlx", ""}, {"fds_mtmc", "新增媒体"}});
        desk.see("请先选择媒体类型！");
        desk.fill("dw_1", {{"fds_mtlx", "网络"}, {"fds_mtmc", "新增媒体"}});
        ASSERT_EQ(desk.window_class(), "w_fz_mtgl_lr");
        desk.fill("dw_1", {{"fds_mtmc", "房产网"}, {"fds_lxr", "陈红"}});
        desk.click("确定(&O)");
        EXPECT_EQ(desk.shown("dw_1", "fds_mtmc"), "房产网");
        desk.fill("dw_1", {{"fdn_ggf", "8500.5"}});
        desk.click("保存");
        EXPECT_EQ(desk.shown("dw_1", "fdn_ggf"), "8,501");
        EXPECT_EQ(sqlca.texts("select fds_ggbm || ' ' || fds_ggmc from tb_zl_ggxxb order by 1"_sql),
                  (QStringList{project + "01 开盘广告", project + "02 网络推广"}));
        EXPECT_EQ(sqlca.value("select sum(fdn_ggf) from tb_zl_ggxxb"_sql), Decimal::scaled(2050050, 2));
        EXPECT_EQ(sqlca.value("select fds_mtlx from tb_gg_mtda where fds_mtmc = '房产网'"_sql), "033006");

        open_report("广告信息表");
        EXPECT_THAT(desk.column("dw_1", "fds_ggmc"), ElementsAre("开盘广告", "网络推广"));
        EXPECT_THAT(desk.column("dw_1", "fds_mtmc"), ElementsAre("晚报", "房产网"));
        EXPECT_THAT(desk.column("dw_1", "fdn_ggf"), ElementsAre("12000.00", "8500.50"));
        EXPECT_EQ(desk.grid("dw_1").total("fdn_ggf").text(), "20,500.50");
        EXPECT_EQ(desk.grid("dw_1").total("fds_ggmc").text(), "2");
        desk.click("打印");
        desk.click("确定");
        EXPECT_THAT(Pdf(desk.printed().last()).text().toStdString(), HasSubstr("合计 2 20,500.50"));
        desk.close();
        desk.close();
        desk.close();
    }

    void read_the_media_list() {
        desk.menu({"辅助管理", "媒体管理"});
        // The papers first, as the window opens; then every medium of a name.
        desk.click("查找(&F)");
        EXPECT_THAT(desk.column("dw_2", "fds_mtmc"), ElementsAre("晚报"));
        EXPECT_EQ(desk.shown("dw_1", "fds_lxr"), "刘明");
        desk.fill("ddlb_2", "");
        desk.fill("uo_2", "网");
        desk.click("查找(&F)");
        EXPECT_THAT(desk.column("dw_2", "fds_mtmc"), ElementsAre("房产网"));
        EXPECT_EQ(desk.shown("dw_1", "fds_lxr"), "陈红");
        open_report("媒体档案表");
        EXPECT_THAT(desk.column("dw_1", "fds_mtmc"), UnorderedElementsAre("晚报", "房产网"));
        EXPECT_EQ(desk.grid("dw_1").total("fds_mtbh").text(), "2");
        desk.close();
        desk.close();
        desk.close();
    }

    void survey_the_competing_estates() {
        desk.menu({"辅助管理", "楼盘信息"});
        desk.click("新增");
        desk.fill("dw_1", {{"fds_lpqybm", "城东"}, {"fds_lpmc", "阳光小区"}, {"fdn_lppjj", "8800"}});
        desk.click("保存");
        desk.click("新增");
        desk.fill("dw_1", {{"fds_lpqybm", "城南"}, {"fds_lpmc", "金色家园"}, {"fdn_lppjj", "9200.5"}});
        desk.click("保存");
        EXPECT_EQ(desk.shown("dw_1", "fdn_lppjj"), "9,200.50");
        EXPECT_EQ(sqlca.texts("select fds_lpxxbm || ' ' || fds_lpmc from tb_fz_lpxxb order by 1"_sql),
                  (QStringList{"03500201 阳光小区", "03500301 金色家园"}));
        // A new quarter of the town is named on the way, and the tree files the estate under it.
        desk.click("新增");
        desk.fill("dw_1", {{"fds_lpmc", "新城花园"}, {"fds_lpqybm", "新增楼盘区域"}});
        ASSERT_EQ(desk.window_class(), "w_zl_zdwh");
        desk.fill("dw_1", {{"fds_sjmc", "开发区"}});
        desk.click("确定");
        desk.click("退出");
        EXPECT_EQ(desk.shown("dw_1", "fds_lpqybm"), "开发区");
        desk.click("保存");
        EXPECT_THAT(desk.items("tv_1"), testing::Contains("所属区域/开发区/新城花园"));
        EXPECT_EQ(sqlca.value("select fds_lpxxbm from tb_fz_lpxxb where fds_lpmc = '新城花园'"_sql), "03500601");
        // A third, entered twice by mistake, goes again.
        desk.click("新增");
        desk.fill("dw_1", {{"fds_lpqybm", "城东"}, {"fds_lpmc", "阳光二期"}});
        desk.click("保存");
        desk.click("删除");
        desk.answer("你确定要删除该楼盘信息吗？", Answer::yes);
        EXPECT_EQ(sqlca.value("select fdb_scbs from tb_fz_lpxxb where fds_lpmc = '阳光二期'"_sql), 1);
        EXPECT_FALSE(desk.items("tv_1").join('\n').contains("阳光二期"));
        open_report("楼盘信息表");
        EXPECT_THAT(desk.column("dw_1", "fds_lpmc"), UnorderedElementsAre("阳光小区", "金色家园", "新城花园"));
        EXPECT_EQ(desk.grid("dw_1").total("fds_lpmc").text(), "3");
        desk.close();
        desk.close();
        desk.close();
    }

    // From the catalogue: the event and the visits it brought, and the register of the reception desk.
    void read_the_marketing_reports() {
        desk.menu({"统计报表", "销售报表"});
        browse("策划活动统计表");
        EXPECT_THAT(desk.column("dw_1", "fds_hdmc"), ElementsAre("开盘活动", "样板房开放"));
        EXPECT_THAT(desk.column("dw_1", "fdn_hdfy"), ElementsAre("12500.50", "800.00"));
        EXPECT_THAT(desk.column("dw_1", "fdn_xzkh"), ElementsAre("2", "1"));
        EXPECT_THAT(desk.column("dw_1", "fdn_gglr"), ElementsAre("1", "2"));
        EXPECT_THAT(desk.column("dw_1", "fdn_ggld"), ElementsAre("1", "0"));
        desk.click("打印");
        desk.click("确定");
        EXPECT_THAT(
            Pdf(desk.printed().last()).text().toStdString(),
            AllOf(HasSubstr("2026-03-01 09:30:00 2026-03-01 17:00:00"), HasSubstr("合计 2 13300.50 0.00 3 3 1")));
        desk.close();
        browse("接待记录表");
        EXPECT_THAT(desk.column("dw_1", "fds_khmc"),
                    UnorderedElementsAre("张三", "张三", "李四", "王五", "王五", "赵六"));
        EXPECT_EQ(desk.grid("dw_1").total("fds_khmc").text(), "6");
        desk.click("打印");
        desk.click("确定");
        EXPECT_THAT(Pdf(desk.printed().last()).text().toStdString(),
                    AllOf(HasSubstr("项目：滨江花园"), HasSubstr("小计 6"), HasSubstr("合计 6")));
        desk.close();
        desk.close();
    }
};

DB_TEST_F(MarketingRoad, a_sales_manager_finds_his_buyers_and_keeps_them) {
    design_a_questionnaire();
    plan_an_event();
    receive_the_visitors();
    welcome_the_visitors_back();
    note_an_intention();
    answer_the_questionnaires();
    analyse_the_answers();
    rename_a_choice();
    call_a_visitor_back();
    see_who_came_to_the_event();
    analyse_the_customers();
    count_a_caller_of_whom_little_is_known();

    log_in("ADMIN");
    keep_the_media();
    place_the_adverts();
    read_the_media_list();
    survey_the_competing_estates();
    read_the_marketing_reports();
    close_an_event();
    let_the_clerk_take_answers();
    expect_invariants();
}

} // namespace
