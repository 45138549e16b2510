#pragma once

#include <algorithm>
#include <ctime>
#include <functional>
#include <limits>

// How many times the processor's time that `work(count * 10)` takes is that of `work(count)`: about ten for work in
// proportion to what it is given, about a hundred for work that grows with its square. The time of this thread alone,
// so that a busy machine and the program's other threads do not tell, and the pages that the work touches anew count
// as its own; each is the least of a few rounds, so that one round slowed by a neighbour does not tell either. `round`
// tells each round apart, for work that must not be given the same twice.
inline double tenfold_growth(const std::function<void(int count, int round)>& work, int count) {
    const auto time_of = [&](int count, int rounds) {
        const auto now = [] {
            timespec time{};
            clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
            return static_cast<double>(time.tv_sec) * 1e9 + static_cast<double>(time.tv_nsec);
        };
        double least = std::numeric_limits<double>::max();
        for (int round = 0; round < rounds; ++round) {
            const double start = now();
            work(count, round);
            least = std::min(least, now() - start);
        }
        return std::max(least, 1.0);
    };
    return time_of(count * 10, 2) / time_of(count, 5);
}
