#pragma once

#include "platform/views/datawindow.h"

class QInputMethodQueryEvent;
class QKeyEvent;
class QStyleOption;

// Shows one cell and takes what the operator enters for it, in a form or in a grid. It is part of its widget, and
// changes nothing itself: its owner asks for the value and enters it.
class Editor {
public:
    enum class Kind { line, lines, date, check, radio, drop_down };
    static Kind kind_for(const ColumnDef& column, bool in_grid);
    static Editor* make(DataWindow& host, const ColumnDef& column, bool in_grid, QWidget* parent);
    // Whether an input method composes into the column's editor: a text, or a list that typing searches by its names.
    // A number or a date takes digits from the keys alone, and a tick or a choice of buttons takes nothing typed.
    static bool composes(const ColumnDef& column, bool in_grid);

    virtual ~Editor() = default;

    QWidget* widget() const { return widget_; }
    Kind kind() const { return kind_; }
    const QString& column() const { return column_.name; }
    DataRow row() const { return row_; }
    bool editable() const { return editable_; }

    // Shows that row's cell. What was typed stays as long as the cell is the same and holds the same value.
    void follow(DataRow row);
    // Whether the cell has changed since.
    bool is_behind() const;
    // Drops what was typed.
    void revert() { load(); }
    // With the cursor in it, a number or a date shows as it would be typed.
    void set_active(bool on);

    virtual bool pending() const = 0;
    // What was typed or picked. Throws Refusal.
    virtual Value value() const = 0;
    virtual void select_all() {}
    // Opens its list or calendar.
    virtual void drop_down() {}
    // A key that it needs just now, though it would otherwise move the cursor.
    virtual bool wants(const QKeyEvent&) const { return false; }

    // The operator changed the text; chose a value that is to land at once; chose a command from the list.
    std::function<void()> on_typed, on_picked;
    std::function<void(const DataWindow::ListCommand&)> on_command;

protected:
    Editor(QWidget* widget, DataWindow& host, const ColumnDef& column, bool in_grid);

    // Puts the cell into the widget.
    virtual void load() = 0;
    // Reads typed text as the column's type. Throws Refusal.
    Value parsed(const QString& text) const;
    // Whether the input method may compose here just now: the column takes Chinese, and this cell may be typed into.
    bool composes() const { return editable_ && composes(column_, in_grid_); }
    // A cell that takes nothing looks the same with the cursor in it as without, as its field is painted: neither the
    // cursor nor the pointer marks its frame.
    void look_as_read(QStyleOption& option) const;

    DataWindow& host_;
    ColumnDef column_;
    const bool in_grid_;
    DataRow row_;
    Value held_;
    bool editable_ = false;
    bool active_ = false;

private:
    void apply_style();

    QWidget* widget_;
    Kind kind_;
};

// The room that an editor of the column asks for, worked out without making one: a form paints its fields, and makes
// an editor only where the cursor comes.
struct EditorRoom {
    QSize hint, least;
    QSizePolicy policy;
    // It is never lower than this.
    int least_height = 0;
    // As narrow as it may be and still show all of a short value: a code, a telephone or an identity number. A form
    // keeps it where the line has room for it.
    int whole = 0;
};
EditorRoom editor_room(const ColumnDef& column, bool in_grid, const QWidget& parent);

Editor* make_line_editor(DataWindow& host, const ColumnDef& column, bool in_grid);
Editor* make_lines_editor(DataWindow& host, const ColumnDef& column, bool in_grid);
Editor* make_date_editor(DataWindow& host, const ColumnDef& column, bool in_grid);
Editor* make_check_editor(DataWindow& host, const ColumnDef& column);
Editor* make_radio_editor(DataWindow& host, const ColumnDef& column);
Editor* make_drop_down_editor(DataWindow& host, const ColumnDef& column, bool in_grid);

// The picture on a date field's button.
const QIcon& calendar_icon();

// Between the buttons of a radio editor.
inline constexpr int radio_spacing = 12;

// The place among a radio column's values of the one that `value` is; -1 for none.
int radio_place(const ColumnDef& column, const Value& value);
// Whether a check column's value is its "on".
bool is_ticked(const ColumnDef& column, const Value& value);
// The height of a one-line editor and of a grid's row.
int line_height(const QWidget* widget);
// F4 or Alt+Down.
bool is_drop_down_key(const QKeyEvent& key);
// A character, as against a command.
bool is_typing_key(const QKeyEvent& key);
// Answers an input method that asks `asked`, which has the keyboard, about the composition that `shows` holds for it:
// what `shows` says, at its place.
void answer_for(QWidget& shows, const QWidget& asked, QInputMethodQueryEvent& query);
