#include "database/ledger.h"
#include "platform/core/text.h"
#include "platform/db/schema.h"

using namespace ledger;

DB_TEST(ShippedRows, AgreeWithOneAnother) {
    const QStringList offenders{
        // Every kind has an entry, and every fee item a type, a summary from the dictionary and a label of its own.
        "select fds_bm from tb_gy_xtzdb where fds_bm not in (select fds_bm from tb_gy_xtzdwh)",
        "select fds_ejfybm from tb_zl_ejfyb where fds_yjfybm not in (select fds_yjfybm from tb_zl_yjfyb) "
        "or fds_fyzy not in (select fds_sjmc from tb_gy_xtzdwh where fds_bm = '070')",
        "select fds_bz from tb_zl_ejfyb group by fds_bz having count(*) > 1",
        // Every right hangs under a parent that says so, and no two modules share a place in the menu.
        "select fds_mkid from tb_gy_module where fdn_mklevel > 1 and substr(fds_mkid, 1, length(fds_mkid) - 2) "
        "not in (select fds_mkid from tb_gy_module where fdb_child = 1)",
        "select fdi_gid, fdi_mid from tb_gy_module where fdn_mklevel = 2 group by 1, 2 having count(*) > 1",
        // Every standard method asks for the whole price, with one down payment and, for a mortgage, one loan.
        "select fds_gslx from tb_zl_fksjmb group by fds_wylx, fds_gmfs, fds_gslx "
        "having sum(cast(fds_jegs as integer)) <> 100 or count(case fds_ejfybm when '000001001' then 1 end) <> 1 "
        "or count(case fds_ejfybm when '000001002' then 1 end) <> case fds_gslx when '002' then 1 else 0 end",
    };
    for (const QString& select : offenders)
        EXPECT_EQ(shown(select), "") << select.toStdString();
    EXPECT_EQ(shown("select count(distinct fds_wylx || fds_gmfs || fds_gslx) from tb_zl_fksjmb"), "18");
    EXPECT_EQ(shown("select count(*) from tb_gy_module where fdn_mklevel < 3 group by fdn_mklevel order by 1"),
              "7, 49");
}

DB_TEST(ShippedRows, NameColumnsThatExist) {
    run(office() + sell("D1", "U1"));
    QStringList cell;
    for (const QString& field : sqlca.texts("select fds_xsyf from tb_xs_xkbxs order by fdn_xspx"_sql))
        cell << shown("select " + field + " from tb_zl_fczlb where fds_fcbm = 'U1'").c_str();
    EXPECT_EQ(cell.first(), "101");
    EXPECT_EQ(cell.last(), "张三");
    for (const QString& factor : sqlca.texts("select fds_yszd from tb_zl_ysdjb where fdb_sybs = 1"_sql))
        EXPECT_NO_THROW(Sql::column("tb_zl_fczlb." + factor));
    for (const QString& dates : sqlca.texts("select fds_sjzd from tb_zl_qssjb where fds_sjzd <> ''"_sql))
        EXPECT_NO_THROW(shown("select " + dates + " from tb_zl_dlb"));
}

// A shipped text that is too wide for its column would make its row impossible to save from a grid.
DB_TEST(ShippedRows, FitTheirColumns) {
    for (const SchemaTable& table : Schema::instance().tables()) {
        for (const SchemaColumn& column : table.columns) {
            if (column.type != Type::text || column.width == 0)
                continue;
            for (const QString& text : sqlca.texts(
                     "select {} from {}"_sql(Sql::column(table.name + "." + column.name), Sql::table(table.name))))
                EXPECT_LE(gbk_width(text), column.width) << text.toStdString();
        }
    }
}

TEST(Tables, AreKeyedAndExplained) {
    for (const SchemaTable& table : Schema::instance().tables()) {
        EXPECT_FALSE(table.key.isEmpty() || table.comment.isEmpty()) << table.name.toStdString();
        for (const SchemaColumn& column : table.columns)
            EXPECT_FALSE(column.comment.isEmpty()) << table.name.toStdString() << '.' << column.name.toStdString();
    }
}
