#include "customers/marketing/marketing.h"

#include "functions/server.h"

QString wf_gethdbm(const QString& as_xmbm) {
    return next_code("tb_kh_chhdb", "fds_hdbm", as_xmbm, 3);
}
