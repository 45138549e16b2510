#include "framework/record_grid.h"

#include "functions/transact.h"

#include <QApplication>

RecordGrid::RecordGrid(WindowTraits traits, Rules rules)
    : wroot_sheet(std::move(traits)), rules(std::move(rules)), records(grid("dw_1", this->rules.definition)) {
    edits({records});
    records->on_row_changed([this] {
        if (const DataRow row = records->current())
            records->select_rows({row});
    });
}

void RecordGrid::list() {
    f_setwhere(*records, listed());
}

void RecordGrid::ue_action_new() {
    if (rules.saves_first) {
        ue_action_save();
        if (!saved_)
            return;
    }
    const DataRow row = records->insert_row(new_row(), records->row_count() + 1);
    set_editing(true);
    records->focus_on(rules.first_column, row);
}

void RecordGrid::ue_action_openedit() {
    if (!records->current())
        return;
    set_editing(true);
    records->focus_on(rules.first_column);
}

void RecordGrid::ue_action_save() {
    saved_ = false;
    accept_edits();
    if (!has_changes()) {
        saved_ = true;
        set_editing(false);
        return;
    }
    for (const DataRow row : records->rows())
        if (row.status() != Status::unchanged && row.status() != Status::fresh)
            check(row);
    transact(
        rules.save_failure,
        [&] {
            number_new_rows(*records, rules.key, prefix(), rules.digits);
            records->save();
        },
        rules.save_failure_title);
    saved_ = true;
    if (rules.beeps)
        QApplication::beep();
    list();
    set_editing(false);
    after_save();
}

void RecordGrid::ue_action_del() {
    const DataRow row = records->current();
    if (!row || !confirm(rules.delete_question, rules.delete_preset))
        return;
    if (!row.is_new()) {
        if (!may_delete(row))
            return;
        if (rules.retires) {
            retire(*records, row, rules.delete_failure, rules.delete_failure_title);
        } else {
            const Value code = row.original(rules.key);
            transact(
                rules.delete_failure,
                [&] {
                    sqlca.execute("delete from {} where {} = ?"_sql(Sql::table(records->definition().update),
                                                                    Sql::column(rules.key), code));
                },
                rules.delete_failure_title);
            records->discard_row(row);
        }
        after_delete();
    } else {
        records->discard_row(row);
    }
    if (rules.beeps)
        QApplication::beep();
}
