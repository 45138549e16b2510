#include "database/codes.h"
#include "functions/server.h"
#include "sales/reservations/reservation.h"
#include "sales/reservations/reservation_entry.h"
#include "samples/records.h"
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

// Whatever takes the unit elsewhere between the pick and the save, the save stores nothing and the unit stays where
// the other desk put it.
DB_TEST_F(ReservationRules, a_unit_taken_at_another_desk_meanwhile_is_not_held) {
    const struct {
        const char* what;
        std::function<void(const QString&)> take;
        const char* state_after;
    } takers[] = {
        {"held by another reservation",
         [](const QString& unit) {
             Entering third;
             third.start("李四");
             third.enter("fds_yybh", "000099");
             third.entry.hold(unit);
             third.entry.save();
         },
         unit_state::held},
        {"sold", [](const QString& unit) { add_sale(add_customer("王五"), unit); }, unit_state::contracted},
        {"taken for the office's own use",
         [](const QString& unit) {
             sqlca.update("tb_zl_fczlb", {{"fds_fczt", unit_state::own_use}}, "fds_fcbm = ?"_sql(unit));
         },
         unit_state::own_use},
    };
    const QString refused = "认购信息保存失败！该房间不是待售状态，不能保留！";
    int number = 0;
    for (const auto& [what, take, state_after] : takers) {
        const QString wanted = unit(++number), stored = add_reservation(add_customer("赵六"), unit(8 - number));
        const auto counts = [] { return QString("%1/%2").arg(count("tb_kh_khzlb")).arg(count("tb_xs_yydjb")); };

        mine.start("张三");
        mine.entry.hold(wanted);
        theirs.entry.show(stored);
        theirs.entry.hold(wanted);
        take(wanted);
        const QString before = counts();
        EXPECT_EQ(mine.refusal(), refused) << what;
        EXPECT_EQ(counts(), before) << what;
        EXPECT_EQ(mine.entry.code(), "") << what;
        // A stored reservation that was to move there keeps the unit it held.
        EXPECT_EQ(theirs.refusal(), refused) << what;
        EXPECT_EQ(sqlca.value("select fds_fcbm from tb_xs_yydjb where fds_yybm = ?"_sql(stored)), unit(8 - number));
        EXPECT_EQ(sqlca.value("select fds_fczt from tb_zl_fczlb where fds_fcbm = ?"_sql(unit(8 - number))),
                  unit_state::held);
        EXPECT_EQ(sqlca.value("select fds_fczt from tb_zl_fczlb where fds_fcbm = ?"_sql(wanted)), state_after) << what;
    }
    mine.entry.hold(unit(4));
    EXPECT_EQ(mine.refusal(), "");
    expect_invariants();
}

DB_TEST_F(ReservationRules, items_number_their_live_reservations_and_records_take_their_codes) {
    struct Case {
        const char* what;
        QStringList live, cancelled, deleted, of_another_item;
        QString proposed;
    };
    const Case cases[] = {
        {"none yet", {}, {}, {}, {}, "000001"},
        {"one above the highest", {"000012", "000007"}, {}, {}, {}, "000013"},
        {"numbers that are not all digits do not count", {"A8", "VIP99", "12A", "000003"}, {}, {}, {}, "000004"},
        {"past six digits", {"999999"}, {}, {}, {}, "1000000"},
        {"only live reservations of the item count", {"000002"}, {"000090"}, {"000091"}, {"000092"}, "000003"},
    };
    const QString buyer = add_customer("张三");
    const QString other_item = sample::add_subscription_item(project, "二期认购", 10000, 3);
    int item_number = 0;
    for (const Case& numbers : cases) {
        const QString item = sample::add_subscription_item(project, QString("认购%1").arg(++item_number), 10000, 3);
        const auto add = [&](const QStringList& taken, const QString& of_item, const Fields& state) {
            for (const QString& number : taken) {
                Fields fields = state;
                fields.insert(fields.end(), {{"fds_rgxmbm", of_item}, {"fds_yybh", number}});
                add_reservation(buyer, "", fields);
            }
        };
        add(numbers.live, item, {});
        add(numbers.cancelled, item, {{"fds_yyzt", deal_state::cancelled}});
        add(numbers.deleted, item, {{"fdb_scbs", 1}});
        add(numbers.of_another_item, other_item, {});
        EXPECT_EQ(wf_getph(item), numbers.proposed) << numbers.what;
    }

    // A new customer's first reservation, then a second one for him.
    const int reservations = count("tb_xs_yydjb");
    mine.start("李四");
    mine.enter("fds_rgxmbm", subscription_item);
    mine.entry.hold(unit(1));
    mine.intention.set("fds_yxlc", "3");
    mine.units.add_row({{"fds_fcbm", unit(2)}});
    mine.entry.save();
    const QString customer = mine.customer.get("fds_khbm").text();
    mine.entry.start_new();
    mine.entry.choose_customer(customer);
    mine.enter("fds_rgxmbm", subscription_item);
    mine.intention.set("fds_yxlc", "5");
    mine.units.add_row({{"fds_fcbm", unit(3)}});
    mine.entry.save();
    EXPECT_EQ(customer, "00000002");
    EXPECT_EQ(mine.customer.get("fds_khbh"), "000002");
    EXPECT_THAT(
        sqlca.texts("select fds_yybm || ' ' || fds_yybh from tb_xs_yydjb where fds_khbm = ? order by 1"_sql(customer)),
        ElementsAre(QString("C%1 000001").arg(reservations + 1, 9, 10, QChar('0')),
                    QString("C%1 000002").arg(reservations + 2, 9, 10, QChar('0'))));
    EXPECT_THAT(sqlca.texts("select fds_yxbm from tb_kh_gmyxb where fds_khbm = ? order by 1"_sql(customer)),
                ElementsAre(customer + "01", customer + "02"));
    EXPECT_THAT(sqlca.texts("select fds_bm || ' ' || fds_yxbm from tb_xs_lfyxmxb order by 1"_sql),
                ElementsAre(customer + unit(2) + " " + customer + "01", customer + unit(3) + " " + customer + "02"));
    expect_invariants();
}

// Deleting or cancelling a reservation leaves its customer in the state that his other records justify, or deletes him
// with it when he has none and was entered for it.
DB_TEST_F(ReservationRules, the_customer_after_each_removal) {
    enum Removal { deleted, cancelled, both };
    struct Case {
        const char* what;
        const char *state, *first_state;
        std::function<void(const QString& customer, const QString& reservation)> also;
        Removal removal;
        Values after; // fds_zt, fdb_scbs
    };
    const auto nothing = [](const QString&, const QString&) {};
    const Case cases[] = {
        {"entered for it", "1", "", nothing, both, {"1", 1}},
        {"entered as a potential customer", "1", "0", nothing, both, {"0", 0}},
        {"still a potential customer", "0", "0", nothing, both, {"0", 0}},
        {"a former customer entered for it", "4", "", nothing, both, {"4", 1}},
        {"intending", "2", "", nothing, both, {"2", 0}},
        {"a buyer", "3", "", nothing, both, {"3", 0}},
        {"another live reservation",
         "1",
         "",
         [](const QString& customer, const QString&) { add_reservation(customer); },
         both,
         {"1", 0}},
        {"a cancelled reservation",
         "1",
         "",
         [](const QString& customer, const QString&) {
             add_reservation(customer, "", {{"fds_yyzt", deal_state::cancelled}});
         },
         both,
         {"1", 1}},
        {"a refunded sale",
         "1",
         "",
         [](const QString& customer, const QString&) {
             sqlca.insert("tb_xs_thfjlb",
                          {{"fds_xsdjh", add_sale(customer, unit(5))}, {"fds_lx", change_kind::refund}});
         },
         both,
         {"4", 0}},
        {"a membership",
         "1",
         "",
         [](const QString& customer, const QString&) {
             sqlca.insert("tb_kh_rhdjb", {{"fds_hybm", "B000000001"}, {"fds_khbm", customer}});
         },
         both,
         {"4", 0}},
        {"paid earnest money",
         "1",
         "",
         [](const QString&, const QString& reservation) { add_receipt(reservation, 5000); },
         cancelled,
         {"4", 0}},
        {"taken over by a sale that was refunded",
         "4",
         "",
         [](const QString& customer, const QString& reservation) {
             const QString sale = add_sale(customer, unit(6), {.reservation = reservation});
             sqlca.insert("tb_xs_thfjlb", {{"fds_xsdjh", sale}, {"fds_lx", change_kind::refund}});
         },
         both,
         {"4", 0}},
    };
    for (const Case& customer : cases)
        for (const Removal removal : {deleted, cancelled}) {
            if (customer.removal != both && customer.removal != removal)
                continue;
            const QString code = add_customer("张三", {{"fds_zt", customer.state}, {"fds_ylzt", customer.first_state}});
            const QString reservation = add_reservation(code, unit(1));
            customer.also(code, reservation);
            // As the other records' own windows would have left him.
            sqlca.update("tb_kh_khzlb", {{"fds_zt", customer.state}}, "fds_khbm = ?"_sql(code));
            if (removal == deleted)
                delete_reservation(reservation);
            else
                cancel_reservation(reservation, f_getsysdate(), "不买了");
            EXPECT_EQ(sqlca.row("select fds_zt, fdb_scbs from tb_kh_khzlb where fds_khbm = ?"_sql(code))->values(),
                      customer.after)
                << customer.what << (removal == deleted ? " deleted" : " cancelled");
            sqlca.execute("delete from tb_kh_rhdjb"_sql);
        }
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

// Each step enters one column; the others follow. A typed date is a day at 00:00.
DB_TEST_F(ReservationRules, days_and_deadline_follow_each_entry) {
    const DateTime held(QDate(2024, 3, 1), QTime(14, 30));
    const DateTime march_1(QDate(2024, 3, 1), QTime()), march_16(QDate(2024, 3, 16), QTime());
    struct Step {
        const char* column;
        Value value;
        Value days, deadline;
    };
    const struct {
        const char* name;
        Value chosen;
        std::vector<Step> steps;
    } cases[] = {
        {"days without a choice date",
         null,
         {{"fdn_blts", 5, 5, null}, {"fdd_jzrq", QDate(2024, 3, 9), 5, QDate(2024, 3, 9)}}},
        {"days from the choice, and none",
         held,
         {{"fdn_blts", 3, 3, DateTime(QDate(2024, 3, 4), QTime(14, 30))}, {"fdn_blts", 0, 0, held}}},
        {"a new choice date with days",
         held,
         {{"fdn_blts", 15, 15, DateTime(QDate(2024, 3, 16), QTime(14, 30))},
          {"fdd_xfrq", QDate(2024, 3, 1), 15, march_16}}},
        {"a new choice date without days",
         held,
         {{"fdn_blts", 1, 1, DateTime(QDate(2024, 3, 2), QTime(14, 30))},
          {"fdn_blts", 0, 0, held},
          {"fdd_xfrq", QDate(2024, 3, 5), 0, held}}},
        {"a deadline before the choice", march_1, {{"fdd_jzrq", QDate(2024, 2, 27), -3, QDate(2024, 2, 27)}}},
        {"a deadline on the day of the choice", held, {{"fdd_jzrq", QDate(2024, 3, 1), 0, march_1}}},
        {"a deadline across a month's end", held, {{"fdd_jzrq", QDate(2024, 4, 2), 32, QDate(2024, 4, 2)}}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        mine.start("张三");
        mine.reservation.set("fdd_xfrq", each.chosen);
        for (const Step& step : each.steps) {
            SCOPED_TRACE(step.column);
            mine.enter(step.column, step.value);
            EXPECT_EQ(mine.reservation.get("fdn_blts"), step.days);
            EXPECT_EQ(mine.reservation.get("fdd_jzrq").datetime(), step.deadline.datetime());
        }
    }
}

// Deleted staff are never offered; one who has left still is for the reservations that he holds.
DB_TEST_F(ReservationRules, the_salesmen_on_offer) {
    const QString gone = sample::add_operator("XS02", "赵六", {}, {{"fdb_xsy", 1}, {"fdb_scbs", 1}});
    const QString left = sample::add_operator("XS03", "钱七", {}, {{"fdb_xsy", 1}, {"fdb_ztbz", 1}});
    for (const QString& person : {gone, left})
        sample::grant_project(person, project);
    const auto offered = [&] {
        QStringList codes;
        for (const Value& code : mine.reservation.list("fds_xsybm").column_values("fds_czybm"))
            codes << code.text();
        return codes;
    };

    mine.start("张三");
    EXPECT_THAT(offered(), testing::Contains(salesperson));
    EXPECT_THAT(offered(), testing::Not(testing::AnyOf(testing::Contains(gone), testing::Contains(left))));

    mine.enter("fds_xsybm", salesperson);
    ASSERT_EQ(mine.refusal(), "");
    mine.entry.show(mine.entry.code());
    EXPECT_THAT(offered(), testing::AllOf(testing::Contains(salesperson), testing::Contains(left),
                                          testing::Not(testing::Contains(gone))));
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
