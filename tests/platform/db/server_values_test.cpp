#include "platform/db/postgresql_values.h"

#include <gtest/gtest.h>

namespace {

// What a cell of `type` that the server sent as `text` becomes.
Value read_as(std::string_view text, Oid type) {
    db::RecordSink sink;
    sink.columns({"a"});
    db::put_cell(sink, 0, text, type);
    sink.end_row();
    return sink.first_cell();
}

} // namespace

// A server's figures are the numbers that they spell, however long; what is no figure, and what holds too little to be
// one or to be bytes, is read without going past the text.
TEST(ServerValues, a_cell_is_read_within_its_text) {
    using namespace db::oid;
    const struct {
        std::string_view text;
        Oid type;
        Value read;
    } cells[] = {
        {"-123456789012345.678900", numeric, *Decimal::parse(u"-123456789012345.6789")},
        {"1234567890123456789012.5", numeric, *Decimal::parse(u"1234567890123456789012.5")},
        {"-0.50", numeric, Decimal::scaled(-5, 1)},
        {"12", int4, 12},
        {"", numeric, 0},
        {"", int8, 0},
        {"NaN", numeric, Value()},
        {"\\x4142", bytea, "AB"},
        {"\\x", bytea, ""},
        {"", bytea, ""},
        {"t", boolean, 1},
    };
    for (const auto& [text, type, read] : cells) {
        SCOPED_TRACE(std::string(text) + " " + std::to_string(type));
        EXPECT_EQ(read_as(text, type), read);
    }
}
