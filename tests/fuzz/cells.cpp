// The cells of a workbook or of a text, as anyone may fill them in, on their way to a window's typed values: the
// heading is checked against the columns', the rows are entered into typed columns or refused, and the first column
// read as the numbers of a group message. What is entered fits its column, and every row that is not empty is
// entered or the whole refused.
#include "functions/export_import.h"
#include "fuzz/conditions.h"
#include "platform/core/text.h"
#include "platform/files/table.h"
#include "platform/views/transfer.h"
#include "sms/entry/entry.h"

namespace {

const char* const typed = R"yaml(d_cells:
  columns:
    fds_fjh:  {type: varchar(8), label: 房号}
    fdn_jzmj: {type: "decimal(18,2)", label: 建筑面积}
    fdn_lcpx: {type: integer, label: 楼层}
    fdd_rq:   {type: datetime, label: 日期}
    fds_txbm: {type: varchar(3), label: 户型, values: {"001": 一室, "002": 两室}}
    fdn_zj:   {type: "decimal(18,2)", compute: "fdn_jzmj * 2", label: 总价}
    fds_bz:   {type: varchar(30), label: 备注}
)yaml";

// A number of the workbook, as its reader gives one: the figure where it is one, else the nearest that a cell holds; a
// text where a cell holds none so large, as the reader gives such a number.
Value workbook_number(const QString& figure) {
    if (const std::optional<Decimal> exact = Decimal::parse(figure))
        return *exact;
    const double held = figure.toDouble();
    if (!(std::abs(held) < largest_cell_number))
        return QString::number(held, 'g', 15).toUpper();
    return Decimal::from_double(held);
}

// A line a row, a tab between cells. A cell that starts with "#" is a number of the workbook, one that starts with
// "@" a day of it counted from 1900, as a workbook's reader gives them; all else is text.
std::vector<Values> rows_of(const QByteArray& bytes) {
    std::vector<Values> rows;
    for (const QString& line : QString::fromUtf8(bytes).split(u'\n')) {
        Values& row = rows.emplace_back();
        for (const QString& cell : line.split(u'\t'))
            if (cell.startsWith(u'#'))
                row.push_back(workbook_number(cell.mid(1)));
            else if (cell.startsWith(u'@'))
                row.push_back(QDate(1900, 1, 1).addDays(cell.mid(1).toLongLong()));
            else
                row.push_back(cell);
    }
    return rows;
}

bool is_blank(const Values& row) {
    return std::ranges::all_of(row, &Value::is_blank);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::open_database();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Definition columns = Definition::parse(typed);
    // As a workbook is read: its first row is the heading, and the rows under it count from its second line.
    std::vector<Values> rows = rows_of(fuzz::bytes(data, size));
    const Values heading = rows.front();
    rows.erase(rows.begin());
    QStringList headings;
    for (const ColumnDef& column : columns.columns)
        headings << column.label;
    try {
        check_headings(heading, headings);
    } catch (const Refusal&) {
    }

    DataStore store(columns);
    try {
        const int added = import_rows(store, rows, 2);
        fuzz::require(added == store.row_count() && added == std::ranges::count_if(rows, std::not_fn(is_blank)),
                      "the rows entered are not those that the file fills");
        for (const DataRow row : store.rows())
            for (const ColumnDef& column : columns.columns)
                fuzz::require(column.type != Type::text || column.length <= 0 ||
                                  gbk_width(row[column.name].text()) <= column.length,
                              "a text is entered wider than its column");
    } catch (const Refusal&) {
        fuzz::require(store.row_count() == 0, "rows are entered from a file that was refused");
    }

    try {
        const sms::ImportedNumbers numbers = sms::numbers_in(rows, 2);
        fuzz::require(numbers.numbers.size() + numbers.warnings.size() <= std::ssize(rows),
                      "more numbers are taken than there are rows");
    } catch (const Refusal&) {
    }
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t max_size,
                                               unsigned seed) {
    return fuzz::mutate_or_repeat(data, size, max_size, seed);
}
