#include "property/payment/method_tree.h"

#include "database/codes.h"
#include "platform/datawindow/datastore.h"
#include "platform/runtime/actions.h"
#include "property/with_units.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <map>
#include <memory>
#include <vector>

namespace {

// The tree takes in each node put into it on its own, as a change of its own; grown apart, a branch comes in at once.
void put_in(CodeTree::Node parent, QTreeWidgetItem& grown) {
    parent->addChildren(grown.takeChildren());
}

struct Named {
    QString code, label;
};

// A method, under the property type that holds it.
struct Method {
    QString sale_type, kind;
    Named name;
};

// Under a property type: each sale type, each kind under each, and under its kind each method of the type.
void add_sale_types(CodeTree& tree, CodeTree::Node type, const std::vector<Named>& kinds,
                    const std::vector<Method>& methods) {
    // The first of each, as a look-up by path finds it.
    std::map<std::pair<QString, QString>, CodeTree::Node> kind_nodes;
    for (const char* sale : {sale_type::booked, sale_type::ordered, sale_type::contracted}) {
        const CodeTree::Node sale_node = tree.add(type, sale, sale, "DISTLSTL.ICO");
        for (const Named& kind : kinds)
            kind_nodes.try_emplace({sale, kind.code}, tree.add(sale_node, kind.code, kind.label, "SIGNL.ICO"));
    }
    for (const Method& method : methods)
        if (const auto kind = kind_nodes.find({method.sale_type, method.kind}); kind != kind_nodes.end())
            tree.add(kind->second, method.name.code, method.name.label, "NOTEL.ICO");
}

} // namespace

uo_fkfs::uo_fkfs() {
    // Five levels deep, and still room for a name, on a page of 1000 pixels.
    setMinimumWidth(5 * indentation() + 10 * fontMetrics().horizontalAdvance("付"));
    const auto open = [this](Node node) { guarded([&] { uf_expand(node); }); };
    connect(this, &QTreeWidget::itemExpanded, this, open);
    connect(this, &QTreeWidget::itemPressed, this, open);
}

void uo_fkfs::uf_create() {
    rebuild([] {});
    reload({});
    if (const Node first = topLevelItem(0)) {
        uf_expand(first);
        first->setExpanded(true);
    }
    // Filled as the window opens, the tree is laid out now; Qt would do it after the first paint, and a scroll bar
    // appearing then would paint the tree and the pages beside it once more. The column is fitted to the nodes on the
    // way, and the layout paints the whole tree anyway: told of the new width, the view would paint it all again.
    const QSignalBlocker quietly(header());
    doItemsLayout();
}

void uo_fkfs::uf_createtree() {
    uf_create();
    for (int project = 0; project < topLevelItemCount(); ++project)
        uf_expand(topLevelItem(project));
}

CodeTree::Node uo_fkfs::uf_insertitem(const QString& as_fsbm) {
    reload(sqlca.value("select fds_xmbm from tb_zl_fkfsb where fds_fsbm = ?"_sql(as_fsbm)).text());
    return uf_gethandle(as_fsbm);
}

void uo_fkfs::uf_deleteitem(const QString& as_fsbm) {
    reload(path_of(uf_gethandle(as_fsbm)).value(0));
}

Sql uo_fkfs::is_where() const {
    Sql where = "fdb_scbs = 0 and fds_xmbm = ?"_sql(code_at(project_level));
    const Sql us_zd[] = {"fds_lxbm"_sql, "fds_gmfs"_sql, "fds_gslx"_sql, "fds_fsbm"_sql};
    for (int level = property_type_level; const Sql& column : us_zd)
        where = where && equals_if_given(column, code_at(level++));
    return where;
}

void uo_fkfs::reload(const QString& project) {
    const auto projects =
        sqlca.rows("select fds_xmbm, fds_xmmc from tb_zl_xmb where fdb_scbs = 0 and {} order by fds_xmdm"_sql(
            projects_with_units("fds_xmbm"_sql)));
    const QStringList needed{project, code_at(project_level)};
    rebuild([&] {
        QTreeWidgetItem top;
        for (const Record& one : projects)
            add(&top, one["fds_xmbm"].text(), one["fds_xmmc"].text())
                ->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
        put_in(invisibleRootItem(), top);
        for (int at = 0; at < topLevelItemCount(); ++at)
            if (needed.contains(path_of(topLevelItem(at)).front()))
                uf_expand(topLevelItem(at));
    });
}

void uo_fkfs::uf_expand(Node project) {
    if (project->parent() || project->childCount() > 0)
        return;
    const QString code = path_of(project).front();
    // The project's types one after the other, each one look into the units' index instead of reading every unit.
    const auto types = sqlca.rows(R"(
        with recursive kinds (fds_wylx) as (
            select min(fds_wylx) from tb_zl_fczlb where fds_xmbm = ? and fdb_scbs = 0
            union all
            select (select min(u.fds_wylx) from tb_zl_fczlb u
                    where u.fds_xmbm = ? and u.fdb_scbs = 0 and u.fds_wylx > k.fds_wylx)
            from kinds k where k.fds_wylx is not null)
        select k.fds_wylx, t.fds_lxmc
        from kinds k left join tb_zl_wylxb t on t.fds_lxbm = k.fds_wylx and t.fdb_scbs = 0
        where trim(k.fds_wylx) <> '' order by k.fds_wylx
    )"_sql(code, code));
    DataStore kinds("ddw_gslx"), methods("d_zl_fkfs_store");
    kinds.set_sort("fds_lxmc");
    kinds.retrieve_where("fdb_scbs = 0"_sql);
    methods.retrieve_where("fds_xmbm = ?"_sql(code));

    auto kind_names = std::make_shared<std::vector<Named>>();
    for (const DataRow kind : kinds.rows())
        kind_names->push_back({kind["fds_gslx"].text(), kind["fds_lxmc"].text()});
    std::map<QString, std::vector<Method>> methods_of_type;
    for (const DataRow method : methods.rows())
        methods_of_type[method["fds_lxbm"].text()].push_back({method["fds_gmfs"].text(),
                                                              method["fds_gslx"].text(),
                                                              {method["fds_fsbm"].text(), method["fds_fsmc"].text()}});

    QTreeWidgetItem branch;
    for (const Record& type : types) {
        const QString type_code = type["fds_wylx"].text();
        const Node type_node = add(&branch, type_code, type["fds_lxmc"].text(), "PENS03.ICO");
        // Its sale types, kinds and methods are made once it is opened or looked through.
        add_later(type_node, [this, type_node, kind_names, methods = methods_of_type[type_code]] {
            add_sale_types(*this, type_node, *kind_names, methods);
        });
    }
    put_in(project, branch);
}

void uo_fkfs::keyPressEvent(QKeyEvent* event) {
    arrow_held_ = event->isAutoRepeat() && (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down);
    CodeTree::keyPressEvent(event);
}

void uo_fkfs::keyReleaseEvent(QKeyEvent* event) {
    CodeTree::keyReleaseEvent(event);
    if (!event->isAutoRepeat())
        ue_keyup();
}

// The key's release will go elsewhere.
void uo_fkfs::focusOutEvent(QFocusEvent* event) {
    CodeTree::focusOutEvent(event);
    ue_keyup();
}

void uo_fkfs::ue_keyup() {
    arrow_held_ = false;
    if (std::exchange(ib_select, false))
        post(this, [this] { select(node_at(path())); });
}
