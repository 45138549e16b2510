#pragma once

#include "platform/datawindow/datastore.h"

#include <QWidget>
#include <map>
#include <optional>

// Rows on screen, in the style that their definition gives. It starts read-only. Enter moves on like Tab, and a value
// that is refused shows its reason and keeps the cursor. A form asks for the room its fields need; the others grow.
// Its widgets are made when it first shows, or when something asks for one of them: a hidden one is only a store.
class DataWindow : public QWidget, public DataStore {
public:
    explicit DataWindow(QWidget* parent = nullptr);
    explicit DataWindow(const QString& definition_name, QWidget* parent = nullptr);
    ~DataWindow() override;

    using DataStore::Change;
    using DataStore::find;

    void set_read_only(bool on);
    bool is_read_only() const;
    // Makes just these columns editable, until the next set_read_only; their `protect` rules still hold.
    void edit_only(const QStringList& columns);
    // Tab goes through the cells of the current row only, and then on past the grid; Enter and the arrows still go on
    // to the next row. For a grid whose rows are filled one or a few at a time before a command that follows it.
    void tab_within_row(bool on);
    bool tabs_within_row() const;
    // A form shows one of its rows at a time. For a window that follows the row made current, the operator goes through
    // them by PageDown, PageUp, Ctrl+Home and Ctrl+End in its fields or by the menu of its right button, and Tab
    // reaches the form at its first field while it only shows them.
    void go_through_rows(bool on);
    bool goes_through_rows() const;
    // Whether the operator could type there now.
    bool is_editable(DataRow row, const QString& column) const;
    // Whether he could type in that column on some row, as its `protect` rule allows.
    bool may_edit(const QString& column) const;

    // Takes the text being typed into its cell; false, once the reason was shown, when it is refused.
    bool accept_text();
    // The same, but a refused value is told in these words, in place of its own reason.
    bool accept_text(const QString& refusal);
    // Something is being typed that its cell does not hold yet.
    bool has_pending_text() const;
    // An input method shows the word that it composes in the cell's editor, but it is no part of the typed text until
    // the operator picks it: this takes it in as typed, as the desktop's input method does when the keyboard leaves.
    void end_composition();
    // Puts the cursor there; without a column, in the first editable one; without a row, in the current one.
    void focus_on(const QString& column = {}, DataRow row = {});
    QString current_column() const;

    // Lets the operator select several rows of a grid.
    void set_multiple_selection(bool on);
    bool has_multiple_selection() const;
    // In the order shown. Without multiple selection, the current row.
    std::vector<DataRow> selected_rows() const;
    void select_rows(const std::vector<DataRow>& rows);
    // Whether a click on a heading sorts; it does unless the rows are grouped.
    void set_header_sort(bool on);
    bool has_header_sort() const;
    // Shows the printed pages in place of the rows.
    void set_preview(bool on);
    bool is_preview() const;

    // An entry of a column's drop-down list that runs `command` instead of being a value, at the list's end or above
    // its first value.
    enum class ListPlace { end, top };
    void add_list_command(const QString& column, const QString& text, std::function<void(DataRow)> command,
                          ListPlace place = ListPlace::end);
    struct ListCommand {
        QString column, text;
        std::function<void(DataRow)> run;
        ListPlace place = ListPlace::end;
    };
    // Those at the top first, each part in the order added.
    std::vector<ListCommand> list_commands(const QString& column) const;

    // Asked before the operator moves to another row; false keeps him where he is.
    void before_row_change(std::function<bool()> may_leave);
    // The row under the pointer has become current. A right click may be on no row.
    void on_click(std::function<void(DataRow, const QString& column)> handler);
    void on_double_click(std::function<void(DataRow, const QString& column)> handler);
    // Enter on the current row of a list that is read only, which else does what a double click does, or goes on.
    void on_enter(std::function<void(DataRow, const QString& column)> handler);
    void on_right_click(std::function<void(DataRow, const QString& column)> handler);
    // Rows that fold as an outline, worked by the keys of Qt's trees: → and + open the current row, ← and - close it.
    // The handler opens (true) or closes the row and says whether it changed; where it did not, → and ← move on as
    // they do elsewhere.
    void on_fold(std::function<bool(DataRow, bool open)> handler);
    // A left click in a grid on no row: on its headings, or in the room below its rows.
    void on_click_beside(std::function<void()> handler);
    // Drags from this grid, from the press under way until the button comes up: then the drop handlers of the grid
    // under the pointer run, also when it is this one. What is being dragged is for the handlers to know.
    void drag();
    void on_drop(std::function<void()> handler);
    // A button of a form's layout.
    void on_button(const QString& name, std::function<void()> handler);
    // The operator typed a key, took back with Esc what he was typing, or changed a value.
    void on_edited(std::function<void()> handler);
    // The cursor entered a column.
    void on_focus(std::function<void(const QString& column)> handler);

    // The editor in which that cell is being edited, and where a cell is drawn, in this widget's coordinates.
    QWidget* editor(const QString& column) const;
    QRect cell_rect(DataRow row, const QString& column) const;
    // Scrolls the area that holds it as far as shows that cell of the current row, the keyboard staying where it is,
    // as a change made by a button shows in a field that stood out of view.
    void bring_into_view(const QString& column);
    // The values in view that it shows cut short where it means to show them whole, each named with its column.
    QStringList cut_short() const;

    // Before its widgets are made, what they asked for when they were first made for its definition.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void changed(Change change, int row) override;
    void drop_pending_text() override;
    void focusInEvent(QFocusEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // Its presentation paints, and it paints nothing itself, nor does any class made from it: so what stands on it is
    // kept on the ground behind it (`ground_of`).
    void paintEvent(QPaintEvent* event) final { QWidget::paintEvent(event); }

private:
    friend class Presentation;
    void present();
    // Made now, if it was not yet.
    class Presentation& presentation() const;
    void make_rows();
    void mode_changed();
    // Whether the room that its widgets will ask for is known without making them.
    bool knows_room() const;
    struct Room;
    static std::map<QString, Room>& rooms();
    const Room* room() const;
    // Whether the room was measured for this definition.
    bool fits(const Room& room) const;
    // Keeps what its widgets ask for, for the next one of its definition.
    void measure_room();
    // One size that its widgets ask for, by `measure`; before they are made, what those of its definition asked for.
    template <class Measure>
    QSize asked(std::optional<QSize> Room::*size, Measure measure) const;

    struct Parts;
    std::unique_ptr<Parts> parts_;
};

// Takes what is typed in the DataWindow that has the keyboard within `within`. False where it was refused, or where
// taking it showed a box: the click, the key or the menu entry that led to it then does nothing more, and the operator
// goes on once he has looked.
bool typing_taken_unasked(const QWidget& within);
