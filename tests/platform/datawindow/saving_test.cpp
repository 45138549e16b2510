#include "platform/datawindow/shop.h"

namespace {

// Where the test hears what on_save_progress is told.
std::vector<SaveProgress>*& heard() {
    static std::vector<SaveProgress>* told = nullptr;
    return told;
}

struct Saving : DatabaseTest {
    Saving() {
        items.retrieve();
        sales.retrieve();
    }

    static QString stored(const QString& column) {
        DataStore fresh(Definition::from_select("select * from item order by code"));
        fresh.retrieve();
        return listed(fresh, column);
    }

    DataStore items{"d_items"};
    DataStore sales{"d_sales"};
};

DB_TEST_F(Saving, WritesOnlyWhatWasChangedAndIsStored) {
    items.insert_row({{"code", "unused"}}).set("fdn_count", 1);
    items.row(1).set({{"fdn_count", 3}, {"sold", 9}, {"name", "张"}});
    items.row(2).set("price", 31);
    items.row(2).set("price", 30);
    EXPECT_FALSE(items.modified());

    items.row(1).set("price", 9000); // No longer within the SELECT.
    items.row(3).set({{"price", 2}, {"code", "000033"}});
    items.delete_row(items.row(4));
    const DataRow added = items.add_row({{"code", "000004"}, {"name", "新"}, {"price", 8000}});
    items.set_filter("name <> '阿'");
    items.save();

    EXPECT_EQ(stored("code"), "000001 000002 000004 000033");
    EXPECT_EQ(stored("price"), "9000 30 8000 2");
    EXPECT_EQ(added["note"], "无");
    EXPECT_EQ(added.status(), Status::unchanged);
    EXPECT_EQ(items.row(1)["sold"], 0);
    EXPECT_EQ(items.row(1)["fdn_count"], 3);
    EXPECT_EQ(items.row_count(Buffer::deleted), 0);
    EXPECT_FALSE(items.modified());
}

DB_TEST_F(Saving, WritesWhatTheStatusesSetByCodeSay) {
    const DataRow taken_as_stored = items.row(1), forgotten = items.row(2), forced = items.row(3);
    taken_as_stored.set("price", 1);
    taken_as_stored.set_changed("price", false);
    forgotten.set("name", "忘");
    forgotten.set_status(Status::unchanged);
    forced.set_changed("name", true);
    items.insert_row({{"code", "000005"}, {"name", "空"}}).set_status(Status::fresh_modified);
    EXPECT_EQ(taken_as_stored.status(), Status::unchanged);
    EXPECT_EQ(forced.status(), Status::modified);

    // A column marked as changed is sent, and so it must still hold what was read.
    other_desk().execute("update item set name = '他' where code = '000003'"_sql);
    EXPECT_THAT([&] { items.save(); }, fails_with<Refusal>("其他用户"));
    other_desk().execute("update item set name = '阿' where code = '000003'"_sql);
    items.save();
    EXPECT_EQ(stored("code"), "000001 000002 000003 000004 000005");
    EXPECT_EQ(stored("price"), "1200.5 30 - 30 -");
    EXPECT_EQ(stored("name"), "张 李 阿 王 空");
}

DB_TEST_F(Saving, TakesBackEveryChangeAndPutsEachRowBackInItsPlace) {
    items.delete_row(items.row(2));
    items.row(1).set("name", "改");
    items.insert_row({{"name", "新"}}, 1);
    items.revert();
    EXPECT_EQ(listed(items, "name"), "张 李 阿 王");

    items.set_sort("name");
    items.set_filter("name <> '王'");
    items.row(1, Buffer::filtered).set("name", "改");
    items.delete_row(items.row(1));
    items.revert();
    EXPECT_EQ(listed(items, "name"), "阿 李 张");
    EXPECT_EQ(items.row(1, Buffer::filtered)["name"], "王");
    EXPECT_FALSE(items.modified());
}

DB_TEST_F(Saving, FollowsAliasesAndLeavesJoinedColumnsAlone) {
    DataStore form("d_item_form");
    form.retrieve({"000002"});
    form.current().set({{"note", "货架的"}, {"name", "改"}});
    form.save();
    EXPECT_EQ(stored("name"), "张 改 阿 王");
    EXPECT_EQ(stored("note"), "无 无 无 无");
}

DB_TEST_F(Saving, NeverOverwritesAnotherDesk) {
    other_desk().execute("update item set name = '他', sold = 5 where code = '000001'"_sql);
    items.row(1).set("price", 1);
    items.save();
    EXPECT_EQ(items.row(1)["name"], "他");

    other_desk().execute("update item set price = 4 where code = '000003'"_sql);
    items.row(2).set("price", 2);
    items.row(3).set("price", 3);
    EXPECT_THAT([&] { items.save(); }, fails_with<Refusal>("其他用户"));
    EXPECT_EQ(stored("price"), "1 30 4 30");
    EXPECT_TRUE(items.reread(items.row(3)));
    items.save();
    EXPECT_EQ(stored("price"), "1 2 4 30");

    other_desk().execute("delete from item where code = '000004'"_sql);
    EXPECT_FALSE(items.reread(items.row(4)));
    items.delete_row(items.row(4));
    EXPECT_THROW(items.save(), Refusal);
}

// A row that another desk's save holds past the wait is being changed there: waiting again would not make the row as
// read current, so it is told as changed from the first. A file's save waits for the whole file as it begins, and
// cannot tell which rows the other one writes.
SERVER_TEST_F(Saving, TellsARowHeldByAnotherDesksSavePastTheWaitAsChanged) {
    DatabaseAddress quick = address();
    quick.timeout = std::chrono::seconds(4);
    sqlca.open(quick);
    items.retrieve();
    Database& other = other_desk();
    other.begin();
    other.execute("update item set price = 4 where code = '000003'"_sql);
    items.row(3).set("price", 3);
    try {
        items.save();
        ADD_FAILURE() << "saved over a row that another desk holds";
    } catch (const Refusal& refusal) {
        EXPECT_EQ(refusal.text(), "该记录已被其他用户修改或删除，请刷新后重试。");
        EXPECT_TRUE(refusal.stale);
    }
    other.commit();
    EXPECT_TRUE(items.modified());
    EXPECT_THAT([&] { items.save(); }, fails_with<Refusal>("该记录已被其他用户修改或删除"));
    EXPECT_EQ(stored("price"), "1200.5 30 4 30");
}

DB_TEST_F(Saving, RefusesWhatIsTooWideOrMissing) {
    items.set("name", "一二三四五六");
    EXPECT_THAT([&] { items.save(); }, fails_with<Refusal>("“名称”太长"));
    items.set("name", "一二三四五");
    items.add_row({{"code", "9"}});
    EXPECT_THAT([&] { items.save(); }, fails_with<Refusal>("“名称”不能为空"));
}

DB_TEST_F(Saving, IsAllOrNothingWhicheverStatementFails) {
    items.row(1).set("price", 1);
    items.delete_row(items.row(4));
    const DataRow sale = sales.add_row({{"item", "000001"}});
    const auto save = [&] {
        sales.save();
        items.row(2).set("price", items.row(2)["price"] + 1);
        items.add_row({{"code", "n" + sale["id"].text()}, {"name", "新"}});
        items.save();
    };
    int failures = 0;
    for (;; ++failures) {
        sqlca.fail_statement(failures + 1);
        try {
            sqlca.transaction(save);
            break;
        } catch (const DatabaseError&) {
            ASSERT_EQ(stored("price"), "1200.5 30 - 30");
            ASSERT_EQ(listed(items, "price"), "1 30 -");
            ASSERT_EQ(sale["id"], null);
            ASSERT_TRUE(items.modified() && sales.modified());
        }
    }
    // The last fault hit the reading back, which is no failure of the save.
    EXPECT_GE(failures, 7);
    EXPECT_EQ(stored("price"), "1 31 - -");
    EXPECT_EQ(sale["id"], sqlca.value("select id from sale"_sql));
    EXPECT_EQ(items.row(1)["sold"], 1);
    EXPECT_FALSE(items.modified() || sales.modified());
}

DB_TEST_F(Saving, TwiceInATransactionWritesEachChangeOnce) {
    const DataRow kept = sales.add_row({{"item", "000001"}});
    const DataRow dropped = sales.add_row({{"item", "000002"}});
    sqlca.transaction([&] {
        sales.save();
        sales.save();
        EXPECT_TRUE(kept.is_new());
        kept.set("amount", 5);
        sales.delete_row(dropped);
        sales.save();
        kept.set("item", "later");
    });
    EXPECT_EQ(sqlca.texts("select amount from sale"_sql), QStringList{"5"});
    EXPECT_EQ(kept["item"], "later");
    EXPECT_EQ(kept.original("item"), "000001");
    sales.save();
    EXPECT_EQ(sqlca.texts("select item from sale"_sql), QStringList{"later"});
}

DB_TEST_F(Saving, UndoesARetrieveAndHoldsHandlersBack) {
    int raised = 0;
    items.on_row_changed([&] { raised += sqlca.in_transaction() ? 100 : 1; });
    items.set_current(2);
    const DataRow row = items.current();
    row.set("price", 2);
    const auto work = [&] {
        DataStore short_lived("d_items");
        short_lived.retrieve();
        items.retrieve_where("price > 100"_sql);
        items.delete_row(items.current());
    };
    EXPECT_THROW(sqlca.transaction([&] { work(), throw Refusal("不行"); }), Refusal);
    EXPECT_TRUE(items.current() == row);
    EXPECT_EQ(listed(items, "price"), "1200.5 2 - 30");
    EXPECT_EQ(raised, 1);
    sqlca.transaction(work);
    EXPECT_EQ(raised, 2);
}

DB_TEST_F(Saving, ReadsManyRowsBackInFewQueries) {
    constexpr int count = 600;
    for (int i = 0; i < count; ++i)
        sales.add_row({{"item", "none"}});
    const int before = sqlca.statements_run();
    sales.save();
    EXPECT_LE(sqlca.statements_run() - before, count + 4);
    EXPECT_EQ(sales.sum("amount"), count);
}

// A save of more than a few thousand rows tells how far it has come, from its start to its end, even where it fails; a
// smaller one says nothing.
DB_TEST_F(Saving, OfManyRowsTellsHowFarItHasCome) {
    std::vector<SaveProgress> told;
    heard() = &told;
    const QScopeGuard restore([previous = on_save_progress] { on_save_progress = previous; });
    on_save_progress = [](const SaveProgress& progress) { heard()->push_back(progress); };
    for (const qsizetype rows : {SaveProgress::told_above, SaveProgress::told_above + 1}) {
        SCOPED_TRACE(rows);
        told.clear();
        DataStore batch{"d_sales"};
        for (qsizetype i = 0; i < rows; ++i)
            batch.add_row({{"item", "none"}});
        if (rows <= SaveProgress::told_above) {
            batch.save();
            EXPECT_THAT(told, testing::IsEmpty());
            continue;
        }
        // Cut short halfway, and then saved whole.
        sqlca.fail_statement(int(rows / 2));
        EXPECT_THROW(batch.save(), DatabaseError);
        ASSERT_FALSE(told.empty());
        EXPECT_TRUE(told.back().over);
        EXPECT_LT(told.back().written, rows);
        told.clear();
        batch.save();
        ASSERT_GE(told.size(), 3u);
        EXPECT_EQ(told.front().written, 0);
        for (const SaveProgress& progress : told) {
            EXPECT_EQ(progress.of, rows);
            EXPECT_EQ(progress.over, &progress == &told.back());
        }
        EXPECT_TRUE(std::ranges::is_sorted(told, {}, &SaveProgress::written));
        EXPECT_EQ(told.back().written, rows);
        EXPECT_LE(told.size(), 102u);
    }
}

} // namespace
