#include "framework/sheet.h"
#include "functions/default_project.h"
#include "platform/runtime/pictures.h"
#include "property/projects/project_pages.h"
#include "property/projects/project_tree.h"
#include "property/projects/w_zl_tpwh.h"
#include "system/dictionary/dictionary.h"

#include <QSet>
#include <QTabWidget>

// Keeps projects, their buildings and unit types, and the property types. The toolbar acts on the page that shows.
class w_zl_xmwh final : public wroot_sheet {
public:
    w_zl_xmwh() : wroot_sheet({.title = "项目资料", .module = "0101", .picture = "03_01_1.gif", .menu = true}) {
        add_toolbar({"NEW", "EDIT", "DEL", "SAVE", "REPORT", "EXIT", "HELP"});
        const auto drawings = [this](const QString& name, const QString& what, const QString& kind,
                                     const QString& right) {
            return Row{stretch, button(name, what + "图纸", right,
                                       [=, this] { show_drawings(kind, "请先选择" + what + "！"); })};
        };
        lay_out(Split{
            {tree, 1},
            {Tabs{tabs,
                  {{"项目资料", Column{Grow{Scroll{Column{project, stretch}, Qt::Vertical}},
                                       drawings("cb_3", "项目", picture_kind::project, "010115")}},
                   {"大楼资料", Column{Grow{Scroll{Column{building, stretch}, Qt::Vertical}},
                                       drawings("cb_1", "大楼", picture_kind::building, "010116")}},
                   {"物业类型", property_types},
                   {"户型资料",
                    SplitDown{{Yields{unit_types}, 2},
                              {Column{unit_type, drawings("cb_2", "户型", picture_kind::unit_type, "010117")}, 1}}}}},
             4}});
        edits({project, building, property_types, unit_type}, "要先保存数据吗？", Answer::no);

        for (int index = 0; const char* picture : {"CreateLibrary5!", "Window!", "ToDoList!", "Custom085!"})
            tabs->setTabIcon(index++, icon(picture));
        turn_to(projects);
        when(tabs, &QTabWidget::currentChanged, [this] { follow_tabs(); });

        f_setwhere(*property_types, "fdb_scbs = 0"_sql);
        use_dictionary(*unit_type);
        follow_unit_type_areas(*unit_type);
        unit_types->before_row_change([this] { return may_leave(); });
        unit_types->on_row_changed([this] { show_unit_type(); });

        tree->may_leave = [this] { return save_pending(); };
        tree->on_select = [this] { show_selected(); };
        fill_tree();
    }

    // From 0, invisible, to 255. It shows only while the window stands outside the frame.
    void of_opacity(int v_opacity) { setWindowOpacity(v_opacity / 255.0); }

private:
    enum Page { projects, buildings, types_of_property, types_of_unit };
    static constexpr std::array kinds{&project_page, &building_page, &property_type_page, &unit_type_page};

    const ProjectPage& kind() const { return *kinds[ii_tab]; }
    DataWindow& idw_dw() const { return *std::array{project, building, property_types, unit_type}[ii_tab]; }
    QString page_right(int page) const { return is_mkid + kinds[page]->right; }

    bool building_selected() const { return tree->code().size() > 6; }
    QString is_fds_xmbm() const { return building_selected() ? tree->code_at(tree->level() - 1) : tree->code(); }

    // Pages

    void turn_to(Page page) {
        const QSignalBlocker quietly(tabs);
        tabs->setCurrentIndex(ii_tab = page);
        // The window opens on the first page whatever the rights, so that one is barred only once it is left.
        for (int other = 0; other < tabs->count(); ++other)
            tabs->setTabEnabled(other, other == page || has_right(page_right(other)));
    }

    void follow_tabs() {
        const auto wanted = static_cast<Page>(tabs->currentIndex());
        if (!has_changes())
            return turn_to(wanted);
        turn_to(ii_tab);
        post([this, wanted] {
            accept_edits();
            if (!may_leave({.text = "有输入尚未保存，你需要保存吗？", .preset = Answer::no, .stays_after_saving = true},
                           Unsaved::kept))
                return;
            discard_changes();
            turn_to(wanted);
        });
    }

    void discard_changes() override {
        idw_dw().revert();
        show_pages();
    }

    bool save_pending() { return !has_changes() || trigger("ue_action_save"); }

    // The tree

    // Which projects hold buildings is all that shows before a project is opened, so its buildings are read then.
    void fill_tree() {
        const QStringList holding = sqlca.texts("select distinct fds_xmbm from tb_zl_dlb where fdb_scbs = 0"_sql);
        const QSet<QString> held(holding.begin(), holding.end());
        projects_.clear();
        tree->rebuild([&] {
            projects_ = add_granted_projects(*tree, [&](CodeTree::Node node, const QString& code) {
                if (held.contains(code))
                    tree->add_later(node, [this, node, code] { add_buildings(node, code); });
            });
        });
    }

    void add_buildings(CodeTree::Node project_node, const QString& project) {
        for (const Record& one : sqlca.rows(R"(
                select fds_dlbm, fds_dlmc from tb_zl_dlb
                where fds_xmbm = ? and fdb_scbs = 0 order by fds_dldh, fds_dlbm
            )"_sql(project)))
            tree->add(project_node, one["fds_dlbm"].text(), one["fds_dlmc"].text(), "close01.ico");
    }

    // Only the project of a building is opened to find it.
    CodeTree::Node saved_node(const QString& project, const QString& code) const {
        const CodeTree::Node project_node = projects_.value(project);
        return ii_tab == buildings && project_node ? tree->node_at(CodeTree::path_of(project_node) << code)
                                                   : projects_.value(code);
    }

    void show_selected() {
        show_pages();
        if (building->current())
            turn_to(buildings);
    }

    // No page is left showing a record of another project.
    void show_pages() {
        const Value listed_type = unit_types->get("fds_hxbm");
        f_setwhere(*project, "fds_xmbm = ? and fdb_scbs = 0"_sql(is_fds_xmbm()));
        if (building_selected() && has_right(page_right(buildings)))
            f_setwhere(*building, "fds_dlbm = ? and fdb_scbs = 0"_sql(tree->code()));
        else
            building->reset();
        list_unit_types(listed_type);
        set_editing(false);
    }

    void list_unit_types(const Value& wanted) {
        f_setwhere(*unit_types, "fds_xmbm = ? and fdb_scbs = 0"_sql(is_fds_xmbm()));
        if (const DataRow row = unit_types->find("fds_hxbm", wanted))
            unit_types->set_current(row);
        show_unit_type();
    }

    void show_unit_type() {
        f_setwhere(*unit_type, "fds_hxbm = ?"_sql(unit_types->get("fds_hxbm").text()));
        unit_type->set_read_only(true);
    }

    // The toolbar

    void ue_action_new() override {
        require_right(page_right(ii_tab));
        if (!save_pending())
            return;
        Fields start = kind().new_record(is_fds_xmbm());
        start.insert(start.end(), {{"fds_czybm", gs_czybm}, {"fds_ywdbm", gs_ywdbm}});
        if (ii_tab != types_of_property)
            idw_dw().reset();
        idw_dw().set_read_only(false);
        idw_dw().focus_on({}, idw_dw().insert_row(start));
    }

    void ue_action_openedit() override {
        require_right(page_right(ii_tab));
        if (!idw_dw().current())
            return;
        idw_dw().set_read_only(false);
        idw_dw().focus_on();
    }

    void ue_action_save() override {
        require_right(page_right(ii_tab));
        accept_edits();
        if (!has_changes())
            return;
        const bool new_project = ii_tab == projects && project->current().is_new();
        const QString in_project = is_fds_xmbm();
        transact(kind().save_failure, [&] { kind().save(idw_dw(), in_project); });
        idw_dw().set_read_only(true);
        if (new_project)
            f_setsqxm();

        const QString code = idw_dw().get(kind().key).text();
        if (ii_tab == types_of_property) {
            f_childretrieve("fds_wylx", *unit_type);
            f_childretrieve("fds_wylx", *unit_types);
        } else if (ii_tab == types_of_unit) {
            f_childretrieve("fds_txbm", *unit_types);
            list_unit_types(code);
        } else {
            fill_tree();
            tree->select(saved_node(in_project, code));
        }
    }

    void ue_action_del() override {
        require_right(page_right(ii_tab));
        const DataRow record = idw_dw().current();
        if (!record)
            return;
        if (record.is_new())
            return ii_tab == types_of_property ? property_types->discard_row(record) : discard_changes();
        kind().check_delete(record);
        if (!confirm(kind().delete_question, Answer::no))
            return;

        const QString code = record[kind().key].text();
        transact("资料删除失败！", [&] {
            kind().check_delete(record);
            retire(idw_dw(), record, "资料删除失败！");
            if (ii_tab == projects)
                sqlca.execute("delete from tb_gy_xmsqb where fds_xmbm = ?"_sql(code));
        });
        if (ii_tab == projects && code == gs_xmbm)
            gs_xmbm.clear();

        if (ii_tab == types_of_property)
            f_childretrieve("fds_wylx", *unit_type);
        else if (ii_tab == types_of_unit)
            list_unit_types(null);
        else
            ue_delrow();
    }

    void ue_delrow() {
        const QStringList above = CodeTree::path_of(tree->itemAbove(tree->currentItem()));
        fill_tree();
        tree->select(tree->node_at(above));
    }

    void show_drawings(const QString& picture_kind, const QString& without_record) {
        require_right(page_right(ii_tab));
        const QString code = idw_dw().get(kind().key).text();
        require(!code.isEmpty(), without_record);
        open_window("w_zl_tpwh", PictureRequest{.kind = picture_kind, .owner = code, .editable = true});
    }

    Page ii_tab = projects;
    CodeTree* tree = named("tv_1", new CodeTree(this));
    QHash<QString, CodeTree::Node> projects_;
    QTabWidget* tabs = named("tab_1", new QTabWidget);
    DataWindow* project = grid("dw_1", "d_zl_xmb_detail");
    DataWindow* building = grid("dw_2", "d_zl_dlb_detail");
    DataWindow* property_types = grid("dw_3", "d_zl_wylxb_sheet");
    DataWindow* unit_types = grid("dw_4", "d_zl_hxb_sheet");
    DataWindow* unit_type = grid("dw_5", "d_zl_hxb_detail");
};

REGISTER_WINDOW(w_zl_xmwh);
