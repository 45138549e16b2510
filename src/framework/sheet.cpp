#include "framework/sheet.h"

#include "controls/inputs/edits.h"
#include "framework/report_list.h"
#include "platform/runtime/pictures.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <array>

namespace {

// The window that the operator works in: a dialog in front, else the window in front, a page of the frame rather than
// the frame; else the sheet.
Window* front_window() {
    Window* window = window_in_front();
    return window && !window->traits().frame ? window : working_sheet();
}

// Its views, and none of the windows that it holds.
std::vector<QPointer<DataWindow>> views_of(Window* window) {
    std::vector<QPointer<DataWindow>> views;
    for (QWidget* child : window->findChildren<QWidget*>())
        if (auto* view = dynamic_cast<DataWindow*>(child); view && Window::of(view) == window)
            views.emplace_back(view);
    return views;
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
// wrote: what it holds may have been stored. And the sheet that it was opened from, whose amounts it may have taken.
struct Doubted {
    QPointer<Window> window;
    QByteArray held;
    std::vector<std::pair<QPointer<DataWindow>, DataRow>> written;
    QPointer<Window> opener;
    QByteArray opener_held;
    // Their classes: the same window opened again may be given the same entry again.
    QStringList classes;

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

void remember_doubted_window() {
    doubted = {.window = front_window()};
    if (!doubted.window)
        return;
    doubted.held = held_in(doubted.window);
    for (const QPointer<DataWindow>& view : views_of(doubted.window)) {
        for (const Buffer buffer : {Buffer::primary, Buffer::filtered, Buffer::deleted})
            for (const DataRow row : view->rows(buffer))
                if (buffer == Buffer::deleted || row.status() != Status::unchanged)
                    doubted.written.emplace_back(view, row);
    }
    doubted.classes << doubted.window->class_name();
    if (Window* sheet = working_sheet(); sheet && sheet != doubted.window) {
        doubted.opener = sheet;
        doubted.opener_held = held_in(sheet);
        doubted.classes << sheet->class_name();
    }
}

// Shows what the database holds, in place of what is typed.
void read_again(Window* window) {
    try {
        // A view read again may make others anew, as a list's drop-down is.
        for (const QPointer<DataWindow>& view : views_of(window)) {
            if (!view)
                continue;
            if (view->modified() || view->has_pending_text())
                view->revert();
            if (view->holds_retrieval())
                view->refresh();
        }
    } catch (const Error&) {
        // The operator is told what became of the save, which matters more; the window shows what it showed.
    }
}

void bring_forward(Window* window) {
    if (auto* wrapper = qobject_cast<QMdiSubWindow*>(window->parentWidget()); wrapper && wrapper->mdiArea())
        wrapper->mdiArea()->setActiveSubWindow(wrapper);
}

// The server has said what became of that save. Kept, it is told in the window that made it, which shows what is
// stored, as does the sheet that it was opened from: while the window still holds the save it shows it as saved, in
// place of any edits since, which are not stored; the sheet's, made since, are not either. A save of either, of a
// window opened from them or of one of their classes, that was under way may have taken what they showed before, and
// does not go on. Where the
// server cannot tell, the window says so and shows what it showed. Not kept, the window still holds what is to be
// saved, and says so where the operator works elsewhere.
bool tell_what_became_of_the_save(db::Outcome outcome) {
    const Doubted saved = std::exchange(doubted, {});
    Window* told_in = saved.window ? saved.window.get() : saved.opener.get();
    const QString title = told_in ? told_in->traits().title : gs_ts;
    const std::array<Window*, 2> at_hand{front_window(), working_sheet()};
    const bool goes_on = std::ranges::none_of(
        at_hand, [&saved](Window* window) { return window && saved.classes.contains(window->class_name()); });
    if (outcome == db::Outcome::rolled_back) {
        if (saved.window && at_hand[0] != saved.window)
            tell(Refusal("保存失败！", "保存时与数据库服务器的连接中断，数据没有保存，请重新保存。"), title);
        return true;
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
    // A dialog opened since from the sheet took what it showed then, which may have been stored.
    if (Window* sheet = working_sheet(); sheet && (sheet == saved.window || sheet == saved.opener)) {
        const std::vector<Window*> open = open_windows();
        for (auto window = open.rbegin(); window != open.rend(); ++window)
            if ((*window)->traits().modal && *window != saved.window)
                (*window)->close_with({});
    }
    auto* sheet = dynamic_cast<wroot_sheet*>(saved.window.get());
    if (holds && !(sheet && sheet->show_kept_save()))
        read_again(saved.window);
    if (saved.opener)
        read_again(saved.opener);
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

[[maybe_unused]] const bool doubts_followed =
    (save_doubts = {remember_doubted_window}, db::on_doubt_settled = tell_what_became_of_the_save, true);

// The same for every sheet, and read from text once.
const std::vector<std::pair<QString, QKeySequence>>& operation_keys() {
    static const std::vector<std::pair<QString, QKeySequence>> keys{
        {"ue_action_new", {"Ctrl+A"}},         {"ue_action_openedit", {"Ctrl+E"}}, {"ue_action_del", {"Ctrl+D"}},
        {"ue_action_save", {"Ctrl+S"}},        {"ue_action_refresh", {"Ctrl+F"}},  {"ue_action_newcopy", {"Ctrl+9"}},
        {"ue_action_reselectrow", {"Ctrl+R"}}, {"ue_action_query", {"Ctrl+Q"}},    {"ue_action_print", {"Ctrl+P"}},
    };
    return keys;
}

} // namespace

QKeySequence operation_key(const QString& event) {
    for (const auto& [operation, key] : operation_keys())
        if (operation == event)
            return key;
    return {};
}

wroot_sheet::wroot_sheet(WindowTraits traits) : Window(std::move(traits)) {
    setWindowTitle(sappname + '-' + windowTitle() + "   操作员：" + gs_czyxm);

    using Event = std::pair<const char*, void (wroot_sheet::*)()>;
    for (const auto& [event, handler] : std::initializer_list<Event>{
             {"ue_postopen", &wroot_sheet::ue_postopen},
             {"ue_action_new", &wroot_sheet::ue_action_new},
             {"ue_action_newcopy", &wroot_sheet::ue_action_newcopy},
             {"ue_action_openedit", &wroot_sheet::ue_action_openedit},
             {"ue_action_save", &wroot_sheet::ue_action_save},
             {"ue_action_del", &wroot_sheet::ue_action_del},
             {"ue_action_undo", &wroot_sheet::ue_action_undo},
             {"ue_action_reselectrow", &wroot_sheet::ue_action_reselectrow},
             {"ue_action_refresh", &wroot_sheet::ue_action_refresh},
             {"ue_action_query", &wroot_sheet::ue_action_query},
             {"ue_action_print", &wroot_sheet::ue_action_print},
             {"ue_action_export", &wroot_sheet::ue_action_export},
             {"ue_action_import", &wroot_sheet::ue_action_import},
             {"ue_action_ok", &wroot_sheet::ue_action_ok},
             {"ue_action_calc", &wroot_sheet::ue_action_calc},
             {"ue_move_first", &wroot_sheet::ue_move_first},
             {"ue_move_prior", &wroot_sheet::ue_move_prior},
             {"ue_move_next", &wroot_sheet::ue_move_next},
             {"ue_move_last", &wroot_sheet::ue_move_last},
             {"ue_action_closeedit", &wroot_sheet::ue_action_closeedit},
             {"ue_action_report", &wroot_sheet::ue_action_report},
         }) {
        handle(event, [this, handler = handler] { (this->*handler)(); });
        guard(event, [this, event = event] { check_right(event); });
    }
    handle("ue_action_save", [this] { as_a_save("保存失败！", [this] { ue_action_save(); }); });
    // The right to save is the save's first question to the database.
    guard("ue_action_save", [this] { as_a_save("保存失败！", [this] { check_right("ue_action_save"); }); });
    // Settles unsaved changes for another window, which goes on even if the save fails.
    handle("wf_need_save", [this] {
        accept_edits();
        may_leave({.text = "需要保存当前数据吗？"});
    });
    post("ue_postopen");
}

void wroot_sheet::keyPressEvent(QKeyEvent* event) {
    // A sheet's operations menu bears the keys itself, with the rights of its own that it may have been given.
    if (findChild<QMenu*>("m_0", Qt::FindDirectChildrenOnly))
        return Window::keyPressEvent(event);
    const QKeySequence pressed(event->keyCombination());
    for (const auto& [operation, key] : operation_keys()) {
        u_toolbutton* button = key == pressed && toolbar_ ? toolbar_->button_for_event(operation) : nullptr;
        if (!button)
            continue;
        if (button->isEnabled() && button->isVisibleTo(toolbar_)) {
            take_typing();
            button->click();
        }
        return;
    }
    Window::keyPressEvent(event);
}

void wroot_sheet::closeEvent(QCloseEvent* event) {
    // The exit button takes the keyboard, and the input method then gives up its word as typed; the close boxes, a
    // tab's or the window's, and the keys that close take nothing, and the word would go with the window unasked.
    end_compositions();
    Window::closeEvent(event);
}

void wroot_sheet::end_compositions() {
    for (QWidget* child : findChildren<QWidget*>())
        if (auto* view = dynamic_cast<DataWindow*>(child))
            view->end_composition();
}

void wroot_sheet::take_typing() {
    // A button takes the keyboard, and with it the word still being composed; a key or a menu leaves it in the field.
    end_compositions();
    if (const QPointer field = dynamic_cast<FlatEdit*>(focusWidget()); field && field->isModified()) {
        field->clearFocus();
        if (field)
            field->setFocus();
    }
}

void wroot_sheet::check_right(const QString& event) const {
    // Adding a copy is adding.
    if (const auto* tool = toolbar_ ? toolbar_->button_for_event(QString(event).replace("newcopy", "new")) : nullptr)
        require_right(tool->right_code());
}

DataWindow* wroot_sheet::grid(const QString& name, const QString& definition) {
    return named(name, definition.isEmpty() ? new DataWindow(this) : new DataWindow(definition, this));
}

uo_c_basebutton* wroot_sheet::button(const QString& name, const QString& text, std::function<void()> action) {
    return button(name, text, {}, std::move(action));
}

uo_c_basebutton* wroot_sheet::button(const QString& name, const QString& text, const QString& right,
                                     std::function<void()> action) {
    auto* made = named(name, new uo_c_basebutton(text, std::move(action), right));
    made->setParent(this);
    return made;
}

u_toolbar* wroot_sheet::add_toolbar(std::initializer_list<Tool> tools) {
    return toolbar_ = named("uo_1", new u_toolbar(this, tools));
}

void wroot_sheet::lay_out(const LayoutItem& body) {
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins({});
    page->setSpacing(0);
    if (!traits().picture.isEmpty()) {
        auto* heading = new Banner(traits().heading.isEmpty() ? traits().title : traits().heading, traits().picture);
        // A sheet's height is precious, so its heading shares the toolbar's line.
        if (toolbar_)
            toolbar_->add_widget(heading);
        else
            page->addWidget(heading);
    }
    if (toolbar_)
        page->addWidget(toolbar_);
    auto* content = new QWidget;
    body.fill(content, traits().modal ? 10 : 6);
    page->addWidget(scrolled_when_short(content), 1);
    order_tabs_as_laid_out(this);
}

std::function<void()> wroot_sheet::needing(const QString& number, const QString& refusal,
                                           std::function<void()> action) const {
    return [right = is_mkid + number, refusal, action = std::move(action)] {
        require_right(right, refusal);
        action();
    };
}

void wroot_sheet::edits(std::vector<DataWindow*> views, const QString& question, Answer preset) {
    edited_ = std::move(views);
    question_ = {question, preset};
}

void wroot_sheet::set_editing(bool on) {
    editing_ = on;
    for (DataWindow* view : edited_)
        view->set_read_only(!on);
}

void wroot_sheet::accept_edits(const QString& refusal) {
    for (DataWindow* view : edited_)
        require(refusal.isEmpty() ? view->accept_text() : view->accept_text(refusal), {});
}

bool wroot_sheet::has_changes() const {
    return std::ranges::any_of(edited_,
                               [](const DataWindow* view) { return view->modified() || view->has_pending_text(); });
}

void wroot_sheet::discard_changes() {
    for (DataWindow* view : edited_)
        view->revert();
}

bool wroot_sheet::may_leave(Unsaved declined) {
    return may_leave(question_, declined);
}

bool wroot_sheet::may_leave(const Question& question, Unsaved declined) {
    return !has_changes() || settle_unsaved(
                                 question, [this] { return trigger("ue_action_save") && !has_changes(); },
                                 [this, declined] {
                                     if (declined == Unsaved::dropped)
                                         discard_changes();
                                 });
}

void wroot_sheet::ue_action_report() {
    const Value category = sqlca.value("select fds_flmc from tb_gy_bbmc where fds_scmk = ?"_sql(class_name()));
    open_window("w_rept_bbll", ReportListRequest{.category = category.text(), .window = class_name()});
}

wroot_response::wroot_response(WindowTraits traits) : wroot_sheet((traits.modal = true, traits)) {
    setWindowTitle(traits.title);
}
