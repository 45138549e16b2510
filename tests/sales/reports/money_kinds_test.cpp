#include "database/codes.h"
#include "database/ledger.h"

using namespace ledger;

namespace {

// A sale receipt of one line, paid on `day`.
Script receive(const QString& receipt, const QString& line, const QString& amount, const QString& day) {
    Script script = pay(receipt, line, amount);
    script << QString("update tb_cw_skzd set fds_sklx = 'D', fdd_sfrq = timestamp '%1' where fds_sklsh = '%2'")
                  .arg(day, receipt);
    return script;
}

} // namespace

// One period's money of each kind, as each view that shows it adds it up, agrees to the cent: house money by its
// kind, the sales ledger's columns for the area difference, the collected fees, the fund and other money, and what
// the receipts took.
DB_TEST(MoneyKinds, EachViewSumsTheSameMoneyOfEachKind) {
    run(office());
    run(sell("D1", "U1") + bill("D1000", fee::deposit, "20000.01") + bill("D1001", fee::down_payment, "300000.02") +
        bill("D1002", fee::mortgage_loan, "700000") + bill("D1003", fee::collected, "22910.90") +
        bill("D1004", fee::maintenance_fund, "5000") + bill("D1005", fee::area_difference, "-1234.56") +
        bill("D1006", fee::penalty, "800.33"));
    run(receive("E1", "D1000", "20000.01", "2026-03-01") + receive("E2", "D1001", "100000.02", "2026-03-02") +
        receive("E3", "D1003", "22910.90", "2026-03-03") + receive("E4", "D1004", "5000", "2026-03-04") +
        receive("E5", "D1005", "-1234.56", "2026-03-05") + receive("E6", "D1006", "800.33", "2026-03-06"));

    EXPECT_EQ(shown("select fds_zl, sum(fdn_mxje) from v_cw_hkmx group by fds_zl order by fds_zl"),
              "area -1234.56, price 120000.03");
    EXPECT_EQ(shown("select kind.fds_zl, sum(line.fdn_mxje) from tb_cw_skmx line "
                    "join tb_xs_fksjb schedule on schedule.fds_sjbm = line.fds_sjbm "
                    "join v_zl_kxzl kind on kind.fds_ejfybm = schedule.fds_ejfybm group by kind.fds_zl "
                    "order by kind.fds_zl"),
              "area -1234.56, collected 22910.9, fund 5000, other 800.33, price 120000.03");
    EXPECT_EQ(shown("select fdn_djyf, fdn_sqyf_qk, fdn_cqhk, fdn_qshk, fdn_jjhk, fdn_qthk, fdn_qtys "
                    "from v_xs_xsdjmx where fds_xsdjh = 'D1'"),
              "20000.01 120000.03 -1234.56 22910.9 5000 800.33 800.33");
    expect_invariants();
}
