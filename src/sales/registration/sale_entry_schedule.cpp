// Keeping a sale's schedule lines in step with its terms, and with the operator's own changes to them.

#include "database/codes.h"
#include "functions/server.h"
#include "sales/registration/payment_method.h"
#include "sales/registration/sale_entry.h"
#include "sales/registration/schedule_grid.h"

#include <algorithm>
#include <array>

namespace {

SaleTerms terms_of(DataRow sale, const PaymentMethod& method) {
    SaleTerms terms{.total = sale["fdn_fcxszj"].number(),
                    .gross_area = sale["fdn_jzmj"].number(),
                    .net_area = sale["fdn_tnmj"].number(),
                    .loan_tenths = sale["fdn_ajcs"].number(),
                    .loan_unit = method.loan_unit,
                    .by_instalments = method.kind == purchase_mode::instalments,
                    .dates = building_dates(sale["fds_fcbm"].text())};
    terms.dates[start_event::sale_date] = sale["fdd_xsrq"].date();
    return terms;
}

ScheduleLine line_in(DataRow row) {
    return {.event = row["fds_fksjbm"].text(),
            .fee = row["fds_ejfybm"].text(),
            .summary = row["fds_sjzy"].text(),
            .due = row["fdd_ysrq"].date(),
            .amount = row["fdn_ysje"].number(),
            .paid = row["fdn_yfje"].number(),
            .withdrawn = row["fdb_scbs"].flag()};
}

void set_amount_due(DataRow row, Decimal amount) {
    row.set({{"fdn_ysje", amount}, {"fdn_sqje", amount - row["fdn_yfje"].number()}});
}

void write(const ScheduleLine& line, DataRow row) {
    row.set({{"fds_fksjbm", line.event},
             {"fds_ejfybm", line.fee},
             {"fds_sjzy", line.summary},
             {"fdd_ysrq", line.due},
             {"fdb_scbs", line.withdrawn}});
    set_amount_due(row, line.amount);
}

} // namespace

void SaleEntry::reload_schedule() {
    withdrawn_.reset();
    show_schedule(schedule_, number());
}

// Every plan starts from the stored lines, so that trying out terms leaves no trace.
void SaleEntry::plan_schedule() {
    const DataRow sale = sale_.current();
    require(!sale["fds_fsbm"].is_blank(), "请先选择付款方式！");
    reload_schedule();
    if (!sale.is_new() && std::ranges::none_of(std::array{"fds_fsbm", "fdn_fcxszj", "fdn_ajcs", "fdd_xsrq"},
                                               [&](const char* term) { return sale.changed(term); }))
        return;

    const PaymentMethod method = PaymentMethod::read(sale["fds_fsbm"].text());
    const std::vector<DataRow> stored = schedule_.rows();
    std::vector<ScheduleLine> lines;
    std::ranges::transform(stored, std::back_inserter(lines), line_in);
    lines = plan_payments(terms_of(sale, method), method.events, lines);

    for (std::size_t i = 0; i < lines.size(); ++i) {
        const DataRow row = i < stored.size() ? stored[i] : schedule_.add_row({});
        write(lines[i], row);
        if (lines[i].withdrawn)
            withdrawn_.move_row(row);
    }
    // A new sale keeps the method's order; one that replaces another lists its lines by when they fall due.
    if (!stored.empty() || !change_.isEmpty())
        schedule_.set_sort("fdd_ysrq, fds_sjbm");
}

// Down payment and loan make up the price between them, so a change of one goes to the other.
void SaleEntry::balance(DataRow line) {
    set_amount_due(line, line["fdn_ysje"].number());
    const Value edited = line["fds_ejfybm"];
    if (edited != fee::down_payment && edited != fee::mortgage_loan)
        return;
    const Value other_fee = edited == fee::down_payment ? fee::mortgage_loan : fee::down_payment;
    const DataRow other =
        schedule_.find_if([&](DataRow row) { return row["fds_ejfybm"] == other_fee && row["fdn_ysje"].number() > 0; });
    if (other)
        set_amount_due(other, sale_.get("fdn_fcxszj").number() - line["fdn_ysje"].number());
}

DataRow SaleEntry::add_line() {
    return schedule_.insert_row({{"fdd_ysrq", f_getsysdate()}});
}

void SaleEntry::remove_line(DataRow line) {
    if (!line)
        return;
    require(line["fds_fksjbm"].is_blank(), "系统生成付款事件不能删除!");
    require(line["fdn_yfje"].number() <= 0, "该付款事件已经付款不能删除!");
    if (line.is_new())
        schedule_.discard_row(line);
    else
        withdrawn_.move_row(line).set("fdb_scbs", 1);
}
