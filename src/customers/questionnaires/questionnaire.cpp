#include "customers/questionnaires/questionnaire.h"

#include "functions/globals.h"
#include "functions/server.h"

QString wf_getztbm() {
    return next_code("tb_kh_wjzjb", "fds_ztbm", gs_ywdbm + f_getsysdate().toString("yyyyMMdd"), 2);
}

QString wf_getwtbm(const QString& as_ztbm) {
    return next_code("tb_kh_wjnrb", "fds_wtbm", as_ztbm, 3);
}

QString wf_getdabm(const QString& as_wtbm) {
    return next_code("tb_kh_wjdab", "fds_dabm", as_wtbm, 2);
}
