#pragma once

#include <QBoxLayout>
#include <QHash>
#include <QPointer>
#include <QScrollArea>
#include <QSplitter>
#include <QTimer>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QTabWidget;

// The widgets and the layout that the items of layout.h build. Windows do not use them by themselves.
namespace layout_widgets {

// Between the items of a row, a column or a line, and around what a group or a tab page holds.
inline constexpr int gap = 6;

// Panes that the operator may resize. Given less than the least of its panes, as a small screen gives it, it takes
// what is missing from the largest, as a row would: Qt's would let that pane run past its edge, where a form in it
// never goes onto more lines.
//
// Where the room is too small for the least of every pane, each that holds lists is owed the room of the rows that they
// hold, five at most and one at least. The others keep their least, but give up the rows that their lists do not hold,
// once they hold some, as far as the panes that yield lack the room of theirs; those share what is left by their
// shares, each at least a row of each of its lists, and fold, the one with the smallest share first, only where even
// that does not fit. They take their shares again once there is room for all. The splitter asks for no room for them.
// Its panes may then all be folded by the operator, so that he can drag a folded one open; what he drags stays as he
// left it until the splitter is resized. What each pane needs is measured from the rows that its lists hold, never
// from the room that they were last left.
//
// Where each pane has room for its least but the fields of the one worked in are short of theirs, the lists of every
// pane give them the room of rows that they do not hold, one kept, as many as the fields lack; they have those rows
// back as they fill again. Where it is too small and the others yield, the lists of the one worked in do so for its
// own fields, which have what is left them.
//
// Where the room is too small, the room of rows that the lists of a pane do not hold goes to the pane below it where
// that shows fewer rows than its lists hold, and so on down, never up: the panes above the one worked in stand as rows
// come and go below it. The rows that a list holds are, to these rules, the most that it has held since the operator
// last searched, took the keyboard into another pane or the splitter was resized: as he goes from record to record,
// the lists that follow the record keep the room that the fullest of them had, and the dividers move only to show a
// record of more rows than any before, as across they move only for one wider than any before.
//
// The pane that the operator takes the keyboard into, by a key, a click or a search, is the one worked in. Where that
// is one that yields, it keeps its room in turn and the others yield to it, so that a list that he searches or moves
// into comes back into sight; a click on the handle of a folded pane opens it and takes the keyboard into it. Where he
// came there by a key onto no list of it, as Tab onto a button, the others keep the rows that their lists hold first,
// until he goes on into a list of it, which then has its rows first again.
// A key that reaches what he can work on where it stands moves nothing: a list's current row among all that it holds
// in sight, or among more than one of its rows in sight, all of them where the page is too short and it holds fewer
// than its least has room for, or anything else in sight in a pane that has room for all that it holds. A search, the
// page being too short, gives the list searched its rows back where it shows fewer than its least has room for. The
// keyboard coming back to where it went out, with the window or as a dialog closes, leaves the panes as they stand, and
// so does the program putting it elsewhere, as a save does on the list of records: a pane that has folded then opens
// only as far as shows where the cursor stands, and folds again once the keyboard goes on to another pane by a key.
// Nothing moves under the pointer: a click into a pane takes no room, nor folds one, unless a list there keeps a single
// row of more that it holds, when the pane takes its room once the mouse has rested; typing moves no pane.
class KeepsRows;
class Splitter final : public QSplitter {
public:
    explicit Splitter(Qt::Orientation orientation);
    ~Splitter() override;

    void yield(int pane);
    void keep_shares(const QList<int>& shares) { shares_ = shares; }
    // Makes `pane` the one worked in where it has folded or, the room being short, a list of it shows fewer rows than
    // its least has room for, and takes the keyboard into it, or into `into` within it, from another pane.
    void take_room(int pane, QWidget* into = nullptr);
    // Opens `pane`, where it has folded, as far as shows where the cursor stands in `into` within it, the others
    // keeping their room.
    void bring_into_sight(int pane, QWidget& into);
    // Whether the keyboard, gone into `pane`, would have it take its room back from the others.
    bool would_take_room(int pane) const;

    QSize minimumSizeHint() const override;

protected:
    QSplitterHandle* createHandle() override;
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int length(const QSize& size) const { return orientation() == Qt::Horizontal ? size.width() : size.height(); }
    // Whether it was laid out to yield, and whether it yields now, as the pane worked in stands.
    bool marked(int pane) const;
    bool yields(int pane) const;
    std::vector<int> yielding_now() const;
    void mark_yielding();
    // `for_lists` where the operator came to work in its lists, by a click, a search or a key into one, rather than
    // by a key onto a button or a field there, where the panes laid out to keep their room keep their rows first.
    void work_in(int pane, bool for_lists = true);
    // The program has put the keyboard into `into`, in `pane`, which shows where it stands in no more than that.
    void glimpse(int pane, QWidget& into);
    bool glimpsed() const;
    // Once the click that took the keyboard into `pane` is done, and no other follows it, that pane is worked in,
    // unless a key was pressed meanwhile, where a list of its keeps a single row of more that it holds.
    void work_in_after_click(QWidget* pane);
    bool one_row_in_sight(int pane) const;
    // Whether it has room for the rows that its lists hold, five at most, and its fields for all their lines.
    bool shows_all(int pane) const;
    void settle();
    // Its least as laid out in full, however much of it a pane that yields gives up now.
    int least(int pane) const;
    // How a pane gives up room: its fields scroll in their bar where `giving`, and its lists keep `rows` rows of theirs
    // (0, as many as they like), and where `to_held`, no more than they hold.
    struct Squeeze {
        bool giving;
        int rows;
        bool to_held;
    };
    // Sets its fields and lists as `as` says.
    void set_squeeze(int pane, Squeeze as) const;
    // The room that `pane` asks for down, squeezed `as` that, as its layout measures it, all that it holds set back
    // as it stood; worked out once for the rows that its lists hold and keep and what it holds, and kept.
    int measured(int pane, Squeeze as) const;
    // The least of one that holds lists down the splitter, with a row of each with their headings and totals, and
    // its fields' bar; none for one that holds none, which may be given less than its least.
    int floor(int pane) const;
    // Its least with its lists keeping no more rows than they hold.
    int held_room(int pane) const;
    // The rows that `list` holds, as those rules count them: the most that it has held since they were last counted
    // afresh.
    int rows_held(const KeepsRows& list) const;
    void note_rows_held();
    void count_rows_afresh();
    // The one list that `pane` shows outside fields, which it gives up room by; null for none or more than one.
    const KeepsRows* only_list(int pane) const;
    // How much more than their least the fields of `pane` need to be in sight whole, where they scroll down beside no
    // list of their own.
    int fields_wanting(int pane) const;
    // Whether the page is too short for the fields of the part worked in: each pane keeping its least, they would
    // scroll.
    bool fields_short_of_room() const;
    // How many rows each list gives up to those fields: of the rows that it does not hold, as many as they lack, from
    // the panes that yield first, where all have their least.
    QHash<const QWidget*, int> rows_given() const;
    // The lists of `pane` give the rows that they do not hold, one kept, to fields `lacking` that much, into `given`;
    // what the fields lack still.
    int rows_given_to_fields(int pane, int lacking, QHash<const QWidget*, int>& given) const;
    // Whether lists of `pane` were laid out giving rows to fields.
    bool gives_rows(int pane) const;
    // Gives up as much of its least as it must to fit in `room`, fields first, then the rows of its lists; one that
    // has `lent` the rows that its lists do not hold to the pane below gives up those first.
    void squeeze_into(int pane, int room, bool lent = false);
    // Across, what it asks for, as a list for all its columns whole, and how panes that have room for their least
    // share it out, as near their shares as what they ask for lets them.
    int wanted(int pane) const;
    QList<int> wanted_sizes() const;
    // Across, the width that it was last laid out at, whether it was first laid out there short of what the panes
    // ask for, so that those that yield keep their least there, and the most that each of the others has asked for.
    struct Across {
        int width = -1;
        bool yielding_least = false;
        QHash<int, int> most_wanted;
        bool first = true;
    };
    mutable Across across_;
    void yield_room();
    // Whether laying it out as `state` says, with what led to it, would go round again the way that it has gone twice
    // since the operator last pressed a key or a button: it is left as it stands then, where it would else lay itself
    // out without end.
    bool going_round(const std::vector<int>& state);
    void squeeze();

    std::vector<int> yielding_;
    QList<int> shares_;
    QList<int> asked_;
    // The least that each pane was given of its own, which it keeps while it does not yield.
    QList<QSize> least_set_;
    int worked_ = -1;
    bool worked_in_lists_ = true;
    // The control that the keyboard had as it went out of the splitter.
    QPointer<QWidget> left_;
    // The pane clicked into that waits for the mouse to rest, and the keys and buttons pressed as it began waiting.
    QPointer<QWidget> clicked_;
    QTimer* settling_;
    quint64 keys_then_ = 0;
    quint64 mouse_then_ = 0;
    // Following the keyboard through the whole program, until the splitter goes: its controls give up the keyboard as
    // they are destroyed, after the splitter's own part has gone.
    QMetaObject::Connection following_;
    bool yielded_ = false;
    bool dragged_ = false;
    // The pane opened as far as shows the cursor that the program put there, and how far.
    QPointer<QWidget> glimpsed_;
    int glimpse_ = 0;
    // The pane that gives way to it, or -1.
    int giving_ = -1;
    // The rows that its lists held, pane by pane, as they were last squeezed, as far as their least has room for.
    QList<int> held_;
    // The most rows that each list has held since the operator last searched, worked in another pane or the splitter
    // was resized; no more than a list's least has room for.
    QHash<const KeepsRows*, int> most_held_;
    // The keys and buttons pressed as they were last counted afresh: until another, they count what they hold now.
    std::pair<quint64, quint64> held_afresh_{};
    // Laid out with the page too short for the fields of the part worked in, the rows that each list gave them, and
    // what each pane gave up of its least for them, or -1.
    bool fields_short_ = false;
    QHash<const QWidget*, int> rows_given_;
    // What each pane was measured to ask for, squeezed each way asked, what that followed from, and its least as it
    // stood squeezed each way, the last sixteen.
    struct Measures {
        std::vector<int> inputs;
        QHash<int, int> lengths;
        std::vector<std::pair<std::vector<int>, int>> leasts;
    };
    mutable QHash<const QWidget*, Measures> measures_;
    // The states that it was last laid out in, sixteen at most, since the keys and buttons pressed then.
    std::vector<std::vector<int>> settled_;
    std::pair<quint64, quint64> settled_after_{};
};

// A control that shows where its cursor stands in less than its least, as a list its headings and the current row.
class ShowsCursor {
public:
    virtual int least_showing_cursor() const = 0;

protected:
    ~ShowsCursor() = default;
};

// A control that paints its fields, as a form does where only the field with the cursor is a widget of its own: where
// each field that shows stands in it.
class PaintsFields {
public:
    virtual std::vector<QRect> painted_fields() const = 0;

protected:
    ~PaintsFields() = default;
};

// A list that, in a pane given less than its least, keeps fewer rows than its least has room for, down to one, with its
// headings and its totals: never fewer, which would draw its totals over them. There it keeps no more than it holds.
class KeepsRows {
public:
    virtual int row_height() const = 0;
    // Those that its least has room for.
    virtual int least_rows() const = 0;
    // Those that it holds now, each taking a row's room, and those in sight as it is laid out, more than half of each.
    virtual int rows_held() const = 0;
    virtual int rows_shown() const = 0;
    virtual int rows_kept() const = 0;
    virtual bool asks_no_more() const = 0;
    // Keeps `rows`, and where `asking_no_more`, would have no more room than theirs, so that what stands beside it has
    // the room that it does not fill.
    virtual void keep_rows(int rows, bool asking_no_more) = 0;
    // The height that its rows show in as it is laid out now; -1 where it does not say.
    virtual int rows_room() const { return -1; }

protected:
    ~KeepsRows() = default;
};

// Brings each folded pane that holds `widget` into sight, as if the operator had moved into it, as his search does.
void take_room(QWidget& widget);
// Opens each folded pane that holds `widget`, where the program puts the keyboard, as far as shows where its cursor
// stands, the others keeping their room.
void bring_into_sight(QWidget& widget);

// Whether `pane` is one of a splitter that yields.
bool yields(const QWidget& pane);
// Whether `widget` stands in such a pane, which may give it less than its least.
bool stands_in_yielding_pane(const QWidget& widget);
// Whether the keyboard, gone into `widget`, would have a pane that holds it take its room back from the others.
bool takes_room_with_keyboard(const QWidget& widget);
// The control that the keyboard starts on in `part`, where one in it takes the keyboard: the first that Tab reaches, a
// field, a list or a drop-down before a button, which Space would press, or a tab bar, which takes nothing typed, and
// one that leaves the panes as they stand before one that would have a pane that yields take its room back.
QWidget* first_stop(QWidget& part);
// Where the keyboard starts once a window has given it to `put`: there, or where that is a tab bar or its tab widget,
// on the first stop of the page in front.
QWidget* stop_at(QWidget& put);
// Whether it has been given less than its least for it: what it holds is short of room by design.
bool yielded(const QWidget& pane);

// It shows nothing of having the cursor, so it is not painted again when it takes or loses it, as its window goes
// behind another and comes back: Qt would paint it again with all that it holds.
class ScrollArea final : public QScrollArea {
public:
    // A control in it that takes the keyboard comes into view, however it took it: a field that the program puts the
    // cursor in, as a new record starts or a check refuses, would else be out of view behind the bar. What comes into
    // view is where its cursor stands, as the control tells it, so that a list taking the keyboard as its window opens
    // leaves the window at its top, unless its cursor would be out of view there. The fields of a form, which
    // `with_line_below` scrolls, come by the keyboard into view with the line below them as well, and stop on whole
    // lines; a window that scrolls as a whole, or a click, shows no more than the control.
    //
    // Those fields show whole lines: the viewport ends on the last line that fits whole, the rest of its height left
    // blank, and, once it is given other room, as a pane that gives way, it starts on a whole line, that of the cursor
    // or the nearest. Made lower from its top, as a pane above it takes room, its fields stay where they stood once the
    // operator has worked in them, as far as its bar reaches, whether its foot stands or moves down as a list below
    // gives up rows: it scrolls by as much as its top moved, no more than the height that it lost, and those at its
    // top go out of sight, not those at its foot. The cursor among them too, where the program makes that room for
    // the place it then puts the keyboard in, as a save opens the list of records on the row saved; where the cursor
    // stays in the fields, it comes back into view once that is done.
    explicit ScrollArea(bool with_line_below);

    // Whether it shows its fields by whole lines.
    bool whole_lines() const { return whole_lines_; }

    // Tab moves the cursor, which then comes into view as above, and no further: Qt's would bring it into view once
    // more, with a margin that cuts the line above it.
    bool focusNextPrevChild(bool next) override { return QWidget::focusNextPrevChild(next); }

protected:
    void focusInEvent(QFocusEvent*) override {}
    void focusOutEvent(QFocusEvent*) override {}
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Its fields go by whole lines under the wheel, over them or over the bar, as many a notch as the desktop says, no
    // more than a viewport's worth, so that no line goes by unseen, as Qt's lists go by their rows; and under the keys
    // where it has the keyboard, ↑ and ↓ a line, PageUp and PageDown what it shows.
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Where each control of the content stands: those that hold others stand for them, and a form that paints its
    // fields tells where they stand.
    std::vector<QRect> places() const;
    // Where the titles of the groups in the content stand, which they paint.
    std::vector<QRect> titles() const;
    // The viewport ends on the last whole line that fits in the area's own height, as it is scrolled, or as it starts
    // `from` there, which it reaches as it leaves its foot blank.
    void end_on_whole_line(std::optional<int> from = std::nullopt);
    // Where the lists in the content stand, each with its headings and bars, whose rows may be cut as they scroll.
    std::vector<QRect> lists() const;
    // A control that stands beside two lines, as the customer's magnifier, is not painted where the viewport shows it
    // cut, as where it has room for one of them: nothing is shown cut but a list's rows.
    void paint_none_cut();
    // The top that it stops on once moved by `moved` to `top`, where that cuts one of `controls`.
    int whole_top(const std::vector<QRect>& controls, int top, int moved) const;
    // It starts on a whole line: that of the cursor where it is within, at once or, where `cursor_now` is false, once
    // the events in hand are done, or else the nearest.
    void start_on_whole_line(bool cursor_now = true);
    // The cursor, where it stands in its fields out of view, comes into view.
    void show_cursor();
    // The tops of its lines that it may start on, top down.
    std::vector<int> line_tops() const;
    // Goes `lines` lines down, or up where fewer than none, as far as shows each line that it passes; whether it moved.
    bool go_by_lines(int lines);
    // Its bar stands beside the fields only where it scrolls them, a group's foot too: where all is in sight there is
    // none to see, and its room stays blank, so that nothing moves across as it comes and goes.
    void show_bar_where_it_scrolls();
    // Where the viewport is high enough, a field comes into view with the line below it, whose figures it may make
    // and which may take no cursor, so that no move of it would bring them into view; and the viewport stops with a
    // whole line at its top where one leaves both in view.
    void bring_into_view(QWidget& control);

    bool whole_lines_;
    bool ending_ = false;
    // It is bringing a control into view, and stops where that puts it.
    bool placing_ = false;
    // Where its top stood once it last ended, to tell which way it has moved since.
    int shown_top_ = 0;
    // Where its top stood in its window as it was last resized, and whether the keyboard has been in its fields.
    std::optional<int> stood_;
    bool worked_in_ = false;
    // What the wheel has turned of a line's notch, not yet gone.
    double wheel_turned_ = 0;
};

// Holds its content as a scroll area would, and becomes one only once the content no longer fits: until then there
// are no scroll bars to make, to lay out and to show. Its sizes are those of a scroll area, so that its window is
// laid out alike either way.
class Scroller final : public QWidget {
public:
    // One that holds all of a window scrolls only down, and only where the window is too short for the least of its
    // content at its width; it takes no cursor, which goes to the window's own controls.
    enum class Holds { part, window };

    Scroller(QWidget* content, Qt::Orientations ways, Holds holds = Holds::part);

    QWidget* content() const { return content_; }

    QSize sizeHint() const override;
    // One that scrolls only one way keeps the room that its content needs the other way, and that of its bar.
    QSize minimumSizeHint() const override;
    // Where the pane that holds it gives up room to another, one that scrolls down keeps no more than its bar, so that
    // its fields scroll before the lists beside them lose their rows.
    void give_way(bool giving);
    bool gives_way() const { return giving_way_; }
    // How much less room it asks for as it gives way.
    int room_given_way() const;

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent*) override { place(); }
    void focusInEvent(QFocusEvent*) override {}
    void focusOutEvent(QFocusEvent*) override {}
    void showEvent(QShowEvent*) override;
    void hideEvent(QHideEvent*) override;

private:
    int kept_height(int bar, bool giving) const;
    // The least height of the content at that width.
    int least_height(int width) const;
    bool fits() const;
    void place();
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The content asks for other room, here or, once this is a scroll area, in its viewport.
    void follow_content();
    void grow_window();
    void become_area();
    void drop_area();

    QWidget* content_;
    Qt::Orientations ways_;
    Holds holds_;
    QScrollArea* area_ = nullptr;
    mutable QSize content_hint_;
    bool giving_way_ = false;
};

// The content of a Scroller; null for any other widget.
QWidget* scrolled_content(QWidget* widget);

} // namespace layout_widgets
