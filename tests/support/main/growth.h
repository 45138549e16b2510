#pragma once

#include <algorithm>
#include <ctime>
#include <functional>
#include <limits>

// How many times the processor's time that `work(count * 10)` takes is that of `work(count)`: about ten for work in
// proportion to what it is given, about a hundred for work that grows with its square. Processor time, so that a busy
// machine does not tell; the shorter is the least of five rounds. `round` tells each round apart, for work that must
// not be given the same twice.
inline double tenfold_growth(const std::function<void(int count, int round)>& work, int count) {
    const auto time_of = [&](int count, int rounds) {
        std::clock_t least = std::numeric_limits<std::clock_t>::max();
        for (int round = 0; round < rounds; ++round) {
            const std::clock_t start = std::clock();
            work(count, round);
            least = std::min(least, std::clock() - start);
        }
        return static_cast<double>(std::max<std::clock_t>(least, 1));
    };
    return time_of(count * 10, 1) / time_of(count, 5);
}
