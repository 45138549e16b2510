#pragma once

#include "platform/db/database.h"
#include "platform/db/sql.h"
#include "platform/db/sqlite.h"

#include <QCryptographicHash>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// What a move of a standalone office onto a server copies, table by table.
namespace db {

// A table as fill_from copies it.
struct Copied {
    QString name;
    QStringList key;
    // All of them, in order.
    QStringList columns;
    QStringList numbers, bytes;
    // The texts and moments, which every row's digest covers.
    QStringList digested, moments;
    // Numbered by the database.
    QString generated;
};

// Every table of the schema, and the versions that the file has been.
std::vector<Copied> copied_tables();
// Every row, with the columns in their order.
Sql all_rows(const Copied& table);
// How many rows, and the sum of each number column.
Sql totals_of(const Copied& table);
// The same on the server, followed by the sum of the rows' digests that RowCopy makes of the file's rows.
Sql server_totals_of(const Copied& table);
// The sum of `digests`, a bigint for each row, as the server takes it: exact, then modulo 2^64, as with_digest adds
// them up, so that the two agree however many rows a table has.
QString digest_sum(const QString& digests);
// `sum` with one more row's digest: modulo 2^64, as the server takes the sum.
constexpr std::uint64_t with_digest(std::uint64_t sum, std::uint64_t digest) {
    return sum + digest;
}
// The sum as the number that the server's is matched with.
Decimal digest_number(std::uint64_t sum);
// `name` as a quoted identifier, whatever it holds.
QString quoted(const QString& name);

// The server's indexes other than those of the keys: the name of each, and the statement that makes it.
Sql rebuilt_indexes();
// What the server runs before it takes the rows of `tables` and after: the shipped rows make way for the office's
// own, and the rules and those `indexes` rest until every row is there, as building an index afterwards is several
// times quicker than keeping it up. Then the tables are analysed.
struct Resting {
    QString before, after;
};
Resting resting_while_copying(const std::vector<Copied>& tables, const std::vector<Record>& indexes);
// Takes the rows of `table` as RowCopy sends them.
QString copy_into(const Copied& table);
// Has the server number `table` on from the greatest of its rows' and `drawn`, the last that the file drew.
Sql numbering_on(const Copied& table, const Value& drawn);

// The table that marks a server's database with what a move took into it.
inline const QString filled_mark = "cyhopl_filled";
// Makes it, holding the file's fingerprint, the tables' and rows' counts, and when.
QString marked(const QString& fingerprint, int tables, qint64 rows, const DateTime& at);
// Its one row, in that order.
Sql mark();

// Takes the rows of a table as COPY's text reads them, and hands them on a good many at a time. Meanwhile it adds up a
// digest of each row's texts and moments.
class RowCopy final : public RowSink {
public:
    // Without `send`, it only digests.
    RowCopy(const Copied& table, std::function<void(QByteArrayView rows, qint64 count)> send = {});

    void columns(const QStringList&) override {}
    void null_cell(int column) override;
    void number_cell(int column, std::int64_t units, int places) override;
    void wide_number_cell(int column, const Decimal& number) override;
    void text_cell(int column, std::string_view utf8) override;
    void datetime_cell(int column, DateTime moment) override;
    void end_row() override;

    // Sends what is left.
    void flush();
    // As the server sums them.
    std::uint64_t digest() const { return digest_; }

private:
    void field(int column, std::string_view text);
    void digested(int column, std::string_view text, bool as_moment = false);

    std::function<void(QByteArrayView, qint64)> send_;
    // What kind each column is.
    std::vector<char> binary_, digested_, moment_;
    QByteArray rows_, row_digest_;
    QCryptographicHash hash_{QCryptographicHash::Md5};
    qint64 count_ = 0;
    std::uint64_t digest_ = 0;
};

// Reads the rows of every table, in turn, on a thread of its own, and makes them ready for COPY as RowCopy does, so
// that the server may take each table's rows meanwhile.
class FileReader {
public:
    // Rows as RowCopy sends them; for the table's last, its digest.
    struct Chunk {
        QByteArray rows;
        qint64 count = 0;
        bool last = false;
        std::uint64_t digest = 0;
    };

    // `source` and `tables` must outlive it.
    FileReader(SqliteConnection& source, const std::vector<Copied>& tables);
    ~FileReader();

    // The next, once it is ready. Throws what the reading threw.
    Chunk next();

private:
    struct Stopped {};
    void put(Chunk chunk);

    std::mutex mutex_;
    std::condition_variable ready_, room_;
    std::deque<Chunk> chunks_;
    qsizetype queued_ = 0;
    bool stopping_ = false;
    std::exception_ptr failure_;
    std::thread thread_;
};

} // namespace db
