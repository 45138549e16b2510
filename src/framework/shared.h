#pragma once

#include "framework/single.h"

class QTabWidget;

// A list that carries the edit cycle of its records, which are typed in a form of the same rows. Each keeps its own
// current row, on the same record as the other's.
class uo_dw_share_master : public uo_dw {
public:
    explicit uo_dw_share_master(const QString& definition, QWidget* parent = nullptr);

    EditTogether& cycle() { return cycle_; }

private:
    EditTogether cycle_;
};

// The form in which the records of a list are typed: it shows the list's rows, and the list's edit switch frees it.
class uo_dw_share_detail : public uo_dw {
public:
    uo_dw_share_detail(const QString& definition, uo_dw_share_master& list, QWidget* parent = nullptr);
};

// A sheet of records shown as a list and in a form, side by side or one above the other; the list takes the sheet's
// events. A descendant names the two definitions, which read the same columns, and lays them out. No window of the
// program stands on it yet: it is the ready ancestor of a new sheet of that shape, whose form shows no column that the
// list does not read. A contract template's page, which joins its project and reads what its list lacks, is not of
// that shape, nor the mortgages, whose form holds the one loan shown while the list holds those stored.
class wroot_share : public wroot_edit {
public:
    wroot_share(WindowTraits traits, const QString& list, const QString& form);

protected:
    // Fills the room of a new record, once it is added.
    virtual void ue_action_newdefault(DataRow) {}
    void lay_out_grids(Qt::Orientation orientation = Qt::Horizontal);

    uo_dw_share_master* const dw_master;
    uo_dw_share_detail* const dw_detail;
};

// The same on two tabs: the list on the first, the form on the second, which comes to the front for a new record. No
// window of the program stands on it yet either: the project data's tabs hold four kinds of record, each with its own
// list, rights and save, and are not one list and its form.
class wroot_share_tab : public wroot_edit {
public:
    wroot_share_tab(WindowTraits traits, const QString& list, const QString& form);

protected:
    void ue_action_new() override;
    void ue_action_newcopy() override;
    // Asks first.
    void ue_action_print() override;

    QTabWidget* const tab_1;
    uo_dw* const dw_master;
    uo_dw* const dw_detail;

private:
    EditTogether records_;
};
