#include "platform/runtime/progress.h"

#include "platform/datawindow/datastore.h"
#include "platform/db/database.h"
#include "platform/runtime/actions.h"
#include "platform/runtime/layout.h"
#include "platform/runtime/messages.h"

#include <QApplication>
#include <QBackingStore>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QThread>
#include <QWindow>

namespace {

// What stands on the screen while a statement waits for the server, and what it says.
std::unique_ptr<Progress> server_wait;
QString server_wait_text;

// What the panel says of a wait.
QString text_of(const db::Wait& wait, qint64 bound) {
    using enum db::Wait::Kind;
    switch (wait.kind) {
    case connection:
        return QString(
                   "正在连接数据库服务器 %1，它没有应答，正在等待……\n它可能没有开机、网络不通，或太忙；%2 秒内仍没有"
                   "应答时，本次操作将取消。")
            .arg(wait.server)
            .arg(bound);
    case another_save:
        // A report or a list that reads saves nothing of its own.
        return QString(wait.reads
                           ? "要查询的数据正被其他用户保存，正在等待其保存完毕……\n%1这些数据正被其他用户保存；%2 "
                             "秒内仍没有保存完毕时，本次查询将取消。"
                           : "其他用户正在保存，正在等待其保存完毕……\n%1这些数据正被其他用户保存；%2 秒内仍没有"
                             "保存完毕时，本次操作将取消。")
            .arg(wait.server.isEmpty() ? QString() : QString("数据库服务器 %1 上的").arg(wait.server))
            .arg(bound);
    case outcome:
        return QString("保存时数据库服务器 %1 没有应答，正在查询是否已保存……\n它可能太忙，或已停止工作；到 %2 秒仍无法"
                       "确定时，将不再等待。")
            .arg(wait.server)
            .arg(bound);
    case held_file:
        return QString("数据库文件 %1 正被其他程序占用，正在等待其释放……\n请关闭正在使用它的程序；%2 秒内仍未释放时，"
                       "将不再等待。")
            .arg(QDir::toNativeSeparators(wait.file))
            .arg(bound);
    case answer: break;
    }
    return QString(
               "数据库服务器 %1 没有应答，正在等待……\n它可能太忙，或已停止工作；%2 秒内仍没有应答时，本次操作将取消。")
        .arg(wait.server)
        .arg(bound);
}

// The text broken where it must be to fit `width`, at a pause (after "，", "；" and the like) or before what the desk
// is doing ("正在……"), else at a space, as around a server's address; so that no word is broken in two. A stretch with
// no such place that fits is left to the label's own breaking.
QString broken_at_pauses(const QString& text, const QFontMetrics& metrics, int width) {
    const QString pauses = "，、；：。";
    // As the label measures a line that it breaks, which may differ by a pixel from the sum of its letters.
    const auto fits = [&](const QString& line) {
        const auto height = [&](int across) {
            return metrics.boundingRect(QRect(0, 0, across, QWIDGETSIZE_MAX), Qt::TextWordWrap, line).height();
        };
        return height(width) <= height(QWIDGETSIZE_MAX);
    };
    // The last place where `rest` may break that leaves a line that fits; 0 if none.
    const auto last_fitting = [&](const QString& rest, const auto& may_break) {
        qsizetype cut = 0;
        for (qsizetype at = 1; at < rest.size(); ++at)
            if (may_break(rest, at) && fits(rest.left(at).trimmed()))
                cut = at;
        return cut;
    };
    const auto at_pause = [&](const QString& rest, qsizetype at) {
        return pauses.contains(rest[at - 1]) || QStringView(rest).sliced(at).startsWith(u"正在");
    };
    const auto at_space = [](const QString& rest, qsizetype at) { return rest[at] == u' '; };
    QStringList lines;
    for (QString rest : text.split(u'\n')) {
        while (!fits(rest)) {
            qsizetype cut = last_fitting(rest, at_pause);
            if (cut == 0)
                cut = last_fitting(rest, at_space);
            if (cut == 0)
                break;
            lines << rest.left(cut).trimmed();
            rest = rest.sliced(cut).trimmed();
        }
        lines << rest;
    }
    return lines.join(u'\n');
}

// The windows that have been active, the latest last, each once, as Qt tells each change from the application's start:
// which one stands in front, that the list of top-level windows does not tell.
std::vector<QPointer<QWidget>> activated;

void remember_active_window() {
    QWidget* active = QApplication::activeWindow();
    if (!active)
        return;
    std::erase_if(activated, [active](const QPointer<QWidget>& window) { return !window || window == active; });
    activated.emplace_back(active);
}

void follow_active_windows() {
    if (auto* application = qobject_cast<QApplication*>(QCoreApplication::instance()))
        QObject::connect(application, &QGuiApplication::focusWindowChanged, application, remember_active_window);
}

Q_COREAPP_STARTUP_FUNCTION(follow_active_windows)

// The window at work, else the one in front, whether or not the desktop has made it active: right after a dialog has
// closed, none is until the desktop's events are taken, and the one in front is the last that was active of those
// still shown. Any that is shown while none has been active yet.
QWidget* front_window() {
    if (QWidget* active = QApplication::activeWindow())
        return active;
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    const auto shown = [](const QWidget* window) {
        return window && window->isVisible() &&
               (window->windowType() == Qt::Window || window->windowType() == Qt::Dialog);
    };
    if (const auto last = std::find_if(activated.rbegin(), activated.rend(), shown); last != activated.rend())
        return *last;
    const QWidgetList windows = QApplication::topLevelWidgets();
    const auto any = std::find_if(windows.rbegin(), windows.rend(), shown);
    return any == windows.rend() ? nullptr : *any;
}

// The operator sees why the desk does not go on, and its windows are painted, but nothing that he does is taken
// meanwhile: it waits in the queue, as before.
void show_server_wait(const db::Wait& wait) {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()) || QThread::currentThread() != qApp->thread())
        return;
    if (wait.over)
        return server_wait.reset();
    using std::chrono::seconds, std::chrono::duration_cast;
    const auto bound = duration_cast<seconds>(wait.bound).count();
    // A wait that goes on as another, as a commit's goes on into the asking what became of it, says so.
    if (const QString text = text_of(wait, bound); !server_wait || text != server_wait_text) {
        server_wait.reset();
        server_wait = std::make_unique<Progress>(text, int(bound), front_window());
        server_wait_text = text;
    }
    server_wait->reach(int(duration_cast<seconds>(wait.waited).count()), "已等待 %v 秒");
    // No event is taken meanwhile, the window system's either: what it uncovers, as a menu closes or a window moves
    // away, is not asked to be painted.
    paint_windows_now();
}

[[maybe_unused]] const bool server_waits_shown = (db::on_wait = show_server_wait, true);

// A save of many rows, over the window that saves it. Painted without the event loop, it takes nothing that the
// operator does while the save's transaction is open.
std::unique_ptr<Progress> save_shown;

void show_save_progress(const SaveProgress& saving) {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()) || QThread::currentThread() != qApp->thread())
        return;
    if (saving.over)
        return save_shown.reset();
    if (!save_shown)
        save_shown =
            std::make_unique<Progress>("正在保存……", int(std::min<qsizetype>(saving.of, INT_MAX)), front_window());
    save_shown->reach(int(std::min<qsizetype>(saving.written, INT_MAX)), "%p%");
}

[[maybe_unused]] const bool saves_shown = (on_save_progress = show_save_progress, true);

// The dialogs that stand on the screen now, which keep others from the operator.
std::vector<QPointer<QWidget>> shown_dialogs() {
    std::vector<QPointer<QWidget>> dialogs;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->isModal())
            dialogs.emplace_back(window);
    return dialogs;
}

// While a bar takes the window system's events to see its 取消 pressed, the operator's presses and keys reach nothing
// else, as under a dialog: no window closes, and no field takes the keyboard and gives up what it holds. Esc presses
// 取消 too. That holds until the bar ends, whether or not the dialog that it began over is still there; only a dialog
// that something else opens meanwhile takes its own as usual.
class OnlyCancel final : public QObject {
public:
    OnlyCancel(const QAbstractButton& button, bool& cancelled, const std::vector<QPointer<QWidget>>& dialogs_before)
        : button_(button), cancelled_(cancelled), dialogs_before_(dialogs_before) {
        qApp->installEventFilter(this);
    }
    ~OnlyCancel() override { qApp->removeEventFilter(this); }
    OnlyCancel(const OnlyCancel&) = delete;
    OnlyCancel& operator=(const OnlyCancel&) = delete;

    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (opened_meanwhile(QApplication::activeModalWidget()))
            return false;
        switch (event->type()) {
        case QEvent::KeyPress:
            if (static_cast<const QKeyEvent*>(event)->key() == Qt::Key_Escape)
                cancelled_ = true;
            return true;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove: return !on_button(receiver, static_cast<const QMouseEvent&>(*event));
        case QEvent::Close: return event->spontaneous();
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::InputMethod:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::TabletMove:
        case QEvent::TabletRelease:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
        case QEvent::FocusIn:
        case QEvent::FocusOut:
        case QEvent::FocusAboutToChange: return true;
        default: return false;
        }
    }

private:
    bool opened_meanwhile(const QWidget* dialog) const {
        return dialog && std::ranges::find(dialogs_before_, dialog) == dialogs_before_.end();
    }

    // The window's events come before the widget's, and are let through only over the button.
    bool on_button(const QObject* receiver, const QMouseEvent& mouse) const {
        if (receiver == &button_)
            return true;
        const QWidget* window = button_.window();
        if (receiver != window->windowHandle())
            return false;
        return QRect(button_.mapTo(window, QPoint()), button_.size()).contains(mouse.position().toPoint());
    }

    const QAbstractButton& button_;
    bool& cancelled_;
    const std::vector<QPointer<QWidget>>& dialogs_before_;
};

} // namespace

Progress::Progress(QString text, int steps, QWidget* host, Cancel cancel)
    : text_(std::move(text)), steps_(steps), host_(host), cancel_(cancel) {
    if (cancel_ == Cancel::offered) {
        require_no_transaction(text_);
        dialogs_before_ = shown_dialogs();
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    since_shown_.start();
}

Progress::~Progress() {
    delete window_;
    QApplication::restoreOverrideCursor();
}

void Progress::step(int count) {
    done_ += count;
    // Once shown, it is shown again at once over the window in front where its own has closed.
    const int quiet_milliseconds = bar_ ? 50 : 300;
    if (since_shown_.hasExpired(quiet_milliseconds)) {
        show();
        since_shown_.restart();
    }
    take_cancel();
}

void Progress::reach(int done, const QString& format) {
    done_ = done;
    format_ = format;
    show_now();
}

void Progress::show_now() {
    show();
    since_shown_.restart();
}

void Progress::start(int steps) {
    steps_ = steps;
    done_ = 0;
    if (window_) {
        bar_->setRange(0, steps_);
        show();
    }
    take_cancel();
}

void Progress::take_cancel() {
    if (cancelled_)
        throw Cancelled();
    if (cancel_ == Cancel::not_offered || !window_ || (since_taken_.isValid() && !since_taken_.hasExpired(50)))
        return;
    since_taken_.start();
    {
        const OnlyCancel only(*cancel_button_, cancelled_, dialogs_before_);
        QCoreApplication::processEvents(QEventLoop::ExcludeSocketNotifiers);
    }
    if (cancelled_)
        throw Cancelled();
}

void Progress::show() {
    // Its host has closed.
    if (window_ && !window_->isVisible())
        delete window_;
    const bool first = !window_;
    // A child of the window at work rather than one of its own: it can be painted without the event loop. Right after a
    // dialog has closed, the desktop may not have made any window active yet.
    QWidget* host = window_ ? window_->window() : host_ && host_->isVisible() ? host_.get() : front_window();
    if (!host)
        return;
    // Part of that window is being painted, and a statement that the painting runs waits: the bar is neither made nor
    // painted until the painting has ended. Painted now, it would paint the whole window again within its own painting,
    // the part at work among the rest, under a painter that is still open.
    if (is_painting(host->window()))
        return;
    if (first) {
        auto* panel = new QFrame(host);
        window_ = panel;
        panel->setFrameStyle(QFrame::StyledPanel);
        panel->setAutoFillBackground(true);
        bar_ = new QProgressBar;
        bar_->setRange(0, steps_);
        bar_->setMinimumWidth(320);
        if (cancel_ == Cancel::offered) {
            auto* button = new QPushButton("取消");
            // The field that has the keyboard keeps it.
            button->setFocusPolicy(Qt::NoFocus);
            QObject::connect(button, &QAbstractButton::clicked, panel, [this] { cancelled_ = true; });
            cancel_button_ = button;
            Column{text_, bar_, Row{stretch, button}}.fill(panel, 20);
        } else {
            Column{text_, bar_}.fill(panel, 20);
        }
        panel->adjustSize();
        // Over a small window, as the login's, its lines are broken to the window's width rather than cut by it.
        if (const int room = host->width() - 2 * panel->style()->pixelMetric(QStyle::PM_LayoutLeftMargin);
            panel->width() > room) {
            const QMargins around = panel->layout()->contentsMargins();
            const int text_room = room - around.left() - around.right() - 2 * panel->frameWidth();
            for (QLabel* line : panel->findChildren<QLabel*>()) {
                line->setText(broken_at_pauses(line->text(), line->fontMetrics(), text_room));
                line->setWordWrap(true);
            }
            bar_->setMinimumWidth(0);
            panel->resize(room, panel->layout()->totalHeightForWidth(room));
        }
        panel->move(host->rect().center() - panel->rect().center());
        panel->show();
    }
    if (!format_.isEmpty())
        bar_->setFormat(format_);
    bar_->setValue(std::min(done_, steps_));
    if (!first)
        return window_->repaint();
    // The whole window at first, over what a dialog that has just closed still leaves on the screen: no event is taken
    // meanwhile, the window system's request to paint it either.
    QWidget* window = window_->window();
    window->repaint();
    if (QBackingStore* store = window->backingStore())
        store->flush(window->rect());
}

void paint_windows_now() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && !is_painting(window)) {
            window->repaint();
            if (QBackingStore* store = window->backingStore())
                store->flush(window->rect());
        }
}
