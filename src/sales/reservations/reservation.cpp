#include "sales/reservations/reservation.h"

#include "customers/customer/customer.h"
#include "database/codes.h"
#include "functions/rights.h"
#include "functions/transact.h"

namespace {

const QString removal_failed = "预约资料删除失败！";

// `marks` are what the reservation's own row gets.
void withdraw(const QString& code, const Fields& marks) {
    const Sql of_reservation = "fds_yybm = ?"_sql(code);
    DataStore reservation("d_xs_yydjb_detail");
    reservation.retrieve_where(of_reservation);

    if (reservation_counts(code))
        transact("客户资料删除失败！",
                 [&] { settle_customer_state(reservation.get("fds_khbm").text(), customer_record::reservation); });
    reservation.current().set(marks);
    reservation.save();
    transact("异乡资料删除失败！", [&] { sqlca.update("tb_kh_gmyxb", {{"fdb_scbs", 1}}, of_reservation); });
    transact("意向单位删除失败！", [&] { sqlca.execute("delete from tb_xs_lfyxmxb where {}"_sql(of_reservation)); });
}

} // namespace

Sql items_of_granted_projects() {
    return "fdb_scbs = 0 and fds_xmbm in (select p.fds_xmbm from tb_zl_xmb p where p.fdb_scbs = 0)"_sql &&
           gs_sqxm("fds_xmbm"_sql);
}

Sql offered_items() {
    return items_of_granted_projects() && "fdb_xmlx = 1"_sql;
}

QString wf_getph(const QString& as_rgxmbm) {
    const Value highest = sqlca.value(R"(
        select max(digits_value(fds_yybh)) from tb_xs_yydjb where fds_rgxmbm = ? and fdb_scbs = 0 and fds_yyzt <> ?
    )"_sql(as_rgxmbm, deal_state::cancelled));
    return Value(highest.number() + 1).text().rightJustified(6, '0');
}

void require_unsold(const QString& code, const QString& refusal, bool shown_unsold) {
    require_as_shown(!reservation_sold(code), refusal, shown_unsold);
}

void require_deletable(const QString& code) {
    require_live_reservation(code);
    require(!sqlca.exists("select 1 from tb_cw_skzd where fds_djbh = ?"_sql(code)), "该记录已经收款，不能删除！");
    require_unsold(code);
}

void delete_reservation(const QString& code) {
    transact(removal_failed, [&] {
        require_deletable(code);
        withdraw(code, {{"fdb_scbs", 1}});
    });
}

void cancel_reservation(const QString& code, QDate day, const QString& reason) {
    require(!reason.isEmpty(), "请输入退单原因！");
    transact(removal_failed, [&] {
        require_live_reservation(code);
        require_unsold(code);
        withdraw(code, {{"fds_yyzt", deal_state::cancelled}, {"fdd_thrq", day}, {"fds_thsm", reason}});
    });
}
