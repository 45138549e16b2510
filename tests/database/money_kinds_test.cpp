#include "database/codes.h"
#include "database/fee_items.h"
#include "database/ledger.h"
#include "platform/datawindow/datastore.h"

using namespace ledger;

// Every shipped fee item has one kind; house money is the price and the area difference, a cancelled deal takes
// none of its own money: house money, earnest money and entry fees, and the deposits are 定金 and 订金.
DB_TEST(MoneyKinds, EachShippedItemHasItsKind) {
    EXPECT_EQ(shown("select fds_ejfybm, fds_kx, fds_zl, fdb_fk, fdb_jyk, fdb_dj from v_zl_kxzl order by fds_ejfybm"),
              "000001001 down_payment price 1 1 0, 000001002 mortgage_loan price 1 1 0, "
              "000001003 second_instalment price 1 1 0, 000001004 balance price 1 1 0, "
              "000001005 area_difference area 1 1 0, 000001006 instalment price 1 1 0, "
              "000001007 entry_fee entry 0 1 0, 000002003 collected collected 0 0 0, "
              "000002006 maintenance_fund fund 0 0 0, 000003001 penalty other 0 0 0, "
              "000004001 earnest_money earnest 0 1 0, 000004002 deposit price 1 1 1, "
              "000004003 booking_deposit price 1 1 1");
    // An item that an office adds takes the kind of its type's money: under 房款 the price, elsewhere other. Neither
    // is a deposit, not even one under the type of the deposits.
    run({"insert into tb_zl_ejfyb (fds_ejfybm, fds_yjfybm, fds_ejfymc, fds_fyzy, fds_bz) "
         "values ('000001008', '000001', '三期款', '房款', '三期款'), ('000002007', '000002', '契税', '代收费用', '契税'), "
         "('000004004', '000004', '小定', '定金', '小定')"});
    EXPECT_EQ(shown("select fds_ejfybm, fds_kx || fds_zl, fdb_fk, fdb_dj from v_zl_kxzl where fds_ejfybm in "
                    "('000001008', '000002007', '000004004') order by fds_ejfybm"),
              "000001008 price 1 0, 000002007 other 0 0, 000004004 other 0 0");
}

// The view that names each shipped item's kind and the program's names of the items and kinds are one list: an item
// or a kind renamed on one side only is caught here.
DB_TEST(MoneyKinds, TheViewNamesTheItemsAndKindsThatTheProgramNames) {
    EXPECT_EQ(
        shown(QString("select fds_ejfybm, fds_zl from v_zl_kxdm where fds_ejfybm in "
                      "('%1', '%2', '%3', '%4', '%5', '%6', '%7', '%8', '%9', '%10', '%11', '%12', '%13') "
                      "order by fds_ejfybm")
                  .arg(fee::down_payment, fee::mortgage_loan, fee::second_instalment, fee::balance,
                       fee::area_difference, fee::instalment, fee::entry_fee, fee::collected, fee::maintenance_fund)
                  .arg(fee::penalty, fee::earnest_money, fee::deposit, fee::booking_deposit)),
        QString("%1 %14, %2 %14, %3 %14, %4 %14, %5 %15, %6 %14, %7 %16, %8 %17, %9 %18, %10 %20, %11 %19, "
                "%12 %14, %13 %14")
            .arg(fee::down_payment, fee::mortgage_loan, fee::second_instalment, fee::balance, fee::area_difference,
                 fee::instalment, fee::entry_fee, fee::collected, fee::maintenance_fund)
            .arg(fee::penalty, fee::earnest_money, fee::deposit, fee::booking_deposit, money_kind::price,
                 money_kind::area_difference, money_kind::entry_fee, money_kind::collected,
                 money_kind::maintenance_fund, money_kind::earnest_money, money_kind::other)
            .toStdString());
}

// A refund's penalty is billed on the cancelled sale as the item penalty, follows a change and is not billed at 0.
DB_TEST(MoneyKinds, ARefundsPenaltyIsOwedOnTheCancelledSale) {
    const QString penalty = QString("select fds_sjbm, fds_ejfybm, fdn_ysje, fdn_sqje, fds_sjzy from tb_xs_fksjb "
                                    "where fds_djbh = 'D1' and fds_ejfybm = '%1'")
                                .arg(fee::penalty);
    follow(penalty, {
                        {sell("D1", "U1") + sell("D2", "U2"), ""},
                        {{"insert into tb_xs_thfjlb (fds_xsdjh, fds_lx, fdn_tffj) values ('D2', '0', 0)"}, ""},
                        {{"insert into tb_xs_thfjlb (fds_xsdjh, fds_lx, fdn_tffj) values ('D1', '0', 5000)"},
                         "D1001 000003001 5000 5000 违约金"},
                        {{"update tb_xs_thfjlb set fdn_tffj = 4999.99 where fds_xsdjh = 'D1'"},
                         "D1001 000003001 4999.99 4999.99 违约金"},
                    });
    EXPECT_EQ(shown("select count(*) from tb_xs_fksjb where fds_djbh = 'D2'"), "0");
}

// The desk names each item of v_zl_kxdm, in a definition's fee_item() and in codes.h, by the code that the view gives
// it, and knows no other name; and it takes for a deposit, in is_deposit() and deposit_items(), what the view does.
DB_TEST(MoneyKinds, TheDeskNamesEachItemAsTheViewDoes) {
    DataStore named(Definition::parse(R"yaml(d:
      select: |
        select named.fds_kx, named.fds_ejfybm, kind.fdb_dj from v_zl_kxdm named
        join v_zl_kxzl kind on kind.fds_ejfybm = named.fds_ejfybm
        union all select 'price', '', 0 order by 1
      columns:
        fds_kx:     {type: "varchar(20)"}
        fds_ejfybm: {type: "varchar(9)"}
        fdb_dj:     {type: integer}
        on_desk:    {compute: "fee_item(fds_kx)"}
        deposit:    {compute: "is_deposit(fds_ejfybm)"})yaml"));
    ASSERT_EQ(named.retrieve(), 14);
    for (const DataRow row : named.rows()) {
        EXPECT_EQ(row["on_desk"].text(), row["fds_ejfybm"].text()) << row["fds_kx"].text().toStdString();
        EXPECT_EQ(row["deposit"], row["fdb_dj"]) << row["fds_kx"].text().toStdString();
    }
    EXPECT_EQ(deposit_items(), sqlca.texts("select fds_ejfybm from v_zl_kxzl where fdb_dj = 1 order by 1"_sql));
}
