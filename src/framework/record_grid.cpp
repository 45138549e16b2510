#include "framework/record_grid.h"

#include "functions/transact.h"

#include <QApplication>

namespace {

// The grid speaks through its own boxes: the save says nothing on the status line and beeps only when asked to.
EditManner grid_manner(const RecordGrid::Rules& rules) {
    EditManner manner;
    manner.saved = {};
    manner.save_failed = rules.save_failure;
    manner.save_title = rules.save_failure_title;
    manner.delete_failed = rules.delete_failure;
    manner.delete_title = rules.delete_failure_title;
    manner.refused = {};
    manner.checks_required = false;
    manner.retires = rules.retires;
    return manner;
}

} // namespace

RecordGrid::RecordGrid(WindowTraits traits, Rules rules)
    : wroot_sheet(std::move(traits)), rules(std::move(rules)), records(grid("dw_1", this->rules.definition)),
      cycle_(*records, grid_manner(this->rules)) {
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
    if (row.is_new()) {
        records->discard_row(row);
    } else {
        if (!may_delete(row))
            return;
        cycle_.remove_alone(row, rules.key);
        after_delete();
    }
    if (rules.beeps)
        QApplication::beep();
}

void RecordGrid::remove(DataRow row) {
    cycle_.remove_alone(row, rules.key);
}
