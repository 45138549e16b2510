#include "database/ledger.h"

using namespace ledger;

namespace {

Script join(const QString& member, const QString& customer, const QString& card, const QString& fee = "0") {
    return {QString("insert into tb_kh_rhdjb (fds_hybm, fds_hylxbm, fds_khbm, fdn_hykh, fdd_rhrq, fdn_rhfy, fds_hyzt, "
                    "fdb_scbs, fds_czybm, fds_ywdbm) values ('%1', '001001', '%2', '%3', timestamp '2026-03-01', %4, "
                    "'0', 0, 'S1', '001')")
                .arg(member, customer, card, fee)};
}

Script member(const QString& code, const QString& change) {
    return {QString("update tb_kh_rhdjb set %1 where fds_hybm = '%2'").arg(change, code)};
}

} // namespace

DB_TEST(Members, TheEntryFeeFollowsItsMembership) {
    follow("select fds_sjbm, fdn_ysje, fdn_yfje, fdn_sqje, fdb_scbs, day_text(fdd_ysrq) from tb_xs_fksjb "
           "order by fds_sjbm",
           {
               {join("B1", "K1", "C1", "200"), "B1000 200 0 200 0 2026-03-01"},
               {pay("E1", "B1000", "50"), "B1000 200 50 150 0 2026-03-01"},
               {member("B1", "fdn_rhfy = 300, fdd_rhrq = timestamp '2026-03-05'"), "B1000 300 50 250 0 2026-03-05"},
               {member("B1", "fds_hylxbm = '001002'"), "B1000 300 50 250 0 2026-03-05"},
               {member("B1", "fds_hyzt = '1', fds_thyy = '迁居外地'"), "B1000 0 50 -50 1 2026-03-05"},
               {member("B1", "fds_thyy = '另有原因'"), "B1000 0 50 -50 1 2026-03-05"},
               {join("B2", "K1", "C2", "100"), "B1000 0 50 -50 1 2026-03-05, B2000 100 0 100 0 2026-03-01"},
               {member("B2", "fdb_scbs = 1"), "B1000 0 50 -50 1 2026-03-05, B2000 0 0 0 1 2026-03-01"},
           });
    EXPECT_EQ(refusal(pay("E2", "B1000", "5")), "该款项已被删除，不能收款！");
}

DB_TEST(Members, ACardAndACustomerAreTakenOnceAtATime) {
    run(office() + join("B1", "K1", "C1"));
    const std::vector<Step> steps{
        {join("B2", "K2", "C1"), "kh_rhdjb_card_once"},
        {member("B1", "fds_hyzt = '1'") + join("B2", "K2", "C1"), "kh_rhdjb_card_once"},
        {join("B2", "K1", "C2"), "kh_rhdjb_member_once"},
        {join("B2", "K2", "C2") + join("B3", "K2", "C3"), "kh_rhdjb_member_once"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.script.join("; ").toStdString());
        EXPECT_EQ(refusal(step.script), step.expected);
    }
    // A withdrawn member may join again, a deleted one's card is free, and no card is no card.
    EXPECT_EQ(refusal(member("B1", "fds_hyzt = '1'") + join("B2", "K1", "C2")), "");
    EXPECT_EQ(
        refusal(member("B1", "fdb_scbs = 1") + join("B3", "K2", "C1") + join("B4", "K3", "") + join("B5", "K4", "")),
        "");
}

DB_TEST(Members, TheServerStampsEveryEntry) {
    run({"insert into tb_kh_hylxb (fds_hylxbm, fds_hylxmc, fdd_srsj) values ('001001', '金卡', timestamp '2001-01-01')",
         "insert into tb_kh_rhdjb (fds_hybm, fds_khbm, fds_srsj, fdn_hyjf) values ('B1', 'K1', null, null)",
         "insert into tb_kh_rhdjb (fds_hybm, fds_khbm, fds_srsj) values ('B2', 'K2', timestamp '2001-01-01')",
         "insert into tb_kh_hghdb (fds_hdbm, fds_hdmc) values ('00100001', '换购')",
         "insert into tb_kh_jfhgb (fds_hgbm, fds_hybm, fdd_srsj) values ('B100001', 'B1', timestamp '2001-01-01')"});
    EXPECT_EQ(shown("select days_between(fdd_srsj, now()) from tb_kh_hylxb"), "0");
    EXPECT_EQ(shown("select days_between(fds_srsj, now()), fdn_hyjf from tb_kh_rhdjb order by fds_hybm"), "0 0, 0 0");
    EXPECT_EQ(shown("select days_between(fdd_srsj, now()) from tb_kh_hghdb"), "0");
    EXPECT_EQ(shown("select days_between(fdd_srsj, now()) from tb_kh_jfhgb"), "0");
}
