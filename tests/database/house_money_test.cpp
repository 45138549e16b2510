#include "database/codes.h"
#include "database/ledger.h"

using namespace ledger;

namespace {

// A sale receipt of one line, paid on `day`; with a state and an original, a reversal.
Script receive(const QString& receipt, const QString& line, const QString& amount, const QString& day,
               const QString& state = "0", const QString& original = "", const QString& kind = "D") {
    Script script = pay(receipt, line, amount, state, original);
    script << QString("update tb_cw_skzd set fds_sklx = '%1', fdd_sfrq = timestamp '%2' where fds_sklsh = '%3'")
                  .arg(kind, day, receipt);
    return script;
}

const QString by_day = "select day_text(fdd_sfrq), sum(fdn_mxje) from v_cw_hkmx group by day_text(fdd_sfrq) order by 1";

} // namespace

// House money is what sale receipts took on the price and on deposits; a refund takes it back on its own day, and a
// void takes its receipt away.
DB_TEST(HouseMoney, CountsThePriceAndDepositsOfSalesOnTheirDays) {
    follow(by_day, {
                       {sell("D1", "U1") + bill("D1000", fee::deposit, "20") + bill("D1001", fee::down_payment, "300") +
                            bill("D1002", fee::mortgage_loan, "700") + bill("D1003", fee::collected, "50") +
                            bill("D1004", fee::booking_deposit, "10") + bill("D1005", fee::area_difference, "5"),
                        ""},
                       {receive("E1", "D1000", "20", "2026-03-01 09:30:00"), "2026-03-01 20"},
                       {receive("E2", "D1001", "280", "2026-03-01 17:00:00"), "2026-03-01 300"},
                       {receive("E3", "D1003", "50", "2026-03-02"), "2026-03-01 300"},
                       {receive("E4", "D1002", "700", "2026-03-31 23:59:59") +
                            receive("E5", "D1004", "10", "2026-03-31") + receive("E6", "D1005", "5", "2026-03-31"),
                        "2026-03-01 300, 2026-03-31 715"},
                       {receive("E7", "D1002", "-700", "2026-04-01", receipt_state::voided, "E4"),
                        "2026-03-01 300, 2026-03-31 15"},
                       {receive("E8", "D1001", "-280", "2026-04-01", receipt_state::refund, "E2"),
                        "2026-03-01 300, 2026-03-31 15, 2026-04-01 -280"},
                   });
}

DB_TEST(HouseMoney, LeavesOutEarnestMoneyAndOtherDeals) {
    follow(by_day, {
                       {reserve("C1") + receive("E1", "C1000", "5000", "2026-03-01", "0", "", "C"), ""},
                       {sell("D1", "U1") + bill("D1000", fee::earnest_money, "100") +
                            receive("E2", "D1000", "100", "2026-03-01"),
                        ""},
                   });
}
