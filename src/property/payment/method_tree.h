#pragma once

#include "controls/selectors/code_tree.h"
#include "platform/db/sql.h"

// The payment methods by project, property type, sale type and kind. A project's branch is read when first opened,
// and the nodes under each of its property types are made when that is.
class uo_fkfs : public CodeTree {
public:
    enum Level { project_level = 1, property_type_level, sale_type_level, kind_level, method_level };

    uo_fkfs();

    // Starts afresh with the operator's projects, the first of them open and nothing selected.
    void uf_create();
    // The same, with every branch read at once.
    void uf_createtree();
    // These follow what was just written to the table. A method's node is null where the tree has no branch for it.
    Node uf_insertitem(const QString& as_fsbm);
    void uf_deleteitem(const QString& as_fsbm);
    Node uf_gethandle(const QString& as_fsbm) const { return node(as_fsbm, method_level); }
    // As uf_gethandle, whatever the case of the code.
    Node uf_handle(const QString& as_fsbm) const { return uf_gethandle(as_fsbm.toUpper()); }

    // The live methods under the selected node; none without one.
    Sql is_where() const;
    // For `on_select`: true while an arrow key is held, and then it is told again once the key is let go.
    bool defer_selection() { return ib_select = arrow_held_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // Reads the tree again, with the branch of that project.
    void reload(const QString& project);
    void uf_expand(Node project);
    void ue_keyup();

    bool arrow_held_ = false;
    bool ib_select = false;
};
