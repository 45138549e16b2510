#pragma once

#include "controls/inputs/edits.h"
#include "framework/sheet.h"
#include "property/projects/project_tree.h"
#include "property/units/recalculation.h"

// The ancestor of the sheets that edit many units at once. The grid lists a building of the tree, a range, or the rooms
// that a search finds. Leaving a node of the tree saves; a search, a range and closing ask first.
//
//     w_example() : UnitSheet({.title = "…", .module = "0209"}, "d_example") {
//         add_toolbar({"EDIT", "SAVE", "EXPORT", "EXIT", "HELP"});
//         lay_out_units(Row{own_button});
//         allow_batch_entry();
//     }
class UnitSheet : public wroot_sheet {
protected:
    // The definition updates tb_zl_fczlb, and selects from it under that name. SAVE is enabled while it has changes.
    UnitSheet(WindowTraits traits, const QString& definition);

    // `buttons` stand to the right of the search, `footer` under the grid.
    void lay_out_units(const LayoutItem& buttons = Row{}, const LayoutItem& footer = Row{});
    // While editing, a double click on a column asks for one value and enters it for every listed unit.
    void allow_batch_entry();

    // `column` was typed, filled in a batch or imported; here follows what depends on it.
    virtual void itemchanged(DataRow /*unit*/, const QString& /*column*/, UnitSettings& /*settings*/) {}
    // The batch entry for the cell that was clicked.
    virtual void fill_column(DataRow clicked, const QString& column);
    // Replaces the rows.
    virtual void show_units(const Sql& condition) { f_setwhere(*units, condition); }
    // After any action that changed the grid.
    virtual void follow_units();
    // Inside the save's transaction.
    virtual void write_units();
    // For a room of an imported file that is not listed: adds its row, or refuses.
    virtual DataRow add_imported_unit(const QString& room_number);
    // Once all its cells have been entered.
    virtual void check_imported_unit(DataRow /*unit*/) {}

    // Saves without asking, and lists again what the tree, the range or the search chose; a failure ends the running
    // action.
    void save_changes();
    // Retrieves the last listing anew, staying on the same unit.
    void list_again();
    // Changes every listed unit, or none if one refuses.
    void change_all(const std::function<void(DataRow)>& change);
    // Whether the room number is free for that unit, also among the edits that are not saved yet.
    bool wf_pdfh(DataRow unit, const QString& as_fjh) const;
    // Appends a unit that was stored elsewhere, and goes to it.
    void ue_rowcopy(const QString& as_fcbm);

    void ue_action_openedit() override;
    void ue_action_save() override;
    void ue_action_export() override;
    // Takes a file as 导出 writes it. Its rooms are looked up among those listed, and what it holds in the columns that
    // can be typed is entered as if it had been; an empty cell changes nothing. Nothing is saved yet.
    void ue_action_import() override;

    uo_fczl* const tree = named("tv_1", new uo_fczl(this));
    DataWindow* const units;

private:
    void list(const Sql& condition);
    void choose_range();
    void find_rooms();
    void as_one_change(const std::function<void()>& work);
    Definition file_layout() const;
    void import_line(DataRow line, DataRow unit);

    // While an import enters its rooms: the room numbers in use, so that checking one is a look-up.
    class RoomsInUse;
    RoomsInUse* rooms_in_use_ = nullptr;

    uo_xp_textbox* const room_ = named("uo_2", new uo_xp_textbox);
    // What the tree, the range or the search last chose.
    std::optional<Sql> listed_;
    // Read afresh for each edit, but only once for a whole batch.
    UnitSettings* batch_settings_ = nullptr;
};
