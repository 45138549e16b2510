#pragma once

#include "controls/selectors/code_tree.h"
#include "platform/datawindow/datastore.h"

// A tree that a definition describes: each of its stored rows names the list of one level (`d_name`), the columns that
// label its nodes (`label_column_name`, joined by +) and the column of their codes (`data_column_name`). A level below
// the first is retrieved, with its parent's code as the argument, when that parent is first opened.
class uo_treeview : public CodeTree {
public:
    explicit uo_treeview(const QString& tree_definition, QWidget* parent = nullptr);

    // Fills the top level with its rows that meet `condition`.
    void ue_populate(const Sql& condition = {});

    // May filter or sort a lower level's rows before they become nodes.
    std::function<void(DataStore& rows, int level)> ue_dwfilter;

private:
    void of_add_items(Node parent, const Sql& condition);

    DataStore levels_;
};

// The departments by their hierarchical codes, three characters a level, under one root.
class uo_treeview_bm : public CodeTree {
public:
    explicit uo_treeview_bm(QWidget* parent = nullptr);

    // The selected department's hierarchical code and its own; "000" and "" at the root.
    QString is_fds_fjbm() const { return code(); }
    QString is_fds_bmbm() const;

    // Follow what the window has just written to the table, at the selected node.
    void ue_addrow(const QString& as_fjbm, const QString& as_bmmc);
    void ue_editrow(const QString& as_fjbm, const QString& as_bmmc);
    void ue_delrow();
};
