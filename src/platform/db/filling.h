#pragma once

#include "platform/db/database.h"
#include "platform/db/sql.h"

#include <functional>
#include <vector>

// What a move of a standalone office onto a server copies, table by table.
namespace db {

// A table as fill_from copies it.
struct Copied {
    QString name;
    QStringList key, columns, numbers, bytes;
    // Numbered by the database.
    QString generated;
};

// Every table of the schema, and the versions that the file has been.
std::vector<Copied> copied_tables();
// How many rows, and the sum of each number column.
Sql totals_of(const Copied& table);

// Takes the rows of a table and hands them on, many at a time.
class Batches final : public RowSink {
public:
    Batches(int width, std::function<void(Values&, int rows)> write)
        : batch_rows_(std::max(1, 20'000 / width)), write_(std::move(write)) {}

    void columns(const QStringList&) override {}
    void null_cell(int) override { values_.emplace_back(); }
    void number_cell(int, std::int64_t units, int places) override {
        values_.emplace_back(Decimal::scaled(units, places));
    }
    void wide_number_cell(int, const Decimal& number) override { values_.emplace_back(number); }
    void text_cell(int, std::string_view utf8) override {
        values_.emplace_back(QString::fromUtf8(utf8.data(), qsizetype(utf8.size())));
    }
    void datetime_cell(int, DateTime moment) override { values_.emplace_back(moment); }
    void end_row() override {
        if (++rows_ == batch_rows_)
            flush();
    }

    void flush() {
        if (rows_ > 0)
            write_(values_, std::exchange(rows_, 0));
        values_.clear();
    }

private:
    const int batch_rows_;
    std::function<void(Values&, int rows)> write_;
    Values values_;
    int rows_ = 0;
};

} // namespace db
