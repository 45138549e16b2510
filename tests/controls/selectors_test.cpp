#include "controls/selectors/code_list.h"
#include "controls/selectors/trees.h"
#include "support/office/office.h"

namespace {

using Selectors = Office;

DB_TEST_F(Selectors, two_items_of_one_name_keep_their_own_codes) {
    for (const auto& [code, deleted] : {std::pair{"900001", 0}, {"900002", 0}, {"900003", 1}})
        sqlca.insert("tb_gy_xtzdwh",
                     {{"fds_zdbm", code}, {"fds_bm", "900"}, {"fds_sjmc", "同名"}, {"fdb_scbs", deleted}});
    uo_xmxz list("ddw_sjzd");
    list.fill("fds_bm = '900'"_sql);
    EXPECT_EQ(list.count(), 3);
    EXPECT_EQ(list.is_bm(), "");

    list.setCurrentIndex(1);
    list.fill("fds_bm = '900'"_sql);
    EXPECT_EQ(list.is_bm(), "900002");
    list.fill("fds_bm = '066'"_sql);
    EXPECT_EQ(list.is_bm(), "");
}

DB_TEST_F(Selectors, departments_nest_by_their_codes_and_a_deleted_one_hides_its_branch) {
    for (const auto& [own, path, deleted] :
         {std::tuple{"1", "001", 0}, {"2", "001001", 0}, {"3", "002", 1}, {"4", "002001", 0}})
        sqlca.insert("tb_gy_bmb", {{"fds_bmbm", own}, {"fds_fjbm", path}, {"fds_bmmc", own}, {"fdb_scbs", deleted}});
    uo_treeview_bm tree;
    EXPECT_EQ(tree.is_fds_fjbm(), "000");
    EXPECT_EQ(tree.node("002001"), nullptr);

    tree.select(tree.node_at({"000", "001", "001001"}));
    EXPECT_EQ(tree.is_fds_bmbm(), "2");
    tree.ue_delrow();
    EXPECT_EQ(tree.is_fds_bmbm(), "1");
}

} // namespace
