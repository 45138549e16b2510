// The figures of whole programs.

#include "bench/benchmarks.h"
#include "bench/measuring.h"

#include "platform/runtime/messages.h"

#include <QApplication>
#include <QProcess>

namespace bench {
namespace {

// The least that the starts of a program have needed.
struct Start {
    double seconds = INFINITY, kilobytes = INFINITY;

    void again(const QString& program, const QStringList& arguments = {}) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("LD_PRELOAD", built_program("../lib/libwindow-probe.so"));
        QProcess process;
        process.setProcessEnvironment(environment);
        seconds = std::min(seconds, seconds_of([&] {
                               process.start(built_program(program), arguments);
                               next_line(process);
                           }));
        kilobytes = std::min(kilobytes, next_line(process).toDouble());
        process.waitForFinished();
    }
};

} // namespace

Figures sample_office(Offices& offices) {
    return {offices.make(Size::large)};
}

Figures start_up(Offices& offices) {
    const QString directory = offices.directory(Size::large);
    // Every program of the office shows Chinese, and pays for its font: the fair anchor shows one line of it.
    const QStringList line{QApplication::font().toString(), sappname};
    Start empty, chinese, program;
    for (int run = 0; run < 10; ++run) {
        empty.again("empty-window");
        chinese.again("empty-window", line);
        program.again("cyhopl", {directory});
    }
    detail(QString("to the logo %1, a window with a line of Chinese %2, an empty window %3")
               .arg(ms(program.seconds), ms(chinese.seconds), ms(empty.seconds)));
    detail(QString("at the frame %1 kB, a window with a line of Chinese %2 kB, an empty window %3 kB")
               .arg(program.kilobytes)
               .arg(chinese.kilobytes)
               .arg(empty.kilobytes));
    detail(QString("against the empty window: %1 in time, %2 in memory")
               .arg(program.seconds / empty.seconds, 0, 'f', 2)
               .arg(program.kilobytes / empty.kilobytes, 0, 'f', 2));
    return {program.seconds / chinese.seconds, program.kilobytes / chinese.kilobytes};
}

} // namespace bench
