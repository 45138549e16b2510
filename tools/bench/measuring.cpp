#include "bench/measuring.h"

#include "platform/core/error.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QProgressBar>
#include <QScopeGuard>
#include <iostream>

namespace bench {

double seconds_of(const Work& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double least_of(int runs, const std::function<double()>& measure) {
    double least = measure();
    while (--runs > 0)
        least = std::min(least, measure());
    return least;
}

ProgressSeen::ProgressSeen() {
    qApp->installEventFilter(this);
}

bool ProgressSeen::eventFilter(QObject* object, QEvent* event) {
    shown |= event->type() == QEvent::Show && qobject_cast<QProgressBar*>(object);
    return false;
}

double quickest_of(int runs, const Work& work) {
    return least_of(runs, [&] { return seconds_of(work); });
}

int Statements::starting_with(const QString& word) const {
    return static_cast<int>(
        std::ranges::count_if(all, [&](const auto& each) { return each.sql.text().trimmed().startsWith(word); }));
}

double Statements::seconds() const {
    double sum = 0;
    for (const db::TracedStatement& each : all)
        sum += each.took.count();
    return sum;
}

Statements statements_of(const Work& work) {
    Statements statements;
    const auto outer = db::watch.succeeded;
    const QScopeGuard restore([&] { db::watch.succeeded = outer; });
    db::watch.succeeded = [&](const db::TracedStatement& statement) {
        statements.all.push_back(statement);
        if (outer)
            outer(statement);
    };
    work();
    return statements;
}

void settle() {
    // An action asks for a layout, and that for a painting.
    for (int turn = 0; turn < 3; ++turn)
        QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QString built_program(const QString& name) {
    return QDir(QApplication::applicationDirPath()).filePath(name);
}

QString next_line(QProcess& process) {
    while (!process.canReadLine())
        if (!process.waitForReadyRead(120'000))
            throw Error(process.program() + " did not answer: " + process.readAllStandardError());
    return process.readLine().trimmed();
}

void detail(const QString& text) {
    if (show_details)
        std::cerr << "  " << text.toStdString() << std::endl;
}

QString ms(double seconds) {
    return QString::number(seconds * 1000, 'f', 2) + " ms";
}

} // namespace bench
