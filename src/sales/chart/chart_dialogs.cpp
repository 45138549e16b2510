#include "sales/chart/chart_dialogs.h"

#include "controls/inputs/edits.h"
#include "framework/sheet.h"
#include "property/unit_states.h"
#include "system/graphs/u_color_selection.h"

namespace {

constexpr int no_colour = -1;

// The operator's choice, starting from `colour`; that same colour if he makes none.
int choose_colour(int colour) {
    const int chosen = open_window("w_xs_ztcolors", colour).or_else(no_colour).integer();
    return chosen == no_colour ? colour : chosen;
}

uo_xp_editmask* number_field(const QString& name, int number) {
    auto* field = named(name, new uo_xp_editmask("#######"));
    field->set_value(number);
    field->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return field;
}

int number_in(const uo_xp_editmask* field) {
    return std::min(field->value().integer(), ChartGeometry::largest);
}

// The fields for the measures and the colour of a grid.
struct GeometryFields {
    explicit GeometryFields(const ChartGeometry& start)
        : height(number_field("uo_height", start.ii_height)), width(number_field("uo_width", start.ii_width)),
          x(number_field("uo_x", start.ii_x)), y(number_field("uo_y", start.ii_y)) {
        colour->set_colour(start.ll_color);
        colour->setToolTip("双击选择颜色");
        colour->on_double_click = [patch = colour] { patch->set_colour(choose_colour(patch->colour())); };
    }

    void write_to(ChartGeometry& geometry) const {
        geometry.ii_height = number_in(height);
        geometry.ii_width = number_in(width);
        geometry.ii_x = number_in(x);
        geometry.ii_y = number_in(y);
        geometry.ll_color = colour->colour();
    }

    uo_xp_editmask *height, *width, *x, *y;
    ColourPatch* colour = named("st_color", new ColourPatch);
};

// A dialog of the chart, which ends in 确定 and 关闭.
class ChartDialog : public wroot_sheet {
protected:
    explicit ChartDialog(WindowTraits traits) : wroot_sheet((traits.modal = true, traits.module = "0203", traits)) {}

    LayoutItem buttons(const QString& ok = "确定(&Y)") {
        return Row{stretch, button("cb_1", ok, [this] { ue_action_ok(); }),
                   button("cb_2", "关闭(&C)", [this] { close(); })};
    }
};

} // namespace

// Changes the colour that it is opened with; answers -1 when it is closed.
class w_xs_ztcolors final : public ChartDialog {
public:
    using Parameter = int;

    explicit w_xs_ztcolors(int colour) : ChartDialog({.title = "图文咨询--颜色修改"}) {
        setWindowTitle(traits().title);
        lay_out(Column{Group{"颜色选择", picker}, buttons()});
        picker->uf_set_rgb(colour);
        set_result(no_colour);
    }

private:
    void ue_action_ok() override { close_with(picker->uf_get_rgb()); }

    u_color_selection* picker = named("uo_back_color", new u_color_selection);
};

// What the cells show and how the states look, for every desk; and the opener's geometry. Answers 1 once it has saved.
class w_xs_xsbsz final : public ChartDialog {
public:
    using Parameter = ChartGeometry*;

    explicit w_xs_xsbsz(ChartGeometry* opener_geometry)
        : ChartDialog({.title = "销控表显示设置", .picture = "05_03_7.gif", .size = {680, 460}}),
          geometry(opener_geometry ? *opener_geometry : own_geometry) {
        lay_out(Column{Grow{Row{Grow{Group{"显示内容选择：", fields}, 2}, Grow{Group{"房产状态设置", states}, 3}}},
                       Table{{"表头高度：", heading, "单元格高度：", measures.height, "单元格宽度：", measures.width},
                             {"开始X坐标：", measures.x, "开始Y坐标：", measures.y, "网格颜色：", measures.colour}},
                       buttons()});
        for (DataWindow* view : {fields, states}) {
            view->retrieve();
            view->set_read_only(false);
        }
        states->on_double_click([](DataRow row, const QString& column) {
            if (row && column == "fdn_color")
                row.set(column, choose_colour(row[column].integer()));
        });
    }

private:
    void ue_action_ok() override {
        require(fields->accept_text() && states->accept_text(), {});
        require(bool(fields->find("fdb_xsbz", 1)), "请选择显示内容！");
        save_together({{fields, "确定失败！"}, {states, "确定失败！"}});
        refresh_unit_states();
        measures.write_to(geometry);
        geometry.ii_row1 = number_in(heading);
        close_with(1);
    }

    ChartGeometry own_geometry;
    ChartGeometry& geometry;
    GeometryFields measures{geometry};
    uo_xp_editmask* heading = number_field("uo_row1", geometry.ii_row1);
    DataWindow* fields = grid("dw_1", "d_xkb_xsnr");
    DataWindow* states = grid("dw_2", "d_xs_xkb_fczt");
};

// The name and the grid of a new custom chart.
class w_xs_xkbsc final : public ChartDialog {
public:
    using Parameter = CustomGrid*;

    explicit w_xs_xkbsc(CustomGrid* opener_grid)
        : ChartDialog({.title = "销控表显示设置", .picture = "03_01_9.gif", .size = {500, 0}}),
          wanted(opener_grid ? *opener_grid : own_grid) {
        lay_out(Column{Table{{"图文名称：", name, "网格颜色：", measures.colour},
                             {"行：", rows, "列：", columns},
                             {"单元格高度：", measures.height, "单元格宽度：", measures.width},
                             {"开始X坐标：", measures.x, "开始Y坐标：", measures.y}},
                       buttons()});
        set_result("");
    }

private:
    void ue_action_ok() override {
        require(!name->text().isEmpty(), "请输入图文名称！");
        require(std::max(number_in(rows), number_in(columns)) <= CustomGrid::most_rows_or_columns,
                QString("行数和列数不能超过%1！").arg(CustomGrid::most_rows_or_columns));
        measures.write_to(wanted.geometry);
        wanted.ii_row = number_in(rows);
        wanted.ii_column = number_in(columns);
        close_with(name->text());
    }

    CustomGrid own_grid;
    CustomGrid& wanted;
    GeometryFields measures{wanted.geometry};
    uo_xp_textbox* name = named("uo_mc", new uo_xp_textbox);
    uo_xp_editmask* rows = number_field("uo_row", wanted.ii_row);
    uo_xp_editmask* columns = number_field("uo_column", wanted.ii_column);
};

// Asks for one line of text; answers "" when it is closed.
class w_xs_xkbzdylr final : public ChartDialog {
public:
    w_xs_xkbzdylr() : ChartDialog({.title = "文本输入", .size = {380, 0}}) {
        entry->setPlaceholderText("房间号或任意文字");
        lay_out(Column{entry, buttons("确定(&O)")});
        set_result("");
        entry->setFocus();
    }

private:
    void ue_action_ok() override {
        require(!entry->text().isEmpty(), "请输入相关内容！");
        close_with(entry->text());
    }

    uo_xp_textbox* entry = named("uo_1", new uo_xp_textbox);
};

REGISTER_WINDOW(w_xs_ztcolors);
REGISTER_WINDOW(w_xs_xsbsz);
REGISTER_WINDOW(w_xs_xkbsc);
REGISTER_WINDOW(w_xs_xkbzdylr);
