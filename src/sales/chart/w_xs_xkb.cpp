#include "sales/chart/w_xs_xkb.h"

#include "controls/selectors/code_list.h"
#include "framework/sheet.h"
#include "functions/export_import.h"
#include "property/with_units.h"
#include "sales/chart/chart_canvas.h"
#include "sales/chart/chart_menus.h"
#include "sales/chart/chart_table.h"
#include "sales/chart/stored_charts.h"
#include "system/printing/print_dialog.h"

// The sales chart: the units of a building, or of a custom chart, in the colours of their states.
// It opens without a chart, or on that of a ChartRequest.
class w_xs_xkb final : public wroot_sheet {
public:
    using Parameter = ChartRequest;

    explicit w_xs_xkb(const ChartRequest& given)
        : wroot_sheet({.title = "销控表", .module = "0203", .picture = "05_03_1.gif"}), start(given) {
        lay_out(Column{Flow{Row{"项目：", project}, Row{"物业类型：", property_type}, Row{"大楼：", building}, stretch,
                            command("cb_3", "刷新(&R)", "Find02.ico", {}, [this] { ue_action_refresh(); }),
                            command("cb_2", "重绘(&H)", "edit2.ico", "020311", [this] { wf_create(); }),
                            command("cb_4", "导出(&X)", "export.ICO", export_right, [this] { ue_action_export(); }),
                            command("cb_7", "打印(&P)", "print.ico", export_right, [this] { ue_action_print(); }),
                            command("cb_5", "自定义", "fhsc.ico", "020312",
                                    [this] { open_window("w_xs_xkbzdy", project->is_bm()); }),
                            command("cb_1", "参数设置", "edit.ico", "020313", [this] { change_settings(); }),
                            command("cb_6", "退出(&E)", "exit.ico", {}, [this] { close(); })},
                       canvas});
        for (uo_xmxz* list : {project, property_type, building})
            list->setMinimumWidth(4 * list->fontMetrics().height());
        for (const char* event : {"ue_action_export", "ue_action_print"})
            guard(event, [] { require_right(export_right); });

        project->selectionchanged = [this] { list_property_types(), list_charts(); };
        property_type->selectionchanged = [this] { list_charts(); };
        building->selectionchanged = [this] { show_chosen(); };
        canvas->on_right_click = [this] { m_xs_twzx(canvas->chart()->cells[canvas->selected()].unit); };
    }

private:
    static constexpr const char* export_right = "020308";

    // On the smallest screen the lists and the commands keep to one line: each gives up some of the room that it
    // would like, a list down to four lines' width and a command to a few pixels about its picture and caption.
    QWidget* command(const QString& name, const QString& text, const QString& picture, const QString& right,
                     std::function<void()> action) {
        auto* button = named(name, new uo_c_basebutton(text, picture, std::move(action), right));
        button->setMinimumWidth(button->sizeHint().width() - 12);
        return button;
    }

    void open() override {
        project->fill(gs_sqxm("fds_xmbm"_sql));
        project->pick(start.project);
        list_property_types();
        property_type->pick(start.property_type);
        list_charts();
        building->setCurrentIndex(building->findData(start.building));
        show_chosen();
    }

    bool custom() const { return property_type->is_bm().isEmpty(); }

    void list_property_types() {
        property_type->fill(property_types_of(project->is_bm()));
        property_type->addItem("自定义", QString(""));
        property_type->setCurrentIndex(0);
    }

    void list_charts() {
        canvas->clear(custom() ? "请选择一张自定义销控表" : "请选择大楼");
        building->clear();
        building->fill({}, {project->is_bm(), property_type->is_bm()});
        building->setCurrentIndex(-1);
    }

    QString building_title() const { return project->text() + "（" + property_type->text() + "）" + building->text(); }

    void show_chosen() {
        if (building->is_bm().isEmpty())
            return;
        canvas->clear({});
        const auto stored =
            stored_chart(custom() ? building->is_bm() : building_chart_key(building->is_bm(), property_type->is_bm()));
        if (!stored) {
            require(!custom(), "该图文已被删除！");
            return wf_create();
        }
        std::optional<ChartLayout> layout = open_chart(*stored);
        if (!layout)
            return;
        if (!custom()) {
            layout->title = building_title();
            wf_setdeclare(*layout);
        }
        display(std::move(*layout));
    }

    // The next chart is drawn like this one.
    void wf_setdeclare(const ChartLayout& layout) { geometry = layout.geometry; }

    // Draws the chosen building anew.
    void wf_create() {
        if (custom() || building->is_bm().isEmpty())
            return;
        display(generate_building_chart(building->is_bm(), property_type->is_bm(), building_title(), geometry));
        store_building_chart(building->is_bm(), property_type->is_bm(), *canvas->chart());
    }

    void display(ChartLayout layout) {
        ChartContents contents = wf_setvalue(layout);
        canvas->show_chart(std::move(layout), std::move(contents));
    }

    // Texts, states and counts as they are now. A faulty field costs the texts only.
    ChartContents wf_setvalue(const ChartLayout& layout) {
        const Sql units = custom() ? one_of("fds_fcbm"_sql, layout.units())
                                   : units_of_building(building->is_bm(), property_type->is_bm());
        const ChartQuery query = ChartQuery::of_shown_fields();
        try {
            return query.read(units, std::ssize(layout.cells));
        } catch (const DatabaseError& error) {
            if (error.cause == DatabaseError::Cause::connection)
                throw;
            warning(query.select({}).text(), error.text());
            return ChartQuery().read(units, std::ssize(layout.cells));
        }
    }

    // A chart whose loading failed, or was given up on, is loaded again, as when its building is chosen.
    void ue_action_refresh() override {
        if (canvas->chart())
            canvas->set_contents(wf_setvalue(*canvas->chart()));
        else
            show_chosen();
    }

    // What leaves the screen is brought up to date first.
    Definition table(const QString& line_break) {
        require(!building->is_bm().isEmpty(), "请先选择大楼！");
        ue_action_refresh();
        // Why the chart cannot be shown has just been told.
        if (!canvas->chart())
            throw Refusal();
        require(!canvas->chart()->cells.empty(), "销控表中没有房间！");
        return chart_table(*canvas, line_break);
    }

    void ue_action_export() override {
        DataStore rows(table(" "));
        rows.retrieve();
        f_export(rows);
    }

    void ue_action_print() override {
        DataStore rows(table("\n"));
        rows.retrieve();
        ask_and_print(rows);
    }

    void change_settings() {
        if (open_window("w_xs_xsbsz", &geometry).flag())
            ue_action_refresh();
    }

    const ChartRequest start;
    // For the next chart that is generated.
    ChartGeometry geometry;
    uo_xmxz* project = named("ddlb_2", new uo_xmxz("ddw_xmb", uo_xmxz::without_blank));
    uo_xmxz* property_type = named("ddlb_1", new uo_xmxz("ddw_wylx", uo_xmxz::without_blank));
    // The custom charts, when the property type is 自定义.
    uo_xmxz* building = named("ddlb_3", new uo_xmxz("ddw_xkb", uo_xmxz::without_blank));
    ChartCanvas* canvas = named("dw_1", new ChartCanvas(ChartCanvas::viewing));
};

REGISTER_WINDOW(w_xs_xkb);
