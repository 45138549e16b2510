// Photographs windows, without a screen, on a temporary sample office.

#include "platform/runtime/look.h"
#include "platform/runtime/window.h"
#include "platform/runtime/workpath.h"
#include "samples/desk_screen.h"
#include "samples/records.h"
#include "samples/whole_office.h"
#include "samples/window_parameters.h"

#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <iostream>

namespace {

constexpr const char* usage = R"(Usage: gallery OUT [CLASS...]
Writes OUT/<class>.png for these windows, or for all, and prints what each said as it opened.
CLASS=REPORT opens a report window on that report of the catalogue.
)";

// What the frame leaves to a sheet on the smallest screen that we serve.
constexpr QSize sheet_size{1150, 640};

// Opens one window, dismisses whatever stands before it, takes its picture and closes it.
class Sitting {
public:
    Sitting(const QString& request, const QDir& out)
        : request_(request), class_(request.section('=', 0, 0)),
          file_(out.filePath(QString(request).replace('=', '-') + ".png")) {}

    // False after a runtime error.
    bool run() {
        set_error_handler([this](const Failure& failure) {
            note("error: " + failure.text);
            sound_ = false;
        });
        set_sheet_host([](Window* sheet) {
            sheet->resize(sheet_size);
            sheet->show();
        });
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [this] { look(); });
        watch.start(20);

        guarded([this] {
            if (!has_window_class(class_))
                throw Error("there is no such window");
            const QString report = request_.section('=', 1);
            open_window(class_, report.isEmpty() ? opener_.parameter_for(class_) : sample::report_parameter(report));
        });
        while (!open_windows().empty() || !is_idle())
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        note(taken_ ? file_ : "no picture");
        return sound_;
    }

private:
    void note(const QString& text) const { std::cout << (request_ + ": " + text).toStdString() << std::endl; }

    void look() {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            note("box: " + (box->text() + ' ' + box->informativeText()).simplified());
            QAbstractButton* no = box->button(QMessageBox::No);
            (no ? no : box->buttons().first())->click();
        } else if (modal && !dynamic_cast<Window*>(modal)) {
            note("dialog: " + modal->windowTitle());
            modal->close();
        } else if (is_idle() && !open_windows().empty()) {
            Window* front = open_windows().back();
            if (front->class_name() == class_ && !activated_) {
                // As on a desk, it is photographed active, with its focus shown; the next look takes it.
                front->activateWindow();
                activated_ = true;
                return;
            }
            if (front->class_name() == class_)
                photograph(*front);
            else
                note("opened " + front->class_name());
            front->close_with({});
        }
    }

    void photograph(Window& window) {
        const QSize needed = window.minimumSizeHint();
        if (!window.traits().modal && !window.traits().frame && needed.boundedTo(sheet_size) != needed)
            note(QString("too large: it needs %1 x %2").arg(needed.width()).arg(needed.height()));
        taken_ = window.grab().save(file_);
        sound_ &= taken_;
    }

    QString request_, class_, file_;
    sample::Opener opener_;
    bool taken_ = false, sound_ = true, activated_ = false;
};

} // namespace

int main(int argc, char** argv) try {
    if (argc < 2 || argv[1][0] == '-') {
        std::cerr << usage;
        return 2;
    }
    const QTemporaryDir office;
    sample::use_desk_screen(office.path());
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
        if (!text.startsWith("This plugin does not support"))
            std::cerr << text.toStdString() << '\n';
    });
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    apply_look();

    const QDir out(QApplication::arguments()[1]);
    if (!out.mkpath("."))
        throw Error("cannot make " + out.path());
    gs_workpath = office.path();
    sqlca.open({.file = office.filePath("gallery.db")});
    sample::make_office(300);

    const QStringList asked = QApplication::arguments().mid(2);
    bool sound = true;
    for (const QString& request : asked.isEmpty() ? window_classes() : asked) {
        sample::sit_down(super_user_code);
        sound &= Sitting(request, out).run();
    }
    sqlca.close();
    return sound ? 0 : 1;
} catch (const std::exception& error) {
    std::cerr << "gallery: " << error.what() << '\n';
    return 1;
}
