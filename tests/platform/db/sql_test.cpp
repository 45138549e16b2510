#include "platform/core/error.h"
#include "platform/db/dialect.h"
#include "platform/db/sql.h"
#include "support/main/printers.h"
#include "support/main/small_stack.h"

#include <QElapsedTimer>
#include <gmock/gmock.h>

namespace {

// With each value in its place.
std::string shown(const Sql& sql) {
    QString text = sql.text();
    for (const Value& value : sql.values())
        text.replace(text.indexOf(QRegularExpression("\\?(?!')")), 1, '<' + value.text() + '>');
    return text.toStdString();
}

} // namespace

TEST(Sql, conditions_keep_their_meaning_when_joined) {
    const Sql either = "a = ? or b = '?'"_sql(1);
    EXPECT_EQ(shown("c = ? and {} order by d"_sql(2, either)), "c = <2> and (a = <1> or b = '?') order by d");
    EXPECT_EQ(shown(Sql() && (either || Sql()) && !"c"_sql), "(a = <1> or b = '?') and (not (c))");
    EXPECT_EQ(shown("select a from t where {} order by a {}"_sql(Sql(), Sql())),
              "select a from t where 1 = 1 order by a ");
}

TEST(Sql, narrowing_finds_the_outer_where_of_every_branch) {
    const std::pair<Sql, const char*> cases[] = {
        {"select a from t"_sql, "select a from t where (x = <9>)"},
        {Sql::from_source("select a from t -- where it's kept\n;"), "select a from t where (x = <9>)"},
        {"SELECT ?, ' where ' FROM t WHERE a = ? OR b GROUP BY a HAVING sum(c) > ? LIMIT ?"_sql(1, 2, 3, 4),
         "SELECT <1>, ' where ' FROM t where (a = <2> OR b) and (x = <9>) GROUP BY a HAVING sum(c) > <3> LIMIT <4>"},
        {"with w as (select a from t where b = ? order by a) select rank() over (order by a) from w order by 1"_sql(1),
         "with w as (select a from t where b = <1> order by a) select rank() over (order by a) from w where (x = <9>) "
         "order by 1"},
        {"select a from t where b = ? union all select ? from u order by 1"_sql(1, 2),
         "select a from t where (b = <1>) and (x = <9>) union all select <2> from u where (x = <9>) order by 1"},
    };
    for (const auto& [select, expected] : cases)
        EXPECT_EQ(shown(select.narrowed("x = ?"_sql(9))), expected);
}

TEST(Sql, a_condition_that_ends_in_an_order_orders_the_whole) {
    const Sql condition = "x = ? and y in (select y from u order by y) order by z, ?"_sql(9, 2);
    EXPECT_EQ(
        shown("select a from t where b = ? union all select c from v order by 1 limit ?"_sql(1, 3).narrowed(condition)),
        "select a from t where (b = <1>) and (x = <9> and y in (select y from u order by y)) union all select c "
        "from v where (x = <9> and y in (select y from u order by y)) order by z, <2> limit <3>");
    EXPECT_EQ(shown("select a from t"_sql.narrowed("order by a"_sql)), "select a from t order by a");
}

TEST(Sql, a_new_order_replaces_the_old_one_and_its_values) {
    EXPECT_EQ(shown("select (select a from u order by a) from t order by b = ? limit ?"_sql(1, 2).ordered_by("c"_sql)),
              "select (select a from u order by a) from t order by c limit <2>");
}

TEST(Sql, only_names_from_the_schema_get_in) {
    EXPECT_EQ(shown(Sql::table("unsold") + Sql::column("book.price") + Sql::column("rest")), "unsold book.price rest");
    for (const char* name : {"", "book; drop table book", "sale.price", "1=1 or book.price", "price --"}) {
        EXPECT_THROW(Sql::table(name), Error) << name;
        EXPECT_THROW(Sql::column(name), Error) << name;
    }
}

TEST(Sql, whole_statements_register_themselves_without_being_run) {
    [[maybe_unused]] const auto never_called = [] {
        return "select 41 from book where {} and code = ?"_sql(Sql(), 1) + "select 42 from {}"_sql(Sql());
    };
    EXPECT_THAT(literal_statements(), testing::Contains("select 41 from book where 1 = 1 and code = ?"));
    EXPECT_TRUE(
        std::ranges::none_of(literal_statements(), [](const QString& text) { return text.contains("select 42"); }));
}

// The translator follows a statement as deep as it nests, in brackets or in CASE, on a desk's small stack, and refuses
// one that nests past its bound at once; a long sum or a long run of signs costs what its length does.
TEST(Translation, goes_as_deep_as_its_bound_and_as_long_as_the_text) {
    const auto nested = [](int depth, const QString& open, const QString& close) {
        return "select " + open.repeated(depth) + "1" + close.repeated(depth);
    };
    const QString terms = "1" + QString(" + 1").repeated(99'999);
    const QString signs = "select " + QString("- ").repeated(100'000) + "1";
    const QString signed_one = "select " + QString("- ").repeated(99'999) + "-1";
    const QString too_deep = "SQL 语句嵌套太深，最多嵌套100层。";
    const struct {
        QString portable, sqlite, postgresql;
    } cases[] = {
        {nested(100, "(", ")"), nested(100, "(", ")"), nested(100, "(", ")")},
        {nested(100, "case when 1 then ", " end"), nested(100, "case when 1 then ", " end"),
         nested(100, "case when 1 then ", " end")},
        {nested(101, "(", ")"), too_deep, too_deep},
        {nested(101, "abs(", ")"), too_deep, too_deep},
        {nested(101, "case when 1 then ", " end"), too_deep, too_deep},
        {nested(100'000, "(", ")"), too_deep, too_deep},
        {"select " + terms, "select " + QString("exact_add(").repeated(99'999) + "1" + QString(", 1)").repeated(99'999),
         "select " + terms},
        {signs, signed_one, signed_one},
    };
    for (const auto& [portable, sqlite, postgresql] : cases) {
        for (const auto& [dialect, expected] :
             {std::pair(db::Dialect::sqlite, sqlite), {db::Dialect::postgresql, postgresql}}) {
            SCOPED_TRACE(portable.left(40).toStdString());
            QElapsedTimer clock;
            clock.start();
            QString translated;
            try {
                on_small_stack([&] { translated = db::translate(portable, dialect); });
            } catch (const Error& error) {
                translated = error.text();
            }
            EXPECT_TRUE(translated == expected) << translated.left(80).toStdString();
            EXPECT_LT(clock.elapsed(), 1000);
        }
    }
}
