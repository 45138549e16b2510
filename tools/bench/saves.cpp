// Saving a sale, a receipt and changes of a sale, with few stored and with many.

#include "bench/benchmarks.h"
#include "bench/measuring.h"
#include "bench/typed_sale.h"
#include "finance/cashier/receipts.h"
#include "functions/transact.h"
#include "sales/changes/change_record.h"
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

// Moves the buyer of the typed sale to another flat, and then refunds the sale of that one.
void change_and_refund(const TypedSale& typed, const QString& flat, Cost& cost) {
    const QString former = typed.entry.number();
    DataStore change("d_xs_hfjlb_detail"), refund("d_xs_tfjlb_detail");
    prepare_change(change, former, change_kind::unit_change).set("fds_thfyy", "换房");
    TypedSale moved(flat, former);
    cost.add([&] {
        save_change(change, moved.entry, moved.sale);
        prepare_change(refund, moved.entry.number(), change_kind::refund).set("fds_thfyy", "退房");
        transact("退房失败！", [&] { store_change(refund); });
    });
}

// Of a sale, of a receipt, and of a unit change with the refund of its new sale.
std::array<Cost, 3> costs() {
    constexpr int sales = 30;
    const QString cashier = sqlca.value("select fds_lyr from tb_cw_sjglb"_sql).text();
    const QStringList flats = free_flats(2 * sales);
    Cost of_sale, of_receipt, of_change;
    for (int i = 0; i < sales; ++i) {
        sample::sit_down(super_user_code);
        TypedSale typed(flats[i]);
        of_sale.add([&] { typed.entry.save(); });
        sample::sit_down(cashier);
        of_receipt.add([&] { take_money(typed); });
        sample::sit_down(super_user_code);
        change_and_refund(typed, flats[sales + i], of_change);
    }
    return {of_sale, of_receipt, of_change};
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
