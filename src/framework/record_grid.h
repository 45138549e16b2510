#pragma once

#include "framework/single.h"

// A window around one grid of records, each with a code: its prefix and a serial. It is a sheet of the edit cycle,
// whose records go alone (EditEachAlone): the save draws the codes of the new rows inside its transaction, so that
// two rows or two desks never share one and a refused save has drawn nothing, and then reads the list again; a delete
// takes out the one row that is chosen and leaves the other rows' edits pending. Closing asks about rows typed and not
// saved, as every sheet does.
class RecordGrid : public wroot_edit {
public:
    struct Rules {
        QString definition;
        QString key;
        int digits = 3;
    };

    // How such a grid speaks where its window says nothing else: in boxes of its own, with a beep once a save has
    // stored something and once a row has gone, and with nothing on the status line.
    static EditManner manner();

protected:
    using Policy = EditEachAlone::Policy;
    RecordGrid(WindowTraits traits, Rules rules, EditManner manner = RecordGrid::manner(), Policy policy = {});

    // The prefix of a new row's code.
    virtual QString prefix() const = 0;
    // What the grid lists.
    virtual Sql listed() const = 0;

    // Asks in the sheet's words.
    bool closequery() override { return wroot_sheet::closequery(); }
    // The exit button closes the window.
    void ue_action_closeedit() override { wroot_sheet::ue_action_closeedit(); }
    // Reads what the grid lists again, in place.
    void ue_action_refresh() override { cycle().refresh(listed()); }

    void list() { cycle().list(listed()); }
    EditEachAlone& cycle() { return records_cycle_; }

    const Rules rules;
    DataWindow* const records;

private:
    EditEachAlone records_cycle_;
};
