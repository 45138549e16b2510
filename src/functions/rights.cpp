#include "functions/rights.h"

#include "database/codes.h"
#include "functions/rights_watch.h"
#include "platform/db/database.h"

bool is_super_user() {
    return gs_czybm == super_user_code;
}

bool f_setpower(const QString& right, const QString& operator_code) {
    if (on_right_check)
        on_right_check(right);
    return is_super_user() || sqlca.exists(R"(
        select 1 from tb_gy_power
        where fds_mkid = ? and fdb_power = 1
          and fds_czybm = coalesce((select nullif(fds_gzzbm, '') from tb_gy_czyb where fds_czybm = ?), ?)
    )"_sql(right, operator_code, operator_code));
}

bool has_right(const QString& right) {
    return right.isEmpty() || f_setpower(right, gs_czybm);
}

Refusal right_refusal(const QString& text) {
    Refusal refusal(text);
    refusal.notice = true;
    return refusal;
}

void require_right(const QString& right, const QString& refusal) {
    require_granted(has_right(right), refusal);
}

void require_granted(bool granted, const QString& refusal) {
    if (!granted)
        throw right_refusal(refusal);
}

Sql gs_sqxm(const Sql& column) {
    return "{} in (select granted.fds_xmbm from tb_gy_xmsqb granted where granted.fds_czybm = ?)"_sql(column, gs_czybm);
}

Sql visible_projects(const Sql& column) {
    return is_super_user() ? Sql() : gs_sqxm(column);
}

namespace {

// The flags as stored when the operator logged in or last had them followed.
struct StoredLimits {
    QString operator_code;
    bool salesperson = false, limited = false;
};
StoredLimits stored_limits;

} // namespace

void take_stored_limits(bool salesperson, bool limited) {
    gi_fdb_xsy = salesperson;
    gi_fdb_ckqx = limited;
    stored_limits = {gs_czybm, salesperson, limited};
}

void follow_stored_limits() {
    if (gs_czybm.isEmpty() || is_super_user())
        return;
    const auto stored = sqlca.row("select fdb_xsy, fdb_ckqx from tb_gy_czyb where fds_czybm = ?"_sql(gs_czybm));
    if (!stored)
        return;
    const StoredLimits now{gs_czybm, (*stored)["fdb_xsy"].flag(), (*stored)["fdb_ckqx"].flag()};
    // Only a change is followed: what a caller set in the globals stands as long as nothing stored differs.
    if (stored_limits.operator_code == gs_czybm) {
        if (now.salesperson != stored_limits.salesperson)
            gi_fdb_xsy = now.salesperson;
        if (now.limited != stored_limits.limited)
            gi_fdb_ckqx = now.limited;
    }
    stored_limits = now;
}

Sql own_records(const Sql& salesperson, const Sql& clerk) {
    follow_stored_limits();
    if (!gi_fdb_ckqx)
        return {};
    return "{} = ?"_sql(gi_fdb_xsy ? salesperson : clerk, gs_czybm);
}

Sql own_deal_records(const Sql& deal, Memberships memberships) {
    const Sql own = own_records("fds_xsybm"_sql, "fds_czybm"_sql);
    if (own.empty())
        return {};
    const Sql deals =
        "({} in (select fds_xsdjh from tb_xs_xsdjb where {}) or {} in (select fds_yybm from tb_xs_yydjb where {}))"_sql(
            deal, own, deal, own);
    if (memberships == Memberships::left_out)
        return deals;
    return deals || "{} in (select tb_kh_rhdjb.fds_hybm from tb_kh_rhdjb join tb_kh_khzlb "
                    "on tb_kh_khzlb.fds_khbm = tb_kh_rhdjb.fds_khbm where {})"_sql(
                        deal, own_customers("tb_kh_rhdjb.fds_czybm"_sql));
}

Sql unit_of_own_deal(const Sql& unit) {
    const Sql own = own_records("s.fds_xsybm"_sql, "s.fds_czybm"_sql);
    if (own.empty())
        return {};
    // A sale holds its unit until it is deleted or cancelled, whatever else its state says, as the database's rules
    // take it. One that names no salesperson or clerk is nobody's own.
    return "not exists (select 1 from tb_xs_xsdjb s where s.fds_fcbm = {} and s.fdb_scbs = 0 and s.fds_xszt <> ? "
           "and not coalesce({}, 1 = 0))"_sql(unit, deal_state::cancelled, own);
}

namespace {

Sql shared_customers() {
    return "tb_kh_khzlb.fdb_gkbz = 1"_sql ||
           "tb_kh_khzlb.fds_khbm in (select g.fds_khbm from tb_kh_gkfwb g where g.fds_czybm = ?)"_sql(gs_czybm);
}

} // namespace

Sql own_and_shared_customers(const Sql& owner) {
    return "{} = ?"_sql(owner, gs_czybm) || shared_customers();
}

Sql own_customers(const Sql& author) {
    const Sql own = own_records("tb_kh_khzlb.fds_ywy"_sql, author);
    return own.empty() ? own : own || shared_customers();
}

Sql unit_value_shown(const Sql& unit, UnitReading reading) {
    const Sql own = own_records("r.fds_xsybm"_sql, "r.fds_czybm"_sql);
    if (reading == UnitReading::own_columns || own.empty())
        return {};
    const Sql own_sale = own_records("s.fds_xsybm"_sql, "s.fds_czybm"_sql);
    // A reservation holds its unit while it is live and no sale has taken it over, as the database's rules take it.
    const Sql holding = "select 1 from v_xs_blfc held join tb_xs_yydjb r on r.fds_yybm = held.fds_yybm "
                        "where held.fds_fcbm = {}"_sql(unit);
    return unit_of_own_deal(unit) && "not exists ({} and not coalesce({}, 1 = 0))"_sql(holding, own) &&
           ("exists (select 1 from tb_xs_xsdjb s where s.fds_fcbm = {} and s.fdb_scbs = 0 and s.fds_xszt <> ? "
            "and {})"_sql(unit, deal_state::cancelled, own_sale) ||
            "exists ({} and {})"_sql(holding, own));
}
