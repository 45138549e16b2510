#pragma once

#include "framework/sheet.h"

// A grid that keeps its own records: it adds, edits, saves, deletes, copies, finds and prints them.
class uo_dw_single : public uo_dw {
public:
    using uo_dw::uo_dw;

    void ue_action_new();
    void ue_action_newcopy();
    void ue_action_openedit() { set_read_only(false); }
    void ue_action_closeedit() { set_read_only(true); }
    void ue_action_save();
    void ue_action_del();
    void ue_action_refresh(const Sql& as_where = {});
    void ue_action_reselectrow();
    void ue_action_query();
    void ue_action_print();
    // To a row, or to the nearest that there is.
    void move_to(int row);

    bool ib_allow_edit() const { return !is_read_only(); }
    bool ib_need_save() const { return modified() || has_pending_text(); }

    str_result_column istr_1;
};

// A sheet around one such grid, to which it hands the sheet events.
class wroot_single : public wroot_sheet {
public:
    wroot_single(WindowTraits traits, const QString& definition);

protected:
    bool closequery() override;

    void ue_action_new() override { dw_master->ue_action_new(); }
    void ue_action_newcopy() override { dw_master->ue_action_newcopy(); }
    void ue_action_openedit() override { dw_master->ue_action_openedit(); }
    void ue_action_closeedit() override { dw_master->ue_action_closeedit(); }
    void ue_action_save() override { dw_master->ue_action_save(); }
    void ue_action_del() override { dw_master->ue_action_del(); }
    void ue_action_refresh() override { dw_master->ue_action_refresh(); }
    void ue_action_reselectrow() override { dw_master->ue_action_reselectrow(); }
    void ue_action_query() override { dw_master->ue_action_query(); }
    void ue_action_print() override { dw_master->ue_action_print(); }
    void ue_move_first() override { dw_master->move_to(1); }
    void ue_move_prior() override { dw_master->move_to(dw_master->current_row() - 1); }
    void ue_move_next() override { dw_master->move_to(dw_master->current_row() + 1); }
    void ue_move_last() override { dw_master->move_to(dw_master->row_count()); }

    uo_dw_single* const dw_master;
};
