#pragma once

#include "platform/runtime/messages.h"
#include "platform/runtime/window.h"
#include "platform/views/datawindow.h"
#include "support/main/printers.h"

#include <QPointer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class AppThread;
class GridTable;
class QAbstractButton;
class QComboBox;
class QListView;
class QMessageBox;
class QTreeWidget;

// The table that a grid shows its rows in; null for a form.
GridTable* table_of(const DataWindow& view);
// What a grid's line of totals paints, its texts one after another; empty for a form. Call it on the desk's thread.
QString painted_totals(const DataWindow& view);
// Of those, the texts that stand in sight as the grid is scrolled across: within its cells' width and its window. A
// text cut by the edge is not in sight. Call it on the desk's thread.
QString totals_in_sight(const DataWindow& view);
// The list that a drop-down shows open, whether it holds the keyboard or leaves it in the text; null when shut.
QListView* open_list(const QComboBox& box);
// A caption as the operator reads it: "&A.新增", "新增(&A)" and "新增\tCtrl+A" are all 新增.
QString plain(QString caption);
// Selects all the text of `field` as an operator does where Ctrl+A is the window's 新增.
void select_text_of(QWidget* field);
// Opens a drop-down's list and picks the entry at `row` as the operator does, with Enter on the list that holds the
// keyboard and a click on one that does not; false, with the list shut again, when it has no such entry.
bool pick_from_list(QComboBox& box, int row);

// An operator at a desk. Each step sends real input events and returns once the program waits for him again, also when
// it waits in a dialog; so a test reads from top to bottom:
//
//     desk.open("w_xtzdwh");
//     desk.click("删除");
//     desk.answer("你确实要删除吗?是/否?", Answer::yes);
//
// A step acts on the front window. Controls go by object name; buttons and pages also by their text, without the access
// key. A step that cannot be taken, a message box that no step expects and a runtime error all fail the test.
class Desk {
public:
    Desk();
    ~Desk();

    // Runs the program's own code as one of its actions, so that it may open boxes and dialogs.
    void run(std::function<void()> action);
    void open(const QString& window_class, std::any parameter = {});
    // What the modal window last opened with `open` returned.
    const Value& result() const { return result_; }
    // A path through the front window's or the frame's menu bar.
    void menu(const QStringList& path);
    // The close box.
    void close();

    void click(const QString& button);
    // One that a name or a text would not tell from another.
    void click(QAbstractButton& button);
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    // Into whatever has the cursor.
    void type(const QString& text);
    // All the text of the field that has the cursor, to type over it, without Ctrl+A, which is the window's 新增.
    void select_text();
    // Pinyin, as an input method takes it from the keys, and Space for the word `chosen`: each letter adds to a
    // composition sent to whatever has the keyboard then. Like the desktop's, the input method gives a composition up
    // as typed letters to what the keyboard leaves, and starts another with the next letter; to a widget that takes no
    // input method, and to any in a pop-up that holds the keyboard, the letters go as keys. With no word chosen the
    // composition stays open, to be given up as typed letters once the keyboard leaves.
    void compose(const QString& pinyin, const QString& chosen);
    // Replaces the text of an edit, or picks from a list, or ticks ("1") or clears ("0") a box.
    void fill(const QString& control, const QString& text);
    void fill(QWidget& control, const QString& text);
    // The same for fields of a DataWindow's current row, each left with Enter.
    void fill(const QString& datawindow, std::initializer_list<std::pair<QString, QString>> fields);
    void turn_to(const QString& page);
    // The node at the end of a path of labels. A path may leave out levels.
    void select(const QString& tree, const QStringList& path);
    void select(QTreeWidget& tree, const QStringList& path);
    void select(const QString& datawindow, int row, const QString& column = {});
    void double_click(const QString& datawindow, int row, const QString& column = {});
    void right_click(const QString& control, int row = 0);
    // Presses on a row of one grid, moves onto a row of another (0: the room below its rows) and lets go there.
    void drag(const QString& from, int row, const QString& to, int onto = 0);
    // The heading of a column of a grid that shows rows.
    void click_heading(const QString& datawindow, const QString& column);
    // From the pop-up menu that is open.
    void choose(const QString& entry);

    // Expects a box with this text, and closes it.
    void see(const QString& text);
    void answer(const QString& question, Answer answer);
    // With a key, Esc or Enter, as the box that asks takes it; or by its close box.
    void answer(const QString& question, Qt::Key key);
    void close_box(const QString& question);
    // Closes the box that is up and returns its text; "" when there is none.
    QString read_box();
    // What the next file dialog answers.
    void will_choose_file(const QString& path);
    // Once no file is left to choose, each dialog that saves a file is answered with the name that it offers, in this
    // desk's folder, and each that opens one is cancelled.
    void save_files_where_offered() { save_where_offered_ = true; }
    // Where each file dialog started, with the name that it offered.
    const QStringList& offered_files() const { return offered_; }
    // A path in a folder of this desk's own.
    QString file(const QString& name) const { return folder_.filePath(name); }
    // The PDF files printed, and the documents handed to other programs.
    const QStringList& printed() const { return printed_; }
    const QStringList& documents() const { return documents_; }
    // Runtime errors go to the program's own handler instead of failing the test.
    void allow_errors() { set_error_handler({}); }

    // The front window; null when none is open.
    Window* window() const;
    QString window_class() const { return window() ? window()->class_name() : QString(); }
    template <class Widget>
    Widget& control(const QString& name) const {
        return dynamic_cast<Widget&>(*find(name));
    }
    DataWindow& grid(const QString& name) const { return control<DataWindow>(name); }
    // As shown: one field of the current row, or a whole column.
    QString shown(const QString& datawindow, const QString& column) const;
    QStringList column(const QString& datawindow, const QString& column) const;
    // Where the keyboard is: "dw_2.fds_khmc" in a field of a DataWindow, "dw_2" on one with no field, or the name of
    // the control.
    QString focused() const;
    // Where Tab, or Shift+Tab, takes the keyboard from there on, until it is back; at most `most` presses.
    QStringList tab_round(bool forward = true, int most = 120);
    // The text of a label, an edit, a button or a list; a tree's selected label.
    QString text(const QString& control) const;
    // The entries of a list, or every node of a tree as "path/to/node".
    QStringList items(const QString& control) const;
    QStringList items(const QWidget& control) const;
    bool can_click(const QString& button) const;
    void save_picture(const QString& path) const;

private:
    QWidget* find(const QString& name) const;
    // The box that is up, if it asks this.
    QMessageBox* box_asking(const QString& question);
    void step(std::function<void()> input);
    void set_editor(QWidget* editor, const QString& text);
    void click_cell(const QString& datawindow, int row, const QString& column, Qt::MouseButton button, bool twice);
    // Where a cell of the first labelled column of a row is, in its window; below the rows for row 0.
    QPoint spot(const QString& datawindow, int row);

    std::unique_ptr<AppThread> app_;
    QTemporaryDir folder_;
    QStringList files_to_choose_, offered_, printed_, documents_;
    Value result_;
    bool save_where_offered_ = false;
};
