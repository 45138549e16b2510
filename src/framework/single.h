#pragma once

#include "framework/edit_cycle.h"
#include "framework/sheet.h"

// A grid that keeps its own records, one at a time: it adds, edits, saves, deletes, copies, finds and prints them.
class uo_dw_single : public uo_dw {
public:
    explicit uo_dw_single(const QString& definition, QWidget* parent = nullptr);

    void ue_action_new() { cycle_.add(); }
    void ue_action_newcopy() { cycle_.copy(); }
    void ue_action_openedit() { cycle_.open_editing(); }
    void ue_action_closeedit() { set_read_only(true); }
    void ue_action_save() { cycle_.save(); }
    void ue_action_del() { cycle_.remove(); }
    void ue_action_refresh(const Sql& as_where = {}) { cycle_.refresh(as_where); }
    void ue_action_reselectrow() { cycle_.reselect(); }
    void ue_action_query() { cycle_.query(); }
    void ue_action_print() { cycle_.print(); }
    // To a row, or to the nearest that there is.
    void move_to(int row) { cycle_.move_to(row); }

    bool ib_allow_edit() const { return cycle_.is_editing(); }
    bool ib_need_save() const { return cycle_.needs_saving(); }

    EditOneAtATime& cycle() { return cycle_; }

private:
    EditOneAtATime cycle_;

public:
    str_result_column& istr_1 = cycle_.istr_1;
};

// The traits, with this title where they name none.
inline WindowTraits titled(WindowTraits traits, const QString& title) {
    if (traits.title.isEmpty())
        traits.title = title;
    return traits;
}

// Hands the sheet events to an edit cycle, which a descendant names once its views stand, and asks it before closing.
// Besides the sheets of records below, the mortgage and the title windows stand on it, each with the cycle of its form.
class wroot_edit : public wroot_sheet {
public:
    using wroot_sheet::wroot_sheet;

protected:
    void run(EditCycle& cycle) { cycle_ = &cycle; }
    EditCycle& cycle() const { return *cycle_; }

    bool closequery() override { return cycle_->may_close(); }
    bool has_changes() const override { return cycle_->needs_saving(); }
    void discard_changes() override { cycle_->revert(); }

    void ue_action_new() override { cycle_->add(); }
    void ue_action_newcopy() override { cycle_->copy(); }
    void ue_action_openedit() override { cycle_->open_editing(); }
    void ue_action_closeedit() override { cycle_->close_editing(); }
    void ue_action_save() override { cycle_->save(); }
    void ue_action_del() override { cycle_->remove(); }
    void ue_action_refresh() override { cycle_->refresh(); }
    void ue_action_reselectrow() override { cycle_->reselect(); }
    void ue_action_query() override { cycle_->query(); }
    void ue_action_print() override { cycle_->print(); }
    void ue_move_first() override { cycle_->move_to(1); }
    void ue_move_prior() override { cycle_->move_to(cycle_->records().current_row() - 1); }
    void ue_move_next() override { cycle_->move_to(cycle_->records().current_row() + 1); }
    void ue_move_last() override { cycle_->move_to(cycle_->records().row_count()); }
    // The cycle copies its current record and reads it back.
    bool acts_without_button(const QString& event) const override {
        return event == "ue_action_newcopy" || event == "ue_action_reselectrow";
    }

private:
    EditCycle* cycle_ = nullptr;
};

// A sheet around one such grid, to which it hands the sheet events.
class wroot_single : public wroot_edit {
public:
    wroot_single(WindowTraits traits, const QString& definition);

protected:
    // Asks in the words that it was given, where the cycle would ask in its own.
    bool closequery() override { return wroot_sheet::closequery(); }
    // What edits() names, which a descendant may widen.
    bool has_changes() const override { return wroot_sheet::has_changes(); }
    void discard_changes() override { wroot_sheet::discard_changes(); }
    // Locks the grid at once, whatever waits to be saved.
    void ue_action_closeedit() override { dw_master->ue_action_closeedit(); }

    uo_dw_single* const dw_master;
};
