// Photographs windows, without a screen, on a temporary sample office.

#include "platform/runtime/layout.h"
#include "platform/runtime/look.h"
#include "platform/runtime/sheet_pages.h"
#include "platform/runtime/window.h"
#include "platform/runtime/workpath.h"
#include "samples/desk_screen.h"
#include "samples/records.h"
#include "samples/whole_office.h"
#include "samples/window_parameters.h"

#include <QMdiSubWindow>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <iostream>

namespace {

constexpr const char* usage = R"(Usage: gallery [--page=WIDTHxHEIGHT] OUT [CLASS...]
Writes OUT/<class>.png for these windows, or for all, and prints what each said as it opened. A sheet is taken on a
page of the frame's size on the smallest screen that we serve (1000 x 600, or 819 x 520 when scaled), or of the size
given, and again as OUT/<class>-again.png once its tab has been left and taken again; a dialog as it opens on a screen
of 1024 x 768. All is then taken once more at a scale of 1.25, into OUT/scaled, unless
QT_SCALE_FACTOR says otherwise. A window that is too large for its page or its screen, or has a control cut off or a
form that scrolls across, is noted, and fails the run. CLASS=REPORT opens a report window on that report of the
catalogue.
)";

// What the frame leaves to a sheet on a 1024 × 768 screen, unless asked otherwise: --page=1900x960 is about what it
// leaves on a 1920 × 1080 screen.
QSize sheet_size{1000, 600};
// What it leaves on the same screen at a scale of 1.25, maximized: narrower, and lower.
constexpr QSize scaled_sheet_size{819, 520};

// Opens one window, dismisses whatever stands before it, takes its picture and closes it.
class Sitting {
public:
    Sitting(const QString& request, const QDir& out, SheetPages& pages, QMdiSubWindow& home)
        : request_(request), class_(request.section('=', 0, 0)),
          file_(out.filePath(QString(request).replace('=', '-') + ".png")), pages_(pages), home_(home) {}

    // False after a runtime error.
    bool run() {
        set_error_handler([this](const Failure& failure) {
            note("error: " + failure.text);
            sound_ = false;
        });
        set_sheet_host([this](Window* sheet) { pages_.add_page(sheet, sheet->traits().title, {}); });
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
            if (front->class_name() == class_ && !taken_) {
                photograph(*front, file_);
                // A sheet's tab is left for the home page, and taken again at the next looks.
                if (auto* page = qobject_cast<QMdiSubWindow*>(front->parentWidget())) {
                    room_ = page->size();
                    pages_.setActiveSubWindow(&home_);
                    return;
                }
            } else if (front->class_name() == class_ && front->parentWidget() && pages_.activeSubWindow() == &home_) {
                pages_.setActiveSubWindow(static_cast<QMdiSubWindow*>(front->parentWidget()));
                return;
            } else if (front->class_name() == class_ && front->parentWidget()) {
                if (const QSize size = front->parentWidget()->size(); size != room_)
                    fault(QString("after a tab switch its page is %1 x %2").arg(size.width()).arg(size.height()));
                photograph(*front, QString(file_).replace(".png", "-again.png"));
            } else if (front->class_name() != class_) {
                note("opened " + front->class_name());
            }
            front->close_with({});
        }
    }

    void fault(const QString& text) {
        note(text);
        sound_ = false;
    }

    void photograph(Window& window, const QString& file) {
        // A sheet has its page; a dialog, what the screen leaves it.
        const QSize needed = window.minimumSizeHint();
        const QSize room = window.traits().modal ? room_alone(window) : sheet_size;
        if (!window.traits().frame && needed.boundedTo(room) != needed)
            fault(QString("too large: it needs %1 x %2").arg(needed.width()).arg(needed.height()));
        if (const QStringList cut = cut_off_controls(window); !cut.isEmpty())
            fault("cut off: " + cut.join(", "));
        taken_ = window.grab().save(file);
        sound_ &= taken_;
    }

    QString request_, class_, file_;
    SheetPages& pages_;
    QMdiSubWindow& home_;
    QSize room_;
    sample::Opener opener_;
    bool taken_ = false, sound_ = true, activated_ = false;
};

} // namespace

int main(int argc, char** argv) try {
    QStringList page;
    if (argc > 1 && std::string_view(argv[1]).starts_with("--page=")) {
        page = QString(argv[1] + 7).split('x');
        const QSize size(page.value(0).toInt(), page.value(1).toInt());
        if (page.size() != 2 || size.isEmpty()) {
            std::cerr << usage;
            return 2;
        }
        sheet_size = size;
        page = QStringList{argv[1]};
        --argc;
        ++argv;
    }
    if (argc < 2 || argv[1][0] == '-') {
        std::cerr << usage;
        return 2;
    }
    // The smallest screen that an office uses, 1024 × 768, at either scale; or one that leaves the frame a page of the
    // size asked for.
    const double scale =
        qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble() : 1;
    if (page.isEmpty() && scale > 1)
        sheet_size = scaled_sheet_size;
    const QSize desk = page.isEmpty() ? QSize(1024, 768) : (sheet_size + QSize(24, 168)) * scale;
    const QTemporaryDir office;
    sample::use_desk_screen(office.path(), desk);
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

    // The frame's pages, with room for a sheet of that size below the tabs.
    SheetPages pages;
    QMdiSubWindow& home = *pages.add_home(new QWidget, "首页", {});
    pages.resize(sheet_size);
    pages.show();
    pages.resize(pages.size() + sheet_size - pages.viewport()->size());

    const QStringList asked = QApplication::arguments().mid(2);
    bool sound = true;
    for (const QString& request : asked.isEmpty() ? window_classes() : asked) {
        sample::sit_down(super_user_code);
        sound &= Sitting(request, out, pages, home).run();
    }
    sqlca.close();

    if (qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR")) {
        QProcess scaled;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_SCALE_FACTOR", "1.25");
        scaled.setProcessEnvironment(environment);
        scaled.setProcessChannelMode(QProcess::ForwardedChannels);
        std::cout << "At a scale of 1.25:" << std::endl;
        scaled.start(QApplication::applicationFilePath(), page + QStringList{out.filePath("scaled")} + asked);
        sound &= scaled.waitForFinished(-1) && scaled.exitStatus() == QProcess::NormalExit && scaled.exitCode() == 0;
    }
    return sound ? 0 : 1;
} catch (const std::exception& error) {
    std::cerr << "gallery: " << error.what() << '\n';
    return 1;
}
