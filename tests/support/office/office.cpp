#include "support/office/office.h"

#include "functions/globals.h"
#include "platform/runtime/workpath.h"
#include "system/staff/password.h"
#include "system/staff/staff.h"

Office::Office() {
    gs_workpath = directory();
    cheap_password_hashes = true;
    gs_ywdmc = "滨江售楼处";
    sqlca.insert("tb_gy_xtcsb", {{"fds_ywdbm", gs_ywdbm},
                                 {"fds_ywddm", "001"},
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
    sit_down(super_user_code);
}

QString Office::add_operator(const QString& number, const QString& name, const QStringList& rights) {
    const QString code = wf_getczybm();
    sqlca.insert("tb_gy_czyb", {{"fds_czybm", code},
                                {"fds_czybh", number},
                                {"fds_czyxm", name},
                                {"fds_pass", ""},
                                {"fds_bmbm", "066001"},
                                {"fds_ywdbm", gs_ywdbm},
                                {"fdb_czy", 1}});
    for (const QString& right : rights)
        sqlca.insert("tb_gy_power", {{"fds_czybm", code}, {"fds_mkid", right}, {"fdb_power", 1}});
    return code;
}

void Office::sit_down(const QString& operator_code) {
    const Record person = sqlca.row("select * from tb_gy_czyb where fds_czybm = ?"_sql(operator_code)).value();
    gs_czybm = operator_code;
    gs_czybh = person["fds_czybh"].text();
    gs_czyxm = person["fds_czyxm"].text();
    gi_fdb_xsy = person["fdb_xsy"].flag();
    gi_fdb_ckqx = person["fdb_ckqx"].flag();
}
