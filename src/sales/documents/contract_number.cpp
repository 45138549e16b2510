#include "sales/documents/contract_number.h"

#include "customers/customer/customer.h"
#include "database/codes.h"
#include "functions/globals.h"
#include "functions/server.h"
#include "functions/transact.h"
#include "platform/core/error.h"
#include "platform/core/text.h"
#include "sales/registration/sale_entry.h"

namespace {

// tb_gy_xtcsb.fds_hthgz
const QString project_and_serial = "0", room_number = "1", serial_alone = "3";
constexpr int serial_digits = 6;

QString site_rule() {
    return site_parameter("fds_hthgz").text();
}

} // namespace

QString wf_gethth(const QString& unit) {
    const QString rule = site_rule();
    if (rule == project_and_serial) {
        const Value code = sqlca.value("select fds_xmdm from tb_zl_xmb where fds_xmbm = ?"_sql(unit.left(6)));
        return code.is_null() ? QString() : next_code("tb_xs_xsdjb", "fds_hth", code.text(), serial_digits);
    }
    if (rule == room_number)
        return sqlca.value("select fds_fjh from tb_zl_fczlb where fds_fcbm = ?"_sql(unit)).text();
    if (rule == serial_alone) {
        // Longer numbers are not exact, and are no serials of ours.
        const Value highest =
            sqlca.value("select max(digits_value(fds_hth)) from tb_xs_xsdjb where length(fds_hth) < 15"_sql);
        return zero_padded(highest.text().toLongLong() + 1, serial_digits);
    }
    return {};
}

bool contract_number_taken(const QString& number, const QString& sale, const QString& project) {
    const Sql same_project = project.isEmpty()
                                 ? "fds_xmbm = (select fds_xmbm from tb_xs_xsdjb where fds_xsdjh = ?)"_sql(sale)
                                 : "fds_xmbm = ?"_sql(project);
    return sqlca.exists(
        "select 1 from tb_xs_xsdjb where fds_hth = ? and fds_xsdjh <> ? and fds_xszt <> ? and fdb_scbs = 0 and {}"_sql(
            number, sale, deal_state::cancelled, site_rule() == serial_alone ? Sql() : same_project));
}

void require_contract_number_free(const QString& number, const QString& sale, const QString& project) {
    require_free_key(!contract_number_taken(number, sale, project), "xs_xsdjb_contract_once", ContractNumberTaken());
}

void sign_sale(const QString& sale, const QString& former_number, const QString& number, const Value& date) {
    require_live_sale(sale);
    if (number != former_number)
        require_contract_number_free(number, sale);
    const int signed_sales = sqlca.update("tb_xs_xsdjb",
                                          {{"fds_hth", number},
                                           {"fdd_htrq", date},
                                           {"fds_gmfs", sale_type::contracted},
                                           {"fds_xgczy", gs_czybm},
                                           {"fdd_xgsj", get_datetime()}},
                                          "fds_xsdjh = ? and fds_hth = ?"_sql(sale, former_number));
    require_current(signed_sales == 1, "该记录已被其他用户修改或删除，请刷新后重试。");
    sqlca.update("tb_kh_khzlb", {{"fds_zt", state_given_by(Holding::signed_sale)}},
                 "fds_khbm = (select fds_khbm from tb_xs_xsdjb where fds_xsdjh = ?)"_sql(sale));
}
