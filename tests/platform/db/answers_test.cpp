#include "support/engines/engines.h"

namespace {

Value moment(const char* text) {
    return *DateTime::parse(QString(text));
}

void add_book(const char* code, const Value& title, Decimal price = 0, const Value& printed = null) {
    sqlca.insert("book", {{"code", code}, {"title", title}, {"price", price}, {"printed", printed}});
}

QString codes(const Sql& where, const Sql& order = "code"_sql) {
    return sqlca.texts("select code from book"_sql.narrowed(where).ordered_by(order)).join("");
}

} // namespace

DB_TEST(Answers, expressions_mean_the_same_on_both_engines) {
    add_book("A0012", "书名", 1234567.10_d, moment("2026-01-31 09:30:15"));
    const std::pair<const char*, Value> cases[] = {
        {"price", 1234567.1_d},
        {"price - 1234567", 0.1_d},
        {"0.1 + 0.2 = 0.3", 1},
        {"1.1 * 1.1 = 1.21", 1},
        {"-price + 2 * (price - - 1) - 3", 1234566.1_d},
        {"(select rest - 1234567 from unsold)", 0.1_d},
        {"100 / 8", 12.5_d},
        {"100 / 8 / 5 * 2", 5},
        {"price / sold", null},
        {"1 / case when sold = 0 then 0 else 1 end", null},
        {"count(*) / sum(0) over ()", null},
        {"7 % 0", null},
        {"round(2 / 3, 4)", 0.6667_d},
        {"round(1.005, 2)", 1.01_d},
        {"round(-2.5)", -3},
        {"round(1250, -2)", 1300},
        {"trunc(-2.7)", -2},
        {"'n' || 1 + 2", "n3"},
        {"'¥' || number_text(price, 2)", "¥1234567.10"},
        {"zero_padded(7, 3) || zero_padded(1234, 3)", "0071234"},
        {"'a/b - ?'", "a/b - ?"},
        {"code like 'a%'", 0},
        {"left(code, 2) || right(code, 3) || right(code, 0)", "A0012"},
        {"reverse(title) || reverse('') || reverse('123456789012345678901234567890')",
         "名书098765432109876543210987654321"},
        {"instr(title, '名')", 2},
        {"numeric_suffix(code, 2)", 12},
        {"numeric_suffix(code, 1)", null},
        {"digits_value('')", null},
        {"is_digits('0012') and not is_digits('1.2') and not is_digits('')", 1},
        {"greatest(copies, 3) + least(1, 2)", 4},
        {"string_agg(code, ',')", "A0012"},
        {"max(printed)", moment("2026-01-31 09:30:15")},
        {"coalesce(cast(null as datetime), day_start(printed))", moment("2026-01-31")},
        {"add_days(printed, -31)", moment("2025-12-31 09:30:15")},
        {"days_between(printed, timestamp '2026-03-01')", 29},
        {"day_text(printed) || month_text(printed) || year_text(printed)", "2026-01-312026-012026"},
        {"year_of(printed) * 10000 + month_of(printed) * 100 + day_of(printed)", 20260131},
        {"today() <= now() and days_between(entered, now()) <= 1", 1},
    };
    for (const auto& [expression, expected] : cases)
        EXPECT_EQ(sqlca.value("select {} from book group by code"_sql(Sql::from_source(expression))), expected)
            << expression;
}

DB_TEST(Answers, bound_values_keep_their_types_wherever_they_stand) {
    for (const Value& value : {Value(), Value(""), Value("007"), Value("it's 中文"), Value(-12.345_d),
                               Value(9'007'199'254'740'993), moment("2026-01-31 23:59:59")}) {
        EXPECT_EQ(sqlca.value("select ?"_sql(value)), value);
        EXPECT_EQ(sqlca.value("select ? is null"_sql(value)).flag(), value.is_null());
    }
    EXPECT_EQ(sqlca.value("select ? * ?"_sql(2'000'000, 3'000'000)), Value(6'000'000'000'000));
    EXPECT_EQ(sqlca.value("select ? + ?"_sql(null, null)), null);
    EXPECT_EQ(sqlca.value("select substr(?, ? + 1, ?) limit ?"_sql("abcd", 1, 2, 1)), Value("bc"));
    EXPECT_EQ(sqlca.value("select numeric_suffix(?, ?) - ?"_sql("K15", 2, 1)), Value(14));
}

DB_TEST(Answers, sums_are_exact_to_the_cent) {
    const Record total = *sqlca.row(R"(
        with recursive n(i) as (select 1 union all select i + 1 from n where i < 20000)
        select sum(1234567.10) as total, avg(1234567.10) as mean, sum(case when i < 0 then 1 end) as nothing_at_all
        from n)"_sql);
    EXPECT_EQ(total["total"], Value(24691342000));
    EXPECT_EQ(total["mean"], Value(1234567.1_d));
    EXPECT_EQ(total["nothing_at_all"], null);
}

DB_TEST(Answers, columns_round_their_numbers_and_complete_their_dates) {
    sqlca.execute("insert into book (code, price, printed) values ('a', 10 / 3, '2026-01-31')"_sql);
    EXPECT_EQ(codes("price = 3.33 and printed = ?"_sql(QDate(2026, 1, 31))), "a");
    sqlca.execute("update book set price = price * 1.5"_sql);
    EXPECT_EQ(codes("price = 5 and printed <= '2026-01-31' and printed between '2026-1-31' and '2026-01-31'"_sql), "a");
}

DB_TEST(Answers, searching_and_sorting) {
    add_book("a", "50%_Off", 0, moment("2026-01-31 23:59:59"));
    add_book("b", "5000 off", 0, moment("2026-02-01"));
    add_book("c", null);
    add_book("D", "Émile\\");

    EXPECT_EQ(codes(contains("title"_sql, "%_o")), "a");
    EXPECT_EQ(codes(contains("title"_sql, "OFF")), "ab");
    EXPECT_EQ(codes(starts_with("title"_sql, "off")), "");
    EXPECT_EQ(codes(same_text("title"_sql, "ÉMILE\\")), "D");
    EXPECT_EQ(codes(contains("title"_sql, "") && equals_if_given("code"_sql, "")), "Dabc");
    EXPECT_EQ(codes(one_of("code"_sql, QStringList{"a", "c"}) || one_of("code"_sql, Values{})), "ac");
    EXPECT_EQ(codes(between_days("printed"_sql, {}, QDate(2026, 1, 31))), "a");
    EXPECT_EQ(codes({}, "title"_sql), "cabD");
    EXPECT_EQ(codes({}, "printed desc, coalesce(title, null) asc"_sql), "bacD");
}

// A list too long for one statement goes as one bound value, and finds what the list written out finds.
DB_TEST(Answers, a_list_of_any_length_finds_what_a_short_one_finds) {
    add_book("a", "a\"b\\c'", 12.5_d, moment("2026-01-31 09:30:15"));
    add_book("b", "中\n文", -3, moment("2026-02-01"));
    add_book("c", null);
    sqlca.execute("update book set copies = 7 where code = 'b'"_sql);
    struct Case {
        const char* column;
        Values found;
        const char* codes;
        Value (*filler)(int);
    };
    const auto text = [](int i) { return Value(QString("z%1").arg(i)); };
    const auto number = [](int i) { return Value(Decimal(100'000 + i) / 4); };
    const Case cases[] = {
        {"code", {"c", "a"}, "ac", text},
        {"title", {"中\n文", "a\"b\\c'"}, "ab", text},
        {"code", {null, "b"}, "b", text},
        {"price", {0, 12.5_d}, "ac", number},
        {"copies", {7}, "b", number},
        {"printed", {moment("2026-02-01")}, "b", [](int i) { return Value(QDate(1900, 1, 1).addDays(i)); }},
    };
    for (const Case& c : cases) {
        const Sql column = Sql::column(c.column);
        const QString found = codes(one_of(column, c.found));
        QString others = codes(!one_of(column, c.found));
        std::ranges::reverse(others);
        EXPECT_EQ(found, c.codes) << c.column;
        for (const std::size_t size : {longest_written_list, longest_written_list + 1, std::size_t(70'000)}) {
            Values values;
            for (int i = 0; values.size() + c.found.size() < size; ++i)
                values.push_back(c.filler(i));
            values.insert(values.begin() + values.size() / 2, c.found.begin(), c.found.end());
            const Sql listed = one_of(column, values);
            EXPECT_EQ(listed.values().size(), size > longest_written_list ? 1 : size) << size;
            EXPECT_EQ(codes(listed), found) << c.column << ' ' << size;
            EXPECT_EQ(codes(!listed, "code desc"_sql), others) << c.column << ' ' << size;
        }
    }
}

DB_TEST(Answers, the_end_of_a_text_is_found_through_an_index) {
    // A server's database may sort its texts by a language, where "{" comes before "z" and not after it.
    if (engine() == Engine::postgresql)
        sqlca.execute(R"(alter table book alter column title type varchar(10) collate "en-x-icu")"_sql);
    int code = 0;
    for (const Value& title : {Value("1-10A"), Value("21-10a"), Value("1-10b"), Value("一号楼"), Value("房😀"),
                               Value("z{"), Value("zz"), null})
        add_book(QByteArray(1, char('a' + code++)).constData(), title);
    const std::pair<const char*, const char*> cases[] = {
        {"10a", "ab"}, {"1-10A", "ab"}, {"号楼", "d"},  {"😀", "e"},
        {"z", "g"},    {"{", "f"},      {"x1-10a", ""}, {"", "abcdefgh"},
    };
    for (const auto& [typed, found] : cases)
        EXPECT_EQ(codes(ends_with_by_index("title"_sql, typed)), found) << typed;

    if (engine() == Engine::sqlite) {
        QStringList plan;
        for (const Record& step :
             sqlca.rows("explain query plan select code from book where {}"_sql(ends_with_by_index("title"_sql, "a"))))
            plan << step["detail"].text();
        EXPECT_THAT(plan.join('\n').toStdString(), testing::HasSubstr("USING INDEX book_by_title_end"));
    }
}

DB_TEST(Answers, a_select_is_described_without_being_run) {
    const std::vector<ResultColumn> columns =
        sqlca.describe("select b.title, price as Cost, printed from book b where code = ?"_sql("a"));
    ASSERT_EQ(columns.size(), 3u);
    EXPECT_EQ(columns[0].name + columns[1].name, "titlecost");
    EXPECT_EQ(std::tuple(columns[0].type, columns[1].type, columns[2].type),
              std::tuple(Type::text, Type::number, Type::datetime));
    sqlca.describe("delete from counter"_sql);
    EXPECT_TRUE(sqlca.exists("select 1 from counter"_sql));
}

DB_TEST(Answers, bytes_come_back_as_they_went) {
    add_book("a", "x");
    const QByteArray picture("\0\xff\\x'\0", 6);
    EXPECT_EQ(sqlca.put_bytes("book", "cover", picture, "code = ?"_sql("a")), 1);
    EXPECT_EQ(sqlca.bytes("select cover from book"_sql), picture);
}

DB_TEST(Answers, more_statements_than_the_cache_holds) {
    for (int i = 0; i < 1200; ++i)
        ASSERT_EQ(sqlca.value(Sql::from_source(QString("select %1").arg(i % 600))), Value(i % 600));
}
