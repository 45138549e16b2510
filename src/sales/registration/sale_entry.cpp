#include "sales/registration/sale_entry.h"

#include "customers/customer/customer_form.h"
#include "database/codes.h"
#include "functions/globals.h"
#include "functions/server.h"
#include "sales/registration/payment_method.h"

SaleEntry::SaleEntry(DataStore& customer, DataStore& sale, DataStore& schedule)
    : customer_(customer), sale_(sale), schedule_(schedule) {
    sale.before_change("fds_gmfs",
                       [](Edit& edit) { require(!edit.row["fds_xmbm"].is_blank(), "请先选择要销售的房间！"); });
    sale.after_change("fds_gmfs", [this](DataRow) { follow_sale_type(); });
    sale.after_change("fds_fsbm", [this](DataRow) { apply_method(); });
    sale.after_change("fdn_ajcs", [this](DataRow) { plan_schedule(); });
    // The schedule counts from the date of the sale.
    sale.after_change("fdd_xsrq", [this](DataRow row) {
        if (!row["fds_fsbm"].is_blank())
            plan_schedule();
    });
    sale.after_change("fds_xsybm", [this](DataRow row) { customer_.set("fds_ywy", row["fds_xsybm"]); });
    watch_prices();
    schedule.before_change("fdn_ysje", [this](Edit& edit) {
        const Value fee = edit.row["fds_ejfybm"];
        if (fee == fee::down_payment || fee == fee::mortgage_loan)
            require(edit.value.number() >= 0 && edit.value.number() <= sale_.get("fdn_fcxszj").number(),
                    "首付款和按揭款应在0到销售总价之间！");
    });
    schedule.after_change("fdn_ysje", [this](DataRow line) { balance(line); });
    // A line's fee item brings its memo, summary and category, as a line read from the database has them.
    schedule.after_change("fds_ejfybm", [](DataRow line) {
        const auto item = sqlca.row(
            "select fds_bz, fds_yjfybm, fds_fyzy from tb_zl_ejfyb where fds_ejfybm = ?"_sql(line["fds_ejfybm"]));
        line.set({{"fds_ejfymc", item ? (*item)["fds_bz"] : null},
                  {"fds_yjfybm", item ? (*item)["fds_yjfybm"] : null},
                  {"fds_fyzy", item ? (*item)["fds_fyzy"] : null}});
    });
}

void SaleEntry::start_new() {
    show({});
    replace({}, {});
    start_new_customer(customer_, state_given_by(Holding::sale));
    sale_.reset();
    sale_.insert_row({{"fdd_xsrq", f_getsysdate()}, {"fds_xsybm", customer_.get("fds_ywy")}});
}

void SaleEntry::show(const QString& number) {
    started_.reset();
    // A sale is numbered when it is stored, so one without a number is not looked for.
    if (number.isEmpty())
        sale_.reset();
    if (number.isEmpty() || sale_.retrieve_where("fds_xsdjh = ?"_sql(number)) == 0)
        sale_.insert_row();
    show_customer(customer_, sale_.get("fds_khbm").text());
    reload_schedule();
    unit_is_reserved_ = false;
    offer_salesmen();
    offer_methods();
}

bool SaleEntry::is_cancelled() const {
    return sale_.get("fds_xszt") == deal_state::cancelled;
}

namespace {

// Every row of the stores, each with its values, and how many rows each would delete.
std::vector<Values> contents_of(std::initializer_list<const DataStore*> stores) {
    std::vector<Values> contents;
    for (const DataStore* store : stores) {
        contents.push_back({store->row_count(Buffer::deleted)});
        for (const DataRow row : store->rows()) {
            Values& values = contents.emplace_back();
            for (const ColumnDef& column : store->definition().columns)
                values.push_back(row[column.name]);
        }
    }
    return contents;
}

} // namespace

bool SaleEntry::modified() const {
    if (started_)
        return contents_of({&customer_, &sale_, &schedule_, &withdrawn_}) != *started_;
    return customer_.modified() || sale_.modified() || schedule_.modified() || withdrawn_.modified();
}

void SaleEntry::take_as_started() {
    started_ = contents_of({&customer_, &sale_, &schedule_, &withdrawn_});
}

void SaleEntry::replace(const QString& former, const QString& kind) {
    former_ = former;
    change_ = kind;
}

void SaleEntry::ue_khzl(const QString& customer) {
    // A unit change goes on with its buyer as he is; anyone else who buys is at least intending.
    const QString least =
        change_ == change_kind::unit_change ? customer_state::potential : state_given_by(Holding::sale);
    if (!take_customer(customer_, customer, least))
        return;
    sale_.set("fds_khbm", customer);
    // A change keeps the salesman of the sale that it replaces.
    if (change_.isEmpty() && !customer_.get("fds_ywy").is_blank())
        sale_.set("fds_xsybm", customer_.get("fds_ywy"));
    offer_salesmen();
}

void SaleEntry::ue_fczl(const QString& unit) {
    // Under the names that the sale has for them.
    const auto facts = sqlca.row(R"(
        select fds_fcbm, fds_fjh, fds_wylx, fds_hxmc, fds_xmbm,
               (select fds_xmmc from tb_zl_xmb where fds_xmbm = tb_zl_fczlb.fds_xmbm) as fds_xmmc,
               fdn_tnmj, fdn_gtmj, fdn_jzmj, fdn_xsmj, fdn_djdj, fdn_djzj,
               fds_fsmc, fdn_fsmj, fdn_fsdjdj, fdn_fsdjzj, fdn_fsdjdj as fdn_fsxsdj, fdn_fsdjzj as fdn_fsxszj
        from tb_zl_fczlb where fds_fcbm = ?
    )"_sql(unit));
    if (!facts)
        return;
    const Value former_project = sale_.get("fds_xmbm"), project = (*facts)["fds_xmbm"];
    const Value former_type = sale_.get("fds_wylx");
    for (const QString& column : facts->names())
        sale_.set(column, (*facts)[column]);
    set_price(at_list_price(price()));
    if (customer_.current().is_new())
        customer_.current().set({{"fds_xmbm", project}, {"fds_gsxm", project}});
    offer_salesmen();

    if (former_project.is_blank())
        sale_.set("fds_gmfs", sale_type::ordered);
    if (project != former_project || (*facts)["fds_wylx"] != former_type) {
        sale_.set("fds_fsbm", ""); // a method belongs to its project and property type
        follow_sale_type();
    } else if (!sale_.get("fds_fsbm").is_blank()) {
        apply_method();
    }
}

void SaleEntry::take_over(const QString& reservation) {
    const auto found = sqlca.row(
        "select fds_yybh, fds_fcbm, fds_khbm, fds_xsybm from tb_xs_yydjb where fds_yybm = ?"_sql(reservation));
    if (!found)
        return;
    const Record& reserved = *found;
    sale_.current().set(
        {{"fds_yybm", reservation}, {"fds_yybh", reserved["fds_yybh"]}, {"fds_xsybm", reserved["fds_xsybm"]}});
    unit_is_reserved_ = !reserved["fds_fcbm"].is_blank();
    ue_khzl(reserved["fds_khbm"].text());
    ue_fczl(reserved["fds_fcbm"].text());
}

void SaleEntry::follow_contract_number() {
    if (sale_.get("fds_hth").is_blank())
        return;
    sale_.set("fds_gmfs", sale_type::contracted);
    customer_.set("fds_zt", state_given_by(Holding::signed_sale));
}

// The project's salespeople in service, and whoever the sale names already.
void SaleEntry::offer_salesmen() {
    const Value project = sale_.get("fds_xmbm");
    sale_.set_list_condition("fds_xsybm", project.is_blank() ? Sql() : R"(
        fds_czybm = ? or fdb_xsy = 1 and fdb_ztbz = 0
                         and fds_czybm in (select fds_czybm from tb_gy_xmsqb where fds_xmbm = ?)
    )"_sql(sale_.get("fds_xsybm"), project));
}

// Lists the project's methods for the sale's type and the unit's property type, and the sale's own; returns the
// former. Signing a stored sale does not change what it can be paid by.
QStringList SaleEntry::offer_methods() {
    const DataRow row = sale_.current();
    Value type = row["fds_gmfs"];
    if (type == sale_type::contracted && !row.changed("fds_gmfs"))
        type = sqlca.value("select fds_gmfs from tb_zl_fkfsb where fds_fsbm = ?"_sql(row["fds_fsbm"])).or_else(type);
    const Sql of_the_unit = row["fds_wylx"].is_blank() ? Sql() : "fds_lxbm = ?"_sql(row["fds_wylx"]);
    const QStringList codes = sqlca.texts("select fds_fsbm from tb_zl_fkfsb where {}"_sql(
        "fdb_scbs = 0 and fds_xmbm = ? and fds_gmfs = ?"_sql(row["fds_xmbm"], type) && of_the_unit));
    sale_.set_list_condition("fds_fsbm", one_of("fds_fsbm"_sql, codes) || "fds_fsbm = ?"_sql(row["fds_fsbm"]));
    return codes;
}

// A type with a single method needs no choice.
void SaleEntry::follow_sale_type() {
    const QStringList methods = offer_methods();
    if (methods.size() != 1) {
        sale_.current().set({{"fds_fsbm", ""}, {"fds_gslx", ""}});
        offer_methods();
        if (methods.isEmpty())
            set_price(at_list_price(price()));
    } else if (sale_.get("fds_fsbm").is_blank()) {
        sale_.set("fds_fsbm", methods.front());
        apply_method();
    }
}

void SaleEntry::apply_method() {
    const PaymentMethod method = PaymentMethod::read(sale_.get("fds_fsbm").text());
    try {
        wf_fkfsjc(method, sale_.get("fds_fcbm").text());
    } catch (const Refusal&) {
        sale_.set("fds_fsbm", "");
        throw;
    }
    const MemberDiscount member{customer_.get("fdn_yhzk").number(), customer_.get("fdn_yhje").number()};
    set_price(with_discounts(price(), method.on_unit_price, method.on_total, member, price_rules()));

    const bool mortgage = method.kind == purchase_mode::mortgage;
    sale_.current().set({{"fds_gslx", method.kind},
                         {"fdn_ajcs", mortgage ? method.loan_tenths : 0},
                         {"fdn_dknx", mortgage ? method.loan_years : 0}});
    plan_schedule();
}

Sql units_for_sale() {
    const Sql unsealed = "fds_ffzt = ?"_sql(unit_state::for_sale);
    return "fds_fczt = ? and fdb_scbs = 0 and fdn_djzj > 0"_sql(unit_state::for_sale) &&
           (site_parameter("fds_zd5") == "1" ? unsealed : Sql());
}
