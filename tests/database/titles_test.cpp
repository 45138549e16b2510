#include "database/codes.h"
#include "database/ledger.h"

using namespace ledger;

namespace {

Script title(const QString& sale, const QString& difference, const QString& collected, const QString& fund) {
    return {QString("insert into tb_kh_cqblb (fds_xsdjh, fds_fcbm, fdn_bcje, fdn_dsje, fdn_wxjj) "
                    "values ('%1', 'U1', %2, %3, %4)")
                .arg(sale, difference, collected, fund)};
}

} // namespace

DB_TEST(Titles, WhatATitleSaysIsOwedOnTheSchedule) {
    follow(
        "select fds_sjbm, fds_ejfybm, fdn_ysje, fdn_sqje, fds_fksjbm, fds_sjzy from tb_xs_fksjb "
        "where fds_ejfybm <> '000001001' order by fds_sjbm",
        {
            {sell("D1", "U1") + bill("D1000", fee::down_payment, "300") + bill("D1001", fee::area_difference, "0") +
                 title("D1", "500", "100.5", "0"),
             "D1001 000001005 500 500, D1002 000002003 100.5 100.5  代收"},
            {{"update tb_kh_cqblb set fdn_bcje = -200, fdn_wxjj = 2030"},
             "D1001 000001005 -200 -200, D1002 000002003 100.5 100.5  代收, "
             "D1003 000002006 2030 2030  维修基金"},
            {{"update tb_kh_cqblb set fdn_dsje = null, fds_bz = '已办'"},
             "D1001 000001005 -200 -200, D1002 000002003 0 0  代收, D1003 000002006 2030 2030  维修基金"},
            {{"update tb_xs_fksjb set fdb_scbs = 1 where fds_sjbm = 'D1003'", "update tb_kh_cqblb set fdn_wxjj = 1990"},
             "D1001 000001005 -200 -200, D1002 000002003 0 0  代收, D1003 000002006 2030 2030  维修基金, "
             "D1004 000002006 1990 1990  维修基金"},
        });
    EXPECT_EQ(shown("select count(*) from tb_xs_fksjb where fdd_ysrq is null and fds_sjbm > 'D1001'"), "0");
}

DB_TEST(Titles, NothingIsOwedForATitleWithoutMoney) {
    run(office() + sell("D1", "U1") + title("D1", "0", "0", "null"));
    EXPECT_EQ(shown("select count(*) from tb_xs_fksjb"), "0");
}
