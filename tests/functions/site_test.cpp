#include "functions/site.h"
#include "support/office/office.h"

class Site : public Office {};

DB_TEST_F(Site, receipts_are_rounded_to_the_sites_places) {
    sqlca.execute("update tb_gy_xtcsb set fdn_skjs = 1"_sql);
    EXPECT_EQ(f_round_sk(-100.25_d), -100.3_d);
    sqlca.execute("delete from tb_gy_xtcsb"_sql);
    EXPECT_EQ(f_round_sk(10.6_d), 11);
}

DB_TEST_F(Site, a_report_title_is_the_heading_and_the_name) {
    sqlca.insert("tb_gy_bbmc", {{"fds_bbbm", "999001"}, {"fds_bbmc", "日报"}});
    EXPECT_EQ(f_getbt(""), "滨江置业");
    EXPECT_EQ(f_getbt("999002"), "滨江置业");

    const DataStore any("ddw_czy");
    EXPECT_EQ(any.evaluate("f_getbt('999001')"), Value("滨江置业日报"));
    const int before = sqlca.statements_run();
    EXPECT_EQ(any.evaluate("f_getbt('999001') + '：'"), Value("滨江置业日报："));
    EXPECT_EQ(sqlca.statements_run(), before);
}
