// The figures of whole programs.

#include "bench/benchmarks.h"
#include "bench/measuring.h"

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
    Start empty, program;
    for (int run = 0; run < 10; ++run) {
        empty.again("empty-window");
        program.again("cyhopl", {directory});
    }
    detail(QString("to the logo %1, an empty window %2").arg(ms(program.seconds), ms(empty.seconds)));
    detail(QString("at the frame %1 kB, an empty window %2 kB").arg(program.kilobytes).arg(empty.kilobytes));
    return {program.seconds / empty.seconds, program.kilobytes / empty.kilobytes};
}

} // namespace bench
