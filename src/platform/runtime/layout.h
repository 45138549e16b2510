#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <initializer_list>
#include <vector>

// Layouts written in the shape of the window:
//
//     Column{Row{"项目：", project, stretch, search}, Split{{tree, 1}, {Group{"明细", form}, 3}}}
//
// A text is a label. Lists and trees take the spare room by themselves; Grow gives it to anything else, or shares it
// out.

struct Stretch {};
inline constexpr Stretch stretch;

class LayoutItem {
public:
    LayoutItem(QWidget* widget) : widget_(widget) {}
    LayoutItem(const QString& label);
    LayoutItem(const char* label) : LayoutItem(QString(label)) {}
    LayoutItem(Stretch) : share_(1) {}

    // As one widget, for a tab page or a splitter.
    QWidget* widget() const;
    // Becomes the layout of `parent`.
    void fill(QWidget* parent, int margin = 0) const;

protected:
    LayoutItem() = default;
    void add_to(class QBoxLayout* box) const;
    void make_box(bool across, std::initializer_list<LayoutItem> items);

    QWidget* widget_ = nullptr;
    QLayout* layout_ = nullptr;
    int share_ = 0;
    bool together_ = false;
    bool yields_ = false;

    friend struct Table;
    friend struct Flow;
    friend struct Split;
};

struct Row : LayoutItem {
    Row(std::initializer_list<LayoutItem> items) { make_box(true, items); }
};

struct Column : LayoutItem {
    Column(std::initializer_list<LayoutItem> items) { make_box(false, items); }
};

// A row that goes on onto more lines where it is wider than the room, in its order: Flow{Row{"项目：", project},
// stretch, refresh, print, close}. On one line it is laid out as a Row.
struct Flow : LayoutItem {
    Flow(std::initializer_list<LayoutItem> items);
};

// Items that a Flow keeps on one line, as a caption and what it names: Flow{Together{"项目：", Grow{project}}, print}.
// On a line with others they are laid out as the others, not as a row of their own.
struct Together : LayoutItem {
    Together(std::initializer_list<LayoutItem> items) {
        make_box(true, items);
        together_ = true;
    }
};

struct Grow : LayoutItem {
    Grow(const LayoutItem& item, int share = 1) : LayoutItem(item) { share_ = share; }
};

// Rows whose items line up in columns: Table{{"用户名：", name}, {"密码：", password}}
struct Table : LayoutItem {
    Table(std::initializer_list<std::initializer_list<LayoutItem>> rows);
};

// A titled frame.
struct Group : LayoutItem {
    Group(const QString& title, const LayoutItem& content);
};

// Panes side by side, each with its share of the room, which the operator can change.
//
//     SplitDown{{Yields{list}, 1}, {form, 3}}
//
// A pane that yields is what the operator does not work in while he works in the others: where the room is too small
// for the least of every pane, it folds behind its handle, which he can drag to open it again, and the others keep
// their room. A window then has no need to scroll to show the part that he works in.
struct Split : LayoutItem {
    using Panes = std::initializer_list<std::pair<LayoutItem, int>>;
    Split(Panes panes) : Split(Qt::Horizontal, panes) {}

protected:
    Split(Qt::Orientation orientation, Panes panes);
};

// Panes one above the other.
struct SplitDown : Split {
    SplitDown(Panes panes) : Split(Qt::Vertical, panes) {}
};

// A pane of a Split that folds first where the room is too small.
struct Yields : LayoutItem {
    explicit Yields(const LayoutItem& pane) : LayoutItem(pane.widget()) { yields_ = true; }
};

// Scrolls where the window is too small for it: both ways, or only one, keeping the room that it needs the other way.
struct Scroll : LayoutItem {
    explicit Scroll(const LayoutItem& content, Qt::Orientations ways = Qt::Horizontal | Qt::Vertical);
};

// Holds all that a window shows under its toolbar, and scrolls it down only where the window is too short even for the
// least of the part that the operator works in, once what yields has folded: five rows of each list, five lines of
// each form that scrolls.
QWidget* scrolled_when_short(QWidget* content);

// Pages of `tabs`, or of a tab widget of their own; with controls `beside` the tabs, which go above them, at the
// right, where the room is too narrow for all the tabs and the controls on one line.
struct Tabs : LayoutItem {
    using Pages = std::initializer_list<std::pair<QString, LayoutItem>>;
    Tabs(class QTabWidget* tabs, Pages pages);
    Tabs(class QTabWidget* tabs, Pages pages, const LayoutItem& beside);
    Tabs(Pages pages);
};

// Makes Tab go through the controls of `window` in the order in which they stand in its layouts.
void order_tabs_as_laid_out(QWidget* window);
// Puts the controls of `holder`, made after its window was laid out, right after `before` in that order.
void order_tabs_after(QWidget* before, QWidget* holder);
// Puts the controls of `holder`, moved within it, in the order in which they now stand, where it stands in that order.
void order_tabs_again(QWidget* holder);

// Gives a control its object name: `QLineEdit* room = named("sle_1", new QLineEdit);`
template <class Widget>
Widget* named(const QString& name, Widget* widget) {
    widget->setObjectName(name);
    return widget;
}

// Makes `window` the holder of controls that it keeps out of view, outside its layouts, so that they go with it.
void keep_out_of_view(QWidget& window, std::initializer_list<QWidget*> controls);

// The controls of `window` that are cut off, each named with its size and the least that it needs: out of its bounds,
// or given less room than they need. What a scroll area shows is cut off by design, but a layout's scroll area
// that has to be scrolled across is noted, by its content's name. A list that cuts short a value that it means to show
// whole is noted too, with the value.
QStringList cut_off_controls(const QWidget& window);

// From now on a window lays out whatever has asked for it before it paints. Qt lays out a widget a round of events
// after the widgets in it, and would paint a window before its outer layouts had caught up, then lay it out and paint
// it again.
void lay_out_before_painting();
