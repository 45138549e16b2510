#include "platform/datawindow/functions.h"
#include "platform/datawindow/shop.h"

namespace {

struct Rows : DatabaseTest {
    Rows() { items.retrieve(); }

    DataStore items{"d_items"};
};

DB_TEST_F(Rows, AreShownByListCodeTableAndMask) {
    const DataRow first = items.row(1);
    EXPECT_EQ(first.shown("price"), "1,200.50");
    EXPECT_EQ(first.shown("since"), "2024-03-01");
    EXPECT_EQ(first.shown("shelf"), "东架");
    EXPECT_EQ(items.row(4).shown("shelf"), "009");

    const int statements = sqlca.statements_run();
    items.list("shelf").add_row({{"code", "009"}, {"name", "地上"}});
    items.list("shelf").set_filter("code = '009'");
    EXPECT_EQ(items.row(4).shown("shelf"), "地上");
    EXPECT_EQ(first.shown("shelf"), "东架");
    EXPECT_EQ(sqlca.statements_run(), statements);

    items.set_list_condition("shelf", "closed = ?"_sql(1));
    EXPECT_EQ(first.shown("shelf"), "001");
    items.column("sold").change([](ColumnDef& sold) { sold.values = {{0, "无"}}; });
    EXPECT_EQ(first.shown("sold"), "无");
}

DB_TEST_F(Rows, KeepTheirSortFilterAndRecordOverARefresh) {
    items.set_sort("name");
    EXPECT_EQ(listed(items, "name"), "阿 李 王 张");
    items.set_sort("price desc, since A");
    items.set_filter("not isnull(price)");
    EXPECT_EQ(listed(items, "name"), "张 王 李");

    items.set_current(items.find("name", "李"));
    sqlca.insert("item", {{"code", "000005"}, {"name", "赵"}, {"price", 99}});
    EXPECT_EQ(items.refresh(), 4);
    EXPECT_EQ(items.get("name"), "李");
    EXPECT_EQ(items.current_row(), 4);

    EXPECT_THROW(items.set_filter("prize > 1"), Error);
    EXPECT_EQ(items.retrieve_where("shelf <> ?"_sql("001")), 1);
    items.set_filter("");
    EXPECT_EQ(listed(items, "name"), "王 阿");
}

// Keys of different places, and keys too long for 64 bits, sort by their values; equal ones keep their order.
DB_TEST_F(Rows, SortNumbersByTheirValues) {
    sqlca.insert("item", {{"code", "000005"}, {"name", "赵"}, {"price", 1200.49_d}});
    items.retrieve();
    for (const auto& [order, names] : {std::pair{"price", "阿 李 王 赵 张"},
                                       {"price / 4", "阿 李 王 赵 张"},
                                       {"price / 3", "阿 李 王 赵 张"},
                                       {"price desc", "张 赵 李 王 阿"},
                                       {"price / -3 + 2000", "阿 张 赵 李 王"}})
        EXPECT_EQ((items.set_sort(order), listed(items, "name")), names) << order;
}

// A definition made from another says only which of its rows it reads and in what order; one made from that one, and
// a window's condition, narrow them further, in that order.
DB_TEST_F(Rows, ComeNarrowedAndOrderedAsADefinitionMadeFromAnotherSays) {
    DataStore cheap("d_cheap_items");
    cheap.retrieve();
    EXPECT_EQ(listed(cheap, "name"), "王 李");
    cheap.retrieve_where("price = ?"_sql(30));
    EXPECT_EQ(listed(cheap, "name"), "王 李");
    cheap.retrieve_where("shelf = ?"_sql("001"));
    EXPECT_EQ(listed(cheap, "name"), "李");

    DataStore cheap_on_the_first_shelf(Definition::parse(R"yaml(d:
      like: d_cheap_items
      where: shelf = '001')yaml"));
    cheap_on_the_first_shelf.retrieve();
    EXPECT_EQ(listed(cheap_on_the_first_shelf, "name"), "李") << "张, on that shelf too, costs more";
}

DB_TEST_F(Rows, StayThemselvesWhileOthersComeAndGo) {
    int moves = 0;
    items.on_row_changed([&] { ++moves; });
    const DataRow last = items.row(4);
    const DataRow added = items.insert_row({{"name", "新"}}, 2);
    EXPECT_EQ(added["shelf"], "001");
    EXPECT_EQ(last.number(), 5);
    EXPECT_EQ(moves, 0);

    items.delete_row(items.current());
    EXPECT_TRUE(items.current() == added);
    items.delete_row(added);
    EXPECT_EQ(moves, 2);
    EXPECT_EQ(last.number(), 3);
    EXPECT_EQ(items.row_count(Buffer::deleted), 1);
    EXPECT_FALSE(added);
    EXPECT_EQ(added["name"], null);
    EXPECT_THROW(added.set("name", "x"), Error);
    EXPECT_THAT([&] { last["nmae"]; }, fails_with("d_items 中没有列 nmae"));

    items.retrieve();
    EXPECT_FALSE(last);
}

DB_TEST_F(Rows, CheckWhatIsEntered) {
    const DataRow row = items.row(2);
    const std::tuple<const char*, const char*, const char*> refused[] = {
        {"price", "12a", "“单价”应为数字"},     {"price", "1000000", "最多 6 位"}, {"since", "2024-2-30", "应为日期"},
        {"name", "一二三四五六", "“名称”太长"}, {"name", " ", "不能为空"},         {"price", "13", "不吉利"},
    };
    QStringList seen;
    items.before_change("price", [&](Edit& edit) {
        if (edit.value == 13)
            throw Refusal("不吉利");
        seen << edit.row["price"].text();
        edit.value = edit.value + 0.004_d;
    });
    items.after_change("", [&](DataRow changed) { seen << changed["price"].text(); });
    for (const auto& entry : refused)
        EXPECT_THAT([&] { row.enter(std::get<0>(entry), std::get<1>(entry)); },
                    fails_with<Refusal>(std::get<2>(entry)));
    row.enter("price", "30.00");
    EXPECT_EQ(row.status(), Status::unchanged);

    row.enter("price", "1,000.005");
    row.enter("name", "ab");
    row.set("price", 5);
    EXPECT_EQ(seen, (QStringList{"30", "1000.01", "1000.01"}));
    EXPECT_EQ(row["name"], "AB");
    EXPECT_EQ(row.original("price"), 30);
}

// A column's bounds refuse a number beyond them as it is typed, imported or saved, naming the column.
DB_TEST_F(Rows, RefuseANumberBeyondTheirBounds) {
    DataStore bounded(Definition::parse(R"yaml(d:
      like: d_items
      columns:
        price: {lowest: 0, highest: 5000}
        sold:  {label: 已售, lowest: -1.5})yaml"));
    bounded.retrieve();
    const DataRow row = bounded.row(2);
    const std::pair<const char*, const char*> typed[] = {
        {"-0.01", "“单价”不能小于 0。"},
        {"5000.01", "“单价”不能大于 5000。"},
        {"-0", ""},
        {"5000", ""},
        {"", ""},
        {"0", ""},
    };
    for (const auto& [text, refusal] : typed) {
        if (*refusal)
            EXPECT_THAT([&] { row.enter("price", text); }, fails_with<Refusal>(refusal)) << text;
        else
            EXPECT_NO_THROW(row.enter("price", text)) << text;
    }
    EXPECT_EQ(row["price"], 0);
    EXPECT_THAT([&] { row.enter("sold", "-2"); }, fails_with<Refusal>("“已售”不能小于 -1.5。"));
    row.enter("sold", "-1.5");

    row.set("price", -3);
    EXPECT_THAT([&] { bounded.save(); }, fails_with<Refusal>("“单价”不能小于 0。"));
    row.set("price", 3);
    bounded.save();
}

DB_TEST_F(Rows, AreSharedByNameAndOutliveTheirOwner) {
    auto owner = std::make_unique<DataStore>("d_items");
    DataStore form(Definition::parse("d: {update: item, columns: {price: {}, code: {}, own: {}}}"));
    form.share_rows_of(*owner);
    owner->retrieve();
    form.set_current(2);
    form.set("price", 7);
    form.set("own", "a text too long for one cell");
    owner->set_sort("price");
    EXPECT_EQ(listed(*owner, "price"), "- 7 30 1200.5");
    owner->delete_row(owner->row(1));
    EXPECT_EQ(owner->get("code"), "000001");
    EXPECT_EQ(form.current_row(), 1);

    owner.reset();
    form.save();
    EXPECT_EQ(form.get("own"), "a text too long for one cell");
    items.retrieve();
    EXPECT_EQ(listed(items, "price"), "1200.5 7 30");
}

DB_TEST_F(Rows, MoveWithTheirChangesAndCopyAsNew) {
    DataStore other("d_items");
    items.row(1).set("price", 1);
    const DataRow moved = other.move_row(items.row(1));
    EXPECT_EQ(moved.original("price"), 1200.5_d);
    other.copy_row(items.row(1)).set("code", "000009");
    other.save();
    EXPECT_EQ(items.row_count(), 3);
    EXPECT_FALSE(items.modified());
    items.retrieve();
    EXPECT_EQ(listed(items, "price"), "1 30 - 30 30");
}

// Each store of a definition starts from it as it was written, whatever the others have done to theirs.
DB_TEST_F(Rows, ChangeOnlyTheirOwnCopyOfTheirDefinition) {
    items.column("price").label("价钱").read_only();
    items.change_definition([](Definition& changed) { changed.columns.push_back({.name = "more", .compute = "1"}); });
    DataStore untrusted(
        Definition::parse(R"(d: {select: "select code, shelf from item", columns: {shelf: {list: ddw_shelves}}})"));
    EXPECT_TRUE(untrusted.list("shelf").definition().untrusted);

    DataStore next("d_items");
    const DataStore as_written(definition("d_items"));
    EXPECT_EQ(next.definition(), as_written.definition());
    EXPECT_FALSE(next.list("shelf").definition().untrusted);
    next.column("name").label("名");
    EXPECT_EQ(items.definition().column(u"name")->label, "名称：");
    EXPECT_EQ(items.definition().column(u"price")->label, "价钱");

    next.retrieve_where("shelf = ?"_sql("001"));
    EXPECT_EQ(next.get("all_prices"), 1230.5_d);
    EXPECT_EQ(items.get("all_prices"), 1260.5_d);
    EXPECT_EQ(next.get("all_prices"), 1230.5_d);
}

DB_TEST_F(Rows, ComeByArgumentsFromASelectOrAFunction) {
    DataStore form("d_item_form");
    EXPECT_EQ(form.retrieve({"' or ''='"}), 0);
    EXPECT_EQ(form.retrieve({"000003"}), 1);
    EXPECT_EQ(form.evaluate("as_code + note", form.current()), "000003靠门");
    EXPECT_THAT([&] { form.retrieve(); }, fails_with("as_code"));
    sqlca.fail_statement(1);
    EXPECT_THROW(form.retrieve({"000001"}), DatabaseError);
    EXPECT_EQ(form.get("name"), "阿");

    register_source("usp_halves", [](const Values& a) { return std::vector<Values>{{a.at(0)}, {a.at(0) / 8}}; });
    DataStore halves(Definition::parse("d: {source: usp_halves, columns: {price: {}}}"));
    halves.retrieve({1});
    EXPECT_EQ(listed(halves, "price"), "1 0.13");
}

// What the SELECT computes is rounded to the places that its column declares, half away from zero, as a procedure's
// rows are, so that both engines show, sum and print the same digits.
DB_TEST_F(Rows, HoldNoMorePlacesThanTheirColumnDeclares) {
    DataStore computed(Definition::parse(R"yaml(d:
      select: |
        select code, price / 3 as third, price / 7 as seventh, 0 - price / 16 as sixteenth, 2.0 / 3 as whole,
               0.125 * 1 as eighth, 1.005 * 1 as hair, price / 3 as free
        from item where price is not null order by code
      columns:
        third:     {type: "decimal(18,4)", total: sum}
        seventh:   {type: "decimal(18,6)"}
        sixteenth: {type: "decimal(18,2)"}
        whole:     {type: integer}
        eighth:    {type: "decimal(8,2)"}
        hair:      {type: "decimal(8,2)"}
        free:      {type: number})yaml"));
    ASSERT_EQ(computed.retrieve(), 3);
    EXPECT_EQ(listed(computed, "third"), "400.1667 10 10");
    EXPECT_EQ(listed(computed, "seventh"), "171.5 4.285714 4.285714");
    EXPECT_EQ(listed(computed, "sixteenth"), "-75.03 -1.88 -1.88");
    EXPECT_EQ(listed(computed, "whole"), "1 1 1");
    EXPECT_EQ(computed.get("eighth"), 0.13_d);
    EXPECT_EQ(computed.get("hair"), 1.01_d);
    EXPECT_EQ(computed.total("third"), 420.1667_d);
    EXPECT_EQ(computed.row(1).shown("third"), "400.1667");
    EXPECT_EQ(computed.get("free").number().round(6), 400.166667_d);
}

} // namespace
