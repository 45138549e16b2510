#include "framework/record_grid.h"

#include "functions/transact.h"

#include <QApplication>

namespace {

// The grid speaks through its own boxes: the save says nothing on the status line and beeps only when asked to.
EditManner grid_manner(const QString& save_failure, const QString& save_failure_title) {
    EditManner manner;
    manner.saved = {};
    manner.save_failed = save_failure;
    manner.save_title = save_failure_title;
    manner.refused = {};
    manner.checks_required = false;
    return manner;
}

} // namespace

RecordGrid::RecordGrid(WindowTraits traits, Rules rules)
    : wroot_sheet(std::move(traits)), rules(std::move(rules)), records(grid("dw_1", this->rules.definition)),
      cycle_(*records, grid_manner(this->rules.save_failure, this->rules.save_failure_title)) {
    edits({records});
    cycle_.check_record = [this](DataRow row) { check(row); };
    cycle_.before_writing = [this] { number_new_rows(*records, this->rules.key, prefix(), this->rules.digits); };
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
    cycle_.save();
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
