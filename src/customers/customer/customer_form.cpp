#include "customers/customer/customer_form.h"

#include "framework/sheet.h"
#include "functions/texts.h"
#include "functions/transact.h"
#include "platform/core/text.h"
#include "platform/db/database.h"
#include "system/dictionary/dictionary.h"

namespace {

Sql duplicates(DataRow customer, const QString& column, const Value& value) {
    return other_customers_with(column, value.text(), customer["fds_khbm"].text());
}

bool is_on_file(const DataStore& form, const QString& column) {
    const Value value = form.get(column);
    return !value.is_blank() &&
           sqlca.exists("select 1 from tb_kh_khzlb where {}"_sql(duplicates(form.current(), column, value)));
}

[[noreturn]] void refuse_at(DataStore& form, const QString& column, const QString& refusal = {}) {
    if (auto* on_screen = dynamic_cast<DataWindow*>(&form))
        on_screen->focus_on(column);
    throw Refusal(refusal);
}

// Returns whether there was anything to ask.
bool ask_if_on_file(DataWindow& form, const QString& column, const QString& question) {
    if (!is_on_file(form, column))
        return false;
    if (!confirm(question))
        refuse_at(form, column);
    return true;
}

void check_number(DataStore& form, NumberRules rules) {
    const bool missing = form.get("fds_khbh").is_blank();
    if (missing || is_on_file(form, "fds_khbh")) {
        // A customer on file keeps the number that he is known by: another customer's typed over it is refused, not
        // swapped unasked for the next free one.
        if (!missing && !form.current().is_new())
            rules.taken = BadNumber::refuse;
        if ((missing ? rules.missing : rules.taken) == BadNumber::refuse)
            refuse_at(form, "fds_khbh", missing ? "请输入客户编号！" : "客户编号输入重复，请检查！");
        form.set("fds_khbh", f_getkhbh());
    }
    // Another desk may store a customer under the same number before this save does.
    tell_taken_key_as("kh_khzlb_number_once", [&form] { refuse_at(form, "fds_khbh", "客户编号输入重复，请检查！"); });
}

} // namespace

void set_up_customer_strip(DataWindow& strip) {
    warn_of_duplicates(strip, {"fds_khmc"});
    derive_from_name(strip, ContactPerson::always);
    strip.insert_row();
}

void warn_of_duplicates(DataWindow& form, const QStringList& columns, Matches asked) {
    for (const QString& column : columns)
        form.before_change(column, [asked](Edit& edit) {
            if (asked == Matches::named && edit.value.is_blank())
                return;
            const auto other = sqlca.row(R"(
                select coalesce((select fds_czyxm from tb_gy_czyb where fds_czybm = fds_ywy), fds_ywy) as salesman
                from tb_kh_khzlb where {} order by fds_khbm limit 1
            )"_sql(duplicates(edit.row, edit.column, edit.value)));
            // Of a customer whose salesman is empty the question starts with its own words; of one with none at all, it
            // is not asked.
            if (other && !(*other)[0].is_null())
                require(confirm((*other)[0].text() + "的客户中已存在相同记录，是否继续？"), {});
        });
}

void derive_from_name(DataWindow& form, ContactPerson contact) {
    form.after_change("fds_khmc", [&form, contact](DataRow row) {
        const QString name = row["fds_khmc"].text();
        row.set("fds_zjm", mnemonic(name, form.column("fds_zjm")->length));
        if (contact == ContactPerson::always || row["fds_khxz"].text() == "个人")
            row.set("fds_lxr", gbk_left(name, form.column("fds_lxr")->length));
    });
}

void set_up_customer_form(DataWindow& form) {
    use_dictionary(form);
    warn_of_duplicates(form, {"fds_khmc", "fds_zjh", "fds_lxdh", "fds_sjhm"}, Matches::all);
    derive_from_name(form, ContactPerson::individuals_only);
    form.after_change("fds_xmbm", [](DataRow row) { row.set("fds_gsxm", row["fds_xmbm"]); });
    form.on_row_changed([&form] {
        const Sql own = "fds_xmbm = ?"_sql(form.get("fds_xmbm").text());
        form.set_list_condition("fds_xmbm", gs_sqxm("fds_xmbm"_sql) || own);
    });
}

DataRow start_new_customer(DataStore& form, const QString& state, const Fields& fields) {
    Fields initial = {{"fds_khbh", f_getkhbh()}, {"fds_zt", state},       {"fds_xmbm", gs_xmbm},
                      {"fds_gsxm", gs_xmbm},     {"fds_ywdbm", gs_ywdbm}, {"fds_ywy", gi_fdb_xsy ? gs_czybm : ""},
                      {"fds_khlx", ""},          {"fds_ylzt", ""}};
    initial.insert(initial.end(), fields.begin(), fields.end());
    form.reset();
    return form.insert_row(initial);
}

// A customer gets his code when he is stored, so one without a code is not looked for.
void show_customer(DataStore& form, const QString& code) {
    if (code.isEmpty())
        form.reset();
    if (code.isEmpty() || f_setwhere(form, "tb_kh_khzlb.fds_khbm = ?"_sql(code)) == 0)
        form.insert_row();
}

bool take_customer(DataStore& form, const QString& code, const QString& state) {
    if (code.isEmpty())
        return false;
    show_customer(form, code);
    if (const QString held = form.get("fds_zt").text(); raised_state(held, state) != held)
        form.set("fds_zt", state);
    return true;
}

QString look_up_customer(const Sql& condition) {
    return open_window("w_kh_khcz", condition).text();
}

uo_c_basebutton* customer_button(std::function<void()> action) {
    auto* button = new uo_c_basebutton("", "find03.ico", std::move(action));
    button->setToolTip("客户查找");
    // Tab stops at it after the form; Enter goes on to the next form.
    button->setFocusPolicy(Qt::TabFocus);
    button->setProperty("passed_by_enter", true);
    return button;
}

void check_customer(DataWindow& form, NumberRules rules) {
    check_number(form, rules);
    require_filled(form, "fds_khmc", "请输入客户名称");
    const bool namesake = ask_if_on_file(form, "fds_khmc", "客户姓名重复，是否继续？");
    ask_if_on_file(form, "fds_lxdh", namesake ? "客户姓名与联系电话重复，是否继续？" : "联系电话重复，是否继续？");
    ask_if_on_file(form, "fds_zjh", "证件号重复，是否继续？");
}

void check_customer_file(DataWindow& form) {
    check_customer(form, {.missing = BadNumber::refuse, .taken = BadNumber::refuse});
    if (form.get("fds_xmbm").is_blank())
        refuse_at(form, "fds_xmbm", "请选择归属楼盘！");
    if (form.get("fds_ywy").is_blank())
        refuse_at(form, "fds_ywy", "请选择归属业务员");
}

QString store_customer(DataStore& form, const QString& salesman, NumberRules rules) {
    const DataRow row = form.current();
    check_number(form, rules);
    if (row.is_new())
        row.set({{"fds_khbm", f_getqhb(serial_kind::customer)}, {"fds_ywy", salesman}, {"fds_ywdbm", gs_ywdbm}});
    if (row.status() != Status::unchanged)
        row.set("fds_khbh", row["fds_khbh"].text().trimmed());
    stamp(form, row);
    form.save();
    return row["fds_khbm"].text();
}
