#include "functions/recent.h"
#include "functions/site.h"
#include "platform/db/watch.h"
#include "support/office/office.h"

#include <QPainter>
#include <QTest>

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

// A painting is served what a reading keeps once its moment has passed, and runs no statement for it: the reading is
// made again after the painting, and the window that painted paints again with what was read; once, as nothing
// changes after that.
TEST_F(Site, a_painting_past_a_readings_moment_is_served_what_it_keeps_and_read_again_after_it) {
    struct Painting final : QWidget {
        std::function<void()> paint;

        void paintEvent(QPaintEvent*) override {
            QPainter painter(this);
            painter.fillRect(rect(), Qt::white);
            if (paint)
                paint();
        }
    };
    int stored = 1;
    Recent<int> reading([&] { return sqlca.value("select ? + 0"_sql(stored)).integer(); }, {});
    EXPECT_EQ(reading.get(), 1);
    stored = 2;

    std::vector<std::pair<int, int>> painted; // what each painting was served, and the statements it ran
    Painting window;
    window.paint = [&] {
        int statements = 0;
        db::watch.before = [&] { ++statements; };
        const int served = reading.get();
        db::watch.before = {};
        painted.emplace_back(served, statements);
    };
    desk.run([&] {
        window.resize(120, 80);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        painted.clear();
        window.repaint();
    });
    QTest::qWait(50);
    desk.run([&] { window.close(); });
    EXPECT_EQ(painted, (std::vector<std::pair<int, int>>{{1, 0}, {2, 0}}));
    EXPECT_EQ(reading.get(), 2);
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

// A layout whose 1,100 fields each read by a code of their own is painted again from what is kept, whichever function
// reads them; past the bound, the reading least recently asked for is the one that goes.
DB_TEST_F(Site, a_repaint_reads_again_none_of_what_its_fields_read_by_argument) {
    const DataStore any("ddw_czy");
    for (const char* rule : {"f_getbt('%1')", "f_getcolour_xkb('%1')"}) {
        const auto paint = [&] {
            int statements = 0;
            db::watch.succeeded = [&](const db::TracedStatement&) { ++statements; };
            for (int field = 0; field < 1100; ++field)
                any.evaluate(QString(rule).arg(700000 + field));
            db::watch.succeeded = {};
            return statements;
        };
        EXPECT_GE(paint(), 1100) << rule;
        EXPECT_EQ(paint(), 0) << rule;
    }

    int reads = 0;
    RecentByKey<int, int> readings([&](const int& key) { return ++reads, key; });
    const int bound = int(RecentByKey<int, int>::bound);
    for (int key = 0; key < bound; ++key)
        readings.get(key);
    readings.get(0);
    readings.get(bound);
    EXPECT_EQ(readings.size(), std::size_t(bound));
    const int before = reads;
    EXPECT_EQ(readings.get(0), 0);
    EXPECT_EQ(reads, before);
    EXPECT_EQ(readings.get(1), 1);
    EXPECT_EQ(reads, before + 1);
}
