// Saving a sale and a receipt, with few stored and with many.

#include "bench/benchmarks.h"
#include "bench/measuring.h"
#include "bench/typed_sale.h"
#include "finance/cashier/receipts.h"
#include "samples/records.h"

namespace bench {
namespace {

// The least that the saves of one kind have cost.
struct Cost {
    double seconds = INFINITY, statements = INFINITY;

    void add(const Work& save) {
        const int before = sqlca.statements_run();
        seconds = std::min(seconds, seconds_of(save));
        statements = std::min<double>(statements, sqlca.statements_run() - before);
    }
};

// Pays the sale's first line in cash, on the next form of the cashier's book.
void take_money(const TypedSale& typed) {
    const auto sale = [&](const char* column) { return typed.sale.get(column).text(); };
    const DataRow line = typed.schedule.row(1);
    const Decimal amount = 10'000;
    NewReceipt receipt{
        .deal = {deal_kind::sale, sale("fds_xsdjh"), sale("fds_fjh"), sale("fds_khbm"), "新客户", sale("fds_xsybm"),
                 sale("fds_fcbm"), sale("fds_xmbm")},
        .book = book_in_use(bill_type::receipt),
        .day = QDate::currentDate(),
        .lines = {{line["fds_sjbm"].text(), line["fds_ejfybm"].text(), "首期", "首期", amount, {{.amount = amount}}}}};
    receipt.number = receipt.book.value().next_number;
    save_receipt(receipt);
}

// Of a sale, and of a receipt.
std::array<Cost, 2> costs() {
    const QString cashier = sqlca.value("select fds_lyr from tb_cw_sjglb"_sql).text();
    Cost of_sale, of_receipt;
    for (const QString& unit : free_flats(30)) {
        sample::sit_down(super_user_code);
        TypedSale typed(unit);
        of_sale.add([&] { typed.entry.save(); });
        sample::sit_down(cashier);
        of_receipt.add([&] { take_money(typed); });
    }
    return {of_sale, of_receipt};
}

Figures growth(const std::function<void(Size)>& open) {
    // Both are made before either is measured.
    open(Size::small);
    open(Size::large);
    const auto many = costs();
    open(Size::small);
    const auto few = costs();

    Figures figures;
    for (std::size_t i = 0; i < few.size(); ++i) {
        detail(QString("%1 and %2 statements, on the small office %3")
                   .arg(ms(many[i].seconds), QString::number(many[i].statements), ms(few[i].seconds)));
        figures.insert(figures.end(), {many[i].seconds / few[i].seconds, many[i].statements - few[i].statements});
    }
    return figures;
}

} // namespace

Figures standalone_saves(Offices& offices) {
    return growth([&](Size size) { offices.open_busy(size); });
}

Figures server_saves(Offices& offices) {
    return growth([&](Size size) { offices.open_on_server(size); });
}

} // namespace bench
