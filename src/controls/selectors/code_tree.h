#pragma once

#include <QTreeWidget>
#include <functional>
#include <unordered_map>

// A tree whose nodes are known by their codes. Levels count from 1; a path is the codes from the top down.
class CodeTree : public QTreeWidget {
public:
    using Node = QTreeWidgetItem*;

    // Made in its window rather than alone, a tree has the palette of lists and trees before Qt makes the widgets
    // inside it; taken into the window later, it would pass that change down to each of them.
    explicit CodeTree(QWidget* parent = nullptr);

    // As the last child of `parent`, or at the top. Without a picture it is a folder.
    Node add(Node parent, const QString& code, const QString& label, const QString& picture = {});
    // A node of no tree yet. What is added below it tells no view, so a branch built on it and then put in the tree
    // with addTopLevelItem costs the view one insertion. Opening a node works only once it is in the tree.
    static Node apart(const QString& code, const QString& label, const QString& picture = {});
    // The node shows that it can be opened, and `fill` adds its children when it is first opened or when a look-up
    // has to pass through it. Until then a large tree costs only the nodes that can be seen. Should `fill` fail, the
    // node is left closed and waiting, and the failure goes on to the look-up or, on an opening, to the operator.
    void add_later(Node node, std::function<void()> fill);
    // Fills the tree anew. What was open stays open, and the selection stays on its node or falls back to the nearest
    // one above; `on_select` is not told.
    void rebuild(const std::function<void()>& fill);

    Node node_at(const QStringList& path) const;
    // The first node with that code, on `level` or on any.
    Node node(const QString& code, int level = 0) const;
    static QStringList path_of(Node node);

    // Of the selected node; "" and 0 when there is none.
    const QStringList& path() const { return path_; }
    QString code() const { return path_.value(level() - 1); }
    int level() const { return static_cast<int>(path_.size()); }
    // The code of the selected node's ancestor on that level; "" when the selection lies above it.
    QString code_at(int level) const { return path_.value(level - 1); }

    // Shows the node and tells `on_select`, without asking `may_leave`.
    void select(Node node);

    // Asked before the operator leaves the selected node, which is still selected meanwhile.
    std::function<bool()> may_leave;
    std::function<void()> on_select;
    // In place of the menu that expands or collapses everything.
    std::function<void()> on_right_click;

    QSize sizeHint() const override { return {200, 200}; }

protected:
    bool event(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void updateGeometries() override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void mark(Node node);
    void follow_operator();
    // Makes the first node current, where none is, without choosing it.
    void stand_on_first();
    // Adds the children that `add_later` left waiting, all in one insertion.
    void grow(Node node) const;

    QStringList path_;
    bool marking_ = false;
    mutable std::unordered_map<Node, std::function<void()>> waiting_;
    mutable Node growing_ = nullptr;
    mutable QList<Node> grown_;
};

// The pop-up menu of trees: 扩展所有项 and 关闭所有项.
void m_treeview_rbutton(QTreeWidget& tree);
