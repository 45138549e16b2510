#include "controls/selectors/trees.h"

#include "platform/runtime/actions.h"

uo_treeview::uo_treeview(const QString& tree_definition, QWidget* parent) : CodeTree(parent) {
    require(!tree_definition.isEmpty(), "uo_treeview的tag值不允许为空, 请赋值, 如 d_treeview");
    levels_.set_definition(tree_definition);
    levels_.set_sort("level");
    connect(this, &QTreeWidget::itemExpanded, this, [this](Node node) {
        if (node->childIndicatorPolicy() != QTreeWidgetItem::ShowIndicator)
            return;
        node->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicatorWhenChildless);
        if (guarded([&] { of_add_items(node, {}); }))
            return;
        // An empty branch would say that it has nothing; the next opening tries again.
        qDeleteAll(node->takeChildren());
        node->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
        node->setExpanded(false);
    });
}

void uo_treeview::ue_populate(const Sql& condition) {
    rebuild([&] { of_add_items(nullptr, condition); });
}

void uo_treeview::of_add_items(Node parent, const Sql& condition) {
    const QStringList path = path_of(parent);
    const DataRow level = levels_.row(static_cast<int>(path.size()) + 1);
    DataStore items(level["d_name"].text());
    items.retrieve_where(condition, parent ? Values{path.back()} : Values{});
    if (parent && ue_dwfilter)
        ue_dwfilter(items, level.number());

    for (const DataRow item : items.rows()) {
        QStringList label;
        for (const QString& column : level["label_column_name"].text().split('+', Qt::SkipEmptyParts))
            label << item[column.trimmed()].text();
        const Node node = add(parent, item[level["data_column_name"].text()].text(), label.join("--"));
        if (level.number() < levels_.row_count())
            node->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    }
}

uo_treeview_bm::uo_treeview_bm(QWidget* parent) : CodeTree(parent) {
    const Node root = add(nullptr, "000", "所有部门");
    std::map<QString, Node> nodes{{"", root}};
    DataStore departments("d_bmwh");
    departments.retrieve();
    for (const DataRow department : departments.rows()) {
        const QString code = department["fds_fjbm"].text();
        if (const auto parent = nodes.find(code.left(code.size() - 3)); parent != nodes.end())
            nodes[code] = add(parent->second, code, department["fds_bmmc"].text());
    }
    root->setExpanded(true);
    select(root);
}

QString uo_treeview_bm::is_fds_bmbm() const {
    return level() > 1 ? sqlca.value("select fds_bmbm from tb_gy_bmb where fds_fjbm = ?"_sql(code())).text()
                       : QString();
}

void uo_treeview_bm::ue_addrow(const QString& as_fjbm, const QString& as_bmmc) {
    select(add(currentItem(), as_fjbm, as_bmmc));
}

void uo_treeview_bm::ue_editrow(const QString& as_fjbm, const QString& as_bmmc) {
    currentItem()->setText(0, as_bmmc);
    currentItem()->setData(0, Qt::UserRole, as_fjbm);
    select(currentItem());
}

void uo_treeview_bm::ue_delrow() {
    const Node gone = currentItem();
    if (const Node parent = gone->parent()) {
        select(parent);
        delete gone;
    }
}
