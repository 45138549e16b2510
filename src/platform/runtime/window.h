#pragma once

#include "platform/core/error.h"
#include "platform/core/value.h"
#include "platform/runtime/actions.h"

#include <QPointer>
#include <QWidget>
#include <any>
#include <map>
#include <typeinfo>

struct WindowTraits {
    QString title;
    // Its heading, where that is not the title.
    QString heading;
    // The heading of its help page at which F1 opens it, where that is not the title.
    QString tag;
    // The module whose rights its actions need.
    QString module;
    // The name of its heading picture.
    QString picture;
    // A dialog that its opener waits for; otherwise a sheet of the frame.
    bool modal = false;
    // It carries the sheet menu.
    bool menu = false;
    // It is the frame itself, and so no sheet.
    bool frame = false;
    // What a dialog would like; its layout may need more, and the screen may allow less.
    QSize size;
};

// A window that opens by its class name and takes events by name.
class Window : public QWidget {
public:
    explicit Window(WindowTraits traits);
    ~Window() override;

    // The window that holds `widget`, if any.
    static Window* of(const QWidget* widget);

    const WindowTraits& traits() const { return traits_; }
    QString class_name() const { return objectName(); }

    // Event names are case-blind, and one without a handler does nothing.
    void handle(const QString& event, std::function<void()> handler);
    // From now on `event` runs only after `check`, which throws Refusal; whoever sends it.
    void guard(const QString& event, std::function<void()> check);
    // Returns whether it ran to its end.
    bool trigger(const QString& event);
    void post(const QString& event);
    void post(const char* event) { post(QString(event)); }
    void post(std::function<void()> action) { ::post(this, std::move(action)); }

    // What the opener of a modal window gets, however it closes; null until set.
    void set_result(Value result) { result_ = std::move(result); }
    // Closes with that result, and without the close query.
    void close_with(Value result);

    QString is_mkid;

    // What a file that it saves or prints is offered, without its extension: its title and the day, or a name that
    // tells one of its files from the next. Empty where its opener names the file, as a dialog that only asks how.
    virtual QString file_name() const;

protected:
    // Runs once the window is whole, before it shows. A Refusal, or closing it here, keeps it from showing.
    virtual void open() {}
    // False keeps the window open.
    virtual bool closequery() { return true; }
    // Runs once as it closes, however it is closed, before it goes: what it keeps for its next opening is written here,
    // where a Refusal is still told to the operator.
    virtual void closing() {}
    // Shows the help page of its module, or of its class.
    virtual void ue_help();

    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // The controls in it paint, and it paints nothing itself, nor does any class of window: so what stands on it is
    // kept on the ground that it fills (`ground_of`). A window that shows a picture lays out a control that paints it.
    void paintEvent(QPaintEvent* event) final { QWidget::paintEvent(event); }

private:
    friend Value present(const QString& name, const std::function<Window*()>& create);
    friend Window* opened_from(const Window* dialog);
    void mark_closed();

    WindowTraits traits_;
    std::map<QString, std::function<void()>> handlers_, guards_;
    std::function<void()> on_closed_;
    Value result_;
    bool closed_ = false;
    QPointer<Window> opener_;
};

// Opens the window of that class, or brings it to the front: there is one of each, and a sheet that is
// given a parameter is closed and opened afresh. A modal window's result is returned
// once it has closed. `parameter` must be of the class's own `Parameter` type, and empty for a class that takes none:
// anything else is refused before the open window is touched.
Value open_window(const QString& name, std::any parameter = {});
// The same, but a sheet of that class that is open closes first, if it agrees, even without a parameter: so that one
// open behind a dialog comes up above it.
Value open_window_afresh(const QString& name, std::any parameter = {});
// The open window of that class, if any.
Window* find_window(const QString& name);
std::vector<Window*> open_windows();
// The sheet that the operator works in: the one in front, or the one under the dialogs in front, which it opened.
Window* working_sheet();
// The window that a dialog was opened from, as it was when it opened: a dialog, a sheet, or the frame for what its
// menu opens; null for a sheet, or where that window has gone.
Window* opened_from(const Window* dialog);
// Runs `work`, whose first window to open is opened from `opener`, not from the window in front: as the frame's menu
// opens its windows itself, whichever page is in front.
void opening_from(Window* opener, const std::function<void()>& work);
// The window in front: a dialog, else the one that has the keyboard, where the frame stands for its sheet in front.
Window* window_in_front();
// Whether `window` stands on a page of the frame behind the page in front.
bool behind_the_page_in_front(const Window& window);
// The name that a file to be saved now is offered: that of the window in front, or of the first of its openers that
// names its files; empty where none does.
QString offered_file_name();
// What a file named `name` and saved today is offered, without its extension: the name and the day.
QString dated_file_name(const QString& name);
// Closes every sheet; false as soon as one refuses.
bool close_sheets();
QStringList window_classes();
bool has_window_class(const QString& name);
// The type of what the class is opened with: its `Parameter`, or void for a class that takes none. Null for no class.
const std::type_info* window_parameter(const QString& name);

// Moves a window to the middle of the screen, where those that stand alone open by themselves.
void f_center(QWidget* window);
// The most that a window standing alone is given: what its screen leaves, less a window manager's frame around it.
QSize room_alone(const QWidget& window);

// The frame takes in the windows that are not modal; without one they stand alone.
void set_sheet_host(std::function<void(Window*)> take_in);
// What every window must pass once it is made, before its `open`, however it is opened: a Refusal keeps it from
// showing. Setting another replaces it.
void set_opening_check(std::function<void(const Window&)> check);

// REGISTER_WINDOW(w_xs_xsdj); at the end of the class's source file. A class that takes a parameter names its type
// `Parameter` and has a constructor for it; opened without one, it gets that type's default.
#define REGISTER_WINDOW(Class)                                                                                         \
    static const bool Class##_registered = register_window(#Class, &make_window<Class>, parameter_of<Class>())

// Makes a window of a class that was opened by `name`.
using WindowMaker = Window* (*)(const QString& name, const std::any& parameter);
// Only this runs at start for each class, so that a start reads none of the classes' own code.
bool register_window(const QString& name, WindowMaker make, const std::type_info& parameter);

template <class Class>
const std::type_info& parameter_of() {
    if constexpr (requires { typename Class::Parameter; })
        return typeid(typename Class::Parameter);
    else
        return typeid(void);
}

// Throws unless `parameter` is what a class registered as `name` that takes `takes` may be opened with: nothing, or a
// value of that type, and nothing for a class that takes none.
void check_parameter(const QString& name, const std::any& parameter, const std::type_info& takes);

template <class Class>
Window* make_window(const QString& name, const std::any& parameter) {
    check_parameter(name, parameter, parameter_of<Class>());
    if constexpr (requires { typename Class::Parameter; }) {
        using Parameter = typename Class::Parameter;
        if (!parameter.has_value())
            return new Class(Parameter{});
        return new Class(std::any_cast<const Parameter&>(parameter));
    } else {
        return new Class;
    }
}

template <class Class>
bool register_window(const QString& name) {
    return register_window(name, &make_window<Class>, parameter_of<Class>());
}
