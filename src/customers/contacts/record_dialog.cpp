#include "customers/contacts/record_dialog.h"

#include "customers/customer/customer.h"
#include "system/dictionary/dictionary.h"

CustomerRecordDialog::CustomerRecordDialog(WindowTraits traits, const QString& definition, const Parameter& parameter,
                                           const std::map<QString, QString>& dictionary_add_texts)
    : wroot_sheet((traits.modal = true, traits)), istru_cs(parameter), record(grid("dw_1", definition)) {
    use_dictionary(*record, dictionary_add_texts);
    edits({record}, save_changes_question);
    set_result("");
}

void CustomerRecordDialog::frame(const LayoutItem& body, const LayoutItem& extras) {
    // An opener that names no customer gets no caption, not even its prefix.
    const QString caption = istru_cs.s[4].isNull() ? QString() : "客户名称：" + istru_cs.s[4];
    lay_out(Column{named("st_khmc", new QLabel(caption)), Grow(body),
                   Row{extras, button("cb_ok", "确定(&O)", [this] { save_and_close(); }),
                       button("cb_exit", "退出(&E)", [this] { close(); })}});
}

QWidget* CustomerRecordDialog::related_intentions() {
    return named("cb_1", new uo_c_basebutton("相关意向", "PENS03.ICO", [this] {
                     if (record->current())
                         open_window("w_kh_gmyxxz", customer());
                 }));
}

void CustomerRecordDialog::open() {
    if (istru_cs.s[1].isEmpty()) {
        Fields initial = defaults();
        initial.emplace_back("fds_khbm", customer());
        record->insert_row(initial);
    } else {
        const Sql key = Sql::column(record->definition().update + '.' + key_column());
        f_setwhere(*record, "{} = ?"_sql(key, istru_cs.s[1]));
    }
    set_editing(true);
    record->focus_on();
}

void CustomerRecordDialog::save_and_close() {
    accept_edits();
    // An entry that is required is asked for also while nothing has been typed.
    wf_save_check();
    if (!has_changes())
        return;
    ue_action_save();
    close();
}

void CustomerRecordDialog::ue_action_save() {
    accept_edits();
    if (!has_changes())
        return;
    wf_save_check();
    QString key;
    transact("保存失败！", [&] { key = store(); });
    set_result(key);
    // The opener's list may now show an entry that was added here.
    if (DataWindow* opener = istru_cs.dw[1])
        for (const ColumnDef& column : record->definition().columns)
            if (!column.tag.isEmpty() && opener->has_column(column.name))
                f_childretrieve(column.name, *opener);
}

void CustomerRecordDialog::require_entered(const QString& column, const QString& refusal) {
    if (record->get(column).text().isEmpty()) {
        record->focus_on(column);
        throw Refusal(refusal);
    }
}

QString CustomerRecordDialog::customer() const {
    return istru_cs.s[3].isEmpty() ? record->get("fds_khbm").text() : istru_cs.s[3];
}

QString CustomerRecordDialog::store() {
    const DataRow row = record->current();
    if (row.is_new()) {
        row.set({{key_column(), wf_getbm()}, {"fds_ywdbm", gs_ywdbm}});
        if (record->has_column("fds_czybm") && row["fds_czybm"].is_blank())
            row.set("fds_czybm", gs_czybm);
    }
    stamp(*record, row);
    record->save();
    return row[key_column()].text();
}

QString CustomerRecordDialog::wf_getbm() const {
    require(!customer().isEmpty(), "编码产生错误！");
    return next_customer_record(record->definition().update, key_column(), customer());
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
