#include "system/staff/staff.h"
#include "functions/rights.h"
#include "functions/server.h"
#include "functions/texts.h"
#include "platform/core/text.h"
#include "samples/records.h"
#include "samples/writing.h"
#include "system/rights/limits.h"

namespace sample {

void set_up_site() {
    gs_ywdmc = "滨江售楼处";
    write("tb_gy_xtcsb", {{"fds_ywddm", "001"},
                          {"fds_ywdmc", gs_ywdmc},
                          {"fds_dybt", "滨江置业"},
                          {"fdn_mjjs", 2},
                          {"fdn_jejs", 2},
                          {"fdn_skjs", 2},
                          {"fdn_zjjq", 2},
                          {"fds_sjdy", "1"},
                          {"fds_xsmjmr", "0"},
                          {"fds_hthgz", "3"},
                          {"fdn_zd1", 0},
                          {"fdn_zd2", 0}});
    sqlca.insert("tb_gy_czyb", {{"fds_czybm", super_user_code},
                                {"fds_czybh", super_user_number},
                                {"fds_czyxm", "超级用户"},
                                {"fds_pass", ""},
                                {"fds_ywdbm", "000"}});
}

void sit_down(const QString& operator_code) {
    const Record person = read("select * from tb_gy_czyb where fds_czybm = ?"_sql(operator_code));
    gs_czybm = operator_code;
    gs_czybh = person["fds_czybh"].text();
    gs_czyxm = person["fds_czyxm"].text();
    take_stored_limits(person["fdb_xsy"].flag(), person["fdb_ckqx"].flag());
    gs_xmbm = sqlca.value("select fds_xmbm from tb_gy_xmsqb where fds_czybm = ? and fdb_ssxm = 1"_sql(gs_czybm)).text();
}

QString add_operator(const QString& number, const QString& name, const QStringList& rights, const Fields& more) {
    const QString code = wf_getczybm();
    write("tb_gy_czyb",
          {{"fds_czybm", code},
           {"fds_czybh", number},
           {"fds_czyxm", name},
           {"fds_zjm", mnemonic(name, 8)},
           {"fds_pass", ""},
           {"fds_bmbm", "066001"},
           {"fdb_czy", 1}},
          more);
    for (const QString& right : rights)
        sqlca.insert("tb_gy_power",
                     {{"fds_id", code + right}, {"fds_czybm", code}, {"fds_mkid", right}, {"fdb_power", 1}});
    return code;
}

QStringList rights_under(const QStringList& modules) {
    QStringList rights = sqlca.texts("select fds_mkid from tb_gy_module order by fds_mkid"_sql);
    rights.removeIf([&](const QString& right) {
        return std::ranges::none_of(
            modules, [&](const QString& module) { return right.startsWith(module) || module.startsWith(right); });
    });
    return rights;
}

void grant_project(const QString& operator_code, const QString& project, bool own) {
    const QString key = operator_code + project;
    if (sqlca.update("tb_gy_xmsqb", {{"fdb_ssxm", own}}, "fds_bm = ?"_sql(key)) == 0)
        write("tb_gy_xmsqb", {{"fds_bm", key}, {"fds_czybm", operator_code}, {"fds_xmbm", project}, {"fdb_ssxm", own}});
}

void add_limits(const QString& operator_code, const std::map<QString, Decimal>& highest) {
    complete_limits(operator_code);
    for (const auto& [column, value] : highest)
        sqlca.update("tb_xs_zkkzb", {{"fdb_edit", 1}, {"fdn_editmax", value}},
                     "fds_czybm = ? and fds_zde = ?"_sql(operator_code, column));
}

QString add_receipt_book(const QString& cashier, int forms, int first) {
    const DateTime now = get_datetime();
    const QString code = next_code("tb_cw_sjglb", "fds_lybm", gs_ywdbm + now.date().toString("yyyy"), 4);
    write("tb_cw_sjglb", {{"fds_lybm", code},
                          {"fds_lybh", code},
                          {"fds_kshm", zero_padded(first, 7)},
                          {"fds_dqph", zero_padded(first, 7)},
                          {"fds_jshm", zero_padded(first + forms - 1, 7)},
                          {"fds_lyr", cashier},
                          {"fds_pjlx", bill_type::receipt},
                          {"fdb_lylx", 1},
                          {"fdb_qybs", 1},
                          {"fdd_lryr", now},
                          {"fdd_qysj", now},
                          {"fds_czybm", super_user_code}});
    return code;
}

} // namespace sample
