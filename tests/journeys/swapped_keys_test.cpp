// Rows of a grid that take each other's names in one save, or a name that another row gives up in it, where a unique
// index keeps the name: the rows are written one by one, and each is checked by the index as it is written.
#include "platform/datawindow/datastore.h"
#include "support/office/sales_office.h"

namespace {

// A grid of the menus whose rows the operator may rename, with three rows of its own, each key first.
struct RenamedGrid {
    std::string name;
    QString definition;
    Values arguments;
    QString table, key, column, index;
    std::function<Fields(int row, const QString& name)> row;
};

const std::vector<RenamedGrid> renamed_grids = {
    {"property_types",
     "d_zl_wylxb_sheet",
     {},
     "tb_zl_wylxb",
     "fds_lxbm",
     "fds_lxmc",
     "zl_wylxb_name_once",
     [](int row, const QString& name) -> Fields {
         return {{"fds_lxbm", QString("90000%1").arg(row)}, {"fds_lxmc", name}, {"fdb_scbs", 0}};
     }},
    {"subscription_items",
     "d_xs_rgxmb_sheet",
     {},
     "tb_xs_rgxmb",
     "fds_rgxmbm",
     "fds_rgxmmc",
     "xs_rgxmb_name_once",
     [](int row, const QString& name) -> Fields {
         // In the office's default project.
         return {{"fds_rgxmbm", QString("001001%1").arg(90 + row)},
                 {"fds_xmbm", "001001"},
                 {"fds_rgxmmc", name},
                 {"fdb_scbs", 0}};
     }},
    {"member_types",
     "d_kh_hylxb_sheet",
     {},
     "tb_kh_hylxb",
     "fds_hylxbm",
     "fds_hylxmc",
     "kh_hylxb_name_once",
     [](int row, const QString& name) -> Fields {
         return {{"fds_hylxbm", QString("90000%1").arg(row)}, {"fds_hylxmc", name}, {"fdb_scbs", 0}};
     }},
    {"fee_summaries",
     "d_xt_zdwh",
     {},
     "tb_gy_xtzdwh",
     "fds_zdbm",
     "fds_sjmc",
     "gy_xtzdwh_name_once",
     [](int row, const QString& name) -> Fields {
         return {{"fds_zdbm", QString("07099%1").arg(row)}, {"fds_bm", "070"}, {"fds_sjmc", name}, {"fdb_scbs", 0}};
     }},
    {"dictionary",
     "d_xtzdwh",
     {"066"},
     "tb_gy_xtzdwh",
     "fds_zdbm",
     "fds_sjmc",
     "gy_xtzdwh_name_once",
     [](int row, const QString& name) -> Fields {
         return {{"fds_zdbm", QString("06699%1").arg(row)}, {"fds_bm", "066"}, {"fds_sjmc", name}, {"fdb_scbs", 0}};
     }},
};

// Each case of a grid, on its three rows.
class SwappedKeys : public SalesOffice {
public:
    explicit SwappedKeys(const RenamedGrid& grid) : grid_(grid), store(grid.definition) {
        for (int row = 1; row <= 3; ++row)
            sqlca.insert(grid_.table, grid_.row(row, names[row - 1]));
        store.retrieve(grid_.arguments);
    }

protected:
    Value key_of(int row) const { return grid_.row(row, {}).front().second; }

    // The grid's rows of its own, by their key.
    DataRow own(int row) const { return store.find(grid_.key, key_of(row)); }

    // What each of its own rows holds, in the order of their keys.
    QStringList stored() const {
        QStringList held;
        for (int row = 1; row <= 3; ++row)
            held << sqlca
                        .value(Sql::from_source("select") + Sql::column(grid_.column) + "from"_sql +
                               Sql::table(grid_.table) + "where {} = ?"_sql(Sql::column(grid_.key), key_of(row)))
                        .text();
        return held;
    }
    // Rows left set apart by their own key.
    int apart() const {
        return sqlca
            .value(Sql::from_source("select count(*) from") + Sql::table(grid_.table) + "where fds_cfbm <> ''"_sql)
            .integer();
    }

    void rename(const QStringList& to) {
        for (int row = 1; row <= 3; ++row)
            if (to[row - 1] != own(row)[grid_.column].text())
                own(row).set(grid_.column, to[row - 1]);
    }

    const RenamedGrid& grid_;
    const QStringList names{"甲类", "乙类", "丙类"};
    DataStore store;
};

// A swap of two names, a rotation of three, and a name given up and taken.
class NamesExchanged : public SwappedKeys {
public:
    using SwappedKeys::SwappedKeys;
    void TestBody() override {
        for (const QStringList& to : {QStringList{"乙类", "甲类", "丙类"}, QStringList{"乙类", "丙类", "甲类"},
                                      QStringList{"丁类", "甲类", "丙类"}}) {
            SCOPED_TRACE(to.join(' ').toStdString());
            rename(names);
            store.save();
            rename(to);
            ASSERT_NO_THROW(store.save());
            EXPECT_EQ(stored(), to);
            EXPECT_EQ(apart(), 0);
        }
    }
};

// A name held twice once every row is written is refused by the index, and nothing of the save is kept.
class NameHeldTwice : public SwappedKeys {
public:
    using SwappedKeys::SwappedKeys;
    void TestBody() override {
        rename({"乙类", "乙类", "甲类"});
        try {
            store.save();
            ADD_FAILURE() << "saved";
        } catch (const DatabaseError& error) {
            EXPECT_EQ(error.index, grid_.index);
        }
        EXPECT_EQ(stored(), names);
        EXPECT_EQ(apart(), 0);
    }
};

[[maybe_unused]] const bool renamed_grids_registered = [] {
    for (const RenamedGrid& grid : renamed_grids) {
        DatabaseTest::on_engines<SwappedKeys>("NamesExchangedInOneSave", grid.name, __FILE__, __LINE__,
                                              [&grid] { return new NamesExchanged(grid); });
        DatabaseTest::on_engines<SwappedKeys>("NameHeldTwiceInOneSave", grid.name, __FILE__, __LINE__,
                                              [&grid] { return new NameHeldTwice(grid); });
    }
    return true;
}();

} // namespace

namespace {

class SwappedInWindow : public SalesOffice {
protected:
    SwappedInWindow() {
        log_in("ADMIN");
        for (const auto& [code, name] : {std::pair{"070991", "甲类"}, {"070992", "乙类"}})
            sqlca.insert("tb_gy_xtzdwh", {{"fds_zdbm", code}, {"fds_bm", "070"}, {"fds_sjmc", name}, {"fdb_scbs", 0}});
    }

    static QStringList stored() {
        return sqlca.texts(
            "select fds_sjmc from tb_gy_xtzdwh where fds_zdbm in ('070991', '070992') order by fds_zdbm"_sql);
    }
};

// 费用摘要维护 at the first 保存: two summaries that swap their names are stored so, and a name held by two rows of the
// grid is told in the window's words, nothing of it stored.
DB_TEST_F(SwappedInWindow, fee_summaries_swap_their_names_and_a_name_held_twice_is_refused) {
    desk.menu({"基础数据", "费用项目维护"});
    desk.click("摘要维护");
    const QStringList shown = desk.column("dw_1", "fds_sjmc");
    const int first = int(shown.indexOf("甲类")) + 1, second = int(shown.indexOf("乙类")) + 1;
    ASSERT_GT(first, 0);
    ASSERT_GT(second, 0);
    for (const auto& [row, name] : {std::pair{first, "乙类"}, {second, "甲类"}}) {
        desk.select("dw_1", row, "fds_sjmc");
        desk.fill("dw_1", {{"fds_sjmc", name}});
    }
    desk.click("保存");
    EXPECT_EQ(desk.read_box(), "");
    EXPECT_EQ(sqlca.value("select fds_sjmc from tb_gy_xtzdwh where fds_zdbm = '070991'"_sql), Value("乙类"));
    EXPECT_EQ(sqlca.value("select fds_sjmc from tb_gy_xtzdwh where fds_zdbm = '070992'"_sql), Value("甲类"));

    desk.select("dw_1", first, "fds_sjmc");
    desk.fill("dw_1", {{"fds_sjmc", "甲类"}});
    desk.click("保存");
    EXPECT_EQ(desk.read_box(),
              QString("'名称' 第%1行与第%2重复,存盘失败!").arg(std::min(first, second)).arg(std::max(first, second)));
    EXPECT_EQ(stored(), (QStringList{"乙类", "甲类"}));
    EXPECT_EQ(sqlca.value("select count(*) from tb_gy_xtzdwh where fds_cfbm <> ''"_sql), Value(0));
}

} // namespace
