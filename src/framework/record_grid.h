#pragma once

#include "framework/edit_cycle.h"
#include "framework/sheet.h"

// A window around one grid of records, each with a code: its prefix and a serial. The save draws the codes of the new
// rows inside its transaction, so that two rows or two desks never share one and a refused save has drawn nothing; a
// delete takes out the one row that is chosen and leaves the other rows' edits pending. Closing asks about rows typed
// and not saved, as every sheet does. The edit cycle saves and deletes; the grid asks in its own words.
class RecordGrid : public wroot_sheet {
public:
    struct Rules {
        QString definition;
        QString key;
        int digits = 3;
        // Where the cursor goes in a new or edited row.
        QString first_column;
        QString save_failure = "数据保存失败!";
        // The titles of the boxes that say the database refused the save or the delete; empty for the system's own.
        QString save_failure_title;
        QString delete_question = "你确定要删除该信息么!";
        Answer delete_preset = Answer::yes;
        QString delete_failure = "数据删除失败!";
        QString delete_failure_title;
        // Deleted records stay, marked in fdb_scbs; otherwise they are removed.
        bool retires = true;
        bool beeps = true;
        // New saves what is pending first, and adds nothing when that fails.
        bool saves_first = false;
    };

protected:
    RecordGrid(WindowTraits traits, Rules rules);

    // The prefix of a new row's code.
    virtual QString prefix() const = 0;
    // What a new row holds.
    virtual Fields new_row() const { return {}; }
    // Refuses a row that the save would write.
    virtual void check(DataRow) {}
    // Asked before a stored record goes; may ask the operator, and refuses by throwing.
    virtual bool may_delete(DataRow) { return true; }
    // What the grid lists.
    virtual Sql listed() const = 0;
    virtual void after_save() {}
    virtual void after_delete() {}

    void ue_action_new() override;
    void ue_action_openedit() override;
    void ue_action_save() override;
    void ue_action_del() override;

    void list();
    // Deletes a stored row, or drops a new one, at once; nothing asked.
    void remove(DataRow row);
    bool saves() const { return saved_; }

    const Rules rules;
    DataWindow* const records;

private:
    EditCycle cycle_;
    bool saved_ = false;
};
