#include "platform/runtime/window.h"

#include "platform/runtime/disposal.h"
#include "platform/runtime/help.h"
#include "platform/runtime/keys.h"
#include "platform/runtime/messages.h"
#include "platform/runtime/tab_layouts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QEventLoop>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScopedValueRollback>
#include <QScreen>

namespace {

// A class by the name it was registered with, and what makes its windows.
struct Factory {
    QString name;
    WindowMaker make;
    const std::type_info* parameter;
};

std::map<QString, Factory>& factories() {
    static std::map<QString, Factory> all;
    return all;
}

// In the order they were opened.
std::vector<Window*> windows;
std::function<void(Window*)> sheet_host;

// Asked while another layer's statics are made, so made on first use.
std::function<void(const Window&)>& opening_check() {
    static std::function<void(const Window&)> check;
    return check;
}

// A window whose constructor or `open` is running. Either may wait in a dialog, and its events must wait too.
struct Opening {
    Opening* outer;
    Window* window = nullptr;
    QStringList held_events = {};
};
Opening* opening = nullptr;

// What stands for the window on screen: the frame's wrapper around a sheet, else the window itself.
QWidget* outermost(Window* window) {
    auto* wrapper = qobject_cast<QMdiSubWindow*>(window->parentWidget());
    return wrapper ? static_cast<QWidget*>(wrapper) : window;
}

void bring_to_front(Window* window) {
    if (auto* wrapper = qobject_cast<QMdiSubWindow*>(window->parentWidget()))
        return wrapper->mdiArea()->setActiveSubWindow(wrapper);
    window->raise();
    window->activateWindow();
}

// The window that holds `widget`; the frame stands for its front sheet.
Window* in_front_at(const QWidget* widget) {
    const auto* sheets = widget ? widget->findChild<QMdiArea*>() : nullptr;
    return Window::of(sheets && sheets->currentSubWindow() ? sheets->currentSubWindow()->widget() : widget);
}

// The window that the next window to open is opened from, where that is not the one in front.
QPointer<Window> next_opened_from;

// A window standing alone may not ask for more than its screen has, where no one could reach its edge or shrink it:
// given less than its layouts need, its forms put their places on more lines, as on a small page of the frame. Its
// least is its own from then on, so that its layout no longer sets it, nor makes the window larger than the screen
// for a moment: a window manager would hand that size back to it later. One of a fixed size keeps it.
void keep_to_screen(QWidget& window, QSize least) {
    if (least.isValid() && window.minimumSize() != window.maximumSize())
        window.setMinimumSize(least.boundedTo(room_alone(window)).expandedTo({1, 1}));
}

// Keeps a window to its screen whatever its layouts ask for once it shows. A layout may ask for more than the screen
// for a moment, before the layouts in it have caught up: what holds a form that was out of view may still ask for all
// of its places on one line.
class ScreenBound final : public QObject {
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Its layout has just been laid out again.
        if (event->type() == QEvent::LayoutRequest) {
            auto& window = static_cast<QWidget&>(*watched);
            keep_to_screen(window, window.minimumSizeHint());
            const QSize size = window.size();
            if (size.boundedTo(window.screen()->availableSize()) != size && !window.isMaximized() &&
                !window.isFullScreen())
                window.resize(size.boundedTo(room_alone(window)));
        }
        return false;
    }
};

void show_alone(Window* window) {
    static ScreenBound bound;
    keep_to_screen(*window, window->minimumSizeHint());
    window->installEventFilter(&bound);
    window->resize(window->sizeHint().expandedTo(window->traits().size).boundedTo(room_alone(*window)));
    f_center(window);
    window->show();
    window->activateWindow();
}

} // namespace

Window::Window(WindowTraits traits) : is_mkid(traits.module), traits_(std::move(traits)) {
    if (opening && !opening->window)
        opening->window = this;
    setWindowTitle(traits_.title);
    handle("ue_help", [this] { ue_help(); });
    layout_widgets::turn_tabs_by_keys();
    type_nothing_by_alt_keys();
}

Window::~Window() {
    std::erase(windows, this);
    if (on_closed_)
        on_closed_();
}

Window* Window::of(const QWidget* widget) {
    for (auto* at = const_cast<QWidget*>(widget); at; at = at->parentWidget())
        if (auto* window = dynamic_cast<Window*>(at))
            return window;
    return nullptr;
}

void Window::handle(const QString& event, std::function<void()> handler) {
    handlers_[event.toLower()] = std::move(handler);
}

void Window::guard(const QString& event, std::function<void()> check) {
    guards_[event.toLower()] = std::move(check);
}

bool Window::trigger(const QString& event) {
    const QString name = event.toLower();
    return guarded(class_name(), name, [&] {
        for (const auto* steps : {&guards_, &handlers_})
            if (const auto step = steps->find(name); step != steps->end())
                std::function(step->second)();
    });
}

void Window::post(const QString& event) {
    post([this, event] {
        for (Opening* each = opening; each; each = each->outer)
            if (each->window == this)
                return each->held_events.append(event);
        trigger(event);
    });
}

void Window::close_with(Value result) {
    result_ = std::move(result);
    mark_closed();
    outermost(this)->close();
}

void Window::mark_closed() {
    if (std::exchange(closed_, true))
        return;
    guarded(class_name(), "closing", [this] { closing(); });
    std::erase(windows, this);
    if (on_closed_)
        std::exchange(on_closed_, {})();
    else if (!traits_.modal)
        dispose_of(outermost(this));
}

QString Window::file_name() const {
    return traits_.title.isEmpty() ? QString() : dated_file_name(traits_.title);
}

void Window::ue_help() {
    // A dialog without a page of its own is explained on that of the window that opened it.
    QStringList topics;
    for (const Window* window = this; window && !window->traits().frame; window = opened_from(window))
        topics << window->class_name() << window->is_mkid;
    show_help(topics, traits_.tag.isEmpty() ? traits_.title : traits_.tag);
}

void Window::closeEvent(QCloseEvent* event) {
    bool may_close = closed_;
    // What it asks is asked over it: a page behind another comes to the front first, as the frame closes its pages.
    if (!may_close && behind_the_page_in_front(*this))
        bring_to_front(this);
    if (!may_close)
        guarded(class_name(), "closequery", [&] { may_close = closequery(); });
    if (may_close)
        mark_closed();
    event->setAccepted(closed_);
    // A sheet that closes itself takes its page with it, so that the page which comes to the front keeps the room.
    if (QWidget* wrapper = outermost(this); closed_ && wrapper != this && wrapper->isVisible())
        wrapper->close();
}

void Window::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_F1: trigger("ue_help"); break;
    case Qt::Key_Escape:
        if (traits_.modal)
            close();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (auto* button = qobject_cast<QAbstractButton*>(focusWidget()); button && !button->isCheckable())
            button->click();
        else
            focusNextChild();
        break;
    default: QWidget::keyPressEvent(event);
    }
}

Value present(const QString& name, const std::function<Window*()>& create) {
    require_no_transaction(name);
    QWidget* opener = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : qApp->activeWindow();
    // Taken now: the page in front of the frame may change while the dialog is up, as another page's doubt is told.
    const QPointer<Window> opened_by =
        next_opened_from ? std::exchange(next_opened_from, nullptr).get() : in_front_at(opener);
    std::unique_ptr<Window> made;
    Opening own{opening};
    {
        const QScopedValueRollback innermost(opening, &own);
        made.reset(create());
        made->setObjectName(name);
        if (made->traits().modal)
            made->opener_ = opened_by;
        // Until it shows, closing it only marks it: it is still `made`'s to delete.
        made->on_closed_ = [] {};
        windows.push_back(made.get());
        if (opening_check())
            opening_check()(*made);
        made->open();
        made->on_closed_ = {};
    }
    if (made->closed_)
        return made->result_;
    for (const QString& event : own.held_events)
        made->post(event);

    const QPointer<Window> window = made.release();
    if (!window->traits().modal) {
        if (sheet_host && !window->traits().frame)
            sheet_host(window);
        else
            show_alone(window);
        return null;
    }

    QEventLoop wait;
    window->on_closed_ = [&wait] { wait.quit(); };
    window->setParent(opener, Qt::Dialog);
    window->setWindowModality(Qt::ApplicationModal);
    show_alone(window);
    if (window && !window->closed_)
        wait.exec();
    if (!window)
        return null;
    window->on_closed_ = {};
    const Value result = window->result_;
    delete window;
    if (opener && QApplication::topLevelWidgets().contains(opener) && opener->isVisible())
        opener->activateWindow();
    return result;
}

namespace {

Value open_by_name(const QString& name, std::any parameter, bool afresh) {
    const QString key = name.toLower();
    const auto factory = factories().find(key);
    if (factory == factories().end()) {
        message("此功能尚未提供。");
        return null;
    }
    if (const auto* literal = std::any_cast<const char*>(&parameter))
        parameter = QString(*literal);
    check_parameter(factory->second.name, parameter, *factory->second.parameter);
    if (Window* open = find_window(key)) {
        // A sheet that is asked to show something else starts afresh.
        if (!(afresh || parameter.has_value()) || open->traits().modal || !outermost(open)->close()) {
            bring_to_front(open);
            return null;
        }
    }
    return present(key, [&] { return factory->second.make(factory->second.name, parameter); });
}

} // namespace

Value open_window(const QString& name, std::any parameter) {
    return open_by_name(name, std::move(parameter), false);
}

Value open_window_afresh(const QString& name, std::any parameter) {
    return open_by_name(name, std::move(parameter), true);
}

void check_parameter(const QString& name, const std::any& parameter, const std::type_info& takes) {
    if (!parameter.has_value() || parameter.type() == takes)
        return;
    if (takes == typeid(void))
        throw Error(name + " was opened with a parameter, and takes none");
    throw Error(name + " was opened with a parameter of the wrong type");
}

Window* find_window(const QString& name) {
    const auto found = std::ranges::find(windows, name.toLower(), &Window::class_name);
    return found == windows.end() ? nullptr : *found;
}

std::vector<Window*> open_windows() {
    return windows;
}

Window* working_sheet() {
    QWidget* front = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : qApp->activeWindow();
    const Window* window = in_front_at(front);
    while (window && window->traits().modal)
        window = opened_from(window);
    // What the frame's menu opened stands over its page in front.
    if (window && window->traits().frame)
        window = in_front_at(window);
    if (window && !window->traits().frame && std::ranges::count(windows, window))
        return const_cast<Window*>(window);
    // Where no window of ours has the keyboard, as for a moment after a box closes, the page in front of the frame;
    // without a frame, the sheet opened last.
    const auto is_sheet = [](const Window* open) { return !open->traits().modal && !open->traits().frame; };
    for (const Window* frame : windows)
        if (Window* page = frame->traits().frame ? in_front_at(frame) : nullptr;
            page && is_sheet(page) && std::ranges::count(windows, page))
            return page;
    const auto sheet = std::find_if(windows.rbegin(), windows.rend(), is_sheet);
    return sheet == windows.rend() ? nullptr : *sheet;
}

Window* opened_from(const Window* dialog) {
    return dialog && dialog->traits().modal ? dialog->opener_.get() : nullptr;
}

void opening_from(Window* opener, const std::function<void()>& work) {
    const QScopedValueRollback from(next_opened_from, QPointer(opener));
    work();
}

Window* window_in_front() {
    return in_front_at(QApplication::activeModalWidget() ? QApplication::activeModalWidget() : qApp->activeWindow());
}

bool behind_the_page_in_front(const Window& window) {
    const auto* page = qobject_cast<const QMdiSubWindow*>(window.parentWidget());
    return page && page->mdiArea() && page->mdiArea()->currentSubWindow() != page;
}

QString offered_file_name() {
    QWidget* front = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : qApp->activeWindow();
    for (const Window* window = in_front_at(front); window && !window->traits().frame; window = opened_from(window))
        if (const QString name = window->file_name(); !name.isEmpty())
            return name;
    const Window* sheet = working_sheet();
    return sheet ? sheet->file_name() : QString();
}

QString dated_file_name(const QString& name) {
    return name + '_' + QDate::currentDate().toString(Qt::ISODate);
}

bool close_sheets() {
    const std::vector<QPointer<Window>> newest_first(windows.rbegin(), windows.rend());
    return std::ranges::all_of(newest_first, [](const QPointer<Window>& window) {
        return !window || window->traits().modal || window->traits().frame || outermost(window)->close();
    });
}

QStringList window_classes() {
    QStringList names;
    for (const auto& [name, factory] : factories())
        names << name;
    return names;
}

bool has_window_class(const QString& name) {
    return factories().contains(name.toLower());
}

void set_sheet_host(std::function<void(Window*)> take_in) {
    sheet_host = std::move(take_in);
}

void set_opening_check(std::function<void(const Window&)> check) {
    opening_check() = std::move(check);
}

const std::type_info* window_parameter(const QString& name) {
    const auto factory = factories().find(name.toLower());
    return factory == factories().end() ? nullptr : factory->second.parameter;
}

bool register_window(const QString& name, WindowMaker make, const std::type_info& parameter) {
    if (!factories().emplace(name.toLower(), Factory{name, make, &parameter}).second)
        qFatal("two window classes are called %s", qPrintable(name));
    return true;
}

QSize room_alone(const QWidget& window) {
    return window.screen()->availableSize() - QSize(16, 48);
}

void f_center(QWidget* window) {
    const QRect screen = window->screen()->availableGeometry();
    const QSize spare = (screen.size() - window->frameSize()).expandedTo({0, 0});
    window->move(screen.topLeft() + QPoint(spare.width() / 2, spare.height() / 2));
}
