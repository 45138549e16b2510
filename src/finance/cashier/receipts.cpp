#include "finance/cashier/receipts.h"

#include "functions/globals.h"
#include "functions/server.h"
#include "functions/site.h"
#include "functions/transact.h"
#include "platform/core/mask.h"
#include "platform/core/text.h"
#include "platform/datawindow/columns.h"

namespace {

constexpr int summary_width = 100;
constexpr int remark_width = 100;

// Told in the cashier's words before the database would refuse it in its own.
void check_remark(const QString& remark) {
    check_fits(remark, remark_width, 0, "备注");
}

// A receipt as the rows of its three tables, still without their keys.
struct ReceiptRows {
    struct Line {
        Fields fields;
        std::vector<Fields> settlements;
    };
    Fields header;
    std::vector<Line> lines;
};

// `fields`, with `changes` in place of or besides them.
Fields with(Fields fields, const Fields& changes) {
    for (const auto& change : changes) {
        std::erase_if(fields, [&](const auto& field) { return field.first == change.first; });
        fields.push_back(change);
    }
    return fields;
}

// A line's key is the serial and its place; a settlement's is its line's key and its place there. `title` names the
// receipt in the failure texts.
void write(const QString& serial, const ReceiptRows& rows, const QString& title, qsizetype first_place = 1) {
    const auto insert = [&](const QString& table, const Fields& fields, const QString& failure) {
        transact(title + failure, [&] { sqlca.insert(table, with(fields, {{"fds_sklsh", serial}})); });
    };
    insert("tb_cw_skzd", rows.header, "主单保存失败！");
    for (qsizetype place = first_place; const auto& line : rows.lines) {
        const QString line_key = serial + zero_padded(place++, 3);
        insert("tb_cw_skmx", with(line.fields, {{"fds_skmxbm", line_key}}), "明细保存失败！");
        for (int count = 0; const Fields& settlement : line.settlements) {
            const Fields keys{{"fds_skmxbm", line_key}, {"fds_jsmxbm", line_key + zero_padded(++count, 2)}};
            insert("tb_cw_jsmxb", with(settlement, keys), "结算明细保存失败！");
        }
    }
}

// Taking money.

std::vector<Settlement> settlements_of(const NewReceipt& receipt) {
    std::vector<Settlement> all;
    for (const ReceiptLine& line : receipt.lines)
        all.insert(all.end(), line.settlements.begin(), line.settlements.end());
    return all;
}

// Only the total must agree: rounding leaves a difference that belongs to no line.
void check_settlements(const NewReceipt& receipt, const Decimal& received) {
    for (const Settlement& settlement : settlements_of(receipt)) {
        require(!settlement.method.isEmpty(), "请输入结算方式！");
        require_received_by(settlement.method);
    }
    require(receipt.settled() == received, "付款金额和结算方式金额不相等，请检查！");
}

// "现金900.00、支票100.00", in the order in which the methods first occur.
QString settlement_summary(const std::vector<Settlement>& settlements) {
    QStringList methods, parts;
    std::map<QString, Decimal> totals;
    for (const Settlement& settlement : settlements) {
        if (!methods.contains(settlement.method))
            methods << settlement.method;
        totals[settlement.method] += settlement.amount.value_or(Decimal());
    }
    for (const QString& method : methods)
        parts << sqlca.value("select fds_sjmc from tb_gy_xtzdwh where fds_zdbm = ?"_sql(method)).text() +
                     totals[method].text(2);
    return gbk_left(parts.join("、"), summary_width);
}

QString fee_summary(const NewReceipt& receipt) {
    QStringList names;
    for (const ReceiptLine& line : receipt.lines)
        names << line.fee_name;
    return gbk_left(names.join("、"), summary_width);
}

ReceiptRows rows_of(const NewReceipt& receipt, const QString& number, const Decimal& received) {
    const PaidDeal& deal = receipt.deal;
    ReceiptRows rows{.header = {{"fds_sjh", number},
                                {"fds_lx", receipt.type},
                                {"fds_sjzt", receipt_state::valid},
                                {"fds_sklx", deal.kind},
                                {"fds_djbh", deal.key},
                                {"fds_fjh", deal.number},
                                {"fds_khbm", deal.customer},
                                {"fds_khmc", deal.customer_name},
                                {"fds_xsybm", deal.salesman},
                                {"fds_fcbm", deal.unit},
                                {"fds_xmbm", deal.project},
                                {"fdn_yfje", receipt.due()},
                                {"fdn_skje", received},
                                {"fdn_ybje", received},
                                {"fdd_sfrq", receipt.day},
                                {"fds_bz", receipt.remark},
                                {"fds_fyzy", fee_summary(receipt)},
                                {"fds_jszy", settlement_summary(settlements_of(receipt))},
                                {"fds_czybm", gs_czybm},
                                {"fds_ywdbm", gs_ywdbm}}};
    for (const ReceiptLine& line : receipt.lines) {
        const Fields paid{{"fds_sjbm", line.schedule_line}, {"fds_ejfybm", line.fee_item}, {"fds_ywdbm", gs_ywdbm}};
        rows.lines.push_back({with(paid, {{"fdn_mxje", line.amount}, {"fds_skzy", line.summary}})});
        for (const Settlement& settlement : line.settlements)
            rows.lines.back().settlements.push_back(with(paid, {{"fds_jsfs", settlement.method},
                                                                {"fdn_jsje", settlement.amount},
                                                                {"fds_pzh", settlement.voucher},
                                                                {"fds_czybm", gs_czybm}}));
    }
    return rows;
}

void require_free_number(const NewReceipt& receipt, const QString& number) {
    // Told at once, rather than once the other desk's save has ended, however long it takes.
    if (!number.isEmpty() && !hold_number(number, receipt.type))
        throw NumberTaken("该收据号已被使用，请检查！");
    // Worded like the condition of the index cw_skzd_number_once, so that both engines use it.
    require_free_key(!sqlca.exists(R"(
            select 1 from tb_cw_skzd
            where fds_xmbm = ? and fds_lx = ? and fds_sjh = ? and fds_sjzt = '0' and fds_sjh <> ''
        )"_sql(receipt.deal.project, receipt.type, number)),
                     "cw_skzd_number_once", NumberTaken("收据号在该项目重复，请检查！"));
    // A shared book serves several projects, and each of its forms only one: what it offered may have been taken
    // since, from the book or by hand.
    const auto& book = receipt.book;
    if (book && number == book->next_number &&
        (number_below(number, next_number_of(book->code)) || number_carried(number, receipt.type)))
        throw NumberTaken("该收据号已被使用，请检查！");
}

// The cashier read the deal some time ago. Overpaying is her right, but only of a debt that she has seen.
void require_deal_as_read(const NewReceipt& receipt) {
    require_current(receipt.deal.customer.isEmpty() ||
                        !sqlca.exists("select 1 from v_xs_xsjl where fds_djbh = ? and fds_khbm <> ?"_sql(
                            receipt.deal.key, receipt.deal.customer)),
                    "该交易的客户已经更名，请重新查找后再进行收款！");
    for (const ReceiptLine& line : receipt.lines) {
        if (!line.owed)
            continue;
        const auto stored = sqlca.row(R"(
            select line.fds_ejfybm, owed.fdn_sqje
            from tb_xs_fksjb line join v_cw_sqje owed on owed.fds_sjbm = line.fds_sjbm
            where line.fds_sjbm = ? and line.fdb_scbs = 0
        )"_sql(line.schedule_line));
        require_current(stored && (*stored)["fds_ejfybm"].text() == line.fee_item,
                        "付款方式已经改变，请从新刷新后在进行收款！");
        const Decimal owed = (*stored)["fdn_sqje"].number();
        const bool overshoots =
            line.amount > 0 ? owed < std::min(line.amount, *line.owed) : owed > std::max(line.amount, *line.owed);
        require_current(!overshoots,
                        line.fee_name + "的尚欠金额已经变为" + money_text(owed) + "，请重新查找后再进行收款！");
    }
}

} // namespace

// A cancelled reservation or sale, like a withdrawn or deleted membership, keeps its money for the cashier to give
// back, and takes no more of it. What is not the deal's own money (v_zl_kxzl.fdb_jyk), such as the penalty of a
// refund, a cancelled reservation or sale still takes, on a line of its own schedule.
void require_live_deal(const NewReceipt& receipt) {
    const PaidDeal& deal = receipt.deal;
    if (deal.kind == deal_kind::membership) {
        require_current(sqlca.exists("select 1 from v_kh_zshy where fds_hybm = ?"_sql(deal.key)),
                        "该会员已经退会或删除，不能再进行收款！");
        return;
    }
    if (!sqlca.exists("select 1 from v_xs_xsjl where fds_djbh = ? and fds_zt = ?"_sql(deal.key, deal_state::cancelled)))
        return;
    QStringList lines;
    for (const ReceiptLine& line : receipt.lines)
        lines << line.schedule_line;
    lines.removeDuplicates();
    const Value apart = sqlca.value(R"(
        select count(*) from tb_xs_fksjb line join v_zl_kxzl kind on kind.fds_ejfybm = line.fds_ejfybm
        where {} and line.fds_djbh = ? and kind.fdb_jyk = 0
    )"_sql(one_of("line.fds_sjbm"_sql, lines), deal.key));
    require_current(!lines.isEmpty() && apart == Value(lines.size()), "该交易已经退房或退单，不能再进行收款！");
}

namespace {

// Giving it back.

// A stored row with that amount negated. The copy is entered when it is written: its time of entry is left to the
// database, as that of every row.
Fields negated(const Record& row, const QString& amount) {
    Fields fields;
    for (const QString& column : row.names())
        if (column != "fdd_srsj")
            fields.emplace_back(column, column == amount ? Value(0) - row[column] : row[column]);
    return fields;
}

// The mirror image of a stored receipt, row for row, so that it takes back exactly what that one took.
ReceiptRows reversal_of(const QString& serial, const QString& state, QDate day) {
    const Record original = reversible_receipt(serial);
    const Value returned = Value(0) - original["fdn_skje"];
    ReceiptRows rows{.header = with(negated(original, "fdn_yfje"), {{"fdn_skje", returned},
                                                                    {"fdn_ybje", returned},
                                                                    {"fds_sjzt", state},
                                                                    {"fds_tflsh", serial},
                                                                    {"fdd_sfrq", day},
                                                                    {"fds_czybm", gs_czybm}})};
    const auto settlements =
        sqlca.rows("select * from tb_cw_jsmxb where fds_sklsh = ? order by fds_jsmxbm"_sql(serial));
    for (const Record& line :
         sqlca.rows("select * from tb_cw_skmx where fds_sklsh = ? order by fds_skmxbm"_sql(serial))) {
        rows.lines.push_back({negated(line, "fdn_mxje")});
        for (const Record& settlement : settlements)
            if (settlement["fds_skmxbm"] == line["fds_skmxbm"])
                rows.lines.back().settlements.push_back(negated(settlement, "fdn_jsje"));
    }
    return rows;
}

// The settlements among the rows, as a receipt's summary counts them.
std::vector<Settlement> settlements_in(const ReceiptRows& rows) {
    const auto field = [](const Fields& fields, const QString& name) {
        return std::ranges::find(fields, name, &Fields::value_type::first)->second;
    };
    std::vector<Settlement> all;
    for (const ReceiptRows::Line& line : rows.lines)
        for (const Fields& settlement : line.settlements) {
            const Value amount = field(settlement, "fdn_jsje");
            all.push_back({.method = field(settlement, "fds_jsfs").text(),
                           .amount = amount.is_null() ? std::nullopt : std::optional(amount.number())});
        }
    return all;
}

// What a refund's settlements have of their own.
Fields paid_out(const Refund& refund) {
    const Value voucher =
        refund.into_receipt.isEmpty()
            ? null
            : "转入票据号" + sqlca.value("select fds_sjh from tb_cw_skzd where fds_sklsh = ?"_sql(refund.into_receipt));
    return {{"fds_jsfs", refund.method}, {"fds_pzh", voucher},    {"fds_zrlsh", refund.into_receipt},
            {"fds_czybm", gs_czybm},     {"fds_ywdbm", gs_ywdbm}, {"fdd_srsj", get_datetime()}};
}

} // namespace

Decimal NewReceipt::due() const {
    Decimal sum;
    for (const ReceiptLine& line : lines)
        sum += line.amount;
    return sum;
}

Value NewReceipt::settled() const {
    Value sum = 0;
    for (const ReceiptLine& line : lines)
        for (const Settlement& settlement : line.settlements)
            sum = sum + settlement.amount;
    return sum;
}

void require_received_by(const QString& method) {
    require(method != settlement_method::transfer_out,
            "收款不能选择“收据转出”！转出的款项请在原收据上做退款处理，结算方式选择“收据转出”并选择转入的收据。");
}

void check_receipt(const NewReceipt& receipt) {
    require(!receipt.lines.empty(), "请先输入本次付款金额！");
    check_settlements(receipt, f_round_sk(receipt.due()));
    require(!receipt_number(receipt.number).isEmpty(), "请先输入收据号！");
    require(receipt.day.isValid(), "请输入正确的收款日期！");
    check_remark(receipt.remark);
}

QString save_receipt(const NewReceipt& receipt) {
    check_receipt(receipt);
    const Decimal received = f_round_sk(receipt.due());
    const QString number = receipt_number(receipt.number);
    const ReceiptRows rows = rows_of(receipt, number, received);
    const QString serial = receipt.serial.isEmpty() ? f_getqhb(serial_kind::receipt) : receipt.serial;
    transact("收据主单保存失败！", [&] {
        require(!sqlca.exists("select 1 from tb_cw_skzd where fds_sklsh = ?"_sql(serial)),
                "该收据已经保存，请退出后查询核对！");
        require_live_deal(receipt);
        require_deal_as_read(receipt);
        require_free_number(receipt, number);
        write(serial, rows, "收据");
        if (receipt.book)
            transact("收据结算明细保存失败！", [&] { advance_book(*receipt.book, number); });
    });
    return serial;
}

QString refund_receipt(const QString& serial, const Refund& refund) {
    require(refund.day.isValid(), "请输入正确的退款日期！");
    require(!refund.method.isEmpty(), "请输入结算方式！");
    require(refund.into_receipt != serial, "不能转入正在退款的收据，请选择其他收据！");
    check_remark(refund.remark);

    const Fields payout = paid_out(refund);
    const QString refund_serial = f_getqhb(serial_kind::receipt);
    transact("退款收据主单保存失败！", [&] {
        ReceiptRows rows = reversal_of(serial, receipt_state::refund, refund.day);
        for (auto& line : rows.lines) {
            line.fields = with(line.fields, {{"fds_ywdbm", gs_ywdbm}});
            for (Fields& settlement : line.settlements)
                settlement = with(settlement, payout);
        }
        // The money goes back by the refund's own method, whatever way it came in.
        rows.header =
            with(rows.header, {{"fds_bz", refund.remark}, {"fds_jszy", settlement_summary(settlements_in(rows))}});
        write(refund_serial, rows, "退款收据");
    });
    return refund_serial;
}

QString void_receipt(const QString& serial) {
    const QDate today = f_getsysdate();
    const QString void_serial = f_getqhb(serial_kind::receipt);
    transact("收据主单保存失败！", [&] {
        ReceiptRows rows = reversal_of(serial, receipt_state::voided, today);
        // Its settlements are the original's negated, and so is what it says of them.
        rows.header = with(rows.header, {{"fds_jszy", settlement_summary(settlements_in(rows))}});
        // A void's lines are numbered on from the original's.
        write(void_serial, rows, "收据", std::ssize(rows.lines) + 1);
    });
    return void_serial;
}

Record reversible_receipt(const QString& serial) {
    // The inner condition is that of the index cw_skzd_reversed_once.
    const auto receipt = sqlca.row(R"(
        select * from tb_cw_skzd
        where fds_sklsh = ? and fds_sjzt = '0'
          and not exists (select 1 from tb_cw_skzd where fds_tflsh = ? and fds_sjzt <> '0' and fds_tflsh <> '')
    )"_sql(serial, serial));
    require_current(receipt.has_value(), "该收据已经退费或作废，请检查！");
    return *receipt;
}

Sql untouched_by(const QString& reversal_state) {
    return R"(tb_cw_skzd.fds_sjzt <> ? and not exists (
        select 1 from tb_cw_skzd reversal
        where reversal.fds_tflsh = tb_cw_skzd.fds_sklsh and reversal.fds_sjzt <> '0' and reversal.fds_tflsh <> ''
          and reversal.fds_sjzt = ?))"_sql(reversal_state, reversal_state);
}
