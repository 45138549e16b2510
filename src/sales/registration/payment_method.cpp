#include "sales/registration/payment_method.h"

#include "database/codes.h"
#include "platform/datawindow/datastore.h"

namespace {

// Older data writes 1900-01-01 for a date that is not set.
QDate date_if_set(const Value& value) {
    return value.type() == Type::datetime && value.date() > QDate(1900, 1, 1) ? value.date() : QDate();
}

Discount discount(const Value& figure, const Value& mode) {
    return {figure.number(), mode != "0"};
}

PaymentEvent event_in(DataRow row) {
    using enum PaymentEvent::Unit;
    const QString unit = row["fdn_jgdw"].text();
    return {.code = row["fds_sjbm"].text(),
            .starts_from = row["fds_qsbm"].text(),
            .ends_with = row["fds_jsbm"].text(),
            .given_date = date_if_set(row["fdd_qsrq"]),
            .interval = row["fdn_jgts"].integer(),
            .unit = unit == "3"   ? months
                    : unit == "2" ? weeks
                                  : days,
            .fee = row["fds_ejfybm"].text(),
            .summary = row["fds_zy"].text(),
            .mode = row["fds_jsfs"].text(),
            .figure = row["fds_jegs"].number(),
            .added_before = row["fdn_qje"].number(),
            .added_after = row["fdn_hje"].number()};
}

// The catalogue names the building's date column, or two: the expected date, and the confirmed one that replaces it.
QDate date_in(const Record& building, const QString& columns) {
    QDate date;
    for (const QString& name : columns.toLower().remove(' ').split(','))
        if (building.names().contains(name) && date_if_set(building[name]).isValid())
            date = building[name].date();
    return date;
}

} // namespace

PaymentMethod PaymentMethod::read(const QString& code) {
    DataStore methods("ddw_fkfs"), events("d_xs_fkfssc");
    methods.retrieve_where("fds_fsbm = ?"_sql(code));
    events.retrieve_where("fds_fsbm = ?"_sql(code));

    const DataRow row = methods.current();
    PaymentMethod method{.kind = row["fds_gslx"].text(),
                         .on_unit_price = discount(row["fdn_djyhz"], row["fds_djyhfs"]),
                         .on_total = discount(row["fdn_zjyhz"], row["fds_zjyhfs"]),
                         .loan_tenths = row["fdn_zjcs"],
                         .loan_years = row["fdn_ajnx"],
                         .loan_unit = row["fdn_zjqz"].number()};
    std::ranges::transform(events.rows(), std::back_inserter(method.events), event_in);
    return method;
}

std::map<QString, QDate> building_dates(const QString& unit) {
    const auto building = sqlca.row(R"(
        select * from tb_zl_dlb where fdb_scbs = 0 and fds_dlbm = (select fds_dlbm from tb_zl_fczlb where fds_fcbm = ?)
    )"_sql(unit));
    std::map<QString, QDate> dates;
    for (const QString milestone : {start_event::handover, start_event::completion}) {
        const Value columns = sqlca.value("select fds_sjzd from tb_zl_qssjb where fds_qsbm = ?"_sql(milestone));
        dates[milestone] = building ? date_in(*building, columns.text()) : QDate();
    }
    return dates;
}

void wf_fkfsjc(const PaymentMethod& method, const QString& unit) {
    const auto dates = building_dates(unit);
    for (const PaymentEvent& event : method.events) {
        if (!dates.contains(event.starts_from) || dates.at(event.starts_from).isValid())
            continue;
        const Value name = sqlca.value("select fds_qsnr from tb_zl_qssjb where fds_qsbm = ?"_sql(event.starts_from));
        throw Refusal("你所选的付款方式中'" + name.text() + "' 在大楼的形象进度参数中还没设定\r\n不能生成客户付款事件");
    }
}
