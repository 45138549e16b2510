#include "platform/core/error.h"
#include "platform/files/document.h"
#include "platform/files/file.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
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

// Windows are repainted meanwhile, but take no input; and no other action runs, as in a loop of its own it might.
bool run_to_end(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForStarted())
        return false;
    for (const QDeadlineTimer deadline(2min);
         process.state() != QProcess::NotRunning && !process.waitForFinished(50);) {
        if (deadline.hasExpired()) {
            process.kill();
            process.waitForFinished();
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

} // namespace

QByteArray document_as_pdf(const QString& path) {
    const QString suite = find_office_suite();
    if (suite.isEmpty())
        return {};
    // With a profile of its own, the work is not handed to a window that the operator has open.
    static const QTemporaryDir profile;
    const QTemporaryDir converted;
    const QFileInfo file(path);
    const QString pdf = QDir(converted.path()).filePath(file.completeBaseName() + ".pdf");
    const QStringList arguments{"-env:UserInstallation=" +
                                    QUrl::fromLocalFile(profile.path()).toString(QUrl::FullyEncoded),
                                "--headless",
                                "--convert-to",
                                "pdf",
                                "--outdir",
                                QDir::toNativeSeparators(converted.path()),
                                QDir::toNativeSeparators(file.absoluteFilePath())};
    // The suite says nothing when it could not: what counts is the file.
    if (!file.isFile() || !converted.isValid() || !run_to_end(suite, arguments) || !QFileInfo(pdf).isFile())
        throw Refusal(QString("无法把 %1 转换为 PDF 文件，没有打印。请检查办公软件。").arg(file.fileName()));
    return read_file(pdf);
}
