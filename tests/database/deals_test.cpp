#include "database/ledger.h"

using namespace ledger;

DB_TEST(Shares, ASaleIsCreditedToItsSalesmanUnlessItIsSplit) {
    const Script split{"insert into tb_xs_xsyfcb (fds_bm, fds_sjbm, fds_sjlx, fds_xsybm, fdn_fpbl) "
                       "values ('C1S1', 'C1', 'C', 'S1', 60), ('C1S2', 'C1', 'C', 'S2', 40)"};
    follow("select fds_bm, fds_xsybm, fdn_fpbl from tb_xs_xsyfcb where fds_sjlx = 'D' order by fds_bm",
           {
               {sell("D1", "U1"), "D1S1 S1 100"},
               {reserve("C1") + split + sell("D2", "U2", "C1"), "D1S1 S1 100, D2S1 S1 60, D2S2 S2 40"},
               {{"update tb_xs_xsdjb set fds_xsybm = 'S3'"}, "D1S3 S3 100, D2S1 S1 60, D2S2 S2 40"},
           });
}

DB_TEST(Deals, AreListedWithTheirState) {
    follow("select fds_djbh, fds_lxmc, fds_khmc, fds_zt, fds_bh from v_xs_xsjl order by fds_djbh",
           {
               {reserve("C1") + sell("D1", "U1") +
                    Script{"insert into tb_kh_rhdjb (fds_hybm, fds_khbm, fdn_hykh) values ('B1', 'K2', '88')"},
                "B1 入会 李四 0 88, C1 预约 张三 0, D1 销售 张三 0 101"},
               {cancel_sale("D1") + Script{"update tb_xs_yydjb set fdb_scbs = 1"},
                "B1 入会 李四 0 88, D1 销售 张三 1 101"},
           });
}

DB_TEST(Intentions, AreListedByEachAttributeThatTheyName) {
    run(office() + Script{"insert into tb_kh_gmyxb (fds_yxbm, fds_dlbm, fds_txbm, fds_yxlc, fdb_scbs) "
                          "values ('1', 'B', '', '', 0), ('2', '', '001002', null, 0), ('3', 'B', '', '5', 1)"});
    EXPECT_EQ(shown("select fds_fxlx, fds_fxlr from v_tb_kh_gmyxb order by fds_yxbm"), "楼栋 一号楼, 套型 两室一厅");
}

DB_TEST(Projects, AreGrantedToTheSuperUser) {
    run(office());
    EXPECT_EQ(shown("select fds_bm, fds_czybm, fds_xmbm, fds_ywdbm from tb_gy_xmsqb"), "00000000P 00000000 P 001");
}

// Forms send nulls and empty texts, and readers look for 0, '' and '0' in their place, whoever wrote the row.
DB_TEST(Deals, StoreWhatReadersLookFor) {
    const QString sales = "select fds_xszt, '[' || fds_yybm || fds_hth || ']', fdb_scbs from tb_xs_xsdjb";
    const QString reservations = "select fds_yyzt, fdb_scbs from tb_xs_yydjb";
    run(office() + sell("D1", "U1") + reserve("C1") +
        Script{"insert into tb_zl_fczlb (fds_fcbm, fds_fjh, fdn_jzmj, fdn_djzj, fdn_lcpx, fds_xsdjh, fdb_scbs) "
               "values ('U9', '109', null, null, null, null, null)"});
    EXPECT_EQ(shown(sales), "0 [] 0");
    EXPECT_EQ(shown(reservations), "0 0");
    EXPECT_EQ(shown("select fdn_jzmj, fdn_djzj, fdn_lcpx, '[' || fds_xsdjh || ']', fdb_scbs, "
                    "case when fdd_srsj is null then 'no time' end from tb_zl_fczlb where fds_fcbm = 'U9'"),
              "0 0 0 [] 0");
    run({"update tb_xs_xsdjb set fds_xszt = '', fds_yybm = null, fds_hth = null, fdb_scbs = null",
         "update tb_xs_yydjb set fds_yyzt = '', fdb_scbs = null"});
    EXPECT_EQ(shown(sales), "0 [] 0");
    EXPECT_EQ(shown(reservations), "0 0");
    expect_invariants();
}
