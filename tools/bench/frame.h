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

    // Opens a window once, dismissing its messages, and closes it again.
    Opening time_once(const Work& open) const;
    // Opens several windows seven times, one opening of each in turn, so that a spell of load on the machine slows one
    // opening of many windows rather than every opening of one, and returns the quickest of each.
    std::map<QString, Opening> time_openings(const std::vector<std::pair<QString, Work>>& windows) const;
    // A sheet with its heading and nothing under it, by its name, which a figure opens in the same rounds as what it
    // measures against it: opened again and again alone, it finds more of its work still in the processor's caches.
    static std::pair<QString, Work> empty_sheet();
};

} // namespace bench
