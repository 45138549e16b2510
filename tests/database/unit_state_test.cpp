#include "database/ledger.h"

using namespace ledger;

namespace {

// State, state on the chart and sale of U1, U2 and U3.
const QString units = "select fds_fczt || fds_ffzt || fds_xsdjh from tb_zl_fczlb order by fds_fcbm";

Script seal(const QString& unit) {
    return {QString("update tb_zl_fczlb set fds_ffzt = '4' where fds_fcbm = '%1'").arg(unit)};
}

} // namespace

DB_TEST(UnitState, FollowsASaleFromReservationToRefund) {
    follow(units, {
                      {reserve("C1", "U1"), "55, 00, 00"},
                      {sell("D1", "U1", "C1"), "22D1, 00, 00"},
                      {{"update tb_xs_xsdjb set fds_gmfs = '预订'"}, "11D1, 00, 00"},
                      {{"update tb_xs_xsdjb set fds_gmfs = '签约'"}, "33D1, 00, 00"},
                      // The reservation is still live, but was used up.
                      {cancel_sale("D1"), "00, 00, 00"},
                      {seal("U1") + Script{"update tb_xs_yydjb set fds_yyzt = '1'"}, "04, 00, 00"},
                      // Brought back, it still holds nothing.
                      {sell("D2", "U1") + Script{"update tb_xs_yydjb set fds_yyzt = '0'"}, "22D2, 00, 00"},
                  });
}

DB_TEST(UnitState, FollowsChangesAndResales) {
    follow(units, {
                      {seal("U3") + sell("D1", "U1"), "22D1, 00, 04"},
                      {{"update tb_xs_xsdjb set fds_fcbm = 'U2'"}, "00, 22D1, 04"},
                      {cancel_sale("D1") + sell("D2", "U1"), "22D2, 00, 04"},
                      {cancel_sale("D2") + sell("D3", "U1"), "22D3, 00, 04"},
                      {seal("U2") + Script{"update tb_xs_xsdjb set fds_gmfs = '签约'"}, "33D3, 04, 04"},
                      {{"update tb_xs_xsdjb set fdb_scbs = 1"}, "00, 04, 04"},
                  });
}

DB_TEST(UnitState, FollowsHolds) {
    follow(units, {
                      {reserve("C1"), "00, 00, 00"},
                      {{"update tb_xs_yydjb set fds_fcbm = 'U1'"}, "55, 00, 00"},
                      {{"update tb_xs_yydjb set fds_fcbm = 'U2', fdn_ydje = 1"}, "00, 55, 00"},
                      {{"update tb_xs_yydjb set fds_fcbm = fds_fcbm, fds_yyzt = ''"}, "00, 55, 00"},
                      {{"update tb_xs_yydjb set fds_yyzt = '1'"}, "00, 00, 00"},
                      {reserve("C2", "U2") + Script{"update tb_xs_yydjb set fdb_scbs = 1"}, "00, 00, 00"},
                      // The buyer takes another unit than the one that was held.
                      {reserve("C3", "U1") + sell("D1", "U3", "C3"), "00, 00, 22D1"},
                      {reserve("C4", "U2") + Script{"update tb_xs_xsdjb set fds_yybm = 'C4'"}, "55, 00, 22D1"},
                  });
}

DB_TEST(UnitState, GuardsRefuse) {
    run(office() + reserve("C1", "U1") + reserve("C2") + sell("D1", "U2", "C2") + reserve("C3") + sell("D2", "U3") +
        cancel_sale("D2") + Script{"update tb_zl_fczlb set fds_fczt = '6', fds_ffzt = '6' where fds_fcbm = 'U3'"});
    const char* not_for_sale = "该房间已售出或已被保留，不能销售！";
    const char* not_to_hold = "该房间不是待售状态，不能保留！";
    const char* sold = "该预约已转销售，不能退单或删除！";
    const char* changed = "该销售记录已经退房，不能进行此项操作！";
    const std::vector<Step> attempts{
        {cancel_sale("D2"), changed},
        {cancel_sale("D9"), changed},
        {Script{"update tb_xs_xsdjb set fdb_scbs = 1 where fds_xsdjh = 'D1'"} + cancel_sale("D1"), changed},
        {sell("D9", "U1"), not_for_sale},
        {sell("D9", "U1", "C3"), not_for_sale},
        {sell("D9", "U2"), not_for_sale},
        {sell("D9", "U3"), not_for_sale},
        {sell("D9", "none"), not_for_sale},
        {{"update tb_xs_xsdjb set fds_fcbm = 'U1' where fds_xsdjh = 'D1'"}, not_for_sale},
        {{"update tb_xs_xsdjb set fds_xszt = '0' where fds_xsdjh = 'D2'"}, not_for_sale},
        {reserve("C9", "U1"), not_to_hold},
        {reserve("C9", "U2"), not_to_hold},
        {{"update tb_xs_yydjb set fds_fcbm = 'U3' where fds_yybm = 'C1'"}, not_to_hold},
        {{"update tb_xs_yydjb set fds_yyzt = '1' where fds_yybm = 'C2'"}, sold},
        {{"update tb_xs_yydjb set fdb_scbs = 1 where fds_yybm = 'C2'"}, sold},
        {Script{"update tb_zl_fczlb set fds_fczt = '0'"} + sell("D9", "U2"), "xs_xsdjb_unit_once"},
        {{"update tb_zl_fczlb set fds_fjh = '101' where fds_fcbm = 'U2'"}, "zl_fczlb_room_once"},
    };
    for (const Step& attempt : attempts)
        EXPECT_EQ(refusal(attempt.script), attempt.expected) << attempt.script.join("; ").toStdString();
    EXPECT_EQ(shown(units), "55, 22D1, 66");
    expect_invariants();
}
