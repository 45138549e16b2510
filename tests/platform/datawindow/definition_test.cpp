#include "platform/core/work.h"
#include "platform/datawindow/columns.h"
#include "platform/datawindow/functions.h"
#include "platform/datawindow/mutation.h"
#include "platform/datawindow/shop.h"
#include "platform/datawindow/yaml_format.h"
#include "support/main/heap.h"
#include "support/main/small_stack.h"

namespace {

Definition through_text(const Definition& original) {
    Definition read = Definition::parse(original.text());
    read.untrusted = original.untrusted;
    return read;
}

TEST(Definitions, InheritMergeAndKeepCodesAsTexts) {
    const Definition& report = definition("d_items_by_shelf");
    EXPECT_EQ(report.name, "d_items_by_shelf");
    EXPECT_EQ(report.update, "item");
    EXPECT_EQ(report.column(u"price")->label, "价格");
    EXPECT_EQ(report.column(u"price")->total, "sum");
    EXPECT_EQ(report.column(u"shelf")->initial, Value("001"));
    EXPECT_EQ(report.columns.back().name, "sold");
    EXPECT_EQ(report.header, (std::vector<QStringList>{{"居中"}, {"左", "右"}}));
    EXPECT_FALSE(has_definition("_money"));
}

// Columns are found by name in any case, and still so after they have been reordered, renamed, added or removed.
TEST(Definitions, FindTheirColumnsAfterTheyChange) {
    Definition grid = definition("d_items_by_shelf");
    const auto place_of = [&](QStringView name) {
        const ColumnDef* column = grid.column(name);
        return column ? static_cast<int>(column - grid.columns.data()) : -1;
    };
    ASSERT_GE(grid.columns.size(), 3u);
    EXPECT_EQ(place_of(u"PRICE"), place_of(u"price"));
    std::ranges::reverse(grid.columns);
    EXPECT_EQ(grid.column(u"price")->name, "price");
    EXPECT_EQ(grid.columns[place_of(u"sold")].name, "sold");
    grid.columns[0].name = "renamed";
    EXPECT_EQ(place_of(u"renamed"), 0);
    EXPECT_EQ(place_of(u"sold"), -1);
    grid.columns.push_back({.name = "Added"});
    EXPECT_EQ(place_of(u"added"), static_cast<int>(grid.columns.size()) - 1);
    grid.columns.push_back({.name = "Ärger"});
    EXPECT_EQ(place_of(u"äRGER"), static_cast<int>(grid.columns.size()) - 1);
    grid.columns.erase(grid.columns.begin());
    EXPECT_EQ(place_of(u"renamed"), -1);
    EXPECT_EQ(grid.column(u"price")->name, "price");
    const Definition copy = grid;
    EXPECT_EQ(copy, grid);
    EXPECT_EQ(copy.column(u"added")->name, "Added");
}

TEST(Definitions, ReadTheShorthandsOfFormsAndPages) {
    using Kind = FormItem::Kind;
    const std::vector<FormRow> layout{
        {.items = {{.name = "item_code"}, {.name = "name", .span = 2}, {.kind = Kind::gap}}},
        {.section = "其他"},
        {.items = {{.name = "price"}, {Kind::button, "pick", "…"}, {Kind::text, "", "元", "price > 0"}}},
    };
    EXPECT_TRUE(definition("d_item_form").layout == layout);

    std::vector<std::pair<PageObject::Kind, QString>> objects;
    for (const PageObject& object : definition("d_item_slip").objects)
        objects.emplace_back(object.kind, object.content);
    using enum PageObject::Kind;
    EXPECT_EQ(objects, (decltype(objects){
                           {text, "货单 {code}"}, {column, "name"}, {line, ""}, {compute, "sum(price for all)"}}));
}

DB_TEST(Definitions, SurviveBeingWrittenAndRead) {
    for (const QString& name : definition_names()) {
        const DataStore store(name);
        store.check();
        EXPECT_TRUE(through_text(definition(name)) == definition(name)) << definition(name).text().toStdString();
        EXPECT_TRUE(through_text(store.definition()) == store.definition()) << name.toStdString();
        EXPECT_TRUE(DataStore(store.definition()).definition() == store.definition()) << name.toStdString();
    }
    const QStringList texts{"", "null", "~", "true", "12", "a: b #c", " \"\\\t\r\n'", "\u00a0\u2028\x01😀", "<<",
                            // Longer than a key of one line may be.
                            QString("名").repeated(400), QString("x").repeated(1100)};
    for (const QString& text : texts) {
        const Definition awkward{
            .name = text,
            .title = text,
            .rows = {{text, null, 1.25_d, QDate(2024, 3, 1)}},
            .columns = {{.name = text, .initial = text, .values = {{text, text}}}},
            .objects = {{.name = text, .at = {0.1, 1.0 / 3, 2, 3}, .content = text}, {.name = text}},
        };
        EXPECT_TRUE(through_text(awkward) == awkward) << awkward.text().toStdString();
    }
}

DB_TEST(Definitions, TakeTypesFromTheSchemaTheNameOrTheExpression) {
    const DataStore store(Definition::from_select(
        "select i.code as item_code, i.price as cost, s.name, i.name, count(*) as n, max(i.since) as latest, "
        "null as fdd_next, case when i.price > 1 then 'a' else 'b' end as grade, i.code || 'x' as longer "
        "from item i, shelf s group by i.code, i.price, s.name, i.name"));
    QStringList found;
    for (const ColumnDef& column : store.definition().columns)
        found << QString("%1 %2 %3").arg(column.name).arg(column.length).arg(column.mask).trimmed();
    EXPECT_EQ(found.join("; "), "item_code 6; cost 8 #,##0.00; name 20; name_2 0; n 0 0.##; latest 0 yyyy-mm-dd; "
                                "fdd_next 0 yyyy-mm-dd; grade 0; longer 0");

    DataStore every_column("d_item_slip");
    EXPECT_FALSE(every_column.has_column("photo"));
    EXPECT_EQ(every_column.retrieve(), 4);
}

// A column that no table of its SELECT has takes its type by its name alone. Where the tables that have a column of
// that name disagree, it keeps the most places of any, so that none is lost, and its type is in doubt.
DB_TEST(Definitions, KeepEveryPlaceOfANameThatTheTablesDisagreeOn) {
    sqlca.execute("insert into delivery (item, amount) values ('000001', 1.125)"_sql);
    for (const auto& [select, in_doubt] :
         {std::pair{"select amount from deliveries", true}, {"select amount from delivery", false}}) {
        SCOPED_TRACE(select);
        Definition grid{.select = select};
        EXPECT_EQ(complete_columns(grid).front().type_in_doubt, in_doubt);
        DataStore store(grid);
        store.retrieve();
        EXPECT_EQ(store.row(1).shown("amount"), "1.125");
    }
}

DB_TEST(Definitions, NameTheirFaults) {
    const std::pair<const char*, const char*> faults[] = {
        {"d: {colums: {}}", "数据窗口 d：未知的属性 colums"},
        {"d: {columns: {a: {lable: x}}}", "columns：a：未知的属性 lable"},
        {"d: {columns: {a: {}, a: {}}}", "重复的列 a"},
        {"d: {style: list}", "“list”不是"},
        {"d: {like: d_none}", "d_none"},
        {"d: [", "格式有误"},
        {"d: &a {<<: *a}", "嵌套太深"},
        {"d: {update: nowhere}", "nowhere"},
        {"d: {select: select code from item, columns: {cdoe: x}}", "没有列 cdoe"},
        {"d: {select: 'select code from item where code = :b', arguments: [a]}", ":b"},
        {"d: {select: select name from item, update: item}", "缺少主键列 code"},
        {"d: {columns: {a: {compute: b + 1}, b: {compute: sum(a)}}}", "循环引用"},
        {"d: {columns: {a: {colour: 'rgb(1, 2)'}}}", "rgb"},
        {"d: {columns: {a: {list: ddw_shelves, list_where: shut = 1}}}", "shut"},
        {"d: {columns: {a: {}}, layout: [[a, b]]}", "没有列 b"},
        {"d: {columns: {a: {suppress_repeats: true, repeats_by: b}}}", "没有列 b"},
        {"d: {footer: ['{pages()}']}", "pages"},
        {"d: {source: usp_none}", "usp_none"},
    };
    for (const auto& fault : faults)
        EXPECT_THAT([&] { DataStore(Definition::parse(fault.first)).check(); }, fails_with(fault.second))
            << fault.first;
}

// One row, whose fields c1, c2, … each compute `each` of the field before ({}), from c0 = 1; listed last first when
// `backwards`.
QString chained(int count, const QString& each, bool backwards = false) {
    QStringList fields;
    for (int i = 1; i < count; ++i)
        fields << QString("c%1: {compute: '%2'}").arg(i).arg(QString(each).replace("{}", QString("c%1").arg(i - 1)));
    if (backwards)
        std::ranges::reverse(fields);
    return "d: {rows: [[1]], columns: {c0: {type: integer}, " + fields.join(", ") + "}}";
}

// One row, whose fields f1, f2, … (or a page's objects) each read a field that reads 99 others, each of which reads c0
// 99 times.
QString read_by_many(int readers, bool objects = false) {
    QStringList fields;
    const QString of_c0 = QString("coalesce(%1)").arg(QStringList(99, "c0").join(","));
    QStringList ninety_nine;
    for (int i = 1; i < 100; ++i) {
        fields << QString("b%1: {compute: '%2'}").arg(i).arg(of_c0);
        ninety_nine << QString("b%1").arg(i);
    }
    fields << QString("hub: {compute: 'coalesce(%1)'}").arg(ninety_nine.join(","));
    QStringList readers_of_hub;
    for (int i = 1; i <= readers; ++i)
        readers_of_hub << QString("f%1: {compute: 'hub * %1'}").arg(i);
    if (!objects)
        fields << readers_of_hub;
    const QString text = "d: {style: page, rows: [[1]], columns: {c0: {type: integer}, %1}, objects: {%2}}";
    return text.arg(fields.join(", "), objects ? readers_of_hub.join(", ") : QString());
}

// However its fields read one another, a definition's computation goes no deeper than a bound, whatever stack is
// left, and showing a row, which computes each field of it on its own, takes work in proportion to their rules; else
// the definition is refused, naming a field past the bound.
TEST(Definitions, ComputeTheirFieldsWithinABoundOrAreRefused) {
    const std::pair<QString, const char*> refused[] = {
        {chained(10'000, "{} + 1"), "数据窗口 d：计算列 c201 嵌套太深。"},
        {chained(10'000, "{} + 1", true), "数据窗口 d：计算列 c9999 嵌套太深。"},
        {chained(6'000, "sum({} for all)"), "数据窗口 d：计算列 c201 嵌套太深。"},
        {chained(10'000, "if({} > 0, {}, {})"), "数据窗口 d：计算列 c134 嵌套太深。"},
        {read_by_many(100), "数据窗口 d：计算列 f1 要算的其他计算列太多。"},
        {read_by_many(100, true), "数据窗口 d：对象 f1 要算的其他计算列太多。"},
    };
    for (const auto& [text, fault] : refused)
        EXPECT_THAT([&] { DataStore(Definition::parse(text)); }, testing::ThrowsMessage<Error>(testing::StrEq(fault)))
            << text.left(60).toStdString();

    const std::tuple<QString, const char*, const char*> taken[] = {
        {chained(200, "{} + 1"), "c199", "200"},
        {chained(200, "{} + 1", true), "c199", "200"},
        {chained(200, "sum({} for all)"), "c199", "1"},
        {chained(60, "{} + {}"), "c59", "576460752303423488"},
        {read_by_many(30), "f30", "30"},
    };
    for (const auto& [text, last, value] : taken) {
        SCOPED_TRACE(text.left(60).toStdString());
        DataStore store(Definition::parse(text));
        store.retrieve();
        qsizetype letters = 0;
        for (const ColumnDef& column : store.definition().columns)
            letters += column.compute.size();
        const auto before = work::fields_computed.count();
        for (const ColumnDef& column : store.definition().columns)
            store.row(1).shown(column.name);
        EXPECT_LE(work::fields_computed.count() - before, 64 * letters);
        EXPECT_EQ(store.row(1)[last].text(), value);
    }
}

// A shelf that the program names, as it names its kinds of codes for the SQL of definitions.
const bool shelves_named = register_code_names("shelf", [](const QString& name) {
    if (name != "by_the_door")
        throw Error("no shelf is called " + name);
    return QString("002");
});

DB_TEST(Definitions, NameTheProgramsCodesInTheirSql) {
    // A code's name is no argument, so that the definition retrieves without one.
    DataStore items(Definition::parse(
        "d: {select: 'select code, name, shelf from item where shelf = :shelf.by_the_door or code = :also', "
        "columns: {shelf: {list: ddw_shelves, list_where: 'code = :shelf.by_the_door'}}}"));
    EXPECT_EQ(items.definition().arguments, QStringList{"also"});
    EXPECT_EQ(items.retrieve({"000001"}), 2);
    EXPECT_EQ(listed(items, "name"), "张 阿");
    // The list is narrowed wherever the column is shown, whatever a window adds to it.
    EXPECT_EQ(listed(items.list("shelf"), "name"), "西架");
    items.set_list_condition("shelf", "closed = ?"_sql(1));
    EXPECT_EQ(listed(items.list("shelf"), "name"), "西架");
    items.set_list_condition("shelf", "closed = ?"_sql(0));
    EXPECT_EQ(items.list("shelf").refresh(), 0);

    for (const auto& [text, fault] : std::initializer_list<std::pair<const char*, const char*>>{
             {"d: {select: 'select code from item where shelf = :shelf.by_the_window'}", "by_the_window"},
             {"d: {select: 'select code from item where shelf = :aisle.first'}", "aisle.first"},
             {"d: {select: 'select code, shelf from item', columns: {shelf: {list: ddw_shelves, list_where: "
              "'code = :aisle.first'}}}",
              "aisle.first"},
         })
        EXPECT_THAT([&] { DataStore(Definition::parse(text)).check(); }, fails_with(fault)) << text;
}

DB_TEST(Definitions, FromAFileCannotWrite) {
    for (const char* select :
         {"delete from item returning code", "with gone as (delete from item returning code) select code from gone"})
        EXPECT_THROW(DataStore(Definition::parse(QString("d: {select: '%1'}").arg(select))).retrieve(), Error);
    EXPECT_EQ(sqlca.value("select count(*) from item"_sql), 4);
}

// What a text says is quoted in an excerpt, however long it is, so that the message stays readable.
TEST(Definitions, QuoteTheirTextsInExcerpts) {
    const QString forty(40, u'x'), long_text = forty + QString(2'000'000, u'y');
    const QString cut = forty + "…";
    // A key of more than 1,024 bytes is marked, as a definition's text writes it.
    const QString key = "? " + long_text + "\n  : ";
    const std::pair<QString, QString> faults[] = {
        {"d:\n  " + key + "1", "数据窗口 d：未知的属性 " + cut},
        {"? " + long_text + "\n: {style: list}", "数据窗口 " + cut + "：style：“list”不是"},
        {"d: {style: " + long_text + "}", "数据窗口 d：style：“" + cut + "”不是"},
        {"d:\n  columns:\n    ? " + long_text + "\n    : {type: " + long_text + "}",
         "数据窗口 d：columns：" + cut + "：type：未知的类型 " + cut},
        {"d: {columns: {a: {width: " + long_text + "}}}", "数据窗口 d：columns：a：width：“" + cut + "”不是有效的数字"},
    };
    for (const auto& [text, message] : faults) {
        try {
            Definition::parse(text);
            ADD_FAILURE() << message.toStdString();
        } catch (const Error& error) {
            EXPECT_THAT(error.text().toStdString(), testing::StartsWith(message.toStdString()));
            EXPECT_LT(error.text().size(), 200);
        }
    }
}

// What the parser refuses is told in the operator's words, with the line, and what it quotes of the text.
TEST(Definitions, WhatTheParserRefusesIsToldInWords) {
    const std::pair<QString, QString> faults[] = {
        {"d: [a, b", "第 1 行格式有误：“[”缺少对应的“]”"},
        {"d: {a: b", "第 1 行格式有误：“{”缺少对应的“}”"},
        {"d:\n  a: b\n  c: d: e\n", "第 3 行格式有误：此处不能有值"},
        {"d: \"\\q\"", "第 1 行格式有误：未知的转义字符：q"},
        {"d: [*nowhere]", "第 1 行格式有误：别名所指的锚点不存在"},
        {"d: !a !b x", "第 1 行格式有误：一个值不能有多个标签"},
        {"d:\n\t- a", "第 2 行格式有误：此处不能有列表项"},
    };
    for (const auto& [text, told] : faults)
        EXPECT_THAT([&] { Definition::parse(text); }, testing::ThrowsMessage<Error>(told.toStdString()))
            << text.toStdString();
}

// Every tag of a text is kept, however many kinds it has, so that a date is read as a date after hundreds of others;
// a text of more kinds than a node can name is refused.
TEST(Definitions, KeepEveryTagOfTheirText) {
    const auto tagged = [](int kinds) {
        QString text = "d:\n  columns:\n";
        for (int kind = 0; kind < kinds; ++kind)
            text += QString("    c%1: {initial: !t%1 x}\n").arg(kind);
        return text + "    born: {initial: !date 2026-01-31}\n";
    };
    const Definition read = Definition::parse(tagged(300));
    EXPECT_EQ(read.column(u"born")->initial, Value(DateTime::parse(u"2026-01-31")));
    EXPECT_EQ(read.column(u"c299")->initial, Value("x"));
    EXPECT_THAT([&] { Definition::parse(tagged(70'000)); }, fails_with("格式有误：标签的种类太多"));
}

// A definition's text is held in a few dozen bytes a letter while it is read, however many small parts it has: a form
// of 100,000 objects was seen to take 3 KB an object.
TEST(Definitions, AreHeldInLittleMoreThanTheirTextWhileTheyAreRead) {
    QString text = "d:\n  style: page\n  objects:\n";
    for (int i = 0; i < 20'000; ++i)
        text += QString("    o%1: {at: [1,1,5,5]}\n").arg(i);
    const std::size_t before = heap_in_use();
    const auto document = load_yaml(text.toUtf8());
    EXPECT_LT(double(heap_in_use() - before) / text.size(), 40);
    EXPECT_EQ(read_definition("d", document["d"]).objects.size(), 20'000u);
}

using DamagedDefinitions = DatabaseTest;

TEST_F(DamagedDefinitions, AreRefusedOrWork) {
    QRandomGenerator random(1);
    int accepted = 0;
    for (const QString& name : definition_names()) {
        const QString text = definition(name).text();
        for (int round = 0; round < 150; ++round) {
            try {
                const Definition read = Definition::parse(mutated(text, random));
                EXPECT_TRUE(through_text(read) == read) << read.text().toStdString();
                DataStore(read).check();
                ++accepted;
            } catch (const Error&) {
            }
        }
    }
    EXPECT_GT(accepted, 0);
}

// Aliases stand for their anchors' nodes wherever they are written: a text that they would make larger than any memory,
// endless, or deeper than a definition nests, is refused, naming the cause. An alias is gone through once, not as
// often as it is written, so that the refusal comes once the anchors that it has gone through stand for more nodes
// than the text has bytes, which is what the benchmark's definition_aliases times.
TEST(Definitions, AreReadInWorkInProportionToTheirText) {
    QString by = "[c0";
    for (int i = 1; i < 100'000; ++i)
        by += QString(",c%1").arg(i);
    QString groups = "d:\n  style: page\n  groups: [{by: &b " + by + "]}";
    while (groups.size() < 4'000'000)
        groups += ",{by: *b}";
    QString laughs = "a: &a [x,x,x,x,x,x,x,x,x,x]\n";
    for (char anchor = 'b'; anchor <= 'i'; ++anchor)
        laughs +=
            QString("%1: &%1 [%2]\n").arg(QChar(anchor), QStringList(10, QString('*') + QChar(anchor - 1)).join(','));
    const QString thirty_deep = QString("[").repeated(30) + "x" + QString("]").repeated(30);
    struct Fault {
        QString text;
        const char* cause;
        std::int64_t most_nodes;
    };
    const Fault faults[] = {
        // The list once, then three nodes for each group until they stand for more than 4 MB.
        {groups + "]\n", "别名展开后的内容太多", 100'001 + 1'000},
        {laughs, "别名展开后的内容太多", 100},
        {"d: {groups: [&a [*a]]}", "嵌套太深", 100},
        {"d:\n  a: &x " + thirty_deep + "\n  b: {c: {d: [*x]}}\n",
         "第 2 行格式有误：“a: &x [[[[[[[[[[[[[[[[[[[[[[[[[[[[[[x]]]…”嵌套太深", 100},
    };
    for (const auto& [text, cause, most_nodes] : faults) {
        const std::int64_t nodes = work::done_by(work::nodes_read, [&] {
            EXPECT_THAT([&] { Definition::parse(text); }, fails_with(cause)) << text.left(60).toStdString();
        });
        EXPECT_LE(nodes, most_nodes) << text.left(60).toStdString();
    }
    // What aliases save writing is read, up to as many nodes as the text has bytes and a thousand more: here 66 groups
    // of 300 columns, all but the first of them aliases.
    EXPECT_EQ(Definition::parse("d: {groups: [{by: &b [a, b]}, {by: *b}]}").groups.back().by, QStringList({"a", "b"}));
    QStringList columns;
    for (int i = 0; i < 300; ++i)
        columns << QString("c%1").arg(i);
    const QString aliased =
        "d: {groups: [{by: &b [" + columns.join(',') + "]}" + QString(",{by: *b}").repeated(65) + "]}";
    // The document, d, its map, groups and their list, and for each group its map, by and the list of its columns.
    const qsizetype nodes = 5 + 66 * (3 + columns.size());
    const QString at_most = aliased + QString(nodes - 1'000 - aliased.size(), u' ');
    EXPECT_EQ(Definition::parse(at_most).groups.at(65).by, columns);
    EXPECT_THAT([&] { Definition::parse(at_most.chopped(1)); }, fails_with("别名展开后的内容太多"));
}

// However deep a text nests, in braces, brackets, indents or dashes, it is refused on a small stack as nested too deep,
// naming the line and quoting it; below the parser's own bound as well as past it.
TEST(Definitions, NestedTooDeepAreRefusedNamingWhere) {
    const auto nested = [](int depth, const QString& open, const QString& close) {
        return "d:\n  style: page\n  groups: " + open.repeated(depth) + "x" + close.repeated(depth) + "\n";
    };
    QString indented = "d:\n";
    for (int i = 1; i < 2'000; ++i)
        indented += QString(i, u' ') + "a:\n";
    const std::pair<QString, const char*> texts[] = {
        {nested(100'000, "[", "]"), "第 3 行格式有误：“groups: [[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[…”嵌套太深"},
        {nested(100'000, "{a: ", "}"), "嵌套太深"},
        {nested(40, "[", "]"), "第 3 行格式有误：“groups: [[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[…”嵌套太深"},
        {"d:\n  groups:\n  " + QString("- ").repeated(100'000) + "x\n", "嵌套太深"},
        {indented, "第 499 行格式有误：“a:”嵌套太深"},
    };
    for (const auto& [text, fault] : texts)
        EXPECT_THAT([&] { on_small_stack([&] { Definition::parse(text); }); }, fails_with(fault))
            << text.left(60).toStdString();
}

} // namespace
