#include "framework/adhoc_query/adhoc_query.h"
#include "functions/rights.h"
#include "support/office/sales_office.h"

namespace {

QString joined(const std::vector<KnownJoin>& joins) {
    QStringList texts;
    for (const KnownJoin& join : joins)
        texts << join.table1 + '.' + join.column1 + '=' + join.table2 + '.' + join.column2;
    return texts.join(' ');
}

TEST(JoinFinder, links_each_table_to_the_first_by_the_first_route_found) {
    const struct {
        QString known, tables, expected;
    } cases[] = {
        {"TA.X = TB.X AND tb.y=tc.y", "TA, tc", "ta.x=tb.x tb.y=tc.y"},
        {"ta.x=tb.x", "ta", ""},
        // The first route wins, though the one through e is shorter.
        {"a.w=e.w and e.v=d.v and a.x=b.x and b.y=c.y and c.z=d.z", " a , d ", "a.x=b.x b.y=c.y c.z=d.z"},
        // Two conditions between the same tables come together; a join on the way is not repeated.
        {"a.x=b.x and a.y=b.y and b.z=c.z", "a,c,b", "a.x=b.x a.y=b.y b.z=c.z"},
        // A join that connects nothing reached ends the search, and its tables stay unjoined.
        {"x.p=y.p and a.x=b.x", "a,b,y", "a.x=b.x"},
        {"x.p=y.p", "a,y", ""},
        // "and" inside a name is part of the name.
        {"tb_band.x = tb_land.x and tb_land.y = tb_sand.y", "tb_band,tb_sand",
         "tb_band.x=tb_land.x tb_land.y=tb_sand.y"},
    };
    for (const auto& [known, tables, expected] : cases)
        EXPECT_EQ(joined(joins_linking(tables.split(','), parse_joins(known))), expected) << known.toStdString();
}

TEST(JoinFinder, leaves_out_parts_that_are_no_join) {
    EXPECT_EQ(joined(parse_joins("a.x = 1 and b = c.y and a.y=b.y")), "a.y=b.y");
}

class Query : public SalesOffice {
protected:
    Query() {
        sqlca.execute("update tb_zl_fczlb set fds_fjh = 'O''N%-402' where fds_fcbm = ?"_sql(unit(8)));
        query.offered = {{"房号", "tb_zl_fczlb", "fds_fjh"},       {"面积", "tb_zl_fczlb", "fdn_jzmj"},
                         {"面积_套内", "tb_zl_fczlb", "fdn_tnmj"}, {"录入日期", "tb_zl_fczlb", "fdd_srsj"},
                         {"楼栋", "tb_zl_dlb", "fds_dlmc"},        {"项目", "tb_zl_xmb", "fds_xmmc"}};
        query.joins =
            parse_joins("tb_zl_fczlb.fds_dlbm = tb_zl_dlb.fds_dlbm and tb_zl_dlb.fds_xmbm = tb_zl_xmb.fds_xmbm");
        query.default_tables = {"tb_zl_fczlb"};
    }

    RowCondition where(const QString& caption, const QString& comparison, const QString& typed) const {
        return *make_condition(query_field(*query.column(caption)), comparison_for(comparison), typed);
    }

    QStringList found() const {
        QStringList rows;
        for (const Record& record : sqlca.rows(query.select())) {
            QStringList cells;
            for (const Value& value : record.values())
                cells << value.text();
            rows << cells.join(u'|');
        }
        return rows;
    }

    AdHocQuery query;
};

DB_TEST_F(Query, makes_its_select_with_bound_values_and_the_tables_it_names) {
    struct Case {
        QStringList shown;
        RowConditions conditions;
        std::vector<QuerySort> sorts;
        QStringList expected;
    };
    sqlca.execute("update tb_zl_fczlb set fdn_tnmj = 200 where fds_fcbm = ?"_sql(unit(1)));
    const Case cases[] = {
        {{"房号"}, {where("房号", "like", "'N%")}, {}, {"O'N%-402"}},
        {{"房号"}, {where("房号", "=", "O'N%-402")}, {}, {"O'N%-402"}},
        {{"房号"}, {where("房号", "like", "1 or 1=1")}, {}, {}},
        {{"房号", "项目"}, {where("面积", ">=", "120"), where("房号", "like", "-1")}, {}, {"1-102|滨江花园"}},
        // The column sorted is the one chosen, though another's name begins alike.
        {{"面积_套内", "面积"}, {where("房号", "like", "-10")}, {{"面积_套内", true}}, {"200|100", "96|120"}},
        {{"面积", "面积_套内"}, {where("房号", "like", "-10")}, {{"面积"}, {"面积_套内", true}}, {"100|200", "120|96"}},
        {{"楼栋"}, {where("楼栋", "like", "tb_zl_xmb.fds_xmmc")}, {}, {}},
    };
    for (const auto& [shown, conditions, sorts, expected] : cases) {
        query.shown = shown;
        query.conditions = conditions;
        query.sorts = sorts;
        EXPECT_EQ(found(), expected) << shown.join(' ').toStdString();
    }
    EXPECT_THAT(query.tables(), ElementsAre("tb_zl_dlb"));

    // However many alternatives there are, the statement nests a few levels, as the database takes it.
    query.shown = {"房号"};
    query.sorts.clear();
    query.conditions.assign(200, where("房号", "=", "none"));
    for (RowCondition& condition : query.conditions)
        condition.or_next = true;
    query.conditions.back() = where("房号", "=", "O'N%-402");
    EXPECT_EQ(found(), QStringList{"O'N%-402"});

    query.shown = {"项目"};
    query.conditions = {where("房号", "=", "1-101")};
    EXPECT_THAT(query.tables(), ElementsAre("tb_zl_xmb", "tb_zl_fczlb", "tb_zl_dlb"));
    query.conditions.clear();
    query.shown.clear();
    EXPECT_THAT(query.tables(), ElementsAre("tb_zl_fczlb"));
}

DB_TEST_F(Query, keeps_to_the_projects_granted) {
    query.shown = {"房号"};
    EXPECT_EQ(sqlca.rows(query.select(gs_sqxm("tb_zl_fczlb.fds_xmbm"_sql))).size(), 8u);
    sqlca.execute("delete from tb_gy_xmsqb"_sql);
    EXPECT_EQ(sqlca.rows(query.select(gs_sqxm("tb_zl_fczlb.fds_xmbm"_sql))).size(), 0u);
}

} // namespace
