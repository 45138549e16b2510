// A save whose commit went unanswered: which window made it, and what became of it, told there once the server says.

#include "framework/sheet.h"
#include "framework/stored_again.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <array>

namespace {

// The window that the operator works in: a dialog in front, else the window in front, a page of the frame rather than
// the frame; else the sheet.
Window* front_window() {
    Window* window = window_in_front();
    return window && !window->traits().frame ? window : working_sheet();
}

// What a window holds that a save of it may store, its views' rows as they stand and what is typed in its boxes, as a
// digest that tells whether any of it changed. A password is no part of it.
QByteArray held_in(Window* window) {
    QCryptographicHash held(QCryptographicHash::Sha256);
    const auto add = [&held](const QString& text) {
        held.addData(text.toUtf8());
        held.addData(QByteArrayView("\0", 1));
    };
    for (const QPointer<DataWindow>& view : views_of(window)) {
        add(view->objectName() + (view->has_pending_text() ? "*" : ""));
        for (const Buffer buffer : {Buffer::primary, Buffer::filtered, Buffer::deleted})
            for (const DataRow row : view->rows(buffer)) {
                add(QString::number(int(buffer)) + QString::number(int(row.status())));
                for (const ColumnDef& column : view->definition().columns)
                    add(row[column.name].text());
            }
    }
    for (const QLineEdit* box : window->findChildren<QLineEdit*>()) {
        // A view's editor holds a cell of its rows, which are counted above.
        bool in_view = false;
        for (const QWidget* above = box->parentWidget(); above && above != window; above = above->parentWidget())
            in_view = in_view || dynamic_cast<const DataWindow*>(above);
        if (!in_view && Window::of(box) == window && box->echoMode() == QLineEdit::Normal)
            add(box->text());
    }
    return held.result();
}

// The window whose save last went unanswered, what it held when the operator was told, and the rows that the save
// wrote: what it holds may have been stored. And the window that it was opened from, whose amounts it may have taken.
struct Doubted {
    QPointer<Window> window;
    // Its title, which names what was saved once it has closed.
    QString title;
    QByteArray held;
    std::vector<std::pair<QPointer<DataWindow>, DataRow>> written;
    QPointer<Window> opener;
    QByteArray opener_held;
    // Their classes: the same window opened again may be given the same entry again.
    QStringList classes;
    // What the window said, as the save committed, of the record that it stored.
    QString record;

    // It still holds some of what the save wrote, as it was then or with edits since; not once it was read again.
    bool holds_the_save() const {
        if (!window)
            return false;
        return held_in(window) == held || std::ranges::any_of(written, [](const auto& view_and_row) {
                   const auto& [view, row] = view_and_row;
                   return view && row &&
                          (row.status() != Status::unchanged ||
                           std::ranges::count(view->rows(Buffer::deleted), row) > 0);
               });
    }
};
Doubted doubted;

// What the window that saved last said of its record as its save committed.
QString committing_record;

void note_committing_record() {
    const auto* sheet = dynamic_cast<const wroot_sheet*>(front_window());
    committing_record = sheet ? sheet->record_being_saved() : QString();
}

void remember_doubted_window() {
    doubted = {.window = front_window(), .record = std::exchange(committing_record, {})};
    if (!doubted.window)
        return;
    doubted.title = doubted.window->traits().title;
    doubted.held = held_in(doubted.window);
    for (const QPointer<DataWindow>& view : views_of(doubted.window)) {
        for (const Buffer buffer : {Buffer::primary, Buffer::filtered, Buffer::deleted})
            for (const DataRow row : view->rows(buffer))
                if (buffer == Buffer::deleted || row.status() != Status::unchanged)
                    doubted.written.emplace_back(view, row);
    }
    doubted.classes << doubted.window->class_name();
    if (Window* opener = opened_from(doubted.window); opener && !opener->traits().frame) {
        doubted.opener = opener;
        doubted.opener_held = held_in(opener);
        doubted.classes << opener->class_name();
    }
}

// A page comes to the front where no dialog stands over the pages: one that does is the operator's, or one that the
// page opened, which is in front already.
void bring_forward(Window* window) {
    if (QApplication::activeModalWidget())
        return;
    if (auto* wrapper = qobject_cast<QMdiSubWindow*>(window->parentWidget()); wrapper && wrapper->mdiArea())
        wrapper->mdiArea()->setActiveSubWindow(wrapper);
}

// It was opened, through the windows that opened it, from one of these.
bool opened_from_either(Window* window, const Window* one, const Window* other) {
    for (const Window* opener = opened_from(window); opener; opener = opened_from(opener))
        if (opener == one || opener == other)
            return true;
    return false;
}

// The server has said what became of that save. Kept, it is told in the window that made it, which shows what is
// stored, as does the window that it was opened from: while the window still holds the save it shows it as saved, in
// place of any edits since, which are not stored; the opener's, made since, are not either. A save of either, of a
// window opened from them or of one of their classes, that was under way may have taken what they showed before, and
// does not go on. Where the server cannot tell, the window says so and shows what it showed. Not kept, the window
// still holds what is to be saved, and says so; once it has closed, the operator is told where he is what was not
// saved. Either way what he was doing as he was told does not go on: he reads first.
bool tell_what_became_of_the_save(db::Outcome outcome) {
    const Doubted saved = std::exchange(doubted, {});
    Window* told_in = saved.window ? saved.window.get() : saved.opener.get();
    const QString title = told_in ? told_in->traits().title : gs_ts;
    const std::array<Window*, 2> at_hand{front_window(), working_sheet()};
    const bool goes_on = std::ranges::none_of(
        at_hand, [&saved](Window* window) { return window && saved.classes.contains(window->class_name()); });
    if (outcome == db::Outcome::rolled_back) {
        const QString lost = "保存时与数据库服务器的连接中断，数据没有保存，请重新保存。";
        if (saved.window) {
            bring_forward(saved.window);
            tell(Refusal("保存失败！", lost), title);
        } else {
            const Window* here = at_hand[0];
            tell(Refusal("保存失败！", saved.title.isEmpty()
                                           ? lost
                                           : QString("保存时与数据库服务器的连接中断，“%1”的数据没有保存，请重新输入。")
                                                 .arg(saved.title)),
                 here && !here->traits().title.isEmpty() ? here->traits().title : gs_ts);
        }
        return goes_on;
    }
    if (told_in)
        bring_forward(told_in);
    if (outcome == db::Outcome::unknown) {
        tell(Refusal("无法确定是否已经保存！", "连接中断时的那次保存可能已经成功，请先查询核对，不要重复保存。"),
             title);
        return goes_on;
    }

    const bool holds = saved.holds_the_save();
    const bool edited = holds && held_in(saved.window) != saved.held;
    const bool opener_edited = saved.opener && held_in(saved.opener) != saved.opener_held;
    // A dialog opened since from either took what it showed then, which may have been stored; one of another page, or
    // one that they were opened from, took nothing of it.
    const std::vector<Window*> open = open_windows();
    std::vector<QPointer<Window>> stale;
    for (auto window = open.rbegin(); window != open.rend(); ++window)
        if ((*window)->traits().modal && *window != saved.window &&
            opened_from_either(*window, saved.window, saved.opener))
            stale.emplace_back(*window);
    for (const QPointer<Window>& window : stale)
        if (window)
            window->close_with({});
    auto* sheet = dynamic_cast<wroot_sheet*>(saved.window.get());
    if (holds && !(sheet && sheet->show_kept_save(saved.record)))
        show_what_is_stored(saved.window, Edits::dropped);
    if (saved.opener)
        show_what_is_stored(saved.opener, Edits::dropped);
    Refusal told =
        edited  ? Refusal("修改没有保存！", "连接中断时的那次保存已经成功，之后的修改没有保存，请查询核对后重新输入。")
        : holds ? Refusal("数据已经保存！", "连接中断时的那次保存已经成功，请先查询核对，不要重复保存。")
                : Refusal("连接中断时的那次保存已经成功！",
                          "请先查询核对，不要重复输入那次的数据。" +
                              QString(opener_edited ? "那次保存的窗口中之后的修改没有保存，请重新输入。" : ""));
    told.notice = !edited && !opener_edited;
    tell(told, title);
    return goes_on;
}

[[maybe_unused]] const bool doubts_followed = (save_doubts = {remember_doubted_window, note_committing_record},
                                               db::on_doubt_settled = tell_what_became_of_the_save, true);

} // namespace
