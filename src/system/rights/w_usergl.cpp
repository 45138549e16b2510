#include "controls/inputs/tick_box.h"
#include "controls/selectors/code_tree.h"
#include "framework/sheet.h"
#include "platform/runtime/pictures.h"
#include "system/rights/limits.h"
#include "system/rights/tick_grid.h"
#include "system/staff/staff.h"

#include <QLabel>
#include <QTabWidget>

// Operators and work groups, and what each may do. The member of a group has the group's modules and reports, but his
// own projects and limits.
class w_usergl final : public wroot_sheet {
public:
    w_usergl() : wroot_sheet({.title = "用户权限", .module = "0702", .picture = "module.gif", .menu = true}) {
        add_toolbar({"NEW", "EDIT", "DEL", "EXIT", "HELP"});
        const Tabs rights(pages, {{"功能权限", Column{modules, Row{own_records, stretch, all_modules}}},
                                  {"项目权限", Column{projects}},
                                  {"报表权限", Column{reports, Row{stretch, all_reports}}},
                                  {"折扣权限", Column{limits, Row{stretch, all_limits}}}});
        lay_out(Split{{tree, 1}, {Column{chosen_name, rights}, 2}});
        for (int page = 0; const char* picture : {"DFVS.ICO", "close01.ico", "report.ICO", "book16.ico"})
            pages->setTabIcon(page++, icon(picture));
        wf_power();

        set_up_modules();
        set_up_projects();
        store_on_click(all_reports, [this](bool on) { report_ticks.tick_all(on); });
        store_on_click(all_limits, [this](bool on) { allow_all_changes(on); });
        edits({limits});
        ask_on_closing({.text = "折扣权限的修改没有保存，仍要退出吗？", .preset = Answer::no, .saves_unasked = true});
        when(pages, &QTabWidget::currentChanged, [this] { post("ue_action_save"); });

        tree->may_leave = [this] { return save_limits(); };
        tree->on_select = [this] { show_chosen(); };
        fill_tree();
        tree->expandAll();
        show_chosen();
    }

private:
    enum Level { folder_level = 2, grantee_level };
    static inline const QString root = "999", operators = "0", work_groups = "1";

    QString chosen() const { return tree->code_at(grantee_level); }
    bool among_groups() const { return tree->code_at(folder_level) == work_groups; }

    // The pages need the rights 11 to 14.
    void wf_power() {
        for (int page = 0; page < pages->count(); ++page)
            pages->setTabEnabled(page, has_right(is_mkid + QString::number(11 + page)));
    }

    // A work group goes by its name alone, unless it was `just_saved`.
    void fill_tree(const QString& just_saved = {}) {
        const auto grantees = sqlca.rows(R"(
            select fds_czybm, fds_czybh, fds_czyxm, fdb_gzz,
                   coalesce((select g.fds_czyxm from tb_gy_czyb g where g.fds_czybm = c.fds_gzzbm), fds_gzzbm) as gzzmc
            from tb_gy_czyb c
            where fdb_scbs = 0 and (fdb_gzz = 1 or (fdb_czy = 1 and fdb_ztbz = 0)) and fds_czybm <> ? and {}
            order by fds_czybm
        )"_sql(super_user_code, listed_sites()));

        tree->rebuild([&] {
            const auto top = tree->add(nullptr, root, "用户和工作组", "5.gif");
            const auto people = tree->add(top, operators, "用户"), groups = tree->add(top, work_groups, "工作组");
            for (const Record& one : grantees) {
                const QString code = one["fds_czybm"].text(), group = one["gzzmc"].text();
                const bool is_group = one["fdb_gzz"].flag();
                QString label = one["fds_czyxm"].text();
                if (!is_group || code == just_saved)
                    label += "[" + one["fds_czybh"].text() + "]" + (group.isEmpty() ? "" : "  [" + group + "]");
                tree->add(is_group ? groups : people, code, label, is_group ? "3.gif" : "4.gif");
            }
        });
    }

    void show_chosen() {
        // Locked first, so that a load that fails leaves nobody else's rights open to change.
        unlock(false, false);
        own_records->setEnabled(false);
        chosen_name->clear();
        const auto grantee =
            sqlca.row("select fds_czyxm, fds_gzzbm, fdb_ckqx from tb_gy_czyb where fds_czybm = ?"_sql(chosen()));
        if (!grantee)
            return;

        const QString group = (*grantee)["fds_gzzbm"].text();
        unfolded.clear();
        for (TickGrid* shared : {&module_ticks, &report_ticks})
            shared->load(group.isEmpty() ? chosen() : group);
        project_ticks.load(chosen());
        if (!among_groups())
            complete_limits(chosen());
        f_setwhere(*limits, "fds_czybm = ?"_sql(chosen()));

        own_records->setChecked((*grantee)["fdb_ckqx"].flag());
        own_records->setEnabled(true);
        chosen_name->setText("当前授权人员为： " + (*grantee)["fds_czyxm"].text());
        unlock(group.isEmpty(), !among_groups());
    }

    void unlock(bool modules_and_reports, bool projects_and_limits) {
        modules->set_read_only(!modules_and_reports);
        reports->set_read_only(!modules_and_reports);
        all_modules->setEnabled(modules_and_reports);
        all_reports->setEnabled(modules_and_reports);
        projects->set_read_only(!projects_and_limits);
        limits->set_read_only(!projects_and_limits);
        all_limits->setEnabled(projects_and_limits);
    }

    void set_up_modules() {
        modules->set_header_sort(false);
        modules->on_double_click([this](DataRow module, const QString& column) {
            if (column == "fds_qx")
                fold(module, !unfolded.contains(module["fds_mkid"].text()));
        });
        modules->on_fold([this](DataRow module, bool open) { return fold(module, open); });
        show_unfolded();
        module_ticks.load("");
        store_on_click(all_modules, [this](bool on) { module_ticks.tick_all(on); });
        store_on_click(own_records, [this](bool on) {
            transact("保存失败！", [&] {
                sqlca.update("tb_gy_czyb", {{"fdb_ckqx", on}}, "fds_czybm = ?"_sql(chosen()));
            });
        });
    }

    // Opens or closes a module; whether it did. A module that has nothing below it, whatever it says, stays folded.
    bool fold(DataRow shown, bool open) {
        const QString module = shown["fds_mkid"].text();
        const auto is_child = [&](DataRow row) { return QStringView(row["fds_mkid"].text()).chopped(2) == module; };
        if (!shown["fdb_child"].flag() || open == unfolded.contains(module))
            return false;
        if (!open)
            unfolded.removeIf([&](const QString& code) { return code.startsWith(module); });
        else if (std::ranges::any_of(modules->rows(Buffer::filtered), is_child))
            unfolded << module;
        else
            return false;
        for (const DataRow row : modules->rows())
            row.set("fdb_check", unfolded.contains(row["fds_mkid"].text()));
        show_unfolded();
        return true;
    }

    // Asked of every module at each retrieval: the code is read without copying its parent's out of it.
    void show_unfolded() {
        modules->set_filter([this, column = QString("fds_mkid")](DataRow module) {
            const QString code = module[column].text();
            const QStringView parent = QStringView(code).chopped(2);
            return parent.isEmpty() || unfolded.contains(parent);
        });
    }

    void set_up_projects() {
        projects->set_header_sort(false);
        projects->before_change("fdb_ssxm", [this](Edit& edit) {
            transact("所属项目设置失败！",
                     [&] { set_home_project(chosen(), edit.value.flag() ? edit.row["fds_xmbm"].text() : ""); });
            for (const DataRow project : projects->rows())
                if (project != edit.row)
                    project.set("fdb_ssxm", 0);
        });
        // The home project keeps its mark on screen when it is revoked, and is home again when it is granted again.
        project_ticks.on_granted = [this](DataRow project) {
            if (project["fdb_ssxm"].flag())
                set_home_project(chosen(), project["fds_xmbm"].text());
        };
    }

    void allow_all_changes(bool allowed) {
        accept_edits();
        transact("数据保存失败!", [&] {
            for (const DataRow limit : limits->rows())
                limit.set({{"fdb_edit", allowed}, {"fdn_editmax", 0}});
            limits->save();
        });
    }

    // Only the limits wait for a save. One that fails leaves them as they were typed.
    void ue_action_save() override {
        accept_edits();
        if (has_changes())
            save_together({{limits, "数据保存失败!"}});
    }

    bool save_limits() { return trigger("ue_action_save"); }

    void ue_action_new() override {
        require(tree->level() == folder_level, "请选中树图中的“用户”或“工作组”后再新增！");
        show_saved((among_groups() ? open_window("w_czywh", work_groups) : open_window("w_czyxz")).text());
    }

    void ue_action_openedit() override {
        require(tree->level() == grantee_level, "请选中树图中的具体用户或工作组后再点击修改按钮！");
        if (save_limits())
            show_saved(open_window("w_czywh", chosen()).text());
    }

    void show_saved(const QString& code) override {
        if (code.isEmpty())
            return;
        fill_tree(code);
        tree->select(tree->node(code, grantee_level));
    }

    // An operator only loses his login, and can be given it back with all his rights; a group is gone for good.
    void ue_action_del() override {
        require(tree->level() == grantee_level, "请选中树图中的具体用户或工作组后再点击删除按钮！");
        if (!save_limits() ||
            (among_groups() &&
             !confirm("删除工作组将同时删除它的权限，其成员不再属于该组。确实要删除吗？", Answer::no)))
            return;
        transact("删除失败！", [&] {
            if (among_groups())
                delete_work_group(chosen());
            else
                sqlca.execute("update tb_gy_czyb set fdb_czy = 0 where fds_czybm = ?"_sql(chosen()));
        });
        const QStringList above = CodeTree::path_of(tree->itemAbove(tree->node_at(tree->path())));
        fill_tree();
        tree->select(tree->node_at(above));
    }

    CodeTree* tree = named("tv_1", new CodeTree(this));
    QLabel* chosen_name = named("st_1", new QLabel);
    QTabWidget* pages = named("tab_1", new QTabWidget);

    DataWindow* modules = grid("dw_1", "d_power");
    DataWindow* projects = grid("dw_2", "d_xmsqwh");
    DataWindow* reports = grid("dw_3", "d_bbqxb");
    DataWindow* limits = grid("dw_4", "d_xszkkz");
    TickGrid module_ticks{*modules, "fdb_power", module_grants, "权限修改失败！"};
    TickGrid project_ticks{*projects, "fdb_qx", project_grants, "项目权限修改失败！"};
    TickGrid report_ticks{*reports, "fdb_qx", report_grants, "报表权限修改失败！"};
    // The modules whose children are shown.
    QStringList unfolded;

    QCheckBox* all_modules = named("cbx_1", new QCheckBox("全选/全消"));
    QCheckBox* all_reports = named("cbx_3", new QCheckBox("全选/全消"));
    QCheckBox* all_limits = named("cbx_4", new QCheckBox("全选/全消"));
    QCheckBox* own_records = named("cbx_5", new QCheckBox("查看本人资料"));
};

REGISTER_WINDOW(w_usergl);
