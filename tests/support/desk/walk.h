#pragma once

#include "support/desk/desk.h"

#include <set>

// An operator who looks at all that the windows show him and changes nothing. In a window he presses each find under
// each of its choices: a radio button, a check box, an entry of a list, a page, a node of a tree; a find that asks for
// something to be typed is given each watched text in each empty field. Then he presses each of its buttons that
// neither changes data nor only leaves, prints, narrows what is shown or helps, and walks what that opens in the same
// way; in a dialog, on each of the rows that it lists. He answers each question no, cancels each file to open and
// saves each file where it is offered. He reads every grid, form, tree, list and text shown, each box and each file
// saved, and notes where he sees a text that he watches for.
//
// He does not reach what only the entry of a record opens (the pickers of a form after 新增 or 修改), nor what a
// pop-up menu or a double click on a row opens, and he prints nothing, since a print shows what the window shows.
class Walk {
public:
    explicit Walk(Desk& desk) : desk_(desk) { desk.save_files_where_offered(); }

    // Reads a kind of widget that paints its own texts, such as a chart: empty for any other.
    void read_also(std::function<QStringList(const QWidget&)> reader) { readers_.push_back(std::move(reader)); }
    void watch_for(QStringList texts) { watched_ = std::move(texts); }

    // The window in front, named `where` in what is noted; it is left open, and what it opened is closed.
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

private:
    void walk(Window& window, int depth, const QString& where);
    // `where` names the window by the windows that led to it, `how` what was done in it.
    // Calls `look` under the choices that stand, and again under each other choice in turn.
    void under_each_choice(Window& window, const QString& where, const std::function<void(const QString& how)>& look);
    void press_finds(Window& window, int depth, const QString& where, const QString& how);
    void press_openers(Window& window, int depth, const QString& where, const QString& how);
    // Presses the button again with each text typed in each empty field in turn, as an operator does whom it asked for
    // something, until it has had `enough`.
    void press_typed(Window& window, QAbstractButton& button, const QStringList& texts, int depth, const QString& where,
                     const QString& how, const std::function<bool()>& enough = {});
    // Then answers what asks, and walks and closes what opened. These return how many boxes were answered.
    int press(QAbstractButton& button, int depth, const QString& where, const QString& how);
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
    QStringList watched_, walked_;
    std::vector<Sighting> seen_;
    // The windows that were open when the walk came to them.
    std::vector<QPointer<Window>> known_;
    std::set<QString> shown_before_, places_seen_;
    // How many windows were opened.
    int opened_ = 0;
    // What is typed for the press in hand.
    QString typed_;
};
