#include "customers/contacts/record_dialog.h"

#include "customers/customer/customer.h"
#include "system/dictionary/dictionary.h"

CustomerRecordDialog::CustomerRecordDialog(WindowTraits traits, const QString& definition, const Parameter& parameter,
                                           const std::map<QString, QString>& dictionary_add_texts)
    : wroot_detail(std::move(traits), parameter.record, definition), request(parameter) {
    is_primary = record->definition().key.first();
    // An entry that is required is asked for also while nothing has been typed.
    checks_untouched = true;
    use_dictionary(*record, dictionary_add_texts);
}

void CustomerRecordDialog::frame(const LayoutItem& body, const LayoutItem& extras) {
    // An opener that names no customer gets no caption, not even its prefix.
    const QString caption = request.customer_name.isNull() ? QString() : "客户名称：" + request.customer_name;
    lay_out(Column{named("st_khmc", new QLabel(caption)), Grow(body), Row{extras, cb_ok, cb_exit}});
}

QWidget* CustomerRecordDialog::related_intentions() {
    return named("cb_1", new uo_c_basebutton("相关意向", "PENS03.ICO", [this] {
                     require_right(customer_intentions_right);
                     if (record->current())
                         open_window("w_kh_gmyxxz", customer());
                 }));
}

void CustomerRecordDialog::open() {
    if (is_bm.text().isEmpty()) {
        Fields initial = defaults();
        initial.emplace_back("fds_khbm", customer());
        record->insert_row(initial);
    } else {
        wf_setwhere();
    }
    set_editing(true);
    record->focus_on();
}

void CustomerRecordDialog::require_entered(const QString& column, const QString& refusal) {
    if (record->get(column).text().isEmpty()) {
        record->focus_on(column);
        throw Refusal(refusal);
    }
}

QString CustomerRecordDialog::customer() const {
    return request.customer.isEmpty() ? record->get("fds_khbm").text() : request.customer;
}

QString CustomerRecordDialog::wf_getbm() {
    return customer().isEmpty() ? QString() : next_customer_record(record->definition().update, is_primary, customer());
}

void CustomerRecordDialog::ue_setitem(const QString& code) {
    wroot_detail::ue_setitem(code);
    record->set("fds_ywdbm", gs_ywdbm);
    if (record->has_column("fds_czybm") && record->get("fds_czybm").is_blank())
        record->set("fds_czybm", gs_czybm);
}

QString CustomerRecordDialog::store() {
    stamp(*record, record->current());
    return wroot_detail::store();
}

void CustomerRecordDialog::after_save() {
    // The opener's list may now show an entry that was added here.
    if (DataWindow* opener = request.opener)
        for (const ColumnDef& column : record->definition().columns)
            if (!column.tag.isEmpty() && opener->has_column(column.name))
                f_childretrieve(column.name, *opener);
}

void show_saved_record(DataStore& list, const QString& key, const QString& code) {
    if (code.isEmpty())
        return;
    if (const DataRow row = list.find(key, code)) {
        if (list.reread(row))
            return list.set_current(row);
        return list.discard_row(row);
    }
    DataStore record(list.definition().name);
    if (record.retrieve_where("{} = ?"_sql(Sql::column(key), code)) > 0)
        list.set_current(list.move_row(record.row(1)));
}
