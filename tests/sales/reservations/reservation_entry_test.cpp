#include "functions/server.h"
#include "sales/reservations/reservation.h"
#include "sales/reservations/reservation_entry.h"
#include "support/office/sales_office.h"

namespace {

// What one desk has on its screen.
struct Entering {
    DataStore customer{"d_xs_yydj_kh"}, reservation{"d_xs_yydjb_detail"}, intention{"d_xs_gmyx_detail"},
        units{"d_yydj_yxfjlr"};
    ReservationEntry entry{customer, reservation, intention, units};

    void start(const QString& name) {
        entry.start_new();
        customer.set("fds_khmc", name);
    }
    void enter(const QString& column, const Value& value) { reservation.current().enter(column, value); }
    QString refusal() {
        try {
            entry.save();
        } catch (const Refusal& refused) {
            return refused.text() + refused.detail;
        }
        return {};
    }
};

class ReservationRules : public SalesOffice {
protected:
    static int count(const QString& table) {
        return sqlca.value("select count(*) from {}"_sql(Sql::table(table))).integer();
    }

    Entering mine, theirs;
};

DB_TEST_F(ReservationRules, two_desks_get_neither_one_number_nor_one_unit) {
    mine.start("张三");
    theirs.start("李四");
    mine.entry.hold(unit(1));
    theirs.entry.hold(unit(1));
    theirs.entry.save();

    EXPECT_EQ(mine.refusal(), "认购编号重复，请检查！");
    mine.enter("fds_yybh", "重排");
    EXPECT_TRUE(mine.refusal().contains("该房间不是待售状态，不能保留！"));
    EXPECT_EQ(count("tb_kh_khzlb"), 1);
    EXPECT_EQ(mine.entry.code(), "");

    mine.entry.hold(unit(2));
    mine.entry.save();
    EXPECT_THAT(sqlca.texts("select fds_yybh from tb_xs_yydjb order by fds_yybm"_sql), ElementsAre("000001", "000002"));
    EXPECT_THAT(sqlca.texts("select fds_khbh from tb_kh_khzlb order by fds_khbm"_sql), ElementsAre("000001", "000002"));
    expect_invariants();
}

DB_TEST_F(ReservationRules, what_another_desk_sold_or_cancelled_is_not_changed) {
    const QString buyer = add_customer(), sold = add_reservation(buyer, unit(1)), cancelled = add_reservation(buyer);
    mine.entry.show(sold);
    theirs.entry.show(cancelled);
    mine.entry.hold(unit(2));
    theirs.entry.hold(unit(3));
    add_sale(buyer, unit(1), {.reservation = sold});
    cancel_reservation(cancelled, f_getsysdate(), "不买了");

    EXPECT_EQ(mine.refusal(), "该记录已经转销售，不能修改！");
    EXPECT_EQ(theirs.refusal(), "该预约已经退单或删除，不能进行此项操作！");
    EXPECT_THROW(cancel_reservation(cancelled, f_getsysdate(), "又退一次"), Refusal);
    // Whoever calls it, a cancellation needs its reason.
    const QString live = add_reservation(buyer);
    EXPECT_THROW(cancel_reservation(live, f_getsysdate(), ""), Refusal);
    EXPECT_EQ(sqlca.value("select fds_yyzt from tb_xs_yydjb where fds_yybm = ?"_sql(live)), deal_state::live);
    expect_invariants();
}

DB_TEST_F(ReservationRules, the_next_number_follows_the_highest_live_one) {
    EXPECT_EQ(wf_getph(subscription_item), "000001");
    const QString buyer = add_customer();
    for (const char* number : {"9", "000010", "1A", "VIP99"})
        add_reservation(buyer, "", {{"fds_yybh", number}});
    add_reservation(buyer, "", {{"fds_yybh", "000050"}, {"fds_yyzt", deal_state::cancelled}});
    EXPECT_EQ(wf_getph(subscription_item), "000011");
}

DB_TEST_F(ReservationRules, choice_date_days_and_deadline_follow_one_another) {
    const QDate today = f_getsysdate();
    const auto deadline = [&] { return mine.reservation.get("fdd_jzrq").date(); };
    mine.start("张三");
    mine.enter("fdn_blts", 3);
    EXPECT_FALSE(deadline().isValid());
    mine.entry.hold(unit(1));
    EXPECT_EQ(deadline(), today.addDays(3));

    mine.enter("fdd_xfrq", QDate(2024, 3, 1));
    EXPECT_EQ(deadline(), QDate(2024, 3, 4));
    mine.enter("fdn_blts", 15);
    EXPECT_EQ(deadline(), QDate(2024, 3, 16));
    mine.enter("fdd_jzrq", QDate(2024, 3, 11));
    EXPECT_EQ(mine.reservation.get("fdn_blts"), 10);
    mine.entry.hold(unit(2));
    EXPECT_EQ(deadline(), QDate(2024, 3, 11));

    mine.entry.hold({});
    EXPECT_FALSE(deadline().isValid());
    mine.entry.hold(unit(1));
    EXPECT_EQ(deadline(), today.addDays(7));
}

DB_TEST_F(ReservationRules, an_item_of_another_project_takes_everything_along_but_the_unit) {
    sqlca.insert("tb_zl_xmb", {{"fds_xmbm", "001002"}, {"fds_xmmc", "山水名苑"}});
    mine.start("张三");
    mine.entry.hold(unit(1));
    mine.intention.set("fds_dlbm", building);
    sqlca.insert("tb_xs_rgxmb",
                 {{"fds_rgxmbm", "00100201"}, {"fds_xmbm", "001002"}, {"fdn_yydj", 5000}, {"fdb_xmlx", 1}});
    mine.enter("fds_rgxmbm", "00100201");

    for (const DataStore* store : {&mine.customer, &mine.reservation, &mine.intention})
        EXPECT_EQ(store->get("fds_xmbm"), "001002");
    EXPECT_EQ(mine.reservation.get("fdn_ydje"), 5000);
    EXPECT_EQ(mine.reservation.get("fds_fcbm"), "");
    EXPECT_EQ(mine.intention.get("fds_dlbm"), "");
}

DB_TEST_F(ReservationRules, a_save_that_fails_at_its_last_step_stores_nothing) {
    mine.start("张三");
    mine.entry.hold(unit(1));
    mine.intention.set("fds_yxlc", "3-5");
    mine.units.add_row({{"fds_fcbm", unit(2)}});
    const DataRow twice = mine.units.add_row({{"fds_fcbm", unit(2)}});
    EXPECT_TRUE(mine.refusal().startsWith("意向房间保存失败！"));
    const QStringList tables = {"tb_kh_khzlb", "tb_xs_yydjb", "tb_kh_gmyxb", "tb_xs_lfyxmxb"};
    for (const QString& table : tables)
        EXPECT_EQ(count(table), 0) << table.toStdString();

    mine.units.discard_row(twice);
    mine.entry.save();
    for (const QString& table : tables)
        EXPECT_EQ(count(table), 1) << table.toStdString();
    EXPECT_EQ(mine.units.get("fds_yxbm"), mine.customer.get("fds_khbm") + "01");
    expect_invariants();
}

} // namespace
