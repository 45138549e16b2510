#include "customers/birthdays/birthdays.h"

#include "platform/core/typed.h"

Sql born_between(QDate first, QDate last) {
    require_in_order(first, last);
    const Sql birthday = "substr(day_text(tb_kh_khzlb.fdd_csrq), 6, 5)"_sql;
    const QString from = first.toString("MM-dd"), to = last.toString("MM-dd");
    if (from <= to)
        return "{} >= ? and {} <= ?"_sql(birthday, from, birthday, to);
    return "({} >= ? or {} <= ?)"_sql(birthday, from, birthday, to);
}
