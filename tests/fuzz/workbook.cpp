// A workbook, .xls or .xlsx, is read or refused. What was read is written as a workbook again, and reads back the same.
#include "fuzz/fuzz.h"
#include "platform/core/error.h"
#include "platform/core/mask.h"
#include "platform/files/table.h"

namespace {

using Rows = std::vector<Values>;

// What the writer makes of a value that the reader gave: a date before the calendar of a spreadsheet begins is written
// as its text, and a text is cut at the longest that a cell holds.
Value as_written(const Value& value) {
    if (value.type() == Type::datetime && value.date() < QDate(1900, 3, 1))
        return Value(format(value, {}));
    if (value.type() == Type::text)
        return value.text().left(32767);
    return value;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Rows rows;
    try {
        rows = read_workbook(fuzz::file("book", fuzz::bytes(data, size)));
    } catch (const Refusal&) {
        return 0;
    }
    for (const Values& row : rows)
        fuzz::require(row.size() == rows.front().size(), "the rows that were read are not equally long");
    fuzz::require(rows.empty() || !std::ranges::all_of(rows.back(), &Value::is_null), "an empty row ends the rows");

    // One sheet, without the title and headings that would make the next one go on from it.
    if (rows.size() >= 65'536 || rows.empty())
        return 0;
    const QString copy = fuzz::folder() + "/copy.xls";
    write_workbook(copy, {.columns = std::vector<FileTable::Column>(rows.front().size()), .rows = rows});
    for (Values& row : rows)
        std::ranges::transform(row, row.begin(), as_written);
    fuzz::require(read_workbook(copy) == rows, "a workbook that was read reads back otherwise");
    return 0;
}
