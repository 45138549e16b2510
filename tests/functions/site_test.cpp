#include "functions/recent.h"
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

TEST_F(Site, a_reading_for_painting_outlasts_a_lost_connection_and_leaves_reconnecting_to_an_action) {
    int attempts = 0;
    Recent<int> reading([&] { return sqlca.value("select ? + 0"_sql(++attempts)).integer(); }, {});
    EXPECT_EQ(reading.get(), 1);
    sqlca.close();
    EXPECT_EQ(reading.get(), 1);
    EXPECT_EQ(reading.get(), 1);
    sqlca.open(address());
    sqlca.now();
    EXPECT_EQ(reading.get(), 3);
}

// What expressions read by argument is asked once for a repaint, whichever function reads it, and no more arguments
// are kept than the bound however many a report gives.
DB_TEST_F(Site, readings_by_argument_are_kept_for_a_repaint_within_a_bound) {
    const DataStore any("ddw_czy");
    for (const char* rule : {"f_getbt('999001')", "f_getcolour_xkb('none')"}) {
        any.evaluate(rule);
        const int before = sqlca.statements_run();
        any.evaluate(rule);
        EXPECT_EQ(sqlca.statements_run(), before) << rule;
    }

    int reads = 0;
    RecentByKey<int, int> readings([&](const int& key) { return ++reads, key * 2; });
    for (int key = 0; key < 2500; ++key)
        EXPECT_EQ(readings.get(key % 1200), key % 1200 * 2);
    EXPECT_LE(readings.size(), (RecentByKey<int, int>::bound));
    EXPECT_EQ(readings.get(7), 14);
    const int after_first = reads;
    EXPECT_EQ(readings.get(7), 14);
    EXPECT_EQ(reads, after_first);
}
