#include "property/projects/project_tree.h"

#include "functions/rights.h"
#include "platform/db/database.h"

#include <QSet>

namespace {

// A node's kind shows in the length of its code; a property type's is its project's followed by its own.
constexpr int project_code_length = 6, building_code_length = 9, type_code_length = 12;
// So many fit the window with the whole tree unfolded.
constexpr int buildings_in_sight = 16;

QString last_of_length(const QStringList& path, int length) {
    const auto found =
        std::find_if(path.rbegin(), path.rend(), [&](const QString& code) { return code.size() == length; });
    return found == path.rend() ? "" : *found;
}

} // namespace

QHash<QString, CodeTree::Node>
add_granted_projects(CodeTree& tree, const std::function<void(CodeTree::Node, const QString&)>& add_contents) {
    // Parents come before their children.
    const auto projects = sqlca.rows(R"(
        select fds_xmbm, fds_xmmc, fds_fjbm from tb_zl_xmb
        where fdb_scbs = 0 and length(fds_fjbm) >= 3 and {} order by length(fds_fjbm), fds_xmdm
    )"_sql(gs_sqxm("fds_xmbm"_sql)));

    // Built apart and put in whole, the nodes tell the view nothing one by one.
    const CodeTree::Node root = CodeTree::apart(all_projects, "所有项目", "CreateLibrary5!");
    QHash<QString, CodeTree::Node> by_place{{"", root}}, by_code;
    std::vector<std::pair<CodeTree::Node, QString>> shown;
    for (const Record& project : projects) {
        const QString place = project["fds_fjbm"].text(), code = project["fds_xmbm"].text();
        if (const CodeTree::Node parent = by_place.value(place.chopped(3)))
            shown.emplace_back(by_code[code] = by_place[place] = tree.add(parent, code, project["fds_xmmc"].text()),
                               code);
    }
    for (const auto& [node, code] : shown)
        if (node->childCount() == 0)
            add_contents(node, code);
    tree.addTopLevelItem(root);
    root->setExpanded(true);
    return by_code;
}

uo_fczl::uo_fczl(QWidget* parent) : CodeTree(parent) {
    on_select = [this] {
        const auto length = code().size();
        const auto& handler = length == building_code_length ? ue_selectdl
                              : length == type_code_length   ? ue_selectwy
                                                             : ue_selectxm;
        if (handler && code() != all_projects)
            handler();
    };
    reload();
}

QString uo_fczl::is_fds_xmbm() const {
    return last_of_length(path(), project_code_length);
}

QString uo_fczl::is_fds_wylx() const {
    return last_of_length(path(), type_code_length).mid(project_code_length);
}

QString uo_fczl::is_fds_dlbm() const {
    return last_of_length(path(), building_code_length);
}

void uo_fczl::reload() {
    // Until a project is opened the tree shows only whether it holds buildings, so its buildings are read then. Each
    // project is one look for its first building that holds a unit of a live type.
    const QStringList holding = sqlca.texts(R"(
        select p.fds_xmbm from (select distinct fds_xmbm from tb_zl_dlb) p
        where exists (
            select 1 from tb_zl_dlb b join tb_zl_wylxb t on t.fdb_scbs = 0
            where b.fds_xmbm = p.fds_xmbm and b.fdb_scbs = 0 and 1 = (
                select 1 from tb_zl_fczlb u
                where u.fds_dlbm = b.fds_dlbm and u.fds_wylx = t.fds_lxbm and u.fdb_scbs = 0 limit 1))
    )"_sql);
    const QSet<QString> held(holding.begin(), holding.end());
    projects_.clear();
    rebuild([&] {
        projects_ = add_granted_projects(*this, [&](Node project_node, const QString& project) {
            if (held.contains(project))
                add_later(project_node, [this, project_node, project] { add_buildings(project_node, project); });
        });
    });
    // Node by node, so that the buildings are added as their projects open.
    if (holding.size() <= buildings_in_sight)
        for (QTreeWidgetItemIterator node(this); *node; ++node)
            (*node)->setExpanded(true);
}

void uo_fczl::add_buildings(Node project_node, const QString& project) {
    QHash<QString, Node> types;
    // Each pair is one look into the units' index, where their distinct pairs would read every unit. As an exists,
    // PostgreSQL would look by the building alone and read past its units of the other types.
    for (const Record& building : sqlca.rows(R"(
        select t.fds_lxbm, t.fds_lxmc, b.fds_dlbm, b.fds_dlmc
        from tb_zl_dlb b join tb_zl_wylxb t on t.fdb_scbs = 0
        where b.fds_xmbm = ? and b.fdb_scbs = 0 and 1 = (
            select 1 from tb_zl_fczlb u
            where u.fds_dlbm = b.fds_dlbm and u.fds_wylx = t.fds_lxbm and u.fdb_scbs = 0 limit 1)
        order by t.fds_lxbm, b.fds_dldh, b.fds_dlbm
    )"_sql(project))) {
        const QString type = building["fds_lxbm"].text();
        if (!types.contains(type))
            types[type] = add(project_node, project + type, building["fds_lxmc"].text(), "PENS03.ICO");
        add(types[type], building["fds_dlbm"].text(), building["fds_dlmc"].text(), "close01.ico");
    }
}

void uo_fczl::ue_add_dl(const QString& as_wylx, const QString& as_dlbm) {
    reload();
    if (!is_fds_dlbm().isEmpty())
        select(currentItem()->parent());
    // Only the building's own project is opened to find it.
    const QString project = as_dlbm.left(project_code_length);
    if (const Node project_node = projects_.value(project))
        if (const Node building = node_at(path_of(project_node) << project + as_wylx << as_dlbm))
            scrollToItem(building);
}
