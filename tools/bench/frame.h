#pragma once

#include "bench/measuring.h"

#include <map>
#include <vector>

namespace bench {

struct Opening {
    // Until it has done all that it does unasked, and has been painted.
    double seconds = INFINITY;
    Statements statements;

    double beyond_queries() const { return seconds - statements.seconds(); }
};

// The program's frame at 1366 × 768, for as long as this lives.
class Frame {
public:
    Frame();
    ~Frame();

    // Opens a window several times, dismissing its messages and closing it again, and returns the quickest.
    Opening time_opening(const QString& window, const Work& open) const;
    // The same for several windows, one opening of each in turn, so that a spell of load on the machine slows one
    // opening of many windows rather than every opening of one.
    std::map<QString, Opening> time_openings(const std::vector<std::pair<QString, Work>>& windows) const;
    // A sheet with its heading and nothing under it, timed alone.
    double empty_sheet_seconds() const;
    // The same sheet's name and opening, to be timed among other windows.
    static std::pair<QString, Work> empty_sheet();
};

} // namespace bench
