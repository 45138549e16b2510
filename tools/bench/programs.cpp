// The figures of whole programs.

#include "bench/benchmarks.h"
#include "bench/measuring.h"

#include "platform/runtime/messages.h"

#include <QApplication>
#include <QProcess>

namespace bench {
namespace {

// The times that the starts of a program took until its first window was painted, and the least memory that it held
// at its end.
struct Starts {
    std::vector<double> seconds;
    double kilobytes = INFINITY;

    void again(const QString& program, const QStringList& arguments = {}) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("LD_PRELOAD", built_program("../lib/libwindow-probe.so"));
        QProcess process;
        process.setProcessEnvironment(environment);
        seconds.push_back(seconds_of([&] {
            process.start(built_program(program), arguments);
            next_line(process);
        }));
        kilobytes = std::min(kilobytes, next_line(process).toDouble());
        process.waitForFinished();
    }
};

double middle_of(std::vector<double> values) {
    const auto middle = values.begin() + std::ssize(values) / 2;
    std::ranges::nth_element(values, middle);
    return *middle;
}

// The middle of the ratios of each start of `these` to the start of `those` in its round.
double in_turn(const Starts& these, const Starts& those) {
    std::vector<double> ratios;
    for (std::size_t i = 0; i < these.seconds.size(); ++i)
        ratios.push_back(these.seconds[i] / those.seconds[i]);
    return middle_of(std::move(ratios));
}

} // namespace

Figures sample_office(Offices& offices) {
    return {offices.make(Size::large)};
}

Figures start_up(Offices& offices) {
    const QString directory = offices.directory(Size::large);
    // Every program of the office shows Chinese, and pays for its font: the fair anchor shows one line of it. Each
    // start is set against the anchor's of its round, so that a spell of the machine slows both sides of a ratio, and
    // the middle ratio is left as it is by a spell over some rounds and by the one luckiest start of either.
    const QStringList line{QApplication::font().toString(), sappname};
    Starts empty, chinese, program;
    // The program and its anchor take turns at going first, so that neither always starts on what the other left
    // behind: the files that it brought into the cache, or a process still ending.
    for (int run = 0; run < 30; ++run) {
        empty.again("empty-window");
        if (run % 2 == 0) {
            chinese.again("empty-window", line);
            program.again("cyhopl", {directory});
        } else {
            program.again("cyhopl", {directory});
            chinese.again("empty-window", line);
        }
    }
    detail(QString("to the logo %1, a window with a line of Chinese %2, an empty window %3, the middle of 30 starts")
               .arg(ms(middle_of(program.seconds)), ms(middle_of(chinese.seconds)), ms(middle_of(empty.seconds))));
    detail(QString("the least %1, %2 and %3")
               .arg(ms(std::ranges::min(program.seconds)), ms(std::ranges::min(chinese.seconds)),
                    ms(std::ranges::min(empty.seconds))));
    detail(QString("at the frame %1 kB, a window with a line of Chinese %2 kB, an empty window %3 kB")
               .arg(program.kilobytes)
               .arg(chinese.kilobytes)
               .arg(empty.kilobytes));
    detail(QString("against the empty window: %1 in time, %2 in memory")
               .arg(in_turn(program, empty), 0, 'f', 2)
               .arg(program.kilobytes / empty.kilobytes, 0, 'f', 2));
    return {in_turn(program, chinese), program.kilobytes / chinese.kilobytes};
}

} // namespace bench
