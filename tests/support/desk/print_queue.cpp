#include "support/desk/print_queue.h"

#include "platform/runtime/messages.h"
#include "platform/runtime/printers.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QLibrary>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <arpa/inet.h>
#include <csignal>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

const QStringList system_folders{"/usr/sbin", "/sbin", "/usr/bin"};

QString program(const QString& name) {
    const QString found = QStandardPaths::findExecutable(name);
    return found.isEmpty() ? QStandardPaths::findExecutable(name, system_folders) : found;
}

// The print system's library keeps the server that it first found for the rest of the process, whatever CUPS_SERVER
// says after: a test that had looked for printers before the queue started sent every print after it to the machine's
// own server. The library is told of `server` (none: the default again); one loaded later reads CUPS_SERVER itself.
void talk_to(const QString& server) {
    using SetServer = void (*)(const char*);
    if (const auto set = reinterpret_cast<SetServer>(QLibrary::resolve("cups", 2, "cupsSetServer")))
        set(server.isEmpty() ? nullptr : QFile::encodeName(server).constData());
}

void write(const QString& path, const QString& text) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) == text.toUtf8().size())
        << path.toStdString();
}

} // namespace

PrintQueue::PrintQueue() {
    if (program("cupsd").isEmpty() || program("lpadmin").isEmpty() || program("lpstat").isEmpty()) {
        missing_ = "CUPS (cupsd, lpadmin, lpstat) is not installed";
        return;
    }
    if (geteuid() != 0) {
        missing_ = "cupsd starts only as root";
        return;
    }
    const QDir root(folder_.path());
    for (const char* sub : {"spool", "cache", "state", "log", "temp", "out"})
        root.mkpath(sub);
    // The filters run as another user, who writes the output.
    QFile::setPermissions(root.filePath("out"), QFile::Permissions(0x7777));
    QFile::setPermissions(root.path(), QFile::Permissions(0x7755));
    const QString socket = root.filePath("cups.sock");
    write(root.filePath("cupsd.conf"), QString(R"(Listen %1
LogLevel warn
WebInterface No
Browsing No
MaxJobs 0
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
)")
                                           .arg(socket));
    write(root.filePath("cups-files.conf"), QString(R"(FileDevice Yes
ServerRoot %1
RequestRoot %1/spool
CacheDir %1/cache
StateDir %1/state
TempDir %1/temp
ErrorLog %1/log/error_log
AccessLog %1/log/access_log
PageLog %1/log/page_log
)")
                                                .arg(root.path()));
    // It ends with this process, however that ends.
    cupsd_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    cupsd_.setWorkingDirectory(root.path());
    cupsd_.start(program("cupsd"), {"-f", "-c", root.filePath("cupsd.conf"), "-s", root.filePath("cups-files.conf")});
    if (!cupsd_.waitForStarted()) {
        missing_ = "cupsd did not start";
        return;
    }
    qputenv("CUPS_SERVER", QFile::encodeName(socket));
    talk_to(socket);
    for (QDeadlineTimer deadline(10'000); !command("lpstat", {"-r"}).contains("is running");) {
        if (deadline.hasExpired()) {
            missing_ = "cupsd did not answer";
            return;
        }
        QThread::msleep(50);
    }
    // The printer's driver hands on the PDF file as it was sent.
    write(root.filePath("hand-on"), "#!/bin/sh\nif [ -n \"$6\" ]; then exec cat \"$6\"; else exec cat; fi\n");
    QFile::setPermissions(root.filePath("hand-on"), QFile::Permissions(0x7755));
    write(root.filePath("office.ppd"), QString(R"ppd(*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "OFFICE.PPD"
*Manufacturer: "Office"
*Product: "(PDF file)"
*ModelName: "PDF file"
*ShortNickName: "PDF file"
*NickName: "PDF file"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: True
*DefaultColorSpace: RGB
*FileSystem: False
*Throughput: "1"
*cupsFilter2: "application/pdf application/vnd.cups-pdf 0 %1"
*OpenUI *PageSize: PickOne
*DefaultPageSize: A4
*PageSize A4: ""
*CloseUI: *PageSize
*DefaultPageRegion: A4
*PageRegion A4: ""
*DefaultImageableArea: A4
*ImageableArea A4: "0 0 595 842"
*DefaultPaperDimension: A4
*PaperDimension A4: "595 842"
)ppd")
                                           .arg(root.filePath("hand-on")));
    command("lpadmin", {"-p", "office", "-E", "-v", "file://" + output_path(), "-P", root.filePath("office.ppd")});
    command("lpadmin", {"-d", "office"});
    EXPECT_THAT(command("lpstat", {"-d"}).toStdString(), testing::HasSubstr("office"));
}

PrintQueue& PrintQueue::afresh() {
    static PrintQueue queue;
    if (queue.missing_.isEmpty()) {
        queue.command("cancel", {"-a", "office"});
        queue.accept_jobs();
        queue.resume();
        QFile::remove(queue.output_path());
        queue.done_before_ = 0;
        queue.done_before_ = queue.done();
    }
    return queue;
}

PrintQueue::~PrintQueue() {
    if (cupsd_.state() != QProcess::NotRunning) {
        cupsd_.terminate();
        cupsd_.waitForFinished(5'000);
    }
    qunsetenv("CUPS_SERVER");
    talk_to({});
}

void PrintQueue::take_the_prints() const {
    outside.print_file = {};
    outside.open_document = {};
}

QString PrintQueue::command(const QString& name, const QStringList& arguments) const {
    QProcess process;
    process.start(program(name), arguments);
    process.waitForFinished(30'000);
    return QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError());
}

void PrintQueue::refuse_jobs() const {
    command("cupsreject", {"-r", "维修中", "office"});
}

void PrintQueue::accept_jobs() const {
    command("cupsaccept", {"office"});
}

void PrintQueue::pause() const {
    command("cupsdisable", {"office"});
}

void PrintQueue::resume() const {
    command("cupsenable", {"office"});
}

void PrintQueue::fall_silent() {
    ::kill(pid_t(cupsd_.processId()), SIGSTOP);
}

void PrintQueue::speak_again() {
    ::kill(pid_t(cupsd_.processId()), SIGCONT);
}

int PrintQueue::waiting() const {
    return int(command("lpstat", {"-W", "not-completed", "-o", "office"}).split('\n', Qt::SkipEmptyParts).size());
}

int PrintQueue::done() const {
    return int(command("lpstat", {"-W", "completed", "-o", "office"}).split('\n', Qt::SkipEmptyParts).size()) -
           done_before_;
}

QString PrintQueue::output_path() const {
    return QDir(folder_.path()).filePath("out/printed.pdf");
}

QString PrintQueue::output() const {
    for (QDeadlineTimer deadline(60'000); waiting() > 0 && !deadline.hasExpired();)
        QThread::msleep(50);
    EXPECT_EQ(waiting(), 0) << "the printer did not finish";
    return output_path();
}

SilentPrintSystem::SilentPrintSystem(Listens listens) : before_(qgetenv("CUPS_SERVER")) {
    // Connections are taken by the listening socket itself, and never read.
    socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t size = sizeof address;
    EXPECT_EQ(::bind(socket_, reinterpret_cast<sockaddr*>(&address), size), 0);
    if (listens == Listens::yes) {
        EXPECT_EQ(::listen(socket_, 64), 0);
    }
    EXPECT_EQ(::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size), 0);
    server_ = QString("127.0.0.1:%1").arg(ntohs(address.sin_port));
    qputenv("CUPS_SERVER", server_.toUtf8());
    talk_to(server_);
    forget_printers();
}

void SilentPrintSystem::listen() const {
    EXPECT_EQ(::listen(socket_, 64), 0);
}

SilentPrintSystem::~SilentPrintSystem() {
    if (before_.isEmpty())
        qunsetenv("CUPS_SERVER");
    else
        qputenv("CUPS_SERVER", before_);
    talk_to(QString::fromUtf8(before_));
    forget_printers();
    ::close(socket_);
}
