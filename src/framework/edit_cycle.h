#pragma once

#include "framework/parameters.h"
#include "framework/question.h"
#include "platform/views/datawindow.h"

#include <optional>

// How one kind of sheet speaks while it edits: its texts, its beeps, and what it asks before it acts.
struct EditManner {
    QString saved = "数据存盘，数据已经存入库中";
    QString save_failed = "数据存盘：存入失败，数据没有存入";
    // The title of the box that says the database refused the save; empty for the system's own.
    QString save_title;
    QString deleted = "数据存盘，数据已经从库中删除";
    QString delete_failed = "存入失败，数据不能从库中删除。";
    QString delete_title = "数据存盘";
    // What typed into the records, or into the rows that belong to them, does not fit.
    QString refused = "主表此处数据错误，请重新输入。";
    QString children_refused = "从表此处数据错误，请重新输入。";
    // Said when the save that adding or copying waits for fails; empty where they save nothing first.
    QString add_failed = "增加数据失败。";
    QString copy_failed = "拷加数据失败。";
    // Asked before printing; empty where it prints at once.
    QString print_question;
    // The beeps of a refusal to add or copy, or to delete, for want of the edit switch; of a save with nothing to
    // save, and of one with no records.
    int add_beeps = 1, delete_beeps = 3, nothing_beeps = 1, empty_beeps = 1;
    // The question on closing offers Cancel too.
    bool close_can_cancel = false;
    // Adding opens the edit switch itself, deleting does not need it, and a row not yet typed in goes unasked.
    bool single = false;
    // With `single`, a record added takes the place of the one shown: the records hold the new one alone.
    bool adds_in_place = false;
    // The save refuses a record that lacks what its definition requires; off where the sheet checks that itself.
    bool checks_required = true;
    // A record deleted alone is marked deleted in fdb_scbs, and stays in its table.
    bool retires = false;
    // What deleting a record asks first, under this title, and the answer that a key press gives.
    QString delete_question = "删除本条数据，请确认。";
    QString delete_question_title = "删除记录";
    Answer delete_preset = Answer::no;
    // Asked on closing, in place of the cycle's own question.
    std::optional<SaveQuestion> closing;
    // Asked before another record becomes current or the sheet turns to other records, so that what was typed is
    // saved or dropped first; none where the edits of several records wait together for the save.
    std::optional<SaveQuestion> leaving;
    // Asked before a record is added, so that what was typed is saved or dropped first.
    std::optional<SaveQuestion> adding;
    // A save that stores something locks the views again.
    bool locks_after_saving = false;
    // A grid whose records are each deleted alone (remove_alone), found by their key: adding puts a record at the end
    // and opens the edit switch, opening it needs a current record, and deleting needs no switch. The cursor goes to
    // `first_column` of the record, and `delete_question` is asked before one goes: of a stored one too, where
    // `asks_stored`.
    bool alone = false;
    QString first_column;
    bool asks_stored = true;
    // The beeps of a save that stored something, and of a record deleted alone.
    int saved_beeps = 0, removed_beeps = 0;
    // Adding saves first, and adds nothing when that is refused.
    bool saves_before_adding = false;
    // A save closes the edit switch, with nothing to save too.
    bool save_closes_editing = false;

    // How a grid that keeps its own records speaks, rather than a sheet.
    static EditManner of_grid();
};

// The edit cycle of a sheet: the edit switch, adding, copying, deleting, saving, refreshing and moving, over one set of
// records. The records may show in a second view, where they are typed or only listed, each view with its own current
// row kept on the same record; and each record may own rows of another table, read by its key and written with it.
//
// One flag says whether there is something to save: whatever any of the views holds that the database does not.
class EditCycle {
public:
    EditCycle(DataWindow& records, EditManner manner, bool typed_in = true);

    // Another view of the records: it shares their rows and follows their current record, and they follow it.
    void show_in(DataWindow& view, bool typed_in);
    // Rows of the current record, read with its `key` as their one argument and given it when saved.
    void keep_children(DataWindow& children, const QString& key);

    DataWindow& records() const { return records_; }
    DataWindow* children() const { return children_; }
    // Where the operator types the current record.
    DataWindow& form() const;

    bool needs_saving() const;
    bool is_editing() const;

    void open_editing();
    // Saves first; a failed save leaves the switch open.
    void close_editing();
    // The record added, or none when that was refused.
    DataRow add();
    // A copy of the current record, without its children, behind the last; with none, a new one.
    void copy();
    // The current record with its children, at once; false when nothing was deleted.
    bool remove();
    // `row` alone, at once, while the other records' edits stay pending; a stored one is retired, or deleted by its
    // `key`. The grid that asks about it gives it.
    void remove_alone(DataRow row, const QString& key);
    // Throws Refusal when it refuses or fails; with nothing to save it does nothing.
    void save();
    // Reads the records again, with `where` added, on the same place.
    void refresh(const Sql& where = {});
    // Takes back the changes of the current record.
    void reselect();
    void query();
    void print();
    // To a row, or to the nearest that there is; unsaved children are first settled.
    void move_to(int row);
    void revert();

    // Settles what is unsaved before the sheet closes; false keeps it open.
    bool may_close();
    // Settles the children, or with a `leaving` question whatever is unsaved, before another record becomes current;
    // false stays.
    bool may_move();
    // Settles what is unsaved with the `leaving` question before the sheet turns to other records, or shows what is
    // stored: declined, the edits are dropped, or kept on the screen unsaved. False stays.
    enum class Unsaved { dropped, kept };
    bool may_leave(Unsaved declined = Unsaved::dropped);

    str_result_column istr_1;
    // Fills in a record just added, once the action that added it has ended.
    std::function<void(DataRow)> on_added;
    // Refuses a record, new or changed, that the save would write.
    std::function<void(DataRow)> check_record;
    // Runs inside the save's transaction, before the records are written: to draw the codes of new ones.
    std::function<void()> before_writing;
    // What a record added holds from the start.
    std::function<Fields()> new_record;
    // Asked before a stored record goes alone; may ask the operator, and refuses by throwing.
    std::function<bool(DataRow)> may_delete;
    // Once a save has stored something, and once a stored record has gone alone.
    std::function<void()> after_saving, after_deleting;
    // Reads the records with `where` added, and so again, from the first, after each save that stores something.
    void list(const Sql& where);

private:
    void follow(DataWindow& leader, DataWindow& follower);
    void read_children();
    std::vector<DataWindow*> views() const;
    // Saves, and says why not; false when something is still unsaved.
    bool try_save();
    // Saves, unless nothing waits; false when that failed.
    bool save_first(const QString& failed);
    // Asks the sheet's question, saving on Yes and taking the changes back on No.
    bool settle(const SaveQuestion& question);
    // Settles what is unsaved before the records are read again; false when a save asked for failed.
    bool may_read_again();
    void refuse(const QString& text, int beeps) const;
    // The events of a grid of records that go alone.
    DataRow add_alone();
    void open_alone();
    bool remove_chosen();
    // Locks the views where the records are typed, or frees them.
    void protect(bool on);

    DataWindow& records_;
    EditManner manner_;
    std::vector<DataWindow*> typed_;
    DataWindow* other_ = nullptr;
    DataWindow* children_ = nullptr;
    QString key_;
    bool moving_ = false;
    std::optional<Sql> listed_;
};
