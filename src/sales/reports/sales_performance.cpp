#include "database/codes.h"
#include "functions/rights.h"
#include "functions/shares.h"
#include "platform/datawindow/functions.h"
#include "platform/db/database.h"

namespace {

// The signed live sales of the granted projects whose contract is dated on the days from `first` to `last`, per
// project, salesman and property type. Each salesman counts his share of a sale and of its area, and his part of its
// price, of the house money paid on its schedule and of what it still owes, as shares_of() splits them. An operator
// limited to his own records is shown the shares that are his by the one rule alone, each as the whole split gives it.
std::vector<Values> sales_performance(const QDate& first, const QDate& last) {
    if (!first.isValid() || !last.isValid())
        return {};
    const Sql chosen =
        "s.fds_xszt <> ? and s.fdb_scbs = 0 and s.fds_gmfs = ?"_sql(deal_state::cancelled, sale_type::contracted) &&
        between_days("s.fdd_htrq"_sql, first, last) && gs_sqxm("s.fds_xmbm"_sql);
    const Sql own = own_records("share.fds_xsybm"_sql, "s.fds_czybm"_sql);
    const Sql shown = own.empty() ? "1"_sql : "case when {} then 1 else 0 end"_sql(own);
    const auto shares = sqlca.rows(R"(
        select s.fds_xsdjh, s.fds_xmbm, x.fds_xmmc, share.fds_xsybm, o.fds_czyxm, u.fds_wylx, share.fdn_fpbl, s.fdn_xsmj, s.fdn_fcxszj,
               schedule.paid, schedule.owed, {} as fdb_shown
        from tb_xs_xsyfcb share
        join tb_gy_czyb o on o.fds_czybm = share.fds_xsybm
        join tb_xs_xsdjb s on s.fds_xsdjh = share.fds_sjbm
        join tb_zl_fczlb u on u.fds_fcbm = s.fds_fcbm
        join tb_zl_xmb x on x.fds_xmbm = s.fds_xmbm
        join (select fds_djbh,
                     sum(case when kind.fdb_fk = 1 then fdn_yfje else 0 end) as paid,
                     sum(case when kind.fdb_fk = 1 and kind.fdb_dj = 0 then fdn_sqje else 0 end)
                       - sum(case when kind.fdb_dj = 1 then fdn_yfje else 0 end) as owed
              from tb_xs_fksjb line left join v_zl_kxzl kind on kind.fds_ejfybm = line.fds_ejfybm
              where fds_djbh <> '' group by fds_djbh) schedule on schedule.fds_djbh = s.fds_xsdjh
    )"_sql(shown)
                                       .narrowed(chosen)
                                       .ordered_by("s.fds_xsdjh, share.fds_bm"_sql));
    struct Figures {
        Value project, salesman;
        Decimal sales, area, price, paid, owed;
    };
    // By the codes of project, salesman and property type.
    std::map<std::tuple<QString, QString, QString>, Figures> totals;
    const Decimal hundred = 100;
    for (auto sale = shares.begin(); sale != shares.end();) {
        const auto next = std::find_if(sale, shares.end(),
                                       [&](const Record& share) { return share["fds_xsdjh"] != (*sale)["fds_xsdjh"]; });
        std::vector<Decimal> percents;
        for (auto share = sale; share != next; ++share)
            percents.push_back((*share)["fdn_fpbl"].number());
        const Record& whole = *sale;
        const std::vector<Decimal> prices = shares_of(whole["fdn_fcxszj"].number(), percents);
        const std::vector<Decimal> paid = shares_of(whole["paid"].number(), percents);
        const std::vector<Decimal> owed = shares_of(whole["owed"].number(), percents);
        for (std::size_t i = 0; i < percents.size(); ++i) {
            const Record& share = *(sale + static_cast<std::ptrdiff_t>(i));
            if (!share["fdb_shown"].flag())
                continue;
            Figures& sum = totals[{share["fds_xmbm"].text(), share["fds_xsybm"].text(), share["fds_wylx"].text()}];
            sum.project = share["fds_xmmc"];
            sum.salesman = share["fds_czyxm"];
            sum.sales += percents[i] / hundred;
            sum.area += percents[i] / hundred * share["fdn_xsmj"].number();
            sum.price += prices[i];
            sum.paid += paid[i];
            sum.owed += owed[i];
        }
        sale = next;
    }
    std::vector<Values> rows;
    for (const auto& [key, sum] : totals)
        rows.push_back(
            {sum.project, sum.salesman, std::get<2>(key), sum.sales, sum.area, sum.price, sum.paid, sum.owed});
    return rows;
}

QDate day_of(const Value& given) {
    return given.datetime() ? given.date() : QDate::fromString(given.text().trimmed().left(10), "yyyy-MM-dd");
}

const bool registered = register_source("usp_ldcx_xsyj", [](const Values& arguments) {
    return sales_performance(day_of(arguments.at(0)), day_of(arguments.at(1)));
});

} // namespace
