// What a new office meets at its desks in its first days.
#include "framework/parameters.h"
#include "functions/server.h"
#include "support/office/sales_office.h"

namespace {

class FirstDays : public SalesOffice {};

// A building's rooms come floor by floor, in the order of their numbers.
DB_TEST_F(FirstDays, reports_list_the_rooms_of_a_building_floor_by_floor) {
    for (const int floor : {10, 2, 11}) {
        const QString room = sample::add_unit(building, {.area = 100, .code = type_a}, {.floor = floor, .place = 3},
                                              {{"fds_dyhm", "1"}});
        add_sale(add_customer(), room,
                 {.type = sale_type::contracted, .more = {{"fds_hth", QString("HT%1").arg(floor)}}});
    }
    const QStringList in_order{"1-203", "1-1003", "1-1103"};
    log_in();
    for (const char* report : {"销售登记表", "签约明细表"}) {
        SCOPED_TRACE(report);
        desk.open("w_rept_bbll", gstru_cs{.s = {"销售管理"}});
        desk.select("dw_1", desk.column("dw_1", "fds_bbmc").indexOf(report) + 1);
        desk.click("浏览");
        desk.click("刷新");
        EXPECT_EQ(desk.column("dw_1", "fds_fjh"), in_order);
        while (desk.window_class() != "w_frame")
            desk.close();
    }
    // The sold units' data for other programs.
    DataStore exported("d_xt_xssjdc");
    exported.retrieve();
    QStringList rooms;
    for (const Value& room : exported.column_values("fds_fjh"))
        rooms << room.text();
    EXPECT_EQ(rooms, in_order);
}

} // namespace
