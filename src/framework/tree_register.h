#pragma once

#include "controls/selectors/code_tree.h"
#include "framework/sheet.h"

// A register of records filed under groups: the tree of the groups and their records on the left, the record's form
// beside it. Choosing another node saves what the form holds first, without asking; a new record joins the tree at
// its first save, a renamed one changes its label, a deleted one leaves it.
class TreeRegister : public wroot_sheet {
public:
    // What the tree lists and how the form names it.
    struct Filing {
        // The label of the one node above the groups.
        QString root;
        // code, label; in their order.
        Sql groups;
        // code, label, group code; in their order.
        Sql records;
        // Columns of the form: the record's key, its label and its group.
        QString key, label, group;
        // Said when the save or the delete fails, and asked before a delete.
        QString save_failure, delete_failure = "删除失败！", delete_question;
        // Choosing another node offers to save the form's changes, as the sheet's question asks, rather than saving
        // them unasked.
        bool ask_before_leaving = false;
    };

    enum Level { root_level = 1, group_level, record_level };

    // The live records of `table` under the operator's live projects, which they name in fds_xmbm.
    static Filing under_projects(const QString& table, const QString& key, const QString& label,
                                 const QString& save_failure, const QString& delete_question);

protected:
    // The form is dw_1, of that definition.
    TreeRegister(WindowTraits traits, const QString& form_definition, Filing filing);

    // Reads the groups and their records again, for a group that has just been added.
    void refill_tree() { fill_tree(); }

    // The group of the selection; "" at the root.
    QString selected_group() const { return tree->code_at(group_level); }

    // Shows the record of that code in the form and whatever goes with it.
    virtual void load(const QString& code);
    // Refuses, with a Refusal, what may not be stored. Runs inside the save's transaction.
    virtual void check() {}
    // Refuses, with the cursor on the label, a label that another live record of the same `scope` bears already; the
    // blanks around either are no part of it.
    void require_unique_label(const QString& scope, const QString& index, const QString& refusal);
    // The key of a new record, drawn inside the save's transaction.
    virtual QString new_key(DataRow record) = 0;
    // Stores the form and whatever goes with it.
    virtual void store() { form->save(); }
    // Empties the form and whatever goes with it.
    virtual void clear();
    // Once a record has been deleted, or a new one dropped.
    virtual void after_delete() {}

    // A fresh record in the form, ready for typing; false when the operator chose to stay with unsaved edits.
    bool start_new(const Fields& fields);
    // Saves what has changed; false when that was refused or failed, and the edits then stay on the screen.
    bool save_record();

    void ue_action_openedit() override;
    void ue_action_save() override { save_record(); }
    void ue_action_del() override;

    DataWindow* const form;
    CodeTree* const tree = named("tv_1", new CodeTree(this));

private:
    void fill_tree();
    void follow_selection();
    void file_saved(const QString& code, const QString& label, const QString& group, bool fresh);

    const Filing filing_;
};
