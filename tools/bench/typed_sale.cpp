#include "bench/typed_sale.h"

#include "database/codes.h"
#include "samples/records.h"

#include <QSet>

namespace bench {

TypedSale::TypedSale(const QString& unit) : TypedSale(unit, {}) {}

TypedSale::TypedSale(const QString& unit, const QString& former) {
    entry.start_new();
    if (former.isEmpty()) {
        customer.current().enter("fds_khmc", "新客户");
        customer.set("fds_khbh", buyer_number(unit));
    } else {
        entry.replace(former, change_kind::unit_change);
        entry.ue_khzl(sqlca.value("select fds_khbm from tb_xs_xsdjb where fds_xsdjh = ?"_sql(former)).text());
    }
    entry.ue_fczl(unit);
    const DataRow row = sale.current();
    row.enter("fds_xsybm", sqlca.value("select min(fds_czybm) from tb_gy_czyb where fdb_xsy = 1"_sql));
    row.enter("fds_fsbm", sample::payment_method(row["fds_xmbm"].text(), property_type::dwelling, sale_type::ordered,
                                                 purchase_mode::mortgage));
}

// Not those whose buyer would bear the number of a customer who is still on file: a flat that a unit change left
// for sale keeps its first buyer.
QStringList free_flats(int count) {
    const QStringList numbers = sqlca.texts("select fds_khbh from tb_kh_khzlb where fdb_scbs = 0"_sql);
    const QSet<QString> taken(numbers.begin(), numbers.end());
    QStringList flats;
    for (const QString& unit : sqlca.texts("select fds_fcbm from tb_zl_fczlb where fds_wylx = ? and {} order by 1"_sql(
             property_type::dwelling, units_for_sale())))
        if (flats.size() < count && !taken.contains(buyer_number(unit)))
            flats << unit;
    if (flats.size() < count)
        throw Error("the office has too few flats for sale");
    return flats;
}

// From the serials of project, building and unit.
QString buyer_number(const QString& unit) {
    return '9' + unit.mid(4, 2) + unit.mid(7, 2) + unit.right(3);
}

} // namespace bench
