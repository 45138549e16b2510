#include "auxiliary/commissions/commissions.h"

#include "database/codes.h"
#include "finance/cashier/receipts.h"
#include "functions/globals.h"
#include "functions/rights.h"
#include "functions/shares.h"
#include "platform/datawindow/functions.h"
#include "platform/db/database.h"

namespace {

const Decimal hundred = 100;

Value day(const QDate& date) {
    return DateTime(date, QTime(0, 0));
}

Decimal retention_share() {
    return sqlca.value("select fdn_yjbzj from tb_gy_xtcsb where fds_ywdbm = ?"_sql(gs_ywdbm)).number();
}

// One salesman of a live sale.
struct Salesman {
    QString code;
    Decimal percent;
    bool paid = false;
};

// A live sale and its salesmen, in the order of their shares.
struct Shares {
    Record sale;
    std::vector<Salesman> salesmen;

    // The salesmen's shares, in the same order.
    std::vector<Decimal> percents() const {
        std::vector<Decimal> percents;
        for (const Salesman& salesman : salesmen)
            percents.push_back(salesman.percent);
        return percents;
    }
};

// The live sales that `condition` keeps, each with its salesmen, read with their shares in one statement, in the
// order of `order` and then of their numbers.
std::vector<Shares> shares_of_sales(const Sql& condition, const Sql& order = {}) {
    const Sql live = "d.fdb_scbs = 0 and d.fds_xszt <> ?"_sql(deal_state::cancelled) && condition &&
                     own_records("d.fds_xsybm"_sql, "d.fds_czybm"_sql);
    const auto rows = sqlca.rows(
        "select d.fds_xsdjh, d.fds_xmbm, d.fds_fcbm, d.fds_xsybm, d.fds_khbm, d.fdn_fcxszj, d.fdd_xsrq, d.fds_fsbm, "
        "u.fds_fjh, u.fds_wylx, u.fds_dlbm, u.fds_hxbm, u.fdn_dypx, u.fdn_lcpx, u.fdn_fhpx, u.fdn_fjtcbl, "
        "k.fds_khmc, x.fds_xmmc, f.fdn_zjlv, f.fds_fsmc, "
        "p.fds_bm as fds_fpbm, p.fds_xsybm as fds_fpxsybm, p.fdn_fpbl, p.fdb_tcbs "
        "from tb_xs_xsdjb d left join tb_zl_fczlb u on u.fds_fcbm = d.fds_fcbm "
        "left join tb_kh_khzlb k on k.fds_khbm = d.fds_khbm left join tb_zl_xmb x on x.fds_xmbm = d.fds_xmbm "
        "left join tb_zl_fkfsb f on f.fds_fsbm = d.fds_fsbm "
        "left join tb_xs_xsyfcb p on p.fds_sjlx = ? and p.fds_sjbm = d.fds_xsdjh"_sql(deal_kind::sale)
            .narrowed(live)
            .ordered_by(comma_list({order, "d.fds_xsdjh, p.fds_bm"_sql})));
    std::vector<Shares> shares;
    for (const Record& row : rows) {
        if (shares.empty() || shares.back().sale["fds_xsdjh"].text() != row["fds_xsdjh"].text())
            shares.push_back(Shares{row, {}});
        Shares& shared = shares.back();
        if (row["fds_fpbm"].is_null())
            shared.salesmen.push_back({row["fds_xsybm"].text(), hundred});
        else
            shared.salesmen.push_back({row["fds_fpxsybm"].text(), row["fdn_fpbl"].number(), row["fdb_tcbs"].flag()});
    }
    return shares;
}

// What commission is paid on: every receipt line of a sale that the receipts report counts, for the fee items that
// earn commission, or only its house money (v_cw_hkmx), for the unit's ratio. Neither counts a void, nor what it
// voided, whatever their days.
enum class Money { any, house };

Sql counted_sale_receipts(const QDate& first, const QDate& last) {
    return "tb_cw_skzd.fds_sklx = ? and tb_cw_skzd.fdd_sfrq >= ? and tb_cw_skzd.fdd_sfrq < ?"_sql(
               deal_kind::sale, day(first), day(last.addDays(1))) &&
           untouched_by(receipt_state::voided);
}

// `deal` is a sale of `project`; anything without one.
Sql sale_of(const Sql& deal, const QString& project) {
    return project.isEmpty() ? Sql()
                             : "{} in (select fds_xsdjh from tb_xs_xsdjb where fds_xmbm = ?)"_sql(deal, project);
}

// What a sale's receipts paid on those days, by fee item, and the last day of payment.
struct Received {
    std::map<QString, Decimal> by_item;
    Decimal total;
    Value last_day;
};

// Read in one statement for every sale paid in the period, of one project or of all, however many sales and salesmen
// there are.
class Receipts {
public:
    Receipts(const QDate& first, const QDate& last, Money money, const QString& project)
        : first_(first), last_(last), project_(project) {
        const Sql any = "select tb_cw_skzd.fds_djbh, m.fds_ejfybm, m.fdn_mxje, tb_cw_skzd.fdd_sfrq from tb_cw_skmx m "
                        "join tb_cw_skzd on tb_cw_skzd.fds_sklsh = m.fds_sklsh"_sql
                            .narrowed(counted_sale_receipts(first, last) && sale_of("tb_cw_skzd.fds_djbh"_sql, project))
                            .ordered_by("tb_cw_skzd.fdd_sfrq"_sql);
        const Sql house = "select fds_djbh, fds_ejfybm, fdn_mxje, fdd_sfrq from v_cw_hkmx"_sql
                              .narrowed("fdd_sfrq >= ? and fdd_sfrq < ?"_sql(day(first), day(last.addDays(1))) &&
                                        sale_of("fds_djbh"_sql, project))
                              .ordered_by("fdd_sfrq"_sql);
        const auto lines = sqlca.rows(money == Money::house ? house : any);
        for (const Record& line : lines) {
            Received& paid = known_[line["fds_djbh"].text()];
            paid.by_item[line["fds_ejfybm"].text()] += line["fdn_mxje"].number();
            paid.total += line["fdn_mxje"].number();
            paid.last_day = line["fdd_sfrq"];
        }
    }

    const Received& of(const Value& sale) const {
        static const Received nothing;
        const auto known = known_.find(sale.text());
        return known != known_.end() ? known->second : nothing;
    }

    // The live sales that these receipts paid, each with its salesmen. They are asked for through all the sales'
    // receipts of those days, which cost far less to find than those counted here, and the others are left out; asked
    // for also where the days had none, so that a report sends the same statements whatever the office holds.
    std::vector<Shares> sales() const {
        std::vector<Shares> paid = shares_of_sales("d.fds_xsdjh in (select r.fds_djbh from tb_cw_skzd r "
                                                   "where r.fds_sklx = ? and r.fdd_sfrq >= ? and r.fdd_sfrq < ?)"_sql(
                                                       deal_kind::sale, day(first_), day(last_.addDays(1))) &&
                                                   equals_if_given("d.fds_xmbm"_sql, project_));
        std::erase_if(paid, [&](const Shares& shares) { return !known_.contains(shares.sale["fds_xsdjh"].text()); });
        return paid;
    }

private:
    QDate first_, last_;
    QString project_;
    std::map<QString, Received> known_;
};

// Per project, salesman and fee item that earns commission: received, ratio, commission and retention.
struct ItemTotal {
    Decimal received, ratio, commission, retention;
};
using ItemKey = std::tuple<QString, QString, QString>;

std::map<ItemKey, ItemTotal> by_fee_item(const QDate& first, const QDate& last, const QString& project) {
    std::map<ItemKey, ItemTotal> totals;
    if (!first.isValid() || !last.isValid())
        return totals;
    const Decimal held = retention_share();
    std::map<QString, std::pair<QString, Decimal>> items;
    for (const Record& item :
         sqlca.rows("select fds_ejfybm, fds_ejfymc, fdn_tcbl from tb_zl_ejfyb where fdb_tcbs = 1"_sql))
        items[item["fds_ejfybm"].text()] = {item["fds_ejfymc"].text(), item["fdn_tcbl"].number()};
    if (items.empty())
        return totals;
    const Receipts receipts(first, last, Money::any, project);
    for (const Shares& shares : receipts.sales()) {
        const std::vector<Decimal> percents = shares.percents();
        for (const auto& [code, amount] : receipts.of(shares.sale["fds_xsdjh"]).by_item) {
            const auto item = items.find(code);
            if (item == items.end())
                continue;
            const std::vector<Decimal> parts = shares_of(amount, percents);
            for (std::size_t i = 0; i < parts.size(); ++i) {
                ItemTotal& total =
                    totals[{shares.sale["fds_xmbm"].text(), shares.salesmen[i].code, item->second.first}];
                total.received += parts[i];
                total.ratio = item->second.second;
            }
        }
    }
    for (auto& [key, total] : totals) {
        const Commission earned = commission_on(total.received, total.ratio, 1000, hundred, held);
        total.commission = earned.commission;
        total.retention = earned.retention;
    }
    return totals;
}

// A sale with house money on the days asked, and what each salesman earns at the unit's ratio on his part of its
// price and of that money.
struct UnitRatioSale {
    const Shares& shares;
    const Received& paid;
    Decimal ratio, held;
    std::vector<Commission> whole, earned;
};

// The lines that `line` makes of each salesman (by his place) of each such sale.
template <typename Line, typename Make>
std::vector<Line> by_unit_ratio(const QDate& first, const QDate& last, const QString& project, const Make& line) {
    std::vector<Line> lines;
    if (!first.isValid() || !last.isValid())
        return lines;
    const Decimal held = retention_share();
    const Receipts receipts(first, last, Money::house, project);
    for (const Shares& shares : receipts.sales()) {
        const Record& sale = shares.sale;
        const Decimal ratio = sale["fdn_fjtcbl"].number();
        const std::vector<Decimal> percents = shares.percents();
        const Received& paid = receipts.of(sale["fds_xsdjh"]);
        const UnitRatioSale figures{shares,
                                    paid,
                                    ratio,
                                    held,
                                    commissions_on_shares(sale["fdn_fcxszj"].number(), percents, ratio, 1000, held),
                                    commissions_on_shares(paid.total, percents, ratio, 1000, held)};
        for (std::size_t i = 0; i < shares.salesmen.size(); ++i)
            lines.push_back(line(figures, i));
    }
    return lines;
}

template <typename Line>
std::vector<Values> values_of(const std::vector<Line>& lines) {
    std::vector<Values> rows;
    rows.reserve(lines.size());
    for (const Line& line : lines)
        rows.push_back(line.values());
    return rows;
}

} // namespace

Commission commission_on(const Decimal& amount, const Decimal& ratio, int per, const Decimal& share,
                         const Decimal& retention) {
    Commission result;
    result.base = (amount * share / hundred).round(2);
    result.commission = (result.base * ratio / Decimal(per)).round(2);
    result.retention = (result.commission * retention / hundred).round(2);
    result.payable = result.commission - result.retention;
    return result;
}

std::vector<Commission> commissions_on_shares(const Decimal& amount, std::span<const Decimal> percents,
                                              const Decimal& ratio, int per, const Decimal& retention) {
    std::vector<Commission> commissions;
    for (const Decimal& part : shares_of(amount, percents))
        commissions.push_back(commission_on(part, ratio, per, hundred, retention));
    return commissions;
}

Values FeeItemLine::values() const {
    return {salesman, item, received, ratio, commission, retention, project};
}

Values SummaryLine::values() const {
    return {salesman, received, commission, retention, project};
}

Values UnitRatioLine::values() const {
    return {salesman, project,          room,       received, ratio, commission, retention,
            price,    price_commission, not_earned, percent};
}

Values AmountLine::values() const {
    return {project_name,  property_type, building, room,    price,   price_commission, received,
            last_paid,     salesman,      held,     percent, payable, retention,        project,
            building_code, entrance,      floor,    door,    layout,  customer,         paid_out};
}

Values MethodLine::values() const {
    return {salesman, room, method, price, ratio, percent, held, commission, retention, payable, project};
}

std::vector<FeeItemLine> commission_by_fee_item(const QDate& first, const QDate& last, const QString& project) {
    std::vector<FeeItemLine> lines;
    for (const auto& [key, total] : by_fee_item(first, last, project)) {
        const auto& [project, salesman, item] = key;
        lines.push_back({salesman, item, total.received, total.ratio, total.commission, total.retention, project});
    }
    return lines;
}

std::vector<SummaryLine> commission_summary(const QDate& first, const QDate& last, const QString& project) {
    std::map<std::pair<QString, QString>, ItemTotal> summary;
    for (const auto& [key, total] : by_fee_item(first, last, project)) {
        ItemTotal& sum = summary[{std::get<0>(key), std::get<1>(key)}];
        sum.received += total.received;
        sum.commission += total.commission;
        sum.retention += total.retention;
    }
    std::vector<SummaryLine> lines;
    for (const auto& [key, sum] : summary)
        lines.push_back({key.second, sum.received, sum.commission, sum.retention, key.first});
    return lines;
}

std::vector<UnitRatioLine> commission_by_unit_ratio(const QDate& first, const QDate& last, const QString& project) {
    return by_unit_ratio<UnitRatioLine>(first, last, project, [](const UnitRatioSale& sale, std::size_t i) {
        const Salesman& salesman = sale.shares.salesmen[i];
        const Commission& whole = sale.whole[i];
        const Commission& earned = sale.earned[i];
        return UnitRatioLine{salesman.code,
                             sale.shares.sale["fds_xmbm"],
                             sale.shares.sale["fds_fjh"],
                             earned.base,
                             sale.ratio,
                             earned.commission,
                             earned.retention,
                             whole.base,
                             whole.commission,
                             whole.commission - earned.commission,
                             salesman.percent};
    });
}

std::vector<AmountLine> commission_by_amount(const QDate& first, const QDate& last, const QString& project) {
    return by_unit_ratio<AmountLine>(first, last, project, [](const UnitRatioSale& figures, std::size_t i) {
        const Record& sale = figures.shares.sale;
        const Salesman& share = figures.shares.salesmen[i];
        const Commission& whole = figures.whole[i];
        const Commission& earned = figures.earned[i];
        return AmountLine{sale["fds_xmmc"],
                          sale["fds_wylx"],
                          sale["fds_dlbm"],
                          sale["fds_fjh"],
                          whole.base,
                          whole.commission,
                          earned.base,
                          figures.paid.last_day,
                          share.code,
                          figures.held,
                          share.percent,
                          earned.payable,
                          earned.retention,
                          sale["fds_xmbm"],
                          sale["fds_dlbm"],
                          sale["fdn_dypx"],
                          sale["fdn_lcpx"],
                          sale["fdn_fhpx"],
                          sale["fds_hxbm"],
                          sale["fds_khmc"],
                          share.paid ? earned.payable : Decimal()};
    });
}

std::vector<MethodLine> commission_by_payment_method(const QDate& first, const QDate& last, const QString& project) {
    std::vector<MethodLine> lines;
    if (!first.isValid() || !last.isValid())
        return lines;
    const Decimal held = retention_share();
    for (const Shares& shares :
         shares_of_sales("d.fdd_xsrq >= ? and d.fdd_xsrq < ?"_sql(day(first), day(last.addDays(1))) &&
                             equals_if_given("d.fds_xmbm"_sql, project),
                         "d.fdd_xsrq"_sql)) {
        const Record& sale = shares.sale;
        const Decimal ratio = sale["fdn_zjlv"].number();
        const std::vector<Commission> earned =
            commissions_on_shares(sale["fdn_fcxszj"].number(), shares.percents(), ratio, 100, held);
        for (std::size_t i = 0; i < shares.salesmen.size(); ++i) {
            const Salesman& salesman = shares.salesmen[i];
            lines.push_back({salesman.code, sale["fds_fjh"], sale["fds_fsmc"], earned[i].base, ratio, salesman.percent,
                             held, earned[i].commission, earned[i].retention, earned[i].payable, sale["fds_xmbm"]});
        }
    }
    return lines;
}

std::vector<Values> usp_yjtcmxb(const QDate& first, const QDate& last, const QString& basis, const QString& project) {
    const QString chosen = basis.trimmed();
    if (chosen == "1")
        return values_of(commission_by_unit_ratio(first, last, project));
    if (chosen == "2")
        return values_of(commission_by_fee_item(first, last, project));
    if (chosen == "3")
        return values_of(commission_summary(first, last, project));
    return {};
}

std::vector<Values> usp_yjtcmxb_je(const QDate& first, const QDate& last, const QString& project) {
    return values_of(commission_by_amount(first, last, project));
}

std::vector<Values> usp_yjtcmxb_fkfs(const QDate& first, const QDate& last, const QString& project) {
    return values_of(commission_by_payment_method(first, last, project));
}

namespace {

QDate date_argument(const Values& arguments, std::size_t at) {
    const Value& given = arguments.at(at);
    if (given.datetime())
        return given.date();
    return QDate::fromString(given.text().trimmed(), "yyyy-MM-dd");
}

// The project that follows the days and any basis; every project where none does.
QString project_argument(const Values& arguments, std::size_t at) {
    return at < arguments.size() ? arguments[at].text().trimmed() : QString();
}

const bool registered = [] {
    register_source("usp_yjtcmxb", [](const Values& arguments) {
        return usp_yjtcmxb(date_argument(arguments, 0), date_argument(arguments, 1), arguments.at(2).text(),
                           project_argument(arguments, 3));
    });
    register_source("usp_yjtcmxb_je", [](const Values& arguments) {
        return usp_yjtcmxb_je(date_argument(arguments, 0), date_argument(arguments, 1), project_argument(arguments, 2));
    });
    register_source("usp_yjtcmxb_fkfs", [](const Values& arguments) {
        return usp_yjtcmxb_fkfs(date_argument(arguments, 0), date_argument(arguments, 1),
                                project_argument(arguments, 2));
    });
    return true;
}();

} // namespace
