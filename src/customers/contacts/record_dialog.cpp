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
    lay_out(Column{named("st_khmc", new QLabel("客户名称：" + istru_cs.s[4])), Grow(body),
                   Row{extras, button("cb_ok", "确定(&O)", [this] { save_and_close(); }),
                       button("cb_exit", "退出(&E)", [this] { close(); })}});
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
