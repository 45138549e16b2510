#pragma once

#include "framework/single.h"

// The cycle of master records edited together, each of which owns rows of another table: those of the current master
// are read with its `key` as their one argument, are given it and saved with it, go with it when it is deleted, and
// are added and taken away one by one, from their pop-up menu, while the edit switch is open. Masters may also be
// listed in a view where they are not typed.
class EditWithRows : public EditTogether {
public:
    EditWithRows(DataWindow& masters, EditManner manner, DataWindow& rows, const QString& key,
                 DataWindow* list = nullptr);

protected:
    std::vector<DataWindow*> views() const override;
    void follow_record() override;
    void check_belongings() override;
    void write_belongings() override;
    void delete_belongings() override;
    bool belongings_modified() const override { return rows_.modified(); }
    // The rows of one master are read afresh for the next: their changes are kept only by saving them.
    bool may_leave_record() override;

private:
    DataWindow& rows_;
    const QString key_;
};

// A sheet of master records and, beside or below them, the rows that belong to the current one. Those rows are read
// with the master's `key` as their one argument, are given it when saved, and go with their master when it is
// deleted. A descendant names the two definitions and lays the grids out, with lay_out_grids or as it likes. No window
// of the program stands on it yet: it is the ready ancestor of a new sheet of that shape, whose masters are records of
// a table of their own, typed and saved with their rows once the edit switch is open. A sheet of groups that are stored
// only as their rows, or one that saves records of several kinds together, is not of that shape.
class wroot_md : public wroot_edit {
public:
    wroot_md(WindowTraits traits, const QString& master, const QString& detail, const QString& key);

protected:
    // One above the other, or side by side, each with a share of the room that the operator can change.
    void lay_out_grids(Qt::Orientation orientation = Qt::Vertical);

    uo_dw* const dw_master;
    uo_dw* const dw_detail;

private:
    EditWithRows records_;
};

// A sheet of master records shown twice, as a list and in a form where they are typed, with the rows of the current
// one in a third grid, which are saved and deleted with it. No window of the program stands on it yet: it is the ready
// ancestor of a new sheet of that shape, whose masters, like those above, are records of a table of their own.
class wroot_mds : public wroot_edit {
public:
    wroot_mds(WindowTraits traits, const QString& list, const QString& form, const QString& sublist,
              const QString& key);

protected:
    // The list above, the form and the rows below it side by side.
    void lay_out_grids();

    uo_dw* const dw_master;
    uo_dw* const dw_detail;
    uo_dw* const dw_sublist;

private:
    EditWithRows records_;
};

// The older sheet of one grid, whose toolbar follows what the grid needs: saving is offered once something was typed,
// and printing not at all. The grid keeps its own cycle; the descendant decides which events reach it. No window of the
// program stands on it yet: it is kept for a sheet of one grid that wants that toolbar. The fee items' grid, whose
// edit switch is offered from the start, whose delete follows the current row and whose save stays offered once it has
// been offered, is not one of those.
class wroot_single_old : public wroot_sheet {
public:
    wroot_single_old(WindowTraits traits, const QString& definition);

protected:
    void open() override;
    // Brings the save button and the edit switch's button in line with the grid.
    void ue_action_saveena();

    uo_dw_single* const dw_master;
};

inline const QString save_changes_question = "数据已经发生改变你要保存吗？";

// What a modal form of one record is opened with.
struct DetailRequest {
    // The record's key; empty for a new record.
    QString key;
};

// A modal form of one record: opened with a DetailRequest, it saves with OK, whose result is the key saved, and asks
// before Exit or the close box drops any changes. A descendant names the definition and the key column, loads the
// record with wf_setwhere or starts a new row, and gives the checks and the code of a new record, which is drawn inside
// the save's transaction.
class wroot_detail : public wroot_sheet {
public:
    using Parameter = DetailRequest;
    explicit wroot_detail(WindowTraits traits, const DetailRequest& parameter = {}, const QString& definition = {});

protected:
    // Throws Refusal to stop the save; false stops it without a word. It runs inside the save's transaction, so that
    // what it reads is what is stored.
    virtual bool wf_save_check() { return true; }
    // The code of a new record; empty when none can be given.
    virtual QString wf_getbm() { return {}; }
    // Reads the record `is_bm` into the form.
    void wf_setwhere();
    // Gives the new record its code.
    virtual void ue_setitem(const QString& code);
    // Runs inside the save's transaction: a new record takes its code, and the form is written. Returns the record's
    // key.
    virtual QString store();
    // Once the record is stored.
    virtual void after_save() {}
    void ue_action_save() override;
    QString saved_record() const override;
    void show_saved(const QString& key) override;
    // Reads the record that was kept into the form first.
    bool show_kept_save(const QString& record) override;
    // What OK and Exit do.
    void save();
    void leave();

    DataWindow* const dw_1;
    uo_c_basebutton* const cb_ok;
    uo_c_basebutton* const cb_exit;

    QString is_primary;
    // Null for a form that takes no code.
    Value is_bm;
    QString is_save;
    // OK makes the check also while nothing has been typed, so that an entry that is required is asked for.
    bool checks_untouched = false;
    // What a failed save says, and under which title.
    QString save_failure = "保存失败！";
    QString save_failure_title;
};
