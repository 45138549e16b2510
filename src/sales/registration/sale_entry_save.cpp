// Storing a sale. Other desks are selling meanwhile, so whatever they could change is checked inside the transaction.

#include "customers/customer/customer_form.h"
#include "database/codes.h"
#include "functions/globals.h"
#include "functions/server.h"
#include "functions/transact.h"
#include "property/prices/prices.h"
#include "sales/documents/contract_number.h"
#include "sales/registration/sale_entry.h"

namespace {

const QString reservation_is_gone = "该房间预约登记已经退单,不能销售!";

// Refuses a reservation that can no longer be sold, saying whether another desk sold it or it was cancelled.
void require_reservation_sellable(bool sellable, const Value& reservation) {
    if (sellable)
        return;
    require_current(!reservation_sold(reservation.text()), "该预约已经转销售，不能再次销售！");
    require_current(false, reservation_is_gone);
}

// Another desk has put new prices in force for the unit since the sale took them.
class PriceChanged : public Refusal {
public:
    PriceChanged() : Refusal("该房间的价格已经调整，请核对销售价格后重新保存！") {}
};

// Whatever the grid said when it was read.
bool has_money(DataRow line) {
    return sqlca.exists("select 1 from tb_xs_fksjb where fds_sjbm = ? and fdn_yfje > 0"_sql(line["fds_sjbm"]));
}

} // namespace

void SaleEntry::require_unit_free() const {
    const Value unit = sale_.get("fds_fcbm");
    require(!unit.is_blank(), "请选择要购买的房间！");
    if (!sale_.current().is_new())
        return;
    if (change_ == change_kind::resale &&
        sqlca.exists(
            "select 1 from tb_xs_xsdjb where fds_xsdjh = ? and fds_fcbm = ? and fdb_scbs = 0 and fds_xszt <> ?"_sql(
                former_, unit, deal_state::cancelled)))
        require_resellable(unit);
    else if (unit_is_reserved_)
        require_reservation_sellable(sqlca.exists("select 1 from v_xs_blfc where fds_yybm = ? and fds_fcbm = ?"_sql(
                                         sale_.get("fds_yybm"), unit)),
                                     sale_.get("fds_yybm"));
    else
        require_current(sqlca.exists("select 1 from tb_zl_fczlb where fds_fcbm = ? and {}"_sql(unit, units_for_sale())),
                        "该房间状态已经不是待售状态，不能销售！");
}

// A unit is sold on only as it was sold: booked units cannot be, and one sale of it is all that there may be.
void SaleEntry::require_resellable(const Value& unit) const {
    const Value state = sqlca.value("select fds_fczt from tb_zl_fczlb where fds_fcbm = ?"_sql(unit));
    require_current(state.is_blank() || state == unit_state::ordered || state == unit_state::contracted,
                    "该房间状态已经改变，不能该操作！");
    require_current(sqlca.value("select count(*) from tb_xs_xsdjb where fds_fcbm = ? and fds_xszt <> ?"_sql(
                                    unit, deal_state::cancelled))
                            .integer() < 2,
                    "该房间已经销售，请检查！");
}

// A new sale is listed at the unit's prices in force, so that whatever it is sold below them is a discount, which the
// salesperson's limits govern as he enters it.
void SaleEntry::require_price_in_force() const {
    const auto unit = sqlca.row("select * from tb_zl_fczlb where fds_fcbm = ?"_sql(sale_.get("fds_fcbm")));
    if (unit && std::ranges::any_of(prices_in_force, [&](const QString& price) {
            return (*unit)[price].number() != sale_.get(price).number();
        }))
        throw PriceChanged();
}

// What every sale names, whoever enters it.
void SaleEntry::require_terms() const {
    require(!customer_.get("fds_khmc").is_blank(), "请输入客户名称");
    require(!sale_.get("fds_fcbm").is_blank(), "请选择要购买的房间！");
    require(!sale_.get("fds_gmfs").is_blank(), "请选择销售方式！");
    require(!sale_.get("fds_fsbm").is_blank(), "请选择付款方式！");
    require(!sale_.get("fds_xsybm").is_blank(), "请选择销售员！");
}

// One reservation makes one sale, also when it holds no unit.
void SaleEntry::require_reservation_open() const {
    const Value reservation = sale_.get("fds_yybm");
    require_reservation_sellable(reservation.is_blank() || sqlca.exists(R"(
        select 1 from tb_xs_yydjb where fds_yybm = ? and fdb_scbs = 0 and fds_yyzt <> ?
           and not exists (select 1 from tb_xs_xsdjb where fds_yybm = ?)
    )"_sql(reservation, deal_state::cancelled, reservation)),
                                 reservation);
}

// An edit or an audit holds only for the sale that was on the screen: the same buyer, the same price, the same audit.
void SaleEntry::require_sale_as_read() const {
    require_live_sale(number(), true);
    const Record stored =
        *sqlca.row("select fds_khbm, fdn_fcxszj, fdb_shbz from tb_xs_xsdjb where fds_xsdjh = ?"_sql(number()));
    for (const QString& column : stored.names())
        require_current(stored[column] == sale_.current().original(column),
                        "该记录已被其他用户修改或删除，请刷新后重试。");
}

void SaleEntry::require_schedule_covers_price() const {
    require(schedule_.row_count() > 0, "没有付款事件，请检查！");
    require(sale_.get("fdn_fcxszj") == schedule_.get("fdn_fchj").number(), "付款事件中的房款总价不等于销售总价！");
    require(sale_.get("fdn_fcxszj").number() > 0, "请输入销售总价!");
}

void SaleEntry::save(const std::function<void()>& first, const std::function<void()>& then) {
    require_terms();
    for (const DataRow line : schedule_.rows())
        if (line.status() == Status::fresh)
            schedule_.discard_row(line);        // added, and never filled in
        else if (line["fds_fksjbm"].is_blank()) // a method's milestone has no fee item, but dates what follows it
            require(!line["fds_ejfybm"].is_blank(), "请选择费用名称！");
    require_schedule_covers_price();

    try {
        store(first, then);
    } catch (const PriceChanged& refused) {
        // Once the save has rolled back, the salesperson sees the sale at the prices in force.
        if (sqlca.in_transaction())
            throw;
        Refusal told = refused;
        told.detail = take_price_in_force();
        throw told;
    }
}

void SaleEntry::store(const std::function<void()>& first, const std::function<void()>& then) {
    transact("销售信息保存失败！", [&] {
        if (first)
            first();
        if (sale_.current().is_new()) {
            require_unit_free();
            require_reservation_open();
            require_price_in_force();
        } else {
            require_sale_as_read();
            if (const Value state = customer_.get("fds_zt"); !state.is_blank())
                customer_.set("fds_zt", raised_state(state.text(), state_given_by(Holding::sale)));
        }
        QString customer;
        transact("客户资料保存失败！", [&] { customer = store_customer(customer_, sale_.get("fds_xsybm").text()); });
        store_sale(customer);
        if (then)
            then();
        transact("付款事件保存失败！", [&] { store_schedule(); });
        transact("付款事件删除失败！", [&] { store_withdrawals(); });
    });
}

void SaleEntry::store_sale(const QString& customer) {
    const DataRow row = sale_.current();
    if (row.is_new()) {
        row.set({{"fds_xsdjh", f_getqhb(serial_kind::sale)},
                 {"fds_khbm", customer},
                 {"fds_czybm", gs_czybm},
                 {"fds_ywdbm", gs_ywdbm}});
        if (row["fds_jsfs"].is_blank())
            row.set("fds_jsfs", sqlca.value("select fds_xsmj from tb_zl_xmb where fds_xmbm = ?"_sql(row["fds_xmbm"])));
    }
    if (!row["fds_hth"].is_blank() && (row.is_new() || row.changed("fds_hth"))) {
        row.set("fds_hth", row["fds_hth"].text().trimmed());
        require_contract_number_free(row["fds_hth"].text(), number(), row["fds_xmbm"].text());
    }
    row.set({{"fds_xgczy", gs_czybm}, {"fdd_xgsj", get_datetime()}});
    sale_.save();
}

void SaleEntry::store_schedule() {
    for (const DataRow line : schedule_.rows()) {
        line.set({{"fds_djbh", number()},
                  {"fds_czybm", gs_czybm},
                  {"fds_ywdbm", gs_ywdbm},
                  {"fds_xsybm", sale_.get("fds_xsybm")}});
        if (line.is_new())
            for (const char* column : {"fds_khbm", "fds_fcbm", "fds_xmbm"})
                line.set(column, sale_.get(column));
        else if (line.changed("fds_ejfybm"))
            require_current(!has_money(line), "该付款事件已经付款，不能修改费用名称！");
    }
    number_new_rows(schedule_, "fds_sjbm", number(), 3, 0);
    schedule_.save();
}

void SaleEntry::store_withdrawals() {
    for (const DataRow line : withdrawn_.rows())
        if (line["fds_fksjbm"].is_blank() && line.changed("fdb_scbs"))
            require_current(!has_money(line), "该付款事件已经付款不能删除!");
    withdrawn_.save();
}
