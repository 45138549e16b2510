#include "sales/reservations/reservation_entry.h"

#include "customers/intentions/intention.h"
#include "database/codes.h"
#include "functions/globals.h"
#include "functions/server.h"
#include "functions/transact.h"
#include "sales/reservations/reservation.h"

namespace {

const QString number_repeated = "认购编号重复，请检查！";

// Conditions on tb_gy_czyb.

Sql salespeople_of(const Value& project) {
    return "fdb_xsy = 1 and fdb_scbs = 0 and fds_czybm in (select g.fds_czybm from tb_gy_xmsqb g where g.fds_xmbm = ?)"_sql(
        project);
}

Sql salespeople_in_service(const Value& project) {
    return salespeople_of(project) && "fdb_ztbz = 0"_sql;
}

Sql holders_of_reservations(const Value& project) {
    return R"(
        fds_czybm in (select r.fds_xsybm from tb_xs_yydjb r where r.fds_xmbm = ? and r.fdb_scbs = 0 and r.fds_yyzt <> ?)
    )"_sql(project, deal_state::cancelled);
}

} // namespace

ReservationEntry::ReservationEntry(DataStore& customer, DataStore& reservation, DataStore& intention, DataStore& units)
    : customer_(customer), reservation_(reservation), intention_(intention), units_(units) {
    reservation.after_change("fds_rgxmbm", [this](DataRow) { follow_item(); });
    reservation.before_change("fds_yybh", [](Edit& edit) {
        if (edit.value == "重排")
            edit.value = wf_getph(edit.row["fds_rgxmbm"].text());
    });
    reservation.after_change("fds_xsybm", [this](DataRow row) { customer_.set("fds_ywy", row["fds_xsybm"]); });

    reservation.after_change("fdn_blts", [this](DataRow row) {
        if (!row["fdd_xfrq"].is_null())
            set_deadline();
    });
    reservation.after_change("fdd_xfrq", [this](DataRow row) {
        if (row["fdn_blts"].integer() > 0)
            set_deadline();
    });
    reservation.after_change("fdd_jzrq", [](DataRow row) {
        if (!row["fdd_xfrq"].is_null())
            row.set("fdn_blts", row["fdd_xfrq"].date().daysTo(row["fdd_jzrq"].date()));
    });
}

void ReservationEntry::start_new() {
    start_new_customer(customer_, state_given_by(Holding::reservation));
    reservation_.reset();
    const DataRow row =
        reservation_.insert_row({{"fdd_yyrq", get_datetime()}, {"fds_xsybm", customer_.get("fds_ywy")}});
    start_new_intention(intention_, {});
    units_.reset();
    offer_items();
    offer_salesmen({});

    const QStringList items = sqlca.texts("select fds_rgxmbm from tb_xs_rgxmb where {}"_sql(offered_items()));
    if (items.size() == 1)
        row.enter("fds_rgxmbm", items.front());
}

void ReservationEntry::show(const QString& code) {
    // Intentions and units that were noted at a visit have the empty code, and belong to no reservation. So nothing is
    // looked for without one.
    const auto read = [&](DataStore& store, const Sql& condition) {
        if (code.isEmpty())
            store.reset();
        return code.isEmpty() ? 0 : store.retrieve_where("fds_yybm = ?"_sql(code) && condition);
    };
    if (read(reservation_, {}) == 0)
        reservation_.insert_row();
    const Value project = reservation_.get("fds_xmbm");
    show_customer(customer_, reservation_.get("fds_khbm").text());
    if (read(intention_, is_cancelled() ? Sql() : "fdb_scbs = 0"_sql) == 0)
        start_new_intention(intention_, project.text());
    read(units_, {});
    offer_items();
    offer_salesmen(salespeople_of(project) || holders_of_reservations(project));
}

// The reservation's own item keeps its name, whatever has become of it.
void ReservationEntry::offer_items() {
    reservation_.set_list_condition("fds_rgxmbm",
                                    offered_items() || "fds_rgxmbm = ?"_sql(reservation_.get("fds_rgxmbm")));
}

// And so does its own salesman.
void ReservationEntry::offer_salesmen(const Sql& which) {
    reservation_.set_list_condition("fds_xsybm", which || "fds_czybm = ?"_sql(reservation_.get("fds_xsybm")));
}

bool ReservationEntry::is_cancelled() const {
    return reservation_.get("fds_yyzt") == deal_state::cancelled;
}

Value ReservationEntry::item(const QString& column) const {
    return sqlca.value(
        "select {} from tb_xs_rgxmb where fds_rgxmbm = ?"_sql(Sql::column(column), reservation_.get("fds_rgxmbm")));
}

void ReservationEntry::follow_item() {
    const DataRow row = reservation_.current();
    const Value project = item("fds_xmbm");
    if (project.is_null())
        return;
    if (project != row["fds_xmbm"] && !row["fds_fcbm"].is_blank())
        hold({}); // the unit is another project's
    row.set({{"fds_xmbm", project}, {"fdn_ydje", item("fdn_yydj")}, {"fds_yybh", wf_getph(row["fds_rgxmbm"].text())}});
    customer_.current().set({{"fds_xmbm", project}, {"fds_gsxm", project}});
    set_intention_project(intention_, project.text());
    offer_salesmen(salespeople_in_service(project));
}

void ReservationEntry::choose_customer(const QString& customer) {
    if (!take_customer(customer_, customer, state_given_by(Holding::reservation)))
        return;
    reservation_.set("fds_khbm", customer);
    if (!customer_.get("fds_ywy").is_blank())
        reservation_.set("fds_xsybm", customer_.get("fds_ywy"));
    offer_salesmen(salespeople_in_service(reservation_.get("fds_xmbm")));
}

Sql ReservationEntry::units_on_offer() const {
    if (reservation_.get("fds_rgxmbm").is_blank()) {
        // Refused from the unit's button, the cursor goes to the item's field, as a check before a save puts it.
        if (auto* form = dynamic_cast<DataWindow*>(&reservation_))
            form->focus_on("fds_rgxmbm");
        throw Refusal("请现选择认购项目！");
    }
    return "fds_fczt = ? and fdb_scbs = 0 and fds_xmbm = ?"_sql(unit_state::for_sale, item("fds_xmbm"));
}

void ReservationEntry::hold(const QString& unit) {
    const DataRow row = reservation_.current();
    if (unit.isEmpty())
        return row.set({{"fds_fcbm", ""}, {"fds_fjh", ""}, {"fdd_xfrq", null}, {"fdd_jzrq", null}, {"fdn_blts", 0}});

    row.set({{"fds_fcbm", unit},
             {"fds_fjh", sqlca.value("select fds_fjh from tb_zl_fczlb where fds_fcbm = ?"_sql(unit))},
             {"fdd_xfrq", get_datetime()}});
    // Changing to another unit does not prolong a hold that is running.
    if (row["fdn_blts"].integer() != 0 && !row["fdd_jzrq"].is_null())
        return;
    if (row["fdn_blts"].integer() == 0)
        row.set("fdn_blts", item("fdn_blts").integer());
    if (row["fdn_blts"].integer() != 0)
        set_deadline();
}

void ReservationEntry::set_deadline() {
    reservation_.set("fdd_jzrq", f_dateadd(reservation_.get("fdd_xfrq"), reservation_.get("fdn_blts").integer()));
}

bool ReservationEntry::number_taken() const {
    return sqlca.exists(R"(
        select 1 from tb_xs_yydjb
        where fds_rgxmbm = ? and fds_yybh = ? and fds_yybm <> ? and fdb_scbs = 0 and fds_yyzt <> ?
    )"_sql(reservation_.get("fds_rgxmbm"), reservation_.get("fds_yybh").text().trimmed(), code(),
           deal_state::cancelled));
}

void ReservationEntry::require_number_free() const {
    require(!number_taken(), number_repeated);
}

void ReservationEntry::save() {
    transact("认购信息保存失败！", [&] {
        if (!reservation_.current().is_new()) {
            check_stored();
            if (const Value state = customer_.get("fds_zt"); !state.is_blank())
                customer_.set("fds_zt", raised_state(state.text(), state_given_by(Holding::reservation)));
        }
        // Another desk may store the number after the check, and the database then refuses it as the check does.
        require_free_key(!number_taken(), "xs_yydjb_number_once", Refusal(number_repeated));

        QString customer, intention;
        transact("客户资料保存失败！",
                 [&] { customer = store_customer(customer_, reservation_.get("fds_xsybm").text(), number_rules); });
        store_reservation(customer);
        transact("客户意向保存失败！", [&] { intention = store_intention(intention_, customer, code()); });
        transact("意向房间保存失败！", [&] { store_units_of_interest(units_, customer, intention, code()); });
    });
}

// Units of interest can still be noted once it has become a sale; its terms are settled then.
void ReservationEntry::check_stored(bool at_change) const {
    require_live_reservation(code(), at_change);
    if (at_change || reservation_.modified())
        require_unsold(code(), "该记录已经转销售，不能修改！", at_change);
}

void ReservationEntry::store_reservation(const QString& customer) {
    const DataRow row = reservation_.current();
    if (row.is_new())
        row.set({{"fds_yybm", f_getqhb(serial_kind::reservation)},
                 {"fds_khbm", customer},
                 {"fds_czybm", gs_czybm},
                 {"fds_ywdbm", gs_ywdbm}});
    if (row.status() != Status::unchanged)
        row.set("fds_yybh", row["fds_yybh"].text().trimmed());
    reservation_.save();
}
