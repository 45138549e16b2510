#include "functions/server.h"

#include "functions/globals.h"
#include "functions/recent.h"
#include "platform/core/text.h"
#include "platform/datawindow/functions.h"

namespace {

// The server's day as expressions show it. Each reading of the clock serves it, so that a window, which reads the day
// for its conditions before it paints, paints the day without asking the server within the painting.
Recent<QDate>& day_shown() {
    static Recent<QDate> today([] { return get_datetime().date(); });
    return today;
}

const bool registered = register_function("f_getsysdate", [](const Values&) { return Value(day_shown().get()); });

} // namespace

DateTime get_datetime() {
    return sqlca.now();
}

QDate f_getsysdate() {
    const QDate today = get_datetime().date();
    day_shown().keep(today);
    return today;
}

Value f_dateadd(const Value& moment, int days) {
    const auto from = moment.datetime();
    return from ? Value(DateTime(from->date().addDays(days), from->time())) : null;
}

void begin_trans() {
    sqlca.begin();
}

void commit_trans() {
    sqlca.commit();
}

void rollback_trans() {
    sqlca.rollback();
}

QString next_code(const QString& table, const QString& column, const QString& prefix, int digits, int first) {
    const Sql key = Sql::column(table + '.' + column);
    const QString lowest = prefix + QString(digits, '0');
    // Down the key's index; only a code that does not end in digits makes this read a second row.
    for (QString below = prefix + QString(digits, '9') + '~';;) {
        const Sql serials = "{} >= ? and {} < ? and length({}) = ?"_sql(key, lowest, key, below, key, lowest.size());
        below = sqlca.value("select {} from {} where {} order by 1 desc limit 1"_sql(key, Sql::table(table), serials))
                    .text();
        if (below.isEmpty())
            return prefix + zero_padded(first, digits);
        if (is_digits(below.right(digits)))
            return code_after(below, digits);
    }
}

QString code_after(const QString& code, int digits) {
    const QString next = code.chopped(digits) + zero_padded(code.right(digits).toLongLong() + 1, digits);
    require(next.size() == code.size(), "编码已经用到 " + code + "，不能再增加！");
    return next;
}

QString f_getqhb(const QString& kind) {
    const Value serial =
        sqlca.value_apart("update tb_gy_qhb set fdn_lsh = fdn_lsh + 1 where fds_lx = ? returning fdn_lsh"_sql(kind));
    if (serial.is_null())
        throw Error("there is no serial counter of kind " + kind);
    const qint64 number = serial.number().to_integer();
    return kind == "A" ? zero_padded(number, 8) : kind + zero_padded(number, 9);
}

Value site_parameter(const QString& column) {
    return sqlca.value(
        "select {} from tb_gy_xtcsb where fds_ywdbm = ?"_sql(Sql::column("tb_gy_xtcsb." + column), gs_ywdbm));
}
