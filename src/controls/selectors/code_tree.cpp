#include "controls/selectors/code_tree.h"

#include "platform/runtime/actions.h"
#include "platform/runtime/kept.h"
#include "platform/runtime/look.h"
#include "platform/runtime/memo.h"
#include "platform/runtime/pictures.h"
#include "platform/runtime/popup.h"
#include "platform/views/ground.h"

#include <QApplication>
#include <QFocusEvent>
#include <QHeaderView>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include <optional>

namespace {

QString code_of(CodeTree::Node node) {
    return node->data(0, Qt::UserRole).toString();
}

// Marks a node whose children are still to be added, so that a new node at the address of a deleted one is not
// taken for it.
constexpr int waiting_role = Qt::UserRole + 1;

// What a node looks like, as far as the style can tell from its option.
struct NodeLook {
    QString text;
    QFont font;
    QPalette palette;
    qint64 icon;
    QSize size, decoration;
    std::array<int, 8> kind;

    explicit NodeLook(const QStyleOptionViewItem& node)
        : text(node.text), font(node.font), palette(node.palette), icon(node.icon.cacheKey()), size(node.rect.size()),
          decoration(node.decorationSize), kind{static_cast<int>(node.state),
                                                static_cast<int>(node.features),
                                                node.checkState,
                                                static_cast<int>(node.displayAlignment),
                                                static_cast<int>(node.decorationAlignment),
                                                node.decorationPosition,
                                                node.textElideMode,
                                                node.direction | node.viewItemPosition << 4} {}

    bool operator==(const NodeLook&) const = default;
};

// The colours that the style paints a node's text, selection and focus with, in each state.
constexpr std::array<QPalette::ColorRole, 4> node_colours{QPalette::Text, QPalette::HighlightedText,
                                                          QPalette::Highlight, QPalette::Window};

// The ground under a node, where it is known to be plain: the view fills its viewport with its base and paints under a
// node's cell only the colour of every second row, and the style paints the node's selection, focus and background
// brush with the node. A view painted elsewhere, as into the picture of a drag, has no known ground.
std::optional<QColor> plain_ground(const QStyleOptionViewItem& node, const QPainter& painter) {
    const auto* view = qobject_cast<const QAbstractItemView*>(node.widget);
    if (!view || painter.device() != view->viewport() || node.features & QStyleOptionViewItem::Alternate ||
        node.backgroundBrush.style() != Qt::NoBrush)
        return {};
    const std::optional<Ground> ground = ground_of(*view->viewport());
    if (!ground || ground->within)
        return {};
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (const QPalette::ColorRole role : node_colours)
            if (node.palette.brush(group, role).style() != Qt::SolidPattern)
                return {};
    return ground->colour;
}

size_t qHash(const NodeLook& look, size_t seed = 0) {
    return qHashMulti(seed, look.text, look.icon, look.kind[0], look.size.width());
}

// The sizes of nodes, shared by all trees while the program runs.
kept::Memo<NodeLook, QSize>& known_sizes() {
    static kept::Memo<NodeLook, QSize> sizes(20'000);
    return sizes;
}

// The nodes kept as pictures on their view's ground.
const kept::Kind tree_node("tree node");

// Nodes are drawn by the style, which lays out and shapes each text anew every time it is measured. So each text's
// size is measured once while the program runs.
class NodeDelegate final : public QStyledItemDelegate {
public:
    explicit NodeDelegate(QAbstractItemView* view) : QStyledItemDelegate(view) {
        // A node's size holds until its data change or it may be gone, its address then another's.
        const auto forget = [this] { fitted_.clear(); };
        const QAbstractItemModel* nodes = view->model();
        connect(nodes, &QAbstractItemModel::dataChanged, this, forget);
        connect(nodes, &QAbstractItemModel::rowsAboutToBeRemoved, this, forget);
        connect(nodes, &QAbstractItemModel::columnsAboutToBeRemoved, this, forget);
        connect(nodes, &QAbstractItemModel::modelAboutToBeReset, this, forget);
        connect(nodes, &QAbstractItemModel::layoutAboutToBeChanged, this, forget);
    }

    // A node on a plain ground is laid down from a picture of it kept from an earlier painting, as laying down its
    // letters is most of painting it, and a tree paints every node in sight again each time its window opens: the 30
    // nodes in sight of 项目资料's tree take 5.3 M instructions painted by the style, 1.0 M from kept pictures
    // (`window_open` in docs/speed.md). Its branches are painted as before.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem node = option;
        initStyleOption(&node, index);
        const std::optional<QColor> ground = plain_ground(node, *painter);
        if (!ground)
            return QStyledItemDelegate::paint(painter, option, index);
        // The style draws the node's text in the node's font, whatever the painter's.
        if (!(painter->font() == node.font))
            painter->setFont(node.font);
        kept::paint(*painter, node.rect, *ground, kept_look(node), [&](QPainter& onto) {
            node.widget->style()->drawControl(QStyle::CE_ItemViewItem, &node, &onto, node.widget);
        });
    }

    // The column is fitted to the nodes at each change of the tree's size, each node measured anew; its size is kept
    // for as long as the node and the view's options for it stay as they are.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        if (option.features & QStyleOptionViewItem::WrapText)
            return QStyledItemDelegate::sizeHint(option, index);
        const OptionLook asked(option);
        if (asked != fitted_for_) {
            fitted_.clear();
            fitted_for_ = asked;
        }
        const std::pair<const void*, int> node{index.internalPointer(), index.column()};
        if (const QSize* fitted = fitted_.find(node))
            return *fitted;
        return fitted_.keep(node, measure(option, index));
    }

private:
    // What a node's size depends on among the view's options, before the node's own data are added to them.
    struct OptionLook {
        const QStyle* style = nullptr;
        QFont font;
        QSize decoration;
        std::array<int, 8> kind{};

        OptionLook() = default;
        explicit OptionLook(const QStyleOptionViewItem& option)
            : style(option.widget ? option.widget->style() : QApplication::style()), font(option.font),
              decoration(option.decorationSize), kind{static_cast<int>(option.state),
                                                      static_cast<int>(option.features),
                                                      static_cast<int>(option.displayAlignment),
                                                      static_cast<int>(option.decorationAlignment),
                                                      option.decorationPosition,
                                                      option.textElideMode,
                                                      option.direction,
                                                      option.showDecorationSelected} {}

        bool operator==(const OptionLook& other) const {
            return style == other.style && kind == other.kind && decoration == other.decoration && font == other.font;
        }
    };

    QSize measure(const QStyleOptionViewItem& option, const QModelIndex& index) const {
        QStyleOptionViewItem node = option;
        initStyleOption(&node, index);
        NodeLook look(node);
        look.size = {};
        kept::Memo<NodeLook, QSize>& sizes = known_sizes();
        if (const QSize* size = sizes.find(look))
            return *size;
        return sizes.keep(look, QStyledItemDelegate::sizeHint(option, index));
    }

    // All that the style paints a node from beyond its font, as the look of its kept picture.
    static kept::Look kept_look(const QStyleOptionViewItem& node) {
        kept::Look look(tree_node,
                        {node.icon.cacheKey(), node.state, node.features, node.checkState, node.displayAlignment,
                         node.decorationAlignment, node.decorationPosition, node.textElideMode, node.direction,
                         node.viewItemPosition, node.palette.currentColorGroup(), node.decorationSize.width(),
                         node.decorationSize.height(), node.showDecorationSelected, node.widget->isEnabled()},
                        {node.text, node.widget->style()->name()});
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            for (const QPalette::ColorRole role : node_colours)
                look << node.palette.color(group, role).rgba();
        return look;
    }

    mutable OptionLook fitted_for_;
    // As many as a large tree has in sight and about it.
    mutable kept::Memo<std::pair<const void*, int>, QSize> fitted_{20'000};
};

} // namespace

CodeTree::CodeTree(QWidget* parent) : QTreeWidget(parent) {
    setHeaderHidden(true);
    setUniformRowHeights(true);
    setIndentation(16);
    setItemDelegate(new NodeDelegate(this));
    setMinimumWidth(fontMetrics().height() * 8);
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    header()->setStretchLastSection(false);
    connect(this, &QTreeWidget::itemExpanded, this, [this](Node node) {
        if (!guarded([&] { grow(node); }))
            node->setExpanded(false);
    });
    connect(this, &QTreeWidget::itemSelectionChanged, this, [this] {
        // Not from within the click: the question that may follow would leave the view believing the button is down.
        if (!marking_)
            post(this, [this] { follow_operator(); });
    });
}

CodeTree::Node CodeTree::apart(const QString& code, const QString& label, const QString& picture) {
    auto* node = new QTreeWidgetItem({label});
    node->setData(0, Qt::UserRole, code);
    node->setIcon(0, icon(picture.isEmpty() ? "CLSDFOLD.ICO" : picture));
    return node;
}

CodeTree::Node CodeTree::add(Node parent, const QString& code, const QString& label, const QString& picture) {
    const Node node = apart(code, label, picture);
    if (parent && parent == growing_)
        grown_.append(node);
    else
        (parent ? parent : invisibleRootItem())->addChild(node);
    return node;
}

bool CodeTree::event(QEvent* event) {
    const bool done = QTreeWidget::event(event);
    // As it shows, the tree has learnt whether its nodes overflow it, yet would show or hide its scroll bars only by a
    // queued call, once the window is painted, and then paint them a second time. They are placed as it shows.
    if (event->type() == QEvent::Show) {
        QEvent placing(QEvent::LayoutRequest);
        QTreeWidget::event(&placing);
    }
    return done;
}

bool CodeTree::viewportEvent(QEvent* event) {
    // The column is fitted to the nodes as the tree takes its first size, just before it is painted in full; told of
    // that, the view would paint it all a second time.
    if (event->type() == QEvent::Resize && !viewport()->isVisible()) {
        const QSignalBlocker quietly(header());
        return QTreeWidget::viewportEvent(event);
    }
    return QTreeWidget::viewportEvent(event);
}

// The keyboard in a tree without a current node, as one filled anew with none chosen, stands on the first, which the
// style then frames, as Qt's views do for one that was never given a current node; nothing is chosen by that.
void CodeTree::focusInEvent(QFocusEvent* event) {
    if (event->reason() != Qt::MouseFocusReason)
        stand_on_first();
    QTreeWidget::focusInEvent(event);
}

void CodeTree::stand_on_first() {
    if (!currentIndex().isValid() && topLevelItemCount() > 0)
        selectionModel()->setCurrentIndex(indexFromItem(topLevelItem(0)), QItemSelectionModel::NoUpdate);
}

// A scroll bar that comes into sight while the tree is showing asks to be painted by a queued request; should the
// window be painted first, as it is when the tree is filled just after it shows, the bar would be painted a second
// time. Its request is taken at once, so that it joins the painting that is already due.
void CodeTree::updateGeometries() {
    const auto in_sight = [this] {
        return std::pair(verticalScrollBar()->isVisible(), horizontalScrollBar()->isVisible());
    };
    const auto before = in_sight();
    QTreeWidget::updateGeometries();
    if (in_sight() == before)
        return;
    for (QScrollBar* bar : {verticalScrollBar(), horizontalScrollBar()})
        for (QWidget* part : {static_cast<QWidget*>(bar), bar->parentWidget()})
            QCoreApplication::sendPostedEvents(part, QEvent::UpdateLater);
}

void CodeTree::add_later(Node node, std::function<void()> fill) {
    node->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    node->setData(0, waiting_role, true);
    waiting_[node] = std::move(fill);
}

void CodeTree::grow(Node node) const {
    if (!node || !node->data(0, waiting_role).toBool())
        return;
    auto waiting = waiting_.extract(node);
    node->setData(0, waiting_role, {});
    node->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicatorWhenChildless);
    if (waiting.empty())
        return;
    try {
        const QScopedValueRollback into(growing_, node);
        waiting.mapped()();
    } catch (...) {
        // The children may be read from the database; the node waits for them as before, to try again.
        qDeleteAll(std::exchange(grown_, {}));
        node->setData(0, waiting_role, true);
        node->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
        waiting_.insert(std::move(waiting));
        throw;
    }
    node->addChildren(std::exchange(grown_, {}));
}

void CodeTree::rebuild(const std::function<void()>& fill) {
    std::vector<QStringList> open;
    for (QTreeWidgetItemIterator node(this); *node; ++node)
        if ((*node)->isExpanded())
            open.push_back(path_of(*node));
    const int scrolled = verticalScrollBar()->value();

    const QScopedValueRollback quietly(marking_, true);
    clear();
    waiting_.clear();
    fill();
    for (const QStringList& path : open)
        if (const Node node = node_at(path))
            node->setExpanded(true);
    verticalScrollBar()->setValue(scrolled);
    while (!path_.isEmpty() && !node_at(path_))
        path_.removeLast();
    mark(node_at(path_));
    if (hasFocus())
        stand_on_first();
}

CodeTree::Node CodeTree::node_at(const QStringList& path) const {
    Node at = nullptr;
    for (const QString& code : path) {
        grow(at);
        const Node parent = at ? at : invisibleRootItem();
        at = nullptr;
        for (int i = 0; i < parent->childCount() && !at; ++i)
            at = code_of(parent->child(i)) == code ? parent->child(i) : nullptr;
        if (!at)
            break;
    }
    return at;
}

CodeTree::Node CodeTree::node(const QString& code, int level) const {
    // Growing each node before the iterator moves on keeps the order in which the whole tree would be searched.
    for (QTreeWidgetItemIterator node(const_cast<CodeTree*>(this)); *node; ++node) {
        if (code_of(*node) == code && (level == 0 || path_of(*node).size() == level))
            return *node;
        grow(*node);
    }
    return nullptr;
}

QStringList CodeTree::path_of(Node node) {
    QStringList path;
    for (; node; node = node->parent())
        path.prepend(code_of(node));
    return path;
}

void CodeTree::select(Node node) {
    mark(node);
    if (on_select)
        on_select();
}

void CodeTree::mark(Node node) {
    const QScopedValueRollback quietly(marking_, true);
    path_ = path_of(node);
    setCurrentItem(node);
    if (node)
        scrollToItem(node);
}

void CodeTree::follow_operator() {
    const QStringList wanted = path_of(selectedItems().value(0));
    if (wanted == path_ || wanted.isEmpty())
        return;
    mark(node_at(path_));
    // The answer may be a save that rebuilds the tree, so the node is looked up afterwards.
    if (!may_leave || may_leave())
        if (const Node node = node_at(wanted))
            select(node);
}

void CodeTree::mouseReleaseEvent(QMouseEvent* event) {
    QTreeWidget::mouseReleaseEvent(event);
    if (event->button() == Qt::RightButton)
        post(this, [this] { on_right_click ? on_right_click() : m_treeview_rbutton(*this); });
}

void m_treeview_rbutton(QTreeWidget& tree) {
    // Node by node, so that levels which are fetched on opening are reached too.
    const auto expand_all = [&tree] {
        for (QTreeWidgetItemIterator node(&tree); *node; ++node)
            (*node)->setExpanded(true);
    };
    pop_up({{"扩展所有项", expand_all}, {}, {"关闭所有项", [&tree] { tree.collapseAll(); }}});
}
