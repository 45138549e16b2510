// The dialogs that restyle the graph of their opener, which shows each change at once.

#include "controls/inputs/drop_down_list.h"
#include "controls/inputs/edits.h"
#include "controls/inputs/radio_button.h"
#include "framework/sheet.h"
#include "platform/views/graph/graph.h"
#include "system/graphs/u_color_selection.h"
#include "system/graphs/u_graph_gallery.h"

#include <QKeyEvent>

namespace {

// Their ancestor: a dialog in the middle of the screen, on the graph of one DataWindow.
class w_center : public wroot_response {
public:
    using Parameter = DataWindow*;

protected:
    w_center(const QString& title, DataWindow* shown) : wroot_response({.title = title}), graph(graph_in(shown)) {}

    DataWindow& graph;

private:
    static DataWindow& graph_in(DataWindow* shown) {
        require(shown && shown->definition().style == Style::graph, "当前没有可以设置的图形！");
        return *shown;
    }
};

// Changes the type of a graph.
class w_graph_type final : public w_center {
public:
    explicit w_graph_type(DataWindow* shown) : w_center("图形类型", shown) {
        lay_out(gallery);
        gallery->gallery_ok = [this] { apply(); };
        gallery->gallery_cancel = [this] { close(); };
    }

private:
    void apply() {
        const QString type = gallery->uf_query_gallery();
        if (type.isEmpty())
            return message("Clicked on invalid type", "Sorry!");
        graph.change_definition([&](Definition& shown) { shown.graph.type = type; });
        close();
    }

    u_graph_gallery* gallery = named("uo_1", new u_graph_gallery);
};

// Changes the colours of a graph; 取消 puts them back.
class w_graph_color final : public w_center {
public:
    explicit w_graph_color(DataWindow* shown) : w_center("颜色设置", shown) {
        // A pie has a colour for each category.
        const GraphData data = graph_data(graph);
        series->addItems(is_pie() ? data.categories : data.series);
        series->selectionchanged = [this] { show_colour(); };
        QWidget* series_line = Row{"系列：", Grow{series}}.widget();
        lay_out(Column{Row{Group{"设置选项", Column{fill, outline, background, text}}, Grow{picker}}, series_line,
                       Row{stretch, button("cb_ok", "确定(&O)", [this] { close(); }),
                           button("cb_cancel", "取消(&C)", [this] { cancel(); })}});
        series_line->setVisible(series->count() > 1);
        picker->color_changed = [this] { apply(colour_of(picker->uf_get_rgb()).name()); };
        fill->of_setchecked(true);
        show_colour();
    }

private:
    bool is_pie() const { return original.type.contains("pie"); }
    // The slices of a pie share one outline.
    int chosen_series() const { return outline->isChecked() && is_pie() ? 0 : std::max(series->currentIndex(), 0); }

    void show_colour() {
        const GraphDef& look = graph.definition().graph;
        const QColor colour = fill->isChecked()         ? series_fill(look, chosen_series())
                              : outline->isChecked()    ? series_outline(look, chosen_series())
                              : background->isChecked() ? background_colour(look)
                                                        : text_colour(look);
        picker->uf_set_rgb(colour.red() | colour.green() << 8 | colour.blue() << 16);
        series->setEnabled(fill->isChecked() || (outline->isChecked() && !is_pie()));
    }

    QString& target_in(GraphDef& look) const {
        if (background->isChecked() || text->isChecked())
            return background->isChecked() ? look.background : look.colour;
        QStringList& colours = fill->isChecked() ? look.fills : look.outlines;
        colours.resize(std::max<qsizetype>(colours.size(), chosen_series() + 1));
        return colours[chosen_series()];
    }

    void apply(const QString& colour) {
        graph.change_definition([&](Definition& shown) { target_in(shown.graph) = colour; });
    }

    void cancel() {
        graph.change_definition([this](Definition& shown) { shown.graph = original; });
        close();
    }

    uo_xpradiobutton* target(const QString& name, const QString& caption) {
        return named(name, new uo_xpradiobutton(caption, [this] { show_colour(); }));
    }

    const GraphDef original = graph.definition().graph;
    uo_xpradiobutton* fill = target("rb_series_foreground", "图形填充色");
    uo_xpradiobutton* outline = target("rb_series_background", "图形线条颜色");
    uo_xpradiobutton* background = target("rb_graph_background", "背景颜色");
    uo_xpradiobutton* text = target("rb_graph_textcolor", "线条颜色");
    uo_xpddlb* series = named("em_series", new uo_xpddlb({}, uo_xpddlb::pick_only));
    u_color_selection* picker = named("uo_color_select", new u_color_selection);
};

// Changes the title of a graph; 取消 puts it back.
class w_graph_title final : public w_center {
public:
    explicit w_graph_title(DataWindow* shown) : w_center("Enter Graph Title", shown) {
        lay_out(Column{title, Row{stretch, button("cb_ok", "确定(&0)", [this] { close(); }),
                                  button("cb_cancel", "取消(&C)", [this] { cancel(); })}});
        title->setMinimumWidth(380);
        title->setText(graph.fill_in(is_original_title, graph.row(1)));
        title->selectAll();
        // What is typed is no rule.
        title->ue_modified = [this] { set_title(title->text().replace('{', "{{")); };
    }

private:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Escape)
            guarded([this] { cancel(); });
        else if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && focusWidget() == title)
            close();
        else
            w_center::keyPressEvent(event);
    }

    void set_title(const QString& text) {
        graph.change_definition([&](Definition& shown) { shown.title = text; });
    }

    void cancel() {
        title->ue_modified = {};
        set_title(is_original_title);
        close();
    }

    const QString is_original_title = graph.definition().title;
    uo_xp_textbox* title = named("sle_title", new uo_xp_textbox);
};

REGISTER_WINDOW(w_graph_type);
REGISTER_WINDOW(w_graph_color);
REGISTER_WINDOW(w_graph_title);

} // namespace
