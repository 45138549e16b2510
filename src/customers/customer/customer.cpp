#include "customers/customer/customer.h"

#include "database/codes.h"
#include "functions/rights.h"
#include "functions/texts.h"
#include "platform/core/text.h"
#include "platform/db/database.h"

namespace {

// Of the reservations r, those that count for their customer. One that a cancelled sale took over stays live, but it is
// done with: it is never sold again.
Sql in_play() {
    return R"(r.fdb_scbs = 0 and r.fds_yyzt <> ? and not exists (
        select 1 from tb_xs_xsdjb s where s.fds_yybm = r.fds_yybm and s.fdb_scbs = 0 and s.fds_xszt = ?))"_sql(
        deal_state::cancelled, deal_state::cancelled);
}

Sql customers_of_projects() {
    return gs_sqxm("tb_kh_khzlb.fds_xmbm"_sql);
}

Sql live(const Sql& customers) {
    return "tb_kh_khzlb.fdb_scbs = 0"_sql && customers;
}

int count_sales(const QString& customer, const Sql& which) {
    return sqlca
        .value("select count(*) from tb_xs_xsdjb where fds_khbm = ? and fdb_scbs = 0 and {}"_sql(customer, which))
        .integer();
}

} // namespace

QString f_getkhbh() {
    const Value highest = sqlca.value("select max(digits_value(fds_khbh)) from tb_kh_khzlb where fdb_scbs = 0"_sql);
    return zero_padded(highest.number().to_integer() + 1, 6);
}

QString next_customer_record(const QString& table, const QString& key, const QString& customer) {
    const Sql code = Sql::column(table + '.' + key);
    const Value highest = sqlca.value("select max(numeric_suffix({}, ?)) from {} where {} > ? and {} < ?"_sql(
        code, customer.size() + 1, Sql::table(table), code, customer, code, customer + '~'));
    return customer + zero_padded(highest.integer() + 1, 2);
}

Sql other_customers_with(const QString& column, const QString& typed, const QString& own_code) {
    const Sql stored = Sql::column("tb_kh_khzlb." + column);
    const QString text = typed.trimmed();
    // The range lets the column's index do the work.
    return live("{} >= ? and {} < ? and rtrim({}) = ? and tb_kh_khzlb.fds_khbm <> ?"_sql(
        stored, text, stored, text + '!', stored, text, own_code));
}

Sql visible_customers(const Sql& author, Deleted deleted) {
    follow_stored_limits();
    const Sql visible = !gi_fdb_ckqx ? customers_of_projects() : own_customers(author);
    return deleted == Deleted::included ? visible : live(visible);
}

Sql selectable_customers() {
    follow_stored_limits();
    return live(gi_fdb_xsy ? own_and_shared_customers("tb_kh_khzlb.fds_ywy"_sql) : customers_of_projects());
}

Sql customers_matching(const QString& typed) {
    const QString text = typed.trimmed();
    const Sql names = contains("tb_kh_khzlb.fds_khmc"_sql, text);
    if (text.isEmpty() || f_ischinese(text))
        return names;
    // Only a longer number can hold these digits without being them, so a whole number is found by the indexes; digits
    // alone name a number and nothing else, which keeps that search off the names (a scan of every customer).
    if (is_digits(text))
        return R"(tb_kh_khzlb.fds_khbm in (
            select fds_khbm from tb_kh_khzlb where fds_khbh = ?
            union all
            select fds_khbm from tb_kh_khzlb where length(fds_khbh) > ? and instr(fds_khbh, ?) > 0
        ))"_sql(text, text.size(), text);
    // A name in Latin letters, or with digits, is looked for among the names once no live customer has such a number.
    const Sql numbers = contains("tb_kh_khzlb.fds_khbh"_sql, text);
    return numbers ||
           "not exists (select 1 from tb_kh_khzlb where tb_kh_khzlb.fdb_scbs = 0 and {}) and {}"_sql(numbers, names);
}

QString state_given_by(Holding deal) {
    switch (deal) {
    case Holding::reservation: return customer_state::sincere;
    case Holding::sale: return customer_state::intending;
    case Holding::signed_sale: return customer_state::buyer;
    }
    return {};
}

QString state_given_by(const QString& deal) {
    if (!deal.startsWith(deal_kind::sale))
        return state_given_by(Holding::reservation);
    const bool is_signed =
        sqlca.exists("select 1 from tb_xs_xsdjb where fds_xsdjh = ? and fds_gmfs = ?"_sql(deal, sale_type::contracted));
    return state_given_by(is_signed ? Holding::signed_sale : Holding::sale);
}

QString raised_state(const QString& state, const QString& given) {
    const auto rank = [](const QString& of) { return of == customer_state::former ? 0 : of.toInt(); };
    return rank(state) < rank(given) ? given : state;
}

int f_getkhxs(const QString& as_khbm, const QString& as_zt) {
    using namespace customer_record;
    if (as_zt == reservation)
        return sqlca.value("select count(*) from tb_xs_yydjb r where r.fds_khbm = ? and {}"_sql(as_khbm, in_play()))
            .integer();
    if (as_zt == unsigned_sale)
        return count_sales(as_khbm,
                           "fds_xszt <> ? and fds_gmfs <> ?"_sql(deal_state::cancelled, sale_type::contracted));
    if (as_zt == signed_sale)
        return count_sales(as_khbm, "fds_xszt <> ? and fds_gmfs = ?"_sql(deal_state::cancelled, sale_type::contracted));
    if (as_zt == cancelled_sale)
        return count_sales(as_khbm, "fds_xszt = ?"_sql(deal_state::cancelled));
    return 0;
}

QString f_del_khzl(const QString& as_khbm, const QString& as_zt) {
    using namespace customer_record;
    using namespace customer_state;
    const auto customer = sqlca.row("select fds_zt, fds_ylzt from tb_kh_khzlb where fds_khbm = ?"_sql(as_khbm));
    const QString state = customer ? (*customer)["fds_zt"].text() : "";
    const QString first_state = customer ? (*customer)["fds_ylzt"].text() : "";
    // Not counting the one that is being removed.
    const auto keeps = [&](const char* kind) { return f_getkhxs(as_khbm, kind) > (as_zt == kind ? 1 : 0); };

    if (as_zt == reservation) {
        if (state == intending || state == buyer)
            return state;
        if (keeps(reservation))
            return sincere;
        if (keeps(cancelled_sale))
            return former;
        if (first_state == potential)
            return potential;
        return f_sckh(as_khbm) ? "" : former;
    }
    if (as_zt != unsigned_sale && as_zt != signed_sale && as_zt != cancelled_sale)
        return first_state;
    if (as_zt == unsigned_sale ? state == buyer : keeps(signed_sale))
        return buyer;
    return keeps(unsigned_sale) ? intending : keeps(reservation) ? sincere : former;
}

void settle_customer_state(const QString& customer, const QString& removed_kind) {
    const QString state = f_del_khzl(customer, removed_kind);
    sqlca.update("tb_kh_khzlb", state.isEmpty() ? Fields{{"fdb_scbs", 1}} : Fields{{"fds_zt", state}},
                 "fds_khbm = ?"_sql(customer));
}

bool reservation_counts(const QString& code) {
    return sqlca.exists("select 1 from tb_xs_yydjb r where r.fds_yybm = ? and {}"_sql(code, in_play()));
}

void require_live_sale(const QString& number, bool shown_standing) {
    require_as_shown(
        sqlca.exists("select 1 from tb_xs_xsdjb where fds_xsdjh = ? and fds_xszt <> ? and fdb_scbs = 0"_sql(
            number, deal_state::cancelled)),
        "该销售记录已经退房，不能进行此项操作！", shown_standing);
}

void require_live_reservation(const QString& code, bool shown_standing) {
    require_as_shown(sqlca.exists("select 1 from tb_xs_yydjb where fds_yybm = ? and fdb_scbs = 0 and fds_yyzt <> ?"_sql(
                         code, deal_state::cancelled)),
                     "该预约已经退单或删除，不能进行此项操作！", shown_standing);
}

bool reservation_sold(const QString& code) {
    return sqlca.exists("select 1 from tb_xs_xsdjb where fds_yybm = ? and fdb_scbs = 0 and fds_xszt <> ?"_sql(
        code, deal_state::cancelled));
}

bool f_sckh(const QString& as_khbm) {
    return !sqlca.exists(R"(
        select 1 from tb_cw_skzd where fds_khbm = ?
        union all select 1 from tb_kh_rhdjb where fds_khbm = ? and fdb_scbs = 0
        union all select 1 from tb_xs_xsdjb where fds_khbm = ? and fdb_scbs = 0
    )"_sql(as_khbm, as_khbm, as_khbm));
}
