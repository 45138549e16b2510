#include "controls/selectors/code_list.h"
#include "framework/sheet.h"
#include "property/generation/unit_range.h"
#include "sales/chart/chart_canvas.h"
#include "sales/chart/chart_dialogs.h"
#include "sales/chart/stored_charts.h"

// The designer of custom charts: a grid whose cells each hold a unit or a free text. It starts on the project given.
class w_xs_xkbzdy final : public wroot_sheet {
public:
    using Parameter = QString;

    explicit w_xs_xkbzdy(const QString& first_project)
        : wroot_sheet({.title = "销控表自定义",
                       .module = "0203",
                       .picture = "05_03_2.gif",
                       .modal = true,
                       .size = {1080, 640}}) {
        lay_out(Column{Flow{Row{"项目：", project}, Row{"图文名称：", charts}, stretch,
                            named("cb_3", new uo_c_basebutton("生成(&C)", "Flash105.ico", [this] { ue_action_new(); })),
                            named("cb_2", new uo_c_basebutton("房产范围", "Find.ico", [this] { list_units(); })),
                            button("cb_1", "保存(&S)", [this] { ue_action_save(); }),
                            button("cb_4", "删除(&D)", [this] { ue_action_del(); }),
                            button("cb_6", "退出(&E)", [this] { close(); })},
                       Grow{Split{{canvas, 3}, {unit_pane, 1}}}});
        unit_pane->hide();
        units->change_definition([](Definition& list) {
            for (ColumnDef& column : list.columns)
                column.hidden = !QStringList{"compute_2", "fds_fjh", "fds_hxmc"}.contains(column.name);
        });
        charts->setMinimumWidth(180);

        project->selectionchanged = [this] { list_charts(); };
        charts->selectionchanged = [this] { load(); };
        canvas->on_double_click = [this] { type_text(); };
        units->on_double_click([this](DataRow row, const QString&) { place(row); });
        project->fill(gs_sqxm("fds_xmbm"_sql));
        project->pick(first_project);
        list_charts();
        clear();
    }

private:
    // A stored chart stays in its project, whichever is chosen meanwhile.
    QString chart_project() const { return key.isEmpty() ? project->is_bm() : stored_project; }

    void list_charts() {
        charts->fill({}, {project->is_bm(), ""});
        charts->setCurrentIndex(charts->findData(key));
    }

    void clear() { canvas->clear("单击“生成”新建图文，再双击单元格输入房间号或文字"); }

    void display(const ChartLayout& layout) { canvas->show_chart(layout, states_of(layout)); }

    static ChartContents states_of(const ChartLayout& layout) {
        return ChartQuery().read(one_of("fds_fcbm"_sql, layout.units()));
    }

    // A chart that cannot be read leaves nothing on screen to be saved over it, but can be deleted.
    void load() {
        clear();
        key = charts->is_bm();
        stored_project = project->is_bm();
        const auto stored = stored_chart(key);
        require(stored.has_value(), "该图文已被删除！");
        if (const auto layout = open_chart(*stored))
            display(*layout);
    }

    void ue_action_new() override {
        if (const QString name = open_window("w_xs_xkbsc", &wanted).text(); !name.isEmpty())
            wf_create(name);
    }

    void wf_create(const QString& as_twmc) {
        key.clear();
        charts->setCurrentIndex(-1);
        display(wf_create_grid(as_twmc, wanted.ii_row, wanted.ii_column, wanted.geometry));
    }

    void write(const ChartLayout::Cell& cell) {
        canvas->write(canvas->selected(), cell);
        canvas->set_contents(states_of(*canvas->chart()));
    }

    void type_text() {
        const QString text = open_window("w_xs_xkbzdylr").text();
        if (text.isEmpty())
            return;
        const Value unit =
            sqlca.value("select fds_fcbm from tb_zl_fczlb where fdb_scbs = 0 and fds_xmbm = ? and fds_fjh = ?"_sql(
                chart_project(), text));
        write({unit.text(), text});
    }

    void list_units() {
        const auto range = choose_unit_range();
        if (!range)
            return;
        const int found =
            f_setwhere(*units, "fdb_scbs = 0 and fds_xmbm = ? and fds_fcbm in ({})"_sql(chart_project(), *range));
        require(found > 0, "所选范围内没有本项目的房间！");
        unit_pane->show();
    }

    void place(DataRow row) {
        if (!row)
            return;
        require(canvas->selected() >= 0, "请先选择单元格！");
        write({row["fds_fcbm"].text(), row["fds_fjh"].text()});
        units->discard_row(row);
    }

    void ue_action_save() override {
        require(canvas->chart(), "请先生成图文！");
        if (key.isEmpty()) {
            require(!project->is_bm().isEmpty(), "请选择项目！");
            key = add_custom_chart(project->is_bm(), *canvas->chart());
            stored_project = project->is_bm();
            list_charts();
        } else {
            replace_custom_chart(key, *canvas->chart());
        }
        canvas->select(ChartCanvas::no_spot);
    }

    void ue_action_del() override {
        if (key.isEmpty() || !confirm("你确定要删除该图文吗？", Answer::no))
            return;
        delete_custom_chart(key);
        key.clear();
        list_charts();
        clear();
    }

    // Of the stored chart on screen; empty for a new one.
    QString key, stored_project;
    CustomGrid wanted;
    uo_xmxz* project = named("ddlb_1", new uo_xmxz("ddw_xmb", uo_xmxz::without_blank));
    uo_xmxz* charts = named("ddlb_2", new uo_xmxz("ddw_xkb", uo_xmxz::without_blank));
    ChartCanvas* canvas = named("dw_1", new ChartCanvas(ChartCanvas::designing));
    DataWindow* units = grid("dw_2", "d_zl_fczl_sheet");
    QWidget* unit_pane = Group{"房间选择", units}.widget();
};

REGISTER_WINDOW(w_xs_xkbzdy);
