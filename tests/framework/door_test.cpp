#include "framework/parameters.h"
#include "platform/views/datawindow.h"

#include <gtest/gtest.h>

namespace {

struct Request {
    QString kind, owner;
    bool editable = false;
    int row = 0;
    bool personal = false;
    DataWindow* list = nullptr;
    Sql rows;

    void door(Door& at) {
        at.s(1, kind).s(3, owner).s(4, editable, "A", "B").d(1, row).d(2, personal).dw(2, list).where(rows);
    }
};

TEST(Door, an_opener_and_its_window_read_each_name_at_the_same_place) {
    DataWindow grid;
    DataWindow* list = &grid;
    const gstru_cs written = slots_of(Request{.kind = "01",
                                              .owner = "X1",
                                              .editable = true,
                                              .row = 7,
                                              .personal = true,
                                              .list = list,
                                              .rows = "fds_bm = ?"_sql("X1")});
    EXPECT_EQ(written.s[1], "01");
    EXPECT_TRUE(written.s[2].isNull());
    EXPECT_EQ(written.s[3], "X1");
    EXPECT_EQ(written.s[4], "A");
    EXPECT_EQ(written.d[1], Decimal(7));
    EXPECT_EQ(written.d[2], Decimal(1));
    EXPECT_EQ(written.dw[1], nullptr);
    EXPECT_EQ(written.dw[2], list);

    const Request read = opened_with<Request>(written);
    EXPECT_EQ(read.kind, "01");
    EXPECT_EQ(read.owner, "X1");
    EXPECT_TRUE(read.editable);
    EXPECT_EQ(read.row, 7);
    EXPECT_TRUE(read.personal);
    EXPECT_EQ(read.list, list);
    EXPECT_EQ(read.rows.text(), written.where.text());
}

TEST(Door, what_an_opener_leaves_out_or_writes_otherwise_reads_as_empty) {
    const struct {
        gstru_cs given;
        bool editable;
    } cases[] = {{{}, false},
                 {{.s = {"01", "", "X1", "B"}}, false},
                 {{.s = {"01", "", "X1", "a"}}, false},
                 {{.s = {"01", "", "X1", "A"}}, true}};
    for (const auto& given : cases) {
        const Request read = opened_with<Request>(given.given);
        EXPECT_EQ(read.editable, given.editable);
        EXPECT_EQ(read.row, 0);
        EXPECT_FALSE(read.personal);
        EXPECT_EQ(read.list, nullptr);
    }
    EXPECT_TRUE(opened_with<Request>({}).owner.isNull());
    EXPECT_TRUE(opened_with<Request>({.s = {"01"}}).owner.isNull());
}

// Places count from 1: a door that writes place 0 is a fault of the program, in every kind of place; read, place 0 is
// empty.
TEST(Door, has_no_place_0) {
    struct Text {
        QString field = "01";
        void door(Door& at) { at.s(0, field); }
    };
    struct Flag {
        bool field = true;
        void door(Door& at) { at.s(0, field, "A", "B"); }
    };
    struct Amount {
        Decimal field = 7;
        void door(Door& at) { at.d(0, field); }
    };
    struct Count {
        int field = 7;
        void door(Door& at) { at.d(0, field); }
    };
    struct Switch {
        bool field = true;
        void door(Door& at) { at.d(0, field); }
    };
    struct List {
        DataWindow* field = nullptr;
        void door(Door& at) { at.dw(0, field); }
    };
    EXPECT_THROW(slots_of(Text{}), Error);
    EXPECT_THROW(slots_of(Flag{}), Error);
    EXPECT_THROW(slots_of(Amount{}), Error);
    EXPECT_THROW(slots_of(Count{}), Error);
    EXPECT_THROW(slots_of(Switch{}), Error);
    EXPECT_THROW(slots_of(List{}), Error);

    const gstru_cs given{.s = {"01", "A"}, .d = {7}};
    EXPECT_TRUE(opened_with<Text>(given).field.isNull());
    EXPECT_FALSE(opened_with<Flag>(given).field);
    EXPECT_EQ(opened_with<Amount>(given).field, Decimal(0));
    EXPECT_EQ(opened_with<Count>(given).field, 0);
    EXPECT_FALSE(opened_with<Switch>(given).field);
}

} // namespace
