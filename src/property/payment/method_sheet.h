#pragma once

#include "framework/single.h"
#include "property/payment/method_tree.h"

// A sheet of payment methods: their tree, one method in a form, and its events. It browses, saves, deletes and copies
// them. A descendant names the form's definition (a d_zl_fkfs_free or one like it, whose columns say what can be typed
// and what is written), and adds its toolbar, its layout and the field rules of methods.h that it wants:
//
//     add_toolbar({"EDIT", "SAVE", "EXIT", "HELP"});
//     lay_out(Split{{tree, 1}, {method_panel(), 3}});
class PaymentMethodSheet : public wroot_single {
public:
    PaymentMethodSheet(WindowTraits traits, const QString& form_definition);

protected:
    // All of the method's fields stand above its events, which keep the rest of the room: on a page too low for both,
    // the window gives its room to them.
    LayoutItem method_panel() const;
    // With controls, as buttons for the events, at the right of them.
    LayoutItem method_panel(const LayoutItem& beside_events) const;
    // Runs in the save's transaction, before anything is written; throws Refusal.
    virtual void check_before_storing();
    // Shows the method that a save or a dialog has just stored; for an empty code nothing changes.
    void show_stored(const QString& code);

    void discard_changes() override;

    void ue_postopen() override { ue_action_refresh(); }
    void ue_action_new() override;
    void ue_action_newcopy() override;
    void ue_action_openedit() override;
    void ue_action_closeedit() override;
    void ue_action_save() override;
    void ue_action_del() override;
    void ue_action_refresh() override;
    void ue_action_query() override;
    void ue_move_first() override { move_to(1); }
    void ue_move_prior() override { move_to(dw_master->current_row() - 1); }
    void ue_move_next() override { move_to(dw_master->current_row() + 1); }
    void ue_move_last() override { move_to(dw_master->row_count()); }

    uo_fkfs* const tree = named("tv_1", new uo_fkfs);
    DataWindow* const events = grid("dw_1", "d_zl_fkfs_sjgrid");

private:
    void show_selected();
    void show_events();
    // The form always has a row: without a method, a blank one.
    void keep_a_row();
    void move_to(int row);
};
