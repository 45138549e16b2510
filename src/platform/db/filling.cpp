#include "platform/db/filling.h"

#include "platform/db/schema.h"

#include <QCryptographicHash>

namespace db {
namespace {

// What COPY's text format takes for an empty field, a backslash and the characters that end fields and rows.
void append_escaped(QByteArray& out, std::string_view text) {
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\\' && c != '\t' && c != '\n' && c != '\r')
            continue;
        out.append(text.data() + start, qsizetype(i - start));
        out.append(c == '\\' ? "\\\\" : c == '\t' ? "\\t" : c == '\n' ? "\\n" : "\\r", 2);
        start = i + 1;
    }
    out.append(text.data() + start, qsizetype(text.size() - start));
}

// units × 10^-places as digits, into `out`, which holds at least 24 characters; returns how many.
int numeral(char* out, std::int64_t units, int places) {
    char digits[24];
    int count = 0;
    for (quint64 rest = units < 0 ? 0 - quint64(units) : quint64(units); rest > 0 || count <= places; rest /= 10)
        digits[count++] = char('0' + rest % 10);
    int length = 0;
    if (units < 0)
        out[length++] = '-';
    while (count > 0) {
        if (count == places)
            out[length++] = '.';
        out[length++] = digits[--count];
    }
    return length;
}

// "2024-03-01 09:30:15", into 19 characters.
void moment_text(char* out, DateTime moment) {
    const QDate date = moment.date();
    const QTime time = moment.time();
    const auto two = [](char* at, int value) {
        at[0] = char('0' + value / 10 % 10);
        at[1] = char('0' + value % 10);
    };
    two(out, date.year() / 100);
    two(out + 2, date.year());
    two(out + 5, date.month());
    two(out + 8, date.day());
    two(out + 11, time.hour());
    two(out + 14, time.minute());
    two(out + 17, time.second());
    out[4] = out[7] = '-';
    out[10] = ' ';
    out[13] = out[16] = ':';
}

} // namespace

std::vector<Copied> copied_tables() {
    std::vector<Copied> tables;
    for (const SchemaTable& table : Schema::instance().tables()) {
        Copied& copied = tables.emplace_back(Copied{.name = table.name, .key = table.key});
        for (const SchemaColumn& column : table.columns) {
            copied.columns << column.name;
            if (column.binary)
                copied.bytes << column.name;
            else if (column.type == Type::number)
                copied.numbers << column.name;
            else
                copied.digested << column.name;
            if (!column.binary && column.type == Type::datetime)
                copied.moments << column.name;
            if (column.generated)
                copied.generated = column.name;
        }
    }
    // The versions that the file has been.
    tables.push_back({.name = "cyhopl_schema", .key = {"version"}, .columns = {"version"}, .numbers = {"version"}});
    return tables;
}

Sql all_rows(const Copied& table) {
    return Sql::from_source("select " + table.columns.join(", ") + " from " + table.name);
}

Sql totals_of(const Copied& table) {
    QStringList sums = {"count(*)"};
    for (const QString& column : table.numbers)
        sums << "sum(" + column + ')';
    return Sql::from_source("select " + sums.join(", ") + " from " + table.name);
}

Sql server_totals_of(const Copied& table) {
    QStringList sums = {"count(*)"}, parts;
    for (const QString& column : table.numbers)
        sums << "sum(" + column + ')';
    for (const QString& column : table.digested)
        parts << (table.moments.contains(column) ? QString("coalesce(cast(%1 as text), '-')").arg(column)
                                                 : QString("coalesce(octet_length(%1) || ':' || %1, '-')").arg(column));
    // One expression, which the server may share out among its workers.
    sums << digest_sum("cast(cast('x' || left(md5(" + (parts.isEmpty() ? "''" : parts.join(" || ")) +
                       "), 10) as bit(40)) as bigint)");
    return Sql::from_source("select " + sums.join(", ") + " from " + table.name);
}

QString digest_sum(const QString& digests) {
    return "mod(sum(" + digests + "), 18446744073709551616)";
}

Decimal digest_number(std::uint64_t sum) {
    return sum;
}

QString quoted(const QString& name) {
    return '"' + QString(name).replace('"', "\"\"") + '"';
}

Sql rebuilt_indexes() {
    return Sql::from_source(
        "select i.relname, pg_get_indexdef(i.oid) from pg_index x join pg_class i on i.oid = x.indexrelid "
        "join pg_class t on t.oid = x.indrelid where t.relnamespace = to_regnamespace(quote_ident(current_schema())) "
        "and not exists (select 1 from pg_constraint c where c.conindid = x.indexrelid)");
}

Resting resting_while_copying(const std::vector<Copied>& tables, const std::vector<Record>& indexes) {
    QStringList emptied, resting, rebuilt, awake;
    for (const Copied& table : tables) {
        emptied << "truncate " + table.name;
        resting << "alter table " + table.name + " disable trigger user";
        awake << "alter table " + table.name + " enable trigger user";
    }
    for (const Record& index : indexes) {
        resting << "drop index " + quoted(index[0].text());
        rebuilt << index[1].text();
    }
    // Tables that have just been filled have no statistics yet, and the planner then takes a partial index whose
    // condition a query repeats for as selective as its key: the checks before the commit would read a whole index
    // for each row of another table. A small sample tells the planner enough.
    return {(resting + emptied).join(";\n") + ";\nset local maintenance_work_mem = '256MB'",
            (rebuilt + awake + QStringList{"set local default_statistics_target = 10", "analyze"}).join(";\n")};
}

QString copy_into(const Copied& table) {
    return "copy " + table.name + " (" + table.columns.join(", ") + ") from stdin with (freeze)";
}

Sql numbering_on(const Copied& table, const Value& drawn) {
    const QString sequence = QString("pg_get_serial_sequence('%1', '%2')").arg(table.name, table.generated);
    const QString last = "greatest(coalesce(max(" + table.generated + "), 0), ?)";
    return Sql::from_source("select setval(" + sequence + ", greatest(" + last + ", 1), " + last + " > 0) from " +
                                table.name,
                            {drawn, drawn});
}

QString marked(const QString& fingerprint, int tables, qint64 rows, const DateTime& at) {
    return QString("create table %1 (fingerprint text not null, tables integer not null, row_count bigint not "
                   "null, filled timestamp(0) not null); insert into %1 values ('%2', %3, %4, '%5')")
        .arg(filled_mark, fingerprint)
        .arg(tables)
        .arg(rows)
        .arg(at.text());
}

Sql mark() {
    return Sql::from_source("select fingerprint, tables, row_count, filled from " + filled_mark);
}

RowCopy::RowCopy(const Copied& table, std::function<void(QByteArrayView, qint64)> send) : send_(std::move(send)) {
    for (const QString& column : table.columns) {
        binary_.push_back(table.bytes.contains(column));
        digested_.push_back(table.digested.contains(column));
        moment_.push_back(table.moments.contains(column));
    }
}

void RowCopy::field(int column, std::string_view text) {
    if (column > 0)
        rows_ += '\t';
    if (binary_[column]) {
        rows_ += "\\\\x";
        rows_ += QByteArray::fromRawData(text.data(), qsizetype(text.size())).toHex();
    } else {
        append_escaped(rows_, text);
    }
}

void RowCopy::digested(int column, std::string_view text, bool as_moment) {
    if (!digested_[column])
        return;
    if (!as_moment)
        row_digest_ += QByteArray::number(qulonglong(text.size())) + ':';
    row_digest_.append(text.data(), qsizetype(text.size()));
}

void RowCopy::null_cell(int column) {
    rows_ += column > 0 ? "\t\\N" : "\\N";
    if (digested_[column])
        row_digest_ += '-';
}

void RowCopy::number_cell(int column, std::int64_t units, int places) {
    char text[24];
    const std::string_view digits(text, numeral(text, units, places));
    field(column, digits);
    digested(column, digits);
}

void RowCopy::wide_number_cell(int column, const Decimal& number) {
    const QByteArray text = number.text().toLatin1();
    field(column, std::string_view(text.constData(), text.size()));
    digested(column, std::string_view(text.constData(), text.size()));
}

void RowCopy::text_cell(int column, std::string_view utf8) {
    field(column, utf8);
    digested(column, utf8);
}

void RowCopy::datetime_cell(int column, DateTime moment) {
    char text[19];
    moment_text(text, moment);
    field(column, std::string_view(text, sizeof text));
    digested(column, std::string_view(text, sizeof text), moment_[column]);
}

void RowCopy::end_row() {
    rows_ += '\n';
    ++count_;
    hash_.reset();
    hash_.addData(row_digest_);
    const QByteArrayView hash = hash_.resultView();
    // Its first 40 bits, as the server reads them.
    std::uint64_t first = 0;
    for (int i = 0; i < 5; ++i)
        first = first << 8 | static_cast<unsigned char>(hash[i]);
    digest_ = with_digest(digest_, first);
    row_digest_.resize(0);
    if (rows_.size() >= (1 << 20))
        flush();
}

void RowCopy::flush() {
    if (send_ && count_ > 0)
        send_(rows_, count_);
    rows_.resize(0);
    count_ = 0;
}

FileReader::FileReader(SqliteConnection& source, const std::vector<Copied>& tables)
    : thread_([this, &source, &tables] {
          try {
              for (const Copied& table : tables) {
                  RowCopy copy(table, [this](QByteArrayView rows, qint64 count) {
                      put({.rows = rows.toByteArray(), .count = count});
                  });
                  source.run(all_rows(table), {.sink = &copy});
                  copy.flush();
                  put({.last = true, .digest = copy.digest()});
              }
          } catch (const Stopped&) {
          } catch (...) {
              const std::lock_guard lock(mutex_);
              failure_ = std::current_exception();
              ready_.notify_all();
          }
      }) {}

FileReader::~FileReader() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    room_.notify_all();
    thread_.join();
}

void FileReader::put(Chunk chunk) {
    std::unique_lock lock(mutex_);
    // Enough to keep the server busy, and no more.
    room_.wait(lock, [this] { return stopping_ || queued_ < (32 << 20); });
    if (stopping_)
        throw Stopped();
    queued_ += chunk.rows.size();
    chunks_.push_back(std::move(chunk));
    ready_.notify_one();
}

FileReader::Chunk FileReader::next() {
    std::unique_lock lock(mutex_);
    ready_.wait(lock, [this] { return !chunks_.empty() || failure_; });
    if (chunks_.empty())
        std::rethrow_exception(failure_);
    Chunk chunk = std::move(chunks_.front());
    chunks_.pop_front();
    queued_ -= chunk.rows.size();
    room_.notify_one();
    return chunk;
}

} // namespace db
