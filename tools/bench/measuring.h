#pragma once

#include "platform/db/watch.h"

#include <QObject>

class QProcess;

// All times are seconds on the wall clock.
namespace bench {

using Work = std::function<void()>;

double seconds_of(const Work& work);
// The rest of the machine can only add to a time, so the least of several is the truest.
double least_of(int runs, const std::function<double()>& measure);
double quickest_of(int runs, const Work& work);

// What some work sent to the database.
struct Statements {
    std::vector<db::TracedStatement> all;

    int count() const { return static_cast<int>(all.size()); }
    int starting_with(const QString& word) const;
    double seconds() const;
};
Statements statements_of(const Work& work);

// Tells whether a progress bar came on the screen while it lived.
class ProgressSeen final : public QObject {
public:
    ProgressSeen();
    bool eventFilter(QObject* object, QEvent* event) override;
    bool shown = false;
};

// Lays out and paints whatever is waiting for it.
void settle();

// A program that was built beside this one.
QString built_program(const QString& name);
// The next line that it prints. Throws Error if it ends first.
QString next_line(QProcess& process);

inline bool show_details = false;
void detail(const QString& text);
// "12.34 ms"
QString ms(double seconds);

} // namespace bench
