#pragma once

#include "controls/selectors/code_tree.h"

#include <QHash>

// The code of the node 所有项目.
inline const QString all_projects = "000";

// Adds 所有项目 and, nested below it, the operator's projects; one below a project that he lacks stays out.
// `add_contents` is called for each project that shows no sub-projects. Returns the projects' nodes by their codes.
QHash<QString, CodeTree::Node>
add_granted_projects(CodeTree& tree, const std::function<void(CodeTree::Node, const QString& project)>& add_contents);

// The operator's projects, the property types among their units, and the buildings that hold those units.
class uo_fczl : public CodeTree {
public:
    explicit uo_fczl(QWidget* parent = nullptr);

    // The codes at and above the selected node; "" for what lies below it.
    QString is_fds_xmbm() const;
    QString is_fds_wylx() const;
    QString is_fds_dlbm() const;

    // Reads the tree again. The selection stays where it can, and no handler is told.
    void reload();
    // Shows a building that has just got units of that type. A selected building is let go, so that choosing it again
    // reads its units anew.
    void ue_add_dl(const QString& as_wylx, const QString& as_dlbm);

    // A project, a property type or a building was selected. `on_select`, which calls these, may be replaced instead.
    std::function<void()> ue_selectxm, ue_selectwy, ue_selectdl;

private:
    void add_buildings(Node project_node, const QString& project);

    QHash<QString, Node> projects_;
};
