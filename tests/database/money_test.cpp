#include "database/codes.h"
#include "database/ledger.h"

using namespace ledger;

namespace {

const QString amounts = "select fdn_ysje, fdn_yfje, fdn_sqje from tb_xs_fksjb order by fds_sjbm";

}

DB_TEST(Money, PaidAndOutstandingFollowReceipts) {
    follow(amounts, {
                        {sell("D1", "U1") + bill("D1000", fee::down_payment, "1000.3"), "1000.3 0 1000.3"},
                        {pay("E1", "D1000", "0.1") + pay("E2", "D1000", "0.2"), "1000.3 0.3 1000"},
                        {pay("E3", "D1000", "1200"), "1000.3 1200.3 -200"},
                        {pay("E4", "D1000", "-1200", receipt_state::voided, "E3"), "1000.3 0.3 1000"},
                        {{"update tb_xs_fksjb set fdn_ysje = 900, fdn_yfje = 0, fdn_sqje = 900"}, "900 0.3 899.7"},
                        {{"update tb_xs_fksjb set fdn_yfje = null, fdn_sqje = null"}, "900 0.3 899.7"},
                        {cancel_sale("D1"), "900 0.3 899.7"},
                        {{"update tb_xs_fksjb set fdn_ysje = 0, fdb_scbs = 1"}, "0 0.3 -0.3"},
                        {pay("E5", "D1000", "-0.2", receipt_state::refund, "E2"), "0 0.1 -0.1"},
                    });
    EXPECT_EQ(refusal(pay("E6", "D1000", "5")), "该款项已被删除，不能收款！");
    EXPECT_EQ(refusal(pay("E6", "D1000", "-0.2", receipt_state::voided, "E2")), "cw_skzd_reversed_once");
    EXPECT_EQ(refusal({"update tb_cw_skzd set fds_sjh = 'E1' where fds_sklsh = 'E2'"}), "cw_skzd_number_once");
}

// A reservation that a sale has taken over, cancelled or not, owes nothing and takes no more money, whoever writes the
// receipt; what it holds can still be paid back, and what was overpaid on it stays owed to the buyer.
DB_TEST(Money, AReservationTakenOverOwesAndTakesNothing) {
    follow(
        "select fds_sjbm, fdn_sqje from v_cw_sqje order by fds_sjbm",
        {
            {reserve("C1") + reserve("C2") + reserve("C3") + pay("E1", "C1000", "5000") + pay("E2", "C3000", "5000.55"),
             "C1000 0, C2000 5000, C3000 -0.55"},
            {sell("D1", "U1", "C1") + sell("D2", "U2", "C2") + cancel_sale("D2") + sell("D3", "U3", "C3"),
             "C1000 0, C2000 0, C3000 -0.55"},
            {pay("E3", "C1000", "-5000", receipt_state::refund, "E1"), "C1000 0, C2000 0, C3000 -0.55"},
        });
    for (const char* line : {"C1000", "C2000", "C3000"})
        EXPECT_EQ(refusal(pay("E4", line, "20000.55")), "该预约已转销售，不能再进行收款！") << line;
    EXPECT_EQ(refusal(pay("E4", "C3000", "-5000.55", receipt_state::voided, "E2")), "");
    EXPECT_EQ(shown("select fds_sjbm, fdn_yfje, fdn_sqje from tb_xs_fksjb order by fds_sjbm"),
              "C1000 0 5000, C2000 0 5000, C3000 0 5000");
}

DB_TEST(Money, EarnestMoneyAndEntryFeeAreBilled) {
    follow(
        "select fds_sjbm, fds_ejfybm, fds_khbm, fds_xmbm, fds_xsybm, fdn_ysje, fdn_sqje, fdb_scbs, fds_fcbm "
        "from tb_xs_fksjb order by fds_sjbm",
        {
            {reserve("C1"), "C1000 000004001 K1 P S1 5000 5000 0"},
            {pay("E1", "C1000", "5000"), "C1000 000004001 K1 P S1 5000 0 0"},
            {{"update tb_xs_yydjb set fdn_ydje = 8000, fds_fcbm = 'U1'", "update tb_xs_yydjb set fds_khbm = 'K2'"},
             "C1000 000004001 K2 P S1 8000 3000 0 U1"},
            {{"update tb_xs_yydjb set fdb_scbs = 1"}, "C1000 000004001 K2 P S1 0 -5000 1 U1"},
            {{"delete from tb_cw_jsmxb", "delete from tb_cw_skmx", "delete from tb_cw_skzd", "delete from tb_xs_fksjb",
              "insert into tb_kh_rhdjb (fds_hybm, fds_khbm, fdn_rhfy) values ('B1', 'K2', 0)"},
             ""},
            {{"update tb_kh_rhdjb set fdn_rhfy = 200"}, "B1000 000001007 K2 P S2 200 200 0"},
            {{"update tb_kh_rhdjb set fdb_scbs = 1"}, "B1000 000001007 K2 P S2 0 0 1"},
        });
}

DB_TEST(Money, ArrearsCountADepositTowardsTheFirstDownPayment) {
    follow("select fds_sjbm, fdn_yfje, fdn_sqje from v_cw_qkmxb order by fds_sjbm",
           {
               {sell("D1", "U1") + bill("D1000", fee::deposit, "20") + bill("D1001", fee::down_payment, "300") +
                    bill("D1002", fee::down_payment, "700"),
                "D1000 0 20, D1001 0 300, D1002 0 700"},
               {pay("E1", "D1000", "20"), "D1001 20 280, D1002 0 700"},
               {pay("E2", "D1001", "280"), "D1002 0 700"},
               {cancel_sale("D1") + reserve("C1"), "C1000 0 5000"},
               {{"update tb_xs_yydjb set fds_yyzt = '1'"}, ""},
           });
}

DB_TEST(Money, LinesAndReceiptsCarryTheirSale) {
    run(office() + sell("D1", "U1") + bill("D1000", fee::down_payment, "300") + pay("E1", "D1000", "1") +
        Script{"update tb_xs_xsdjb set fds_khbm = 'K2', fds_hth = 'HT-2026-000000000001'"} + pay("E2", "D1000", "2"));
    EXPECT_EQ(shown("select fds_khbm from tb_xs_fksjb"), "K2");
    EXPECT_EQ(shown("select fdn_mxje, fds_hth from v_tb_cw_skmx order by fds_sklsh"), "1, 2 HT-2026-000000000001");
}

// A refund is dated on its receipt's day or later, whatever the hour of either and whichever is dated last; a void may
// stand before its receipt.
DB_TEST(Money, ARefundIsNotDatedBeforeItsReceipt) {
    const auto reversal = [](const QString& state, const QString& day) {
        return Script{QString("insert into tb_cw_skzd (fds_sklsh, fds_sjh, fds_djbh, fds_xmbm, fds_sjzt, fds_tflsh, "
                              "fdd_sfrq) values ('E2', 'E1', 'D1', 'P', '%1', 'E1', timestamp '%2')")
                          .arg(state, day)};
    };
    run(office() + sell("D1", "U1") + bill("D1000", fee::down_payment, "300") + pay("E1", "D1000", "300") +
        Script{"update tb_cw_skzd set fdd_sfrq = timestamp '2026-11-17 10:30:00'"});
    const std::string refused = "退款日期不能早于收款日期！";
    const std::pair<Script, std::string> cases[] = {
        {reversal(receipt_state::refund, "2026-11-01"), refused},
        {reversal(receipt_state::refund, "2026-11-16 23:59:59"), refused},
        {reversal(receipt_state::refund, "2026-11-17"), ""},
        {reversal(receipt_state::refund, "2027-01-01"), ""},
        {reversal(receipt_state::voided, "2026-11-01"), ""},
        {reversal(receipt_state::refund, "2026-11-17") +
             Script{"update tb_cw_skzd set fdd_sfrq = timestamp '2026-11-16' where fds_sklsh = 'E2'"},
         refused},
        {reversal(receipt_state::refund, "2026-11-17") +
             Script{"update tb_cw_skzd set fdd_sfrq = timestamp '2026-11-18' where fds_sklsh = 'E1'"},
         refused},
        {reversal(receipt_state::voided, "2026-11-17") +
             Script{"update tb_cw_skzd set fdd_sfrq = timestamp '2026-11-18' where fds_sklsh = 'E1'"},
         ""},
    };
    for (const auto& [script, refusal_seen] : cases) {
        SCOPED_TRACE(script.join("; ").toStdString());
        sqlca.begin();
        EXPECT_EQ(refusal(script), refusal_seen);
        sqlca.rollback();
    }
}

DB_TEST(Money, AHolderHasOneEnabledBookOfAKind) {
    const QString issue = "insert into tb_cw_sjglb (fds_lybm, fds_lyr, fds_pjlx, fdb_qybs, fdb_scbs) values ";
    run({issue + "('1', 'S1', '0', 1, 0), ('2', 'S1', '1', 1, 0), ('3', 'S1', '0', 0, 0), ('4', 'S1', '0', 1, 1)"});
    EXPECT_EQ(refusal({issue + "('5', 'S1', '0', 1, 0)"}), "cw_sjglb_enabled_once");
}

// The other suites trust the invariants, so each kind of damage must be seen to break one.
DB_TEST(Invariants, NoticeDamage) {
    run(office() + reserve("C1", "U2") + sell("D1", "U1") + bill("D1000", fee::down_payment, "300") +
        pay("E1", "D1000", "100") + pay("E2", "D1000", "-100", receipt_state::refund, "E1"));
    const std::vector<Step> damages{
        {{"update tb_zl_fczlb set fds_fczt = '3' where fds_fcbm = 'U1'"}, "已售的房间记着它的销售登记：D1"},
        {{"delete from tb_xs_xsdjb"}, "显示为已售的房间有一笔有效的销售登记：U1"},
        {{"delete from tb_xs_yydjb"}, "未售的房间如其状态所示，由一笔预约保留或不被保留：U2"},
        {cancel_sale("D1") + Script{"update tb_xs_xsdjb set fds_xszt = '0'"},
         "退房、换房或二次交易的销售登记已作废：D1"},
        {{"delete from tb_cw_skmx where fds_sklsh = 'E2'"}, "付款事件的已付金额等于其收款明细之和：D1000"},
        {{"update tb_cw_skzd set fds_djbh = 'C1'"}, "收款明细付的是其收款主单那笔单据的付款事件：E1"},
        {{"update tb_cw_skmx set fdn_mxje = 2 * fdn_mxje"}, "收款主单的应付金额等于其明细之和：E1"},
        {{"delete from tb_cw_jsmxb"}, "收款主单的实收金额等于其结算明细之和：E1"},
        {{"update tb_cw_jsmxb set fds_skmxbm = ''"}, "结算明细属于其收款主单的一条明细：E1"},
        {{"update tb_cw_skzd set fdn_skje = 100"}, "退款或作废的收款主单与一张有效的收款主单金额相反：E2"},
        {{"update tb_cw_skmx set fds_sjbm = 'C1000' where fds_sklsh = 'E2'"},
         "退款或作废的收款主单逐个付款事件抵消原收款主单：E2"},
    };
    expect_invariants();
    for (const Step& damage : damages) {
        sqlca.begin();
        run(damage.script);
        EXPECT_TRUE(broken_invariants().contains(damage.expected)) << damage.expected;
        sqlca.rollback();
    }
}
