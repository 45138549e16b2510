#pragma once

#include "support/desk/desk.h"

#include <optional>
#include <set>

// An operator who looks at all that the windows show him and changes nothing. In a window he presses each find under
// each of its choices: a radio button, a check box, an entry of a list, a page, a node of a tree; a find that asks for
// something to be typed is given each watched text in each empty field. Then he presses each of its buttons that
// neither changes data nor only leaves, narrows what is shown or helps, and walks what that opens in the same
// way; in a dialog, on each of the rows that it lists. Where a button pops a menu up he takes each of its entries that
// changes nothing, by the same judgement as a button. On a few rows of each grid and cells of a chart (the first, and
// the first that shows each text that he is told to open) he clicks with the right button and takes each such entry of
// the menu that pops up, and double clicks; he does so again under a choice that shows other rows there. He takes each
// such entry of the window's own menus, of its menu bar and of the operations that the frame shows for the sheet in
// front, and presses the key that the entry binds; he leaves those that set something up (设置, 调整). Last he starts
// a record (新增, or else 修改 the one in hand), presses what that lets him press, the window's buttons and the pickers
// of its forms, and reads the lists of its fields; he leaves the record as he closes the window, saving nothing. What
// opens he walks as he walks what a button opens. He answers each question no but the one that starts a print, cancels
// each file to open and saves each file where it is offered. He reads every grid, form, tree, list and text shown, each
// box and each file saved, and notes where he sees a text that he watches for.
//
// He prints and previews what each print button and print entry of a menu offers, and its key, on the row of his own
// record where a grid shows one, and sends the frame's print command to a sheet that has neither; he starts each print
// that a dialog or a question offers, and reads the pages and letters. He sets up neither the printer nor a form's
// layout. That he changes nothing the caller finds out: a window may write as it shows (a form's template the first
// time that it is asked for, say), and only the caller knows what.
class Walk {
public:
    explicit Walk(Desk& desk) : desk_(desk) { desk.save_files_where_offered(); }

    // Reads a kind of widget that paints its own texts, such as a chart: empty for any other.
    void read_also(std::function<QStringList(const QWidget&)> reader) { readers_.push_back(std::move(reader)); }
    // A cell of such a widget: what it shows, and where the pointer takes it in the widget that takes the clicks.
    struct Spot {
        QString text;
        QPointer<QWidget> target;
        QPoint at;
    };
    // Its cells, for a click with the right button and a double click: empty for any other widget.
    void click_also(std::function<std::vector<Spot>(QWidget&)> spots) { spotters_.push_back(std::move(spots)); }
    void watch_for(QStringList texts) { watched_ = std::move(texts); }
    // Beside the first row of a grid or cell of a chart, the first that shows each of these is clicked.
    void open_rows_showing(QStringList texts) { opened_rows_ = std::move(texts); }
    // His own record, the first row that shows this text, and `best` too where one does, is the one that he prints on;
    // a print on it that prints nothing fails the test, as does any print that refuses with a box. Each window that
    // `lists` must show the text somewhere, as lacking() tells.
    void print_on_own(const QString& text, const QString& best, std::function<bool(const Window&)> lists) {
        own_row_ = text;
        best_own_ = best;
        lists_ = std::move(lists);
    }

    // The window in front, named `where` in what is noted; it is closed when it has been walked, as is what it opened,
    // without saving what was typed in it.
    void walk_front(const QString& where);

    struct Sighting {
        // The window, by the windows and the choices on the way to it, what was done in it, and the control.
        QString where;
        QString watched;
        // What the control showed.
        QString text;
    };
    // Each watched text once for each control of each window where it was seen.
    const std::vector<Sighting>& seen() const { return seen_; }
    // The class and title of each window walked, in their order; one that shows what another showed before is not
    // walked again.
    const QStringList& walked() const { return walked_; }
    // What a print may answer with a box and printing nothing, whatever the record: that a choice is still to be made.
    void allow_refusals(QStringList texts) { allowed_refusals_ = std::move(texts); }
    // Each window that lists and where his own record was seen neither in it nor in what it opened.
    QStringList lacking() const;

private:
    void walk(Window& window, int depth, const QString& where);
    // `where` names the window by the windows that led to it, `how` what was done in it.
    // Calls `look` under the choices that stand, and again under each other choice in turn.
    void under_each_choice(Window& window, const QString& where, const std::function<void(const QString& how)>& look);
    void press_finds(Window& window, int depth, const QString& where, const QString& how);
    // Without `printing`, the print buttons are left.
    void press_openers(Window& window, int depth, const QString& where, const QString& how, bool printing = true);
    // Presses the button again with each text typed in each empty field in turn, as an operator does whom it asked for
    // something, until it has had `enough`.
    void press_typed(Window& window, QAbstractButton& button, const QStringList& texts, int depth, const QString& where,
                     const QString& how, const std::function<bool()>& enough = {});
    // Takes each entry of the window's own menus that changes nothing, and presses the key that it binds: a print on
    // the row of his own record where one is selected. Whether one of them prints.
    bool take_menus(Window& window, int depth, const QString& where);
    // Starts a record and presses what it lets him press. The record is left to the closing of the window.
    void enter_record(Window& window, int depth, const QString& where);
    // Clicks the rows chosen of each grid and the cells of each chart; `clicked` holds those of the window clicked
    // under the choices before, each grid or chart by its name and their texts.
    void click_rows(Window& window, int depth, const QString& where, const QString& how, std::set<QString>& clicked);
    // Moves each grid that shows his own record onto its first row that does: empty where none shows it, and whether
    // a grid moved.
    std::optional<bool> select_own(Window& window, const QString& where, const QString& how);
    // Takes the step of a print or a preview on the row of his own record; one that prints paper and prints nothing
    // there fails the test.
    void print(Window& window, int depth, const QString& where, const QString& how, bool prints_paper,
               const std::function<void()>& step);
    // Then answers what asks, and walks and closes what opened. These return how many boxes were answered.
    int press(QAbstractButton& button, int depth, const QString& where, const QString& how);
    // The step, and then, where it pops a menu up, the step again for each entry that changes nothing, and the entry;
    // each file that it saved is read.
    int take(int depth, const QString& where, const QString& how, const std::function<void()>& step);
    int settle(int depth, const QString& where, const QString& how);
    int answer_boxes(const QString& where, const QString& how);
    // Answers what the action asks; a step that cannot be taken fails the test, and the walk goes on.
    void act(const QString& where, const QString& how, const std::function<void()>& action);
    void close(Window* window);

    // What a control, a box or a file shows.
    struct Shown {
        QString where, text;
    };
    std::vector<Shown> read(Window& window) const;
    void note(const std::vector<Shown>& shown, const QString& where, const QString& how);

    Desk& desk_;
    std::vector<std::function<QStringList(const QWidget&)>> readers_;
    std::vector<std::function<std::vector<Spot>(QWidget&)>> spotters_;
    QStringList watched_, walked_, opened_rows_;
    QString own_row_, best_own_;
    std::function<bool(const Window&)> lists_;
    // The windows that list, and the boxes of the press in hand.
    QStringList listing_, boxes_, allowed_refusals_;
    std::vector<Sighting> seen_;
    // The windows that were open when the walk came to them.
    std::vector<QPointer<Window>> known_;
    std::set<QString> shown_before_, places_seen_;
    // How many windows were opened.
    int opened_ = 0;
    // What is typed for the press in hand.
    QString typed_;
};
