#include "platform/db/connection.h"

namespace db {

namespace {

thread_local bool telling_of_wait = false;
// The wait that every other on this thread is a part of, if any.
thread_local const OneWait* one_wait = nullptr;
thread_local bool reading_alone = false;
thread_local int saves_under_way = 0;

void tell(Wait wait) noexcept {
    if (!on_wait || telling_of_wait)
        return;
    telling_of_wait = true;
    wait.reads = wait.reads || reading_alone;
    try {
        on_wait(wait);
    } catch (...) {
        // The wait goes on, or is over, whatever the windows made of it.
    }
    telling_of_wait = false;
}

} // namespace

void tell_of_wait(const Wait& wait) noexcept {
    // Its parts end, and it goes on.
    if (one_wait)
        return OneWait::goes_on();
    tell(wait);
}

OneWait::OneWait(Wait so_far) : wait_(std::move(so_far)), outermost_(one_wait == nullptr) {
    if (!outermost_)
        return;
    wait_.over = false;
    one_wait = this;
    goes_on();
}

OneWait::~OneWait() {
    if (!outermost_)
        return;
    one_wait = nullptr;
    tell(so_far(true));
}

Wait OneWait::so_far(bool over) const {
    Wait wait = wait_;
    wait.waited = std::min(wait.bound, wait.waited + std::chrono::duration_cast<std::chrono::milliseconds>(
                                                         std::chrono::steady_clock::now() - started_));
    wait.over = over;
    return wait;
}

void OneWait::goes_on() {
    if (one_wait)
        tell(one_wait->so_far(false));
}

bool OneWait::is_under_way() {
    return one_wait != nullptr;
}

bool is_telling_of_wait() {
    return telling_of_wait;
}

PartOfASave::PartOfASave() {
    ++saves_under_way;
}

PartOfASave::~PartOfASave() {
    --saves_under_way;
}

ReadingAlone::ReadingAlone(bool reads) : before_(reading_alone) {
    reading_alone = reads && saves_under_way == 0;
}

ReadingAlone::~ReadingAlone() {
    reading_alone = before_;
}

QString conflict_text() {
    return reading_alone ? read_cancelled_text : busy_text;
}

std::optional<DateTime> stored_moment(std::string_view text) {
    const char* const c = text.data();
    if (text.size() != 19 || c[4] != '-' || c[7] != '-' || c[10] != ' ' || c[13] != ':' || c[16] != ':')
        return std::nullopt;
    bool digits = true;
    const auto pair = [&](int place) {
        const unsigned tens = c[place] - '0';
        const unsigned ones = c[place + 1] - '0';
        digits &= tens < 10 && ones < 10;
        return static_cast<int>(tens * 10 + ones);
    };
    const QDate date(pair(0) * 100 + pair(2), pair(5), pair(8));
    const QTime time(pair(11), pair(14), pair(17));
    if (!digits || !date.isValid() || !time.isValid())
        return std::nullopt;
    return DateTime(date, time);
}

// A class of its own, for the value of a bounded column alone, sent only where it is small enough.
class StoredSink final : public RowSink {
public:
    void columns(const QStringList&) override {}
    void null_cell(int) override {}
    void number_cell(int column, std::int64_t units, int) override {
        if (column == 0)
            stored.size = units;
    }
    void wide_number_cell(int, const Decimal&) override {}
    void datetime_cell(int, DateTime) override {}
    void text_cell(int column, std::string_view bytes) override {
        if (column == 1)
            stored.bytes = QByteArray(bytes.data(), qsizetype(bytes.size()));
    }
    void end_row() override { found = true; }

    Database::Stored stored;
    bool found = false;
};

std::optional<Database::Stored> Connection::stored(const QString& table, const QString& column, const Sql& where,
                                                   qint64 most) {
    StoredSink sink;
    run(Sql::from_source(
            QString("select coalesce(octet_length(%1), 0), case when octet_length(%1) <= ? then %1 end from %2 where")
                .arg(column, table),
            {most}) +
            where,
        {.sink = &sink, .first_row_only = true});
    if (!sink.found)
        return std::nullopt;
    sink.stored.too_large = sink.stored.size > most;
    return sink.stored;
}

void Connection::begin_copy(const QString&) {
    throw DatabaseError(DatabaseError::Cause::statement, "只有数据库服务器可以成批装入数据。");
}
void Connection::send_copy(QByteArrayView) {
    begin_copy({});
}
qint64 Connection::end_copy() {
    begin_copy({});
    return 0;
}

void check_value_count(const Sql& statement, std::size_t places) {
    if (statement.values().size() != places)
        throw DatabaseError(DatabaseError::Cause::statement, "SQL 语句的参数个数不符：" + statement.text());
}

} // namespace db
