#pragma once

#include "framework/parameters.h"
#include "framework/question.h"
#include "platform/views/datawindow.h"

#include <optional>

// How a save goes: whether it checks what the records' definition requires, or leaves that to the sheet, and what it
// leaves of the edit switch: open as it was, closed once the save has stored something, or closed by every save, with
// nothing to save too.
struct Saving {
    enum Check { checks_required, sheet_checks };
    enum Switch { keeps_editing, locks_once_stored, closes_editing };
    Check check = checks_required;
    Switch then = keeps_editing;
};

// How many times a sheet beeps: at a refusal to add or copy, or to delete, for want of the edit switch; at a save with
// nothing to save, or with no records; once a save has stored something; and once a record has gone alone.
struct Beeps {
    int adding = 1, deleting = 3, nothing_to_save = 1, no_records = 1, saved = 0, removed = 0;
};

// How one kind of sheet speaks while it edits: its texts, its beeps, what it asks before it acts, and how it saves.
// The core of the cycle reads them; a shape's own choices are given to the shape.
struct EditManner {
    QString saved = "数据存盘，数据已经存入库中";
    QString save_failed = "数据存盘：存入失败，数据没有存入";
    // The title of the box that says the database refused the save; empty for the system's own.
    QString save_title;
    QString deleted = "数据存盘，数据已经从库中删除";
    QString delete_failed = "存入失败，数据不能从库中删除。";
    QString delete_title = "数据存盘";
    // What typed into the records does not fit.
    QString refused = "主表此处数据错误，请重新输入。";
    Beeps beeps;
    Saving saving;
    // What deleting a record asks first, under this title, and the answer that a key press gives.
    QString delete_question = "删除本条数据，请确认。";
    QString delete_question_title = "删除记录";
    Answer delete_preset = Answer::no;
    // Asked on closing.
    SaveQuestion closing{.text = "有数据未存盘, 退出前是否存盘 ?",
                         .title = sappname,
                         .failed = "存盘不成功，请检查。",
                         .failed_on_status_line = true};
    // Asked before another record becomes current or the sheet turns to other records, so that what was typed is
    // saved or dropped first; none where the edits of several records wait together for the save.
    std::optional<SaveQuestion> leaving;
    // Asked before a record is added, so that what was typed is saved or dropped first; records that go alone are
    // added unasked.
    std::optional<SaveQuestion> adding;

    // How a grid that keeps its own records speaks, rather than a sheet.
    static EditManner of_grid();
};

// The edit cycle of a sheet: the edit switch, adding, copying, deleting, saving, refreshing and moving, over one set of
// records. The records may show in a second view, where they are typed or only listed, each view with its own current
// row kept on the same record.
//
// One flag says whether there is something to save: whatever any of the views holds that the database does not.
//
// This is the core that the cycle's three shapes share; each shape says how its records are added, opened, copied,
// deleted and saved (EditTogether, EditOneAtATime, EditEachAlone).
class EditCycle {
public:
    // Whether the operator types the records in a view, or it only lists them.
    enum class Shown { typed_in, listed };

    EditCycle(DataWindow& records, EditManner manner, Shown shown = Shown::typed_in);
    virtual ~EditCycle() = default;
    EditCycle(const EditCycle&) = delete;
    EditCycle& operator=(const EditCycle&) = delete;

    // Another view of the records: it shares their rows and follows their current record, and they follow it.
    void show_in(DataWindow& view, Shown shown);

    DataWindow& records() const { return records_; }
    // Where the operator types the current record.
    DataWindow& form() const;

    bool needs_saving() const;
    bool is_editing() const;

    virtual void open_editing() = 0;
    // Saves first; a failed save leaves the switch open.
    void close_editing();
    // The record added, or none when that was refused.
    virtual DataRow add() = 0;
    // A copy of the current record behind the last.
    virtual void copy() = 0;
    // False when nothing was deleted.
    virtual bool remove() = 0;
    // Throws Refusal when it refuses or fails; with nothing to save it does nothing.
    virtual void save();
    // Reads the records again, with `where` added, on the same place.
    void refresh(const Sql& where = {});
    // Takes back the changes of the current record.
    void reselect();
    virtual void query();
    void print();
    // To a row, or to the nearest that there is; what the record leaves unsaved is first settled.
    void move_to(int row);
    void revert();

    // Settles what is unsaved before the sheet closes; false keeps it open.
    bool may_close();
    // Settles what the record leaves, or with a `leaving` question whatever is unsaved, before another record becomes
    // current; false stays.
    bool may_move();
    // Settles what is unsaved with the `leaving` question before the sheet turns to other records, or shows what is
    // stored: declined, the edits are dropped, or kept on the screen unsaved. False stays.
    enum class Unsaved { dropped, kept };
    bool may_leave(Unsaved declined = Unsaved::dropped);

    str_result_column istr_1;
    // Refuses a record, new or changed, that the save would write.
    std::function<void(DataRow)> check_record;
    // Runs inside the save's transaction, before the records are written: to draw the codes of new ones.
    std::function<void()> before_writing;
    // Once a save has stored something.
    std::function<void()> after_saving;
    // Reads the records with `where` added, and so again, from the first, after each save that stores something.
    void list(const Sql& where);

protected:
    const EditManner& manner() const { return manner_; }
    // A view where the records, or what belongs to them, are typed: the edit switch frees and locks it.
    void type_in(DataWindow& view) { typed_.push_back(&view); }
    // Locks the views where the records are typed, or frees them.
    void protect(bool on);
    // False, and the operator told `refusal`, while the edit switch is closed.
    bool editing_or(const QString& refusal, int beeps) const;
    // Saves, unless nothing waits; false when that failed.
    bool save_first(const QString& failed);
    // Asks the `adding` question about what waits to be saved; false stays.
    bool may_add();
    // Puts a copy of `source`, a record of its own from the start, behind the last record.
    void copy_record(DataRow source);
    // `row`, at once, with what belongs to it, once the operator agreed (a row nobody typed in goes unasked); false
    // when nothing was deleted.
    bool delete_record(DataRow row);
    // True, with the manner's beeps, when a save finds nothing to save.
    bool nothing_to_save();
    // Checks and writes what waits to be saved, in one transaction.
    virtual void store();
    // Settles what is unsaved before the records are read again; false when a save asked for failed.
    bool may_read_again();
    // The same while another record is about to become current, which that settling does not ask about again.
    bool settle_moving(const SaveQuestion& question);

    // The views of the records, and of what belongs to them where a sheet keeps that in views of its own.
    virtual std::vector<DataWindow*> views() const;
    // What belongs to the current record is read for it, once the records are read again or one is deleted.
    virtual void follow_record() {}
    // Takes in what is typed there and checks it, before the save's transaction.
    virtual void check_belongings() {}
    // Writes it inside the save's transaction, once the records are written, and deletes it with a record.
    virtual void write_belongings() {}
    virtual void delete_belongings() {}
    // Something of it was changed: a new record with it is deleted through the database too.
    virtual bool belongings_modified() const { return false; }
    // Settles what a record leaves unsaved before another becomes current: by default a record is left only once what
    // it must hold is typed in.
    virtual bool may_leave_record();

private:
    void follow(DataWindow& leader, DataWindow& follower);
    void refuse(const QString& text, int beeps) const;
    // Asks the sheet's question, saving on Yes and taking the changes back on No.
    bool settle(const SaveQuestion& question);
    // Saves, and says why not; false when something is still unsaved.
    bool try_save();
    // Reads the records again as they are listed, with `saved`, by its key, current among them.
    void list_again_on(DataRow saved);

    DataWindow& records_;
    EditManner manner_;
    std::vector<DataWindow*> typed_;
    DataWindow* other_ = nullptr;
    bool moving_ = false;
    std::optional<Sql> listed_;
};

// Records edited together: the edit switch frees them for typing, and they wait together for the save. Adding and
// deleting need the switch open; a record is added behind the last and becomes current.
class EditTogether : public EditCycle {
public:
    // What adding and copying do with what waits to be saved: save it first, and say so when that fails, or leave it
    // waiting beside the new record.
    enum class Adding { saves_first, keeps_unsaved };

    EditTogether(DataWindow& records, EditManner manner, Adding adding = Adding::saves_first,
                 Shown shown = Shown::typed_in);

    void open_editing() override;
    DataRow add() override;
    // With no current record, a new one.
    void copy() override;
    // The current record, at once.
    bool remove() override;
    // The dialog reads the records again in place: what is unsaved is settled first, never dropped unasked.
    void query() override;

    // Fills in a record just added, once the action that added it has ended.
    std::function<void(DataRow)> on_added;

protected:
    // A save with no records is refused.
    void store() override;

private:
    const Adding adding_;
};

// One record at a time: adding opens the edit switch itself and puts the new record in the form, and deleting needs
// no switch. The dialog reads the records again without a question.
class EditOneAtATime : public EditCycle {
public:
    // Where a record added goes: behind the last, or in place of the one shown, so that the records hold it alone.
    enum class Adding { behind_the_last, in_place };

    EditOneAtATime(DataWindow& records, EditManner manner, Adding adding = Adding::behind_the_last);

    void open_editing() override;
    DataRow add() override;
    // With no current record, nothing.
    void copy() override;
    // The current record, at once.
    bool remove() override;

private:
    const Adding adding_;
};

// Records that each go alone, found by their key: they are edited together and wait together for the save, but one
// deleted goes alone, at once, while the other records' edits stay pending; a stored one is retired, or deleted by
// its key. Adding puts a record at the end with what it holds from the start and opens the edit switch, and copying
// puts a copy of the current record there the same way; opening the switch needs a current record.
class EditEachAlone : public EditTogether {
public:
    // How its records go and come: a stored record that goes is retired, marked deleted in fdb_scbs and kept in its
    // table, or deleted by its key; `delete_question` is asked before every record goes, or before a new one only;
    // adding and copying leave what waits unsaved, or save it first and add nothing when that is refused: each record
    // draws its code in the save that stores it, so a copy needs nothing of its source stored; and the cursor goes to
    // `first_column` of a record added or opened.
    struct Policy {
        enum Stored { retired, deleted_by_key };
        enum Asked { asked_of_every_record, asked_of_new_records };
        enum Added { added_unsaved, added_after_saving };
        Stored stored = retired;
        Asked asked = asked_of_every_record;
        Added added = added_unsaved;
        QString first_column;
    };

    EditEachAlone(DataWindow& records, EditManner manner, Policy policy);

    void open_editing() override;
    DataRow add() override;
    // With no current record, a new one.
    void copy() override;
    // The current record, once the operator agreed and `may_delete` let it.
    bool remove() override;
    // What is being typed may change nothing.
    void save() override;

    // What a record added holds from the start.
    std::function<Fields()> new_record;
    // Asked before a stored record goes; may ask the operator, and refuses by throwing.
    std::function<bool(DataRow)> may_delete;
    // Once a stored record has gone.
    std::function<void()> after_deleting;

private:
    void take_out(DataRow row);

    const Policy policy_;
};
