// Preloaded into an unchanged Qt program. It prints a line when the first window has been painted; logs in, if that
// was the logo window; prints the resident memory in kB once the frame, or the only window, stands; and ends it.

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTimer>
#include <cstdio>
#include <set>

namespace {

void say(const QByteArray& line) {
    std::puts(line.constData());
    std::fflush(stdout);
}

void report_memory() {
    QFile status("/proc/self/status");
    status.open(QFile::ReadOnly);
    say(QString(status.readAll()).section("VmRSS:", 1).section("kB", 0, 0).trimmed().toUtf8());
    std::_Exit(0);
}

void go_on_from(QWidget* window) {
    const QString name = window->objectName();
    if (name == "w_logo") {
        window->findChild<QAbstractButton*>("p_3")->click();
    } else if (name == "w_login") {
        window->findChild<QLineEdit*>("sle_1")->setText("ADMIN");
        window->findChild<QAbstractButton*>("cb_ok")->click();
    } else {
        QTimer::singleShot(200, report_memory);
    }
}

// Acts on each window after its first painting.
class Probe final : public QObject {
    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (event->type() != QEvent::Paint || !receiver->isWidgetType())
            return false;
        QWidget* window = static_cast<QWidget*>(receiver)->window();
        if (seen_.insert(window->objectName()).second) {
            QTimer::singleShot(0, window, [window, first = seen_.size() == 1] {
                if (first)
                    say("painted");
                go_on_from(window);
            });
        }
        return false;
    }

    std::set<QString> seen_;
};

void install() {
    qApp->installEventFilter(new Probe);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(install)
