#include "functions/site.h"

#include "functions/recent.h"
#include "functions/server.h"
#include "platform/datawindow/functions.h"

namespace {

const bool registered = register_function("f_getbt", [](const Values& arguments) {
    static RecentByKey<QString, QString> titles(f_getbt);
    return Value(titles.get(arguments.at(0).text()));
});

} // namespace

Decimal f_round_sk(const Decimal& amount) {
    return amount.round(site_parameter("fdn_skjs").integer());
}

QString f_getywdmc() {
    return sqlca.value("select fds_ywdmc from tb_gy_xtcsb order by fds_ywdbm limit 1"_sql).text();
}

QString f_getbt(const QString& report) {
    const QString heading = site_parameter("fds_dybt").text();
    if (report.isEmpty())
        return heading;
    return heading + sqlca.value("select fds_bbmc from tb_gy_bbmc where fds_bbbm = ?"_sql(report)).text();
}
