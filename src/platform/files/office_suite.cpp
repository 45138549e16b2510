#include "platform/core/error.h"
#include "platform/files/document.h"

#include <QEventLoop>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

namespace {

using namespace std::chrono_literals;

QString find_office_suite() {
    for (const char* name : {"soffice", "libreoffice"}) {
        if (const QString found = QStandardPaths::findExecutable(name); !found.isEmpty())
            return found;
    }
    // On Windows it is installed off the search path.
    const QString programs = qEnvironmentVariable("ProgramFiles");
    return programs.isEmpty() ? QString()
                              : QStandardPaths::findExecutable("soffice", {programs + "/LibreOffice/program"});
}

// Windows are repainted meanwhile, but take no input.
bool run_to_end(const QString& program, const QStringList& arguments) {
    QProcess process;
    QEventLoop waiting;
    QObject::connect(&process, &QProcess::finished, &waiting, &QEventLoop::quit);
    QTimer::singleShot(2min, &process, &QProcess::kill);
    process.start(program, arguments);
    if (!process.waitForStarted())
        return false;
    if (process.state() != QProcess::NotRunning)
        waiting.exec(QEventLoop::ExcludeUserInputEvents);
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

} // namespace

bool print_document(const QString& path, int copies) {
    const QString suite = find_office_suite();
    if (suite.isEmpty())
        return false;
    // With a profile of its own, the job is not handed to a window that the operator has open.
    static const QTemporaryDir profile;
    const QFileInfo file(path);
    const QStringList arguments{"-env:UserInstallation=" +
                                    QUrl::fromLocalFile(profile.path()).toString(QUrl::FullyEncoded),
                                "--headless", "-p", QDir::toNativeSeparators(file.absoluteFilePath())};
    for (int copy = 0; copy < copies; ++copy) {
        if (!file.isFile() || !run_to_end(suite, arguments))
            throw Refusal(QString("打印 %1 失败，请检查办公软件和打印机。").arg(file.fileName()));
    }
    return true;
}
