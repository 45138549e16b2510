#include "controls/inputs/radio_button.h"
#include "framework/sheet.h"
#include "shell/frame/toolbars.h"

#include <QMainWindow>
#include <QToolBar>

// Places, shows and hides the toolbars that are made of the menus' items. Every click takes effect at once.
class w_setbar final : public wroot_response {
public:
    using Parameter = Toolbars;

    explicit w_setbar(const Toolbars& bars) : wroot_response({.title = "工具条设置"}) {
        require(bars.frame, "没有可以设置的工具条。");
        holder = static_cast<QMainWindow*>(bars.frame->parentWidget());

        auto* of_frame = named("rb_frame", new uo_xpradiobutton(
                                               "框架窗口工具条", [=, this] { setconfig(bars.frame); }, !bars.sheet));
        auto* of_sheet = named("rb_sheet", new uo_xpradiobutton(
                                               "当前子窗口工具条", [=, this] { setconfig(bars.sheet); }, bars.sheet));
        of_sheet->setEnabled(bars.sheet);
        const Column compass{Row{stretch, edge("rb_top", "顶部", Qt::TopToolBarArea), stretch},
                             Row{edge("rb_left", "左边", Qt::LeftToolBarArea), stretch, "　　",
                                 edge("rb_right", "右边", Qt::RightToolBarArea)},
                             Row{stretch, edge("rb_bottom", "底部", Qt::BottomToolBarArea), stretch}};
        auto* done = button("cb_ok", "结束设置", [this] { close(); });
        lay_out(Column{Group{"工具条选择", Row{of_frame, of_sheet}},
                       Row{Group{"方位设定", compass}, Column{stretch, with_text, shown, stretch}},
                       Row{stretch, done}});
        done->setFocus();

        when(shown, &QCheckBox::clicked, [this] { chosen->setVisible(shown->isChecked()); });
        when(with_text, &QCheckBox::clicked, [this] {
            holder->setToolButtonStyle(with_text->isChecked() ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonIconOnly);
        });
        setconfig(bars.sheet ? bars.sheet : bars.frame);
    }

private:
    uo_xpradiobutton* edge(const QString& name, const QString& text, Qt::ToolBarArea area) {
        auto* choice = named(name, new uo_xpradiobutton(text, [this, area] { holder->addToolBar(area, chosen); }));
        choice->rb_group = 1;
        return edges[area] = choice;
    }

    void setconfig(QToolBar* bar) {
        chosen = bar;
        edges.at(holder->toolBarArea(bar))->of_setchecked(true);
        shown->setChecked(!bar->isHidden());
        with_text->setChecked(holder->toolButtonStyle() != Qt::ToolButtonIconOnly);
    }

    QMainWindow* holder = nullptr;
    QToolBar* chosen = nullptr;
    std::map<Qt::ToolBarArea, uo_xpradiobutton*> edges;
    QCheckBox* with_text = named("cbx_text", new QCheckBox("显示带文字的大按钮", this));
    QCheckBox* shown = named("cbx_show", new QCheckBox("显示选择的工具条", this));
};

REGISTER_WINDOW(w_setbar);
