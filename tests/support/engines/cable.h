#pragma once

#include "platform/db/database.h"
#include "support/main/environment.h"

#include <atomic>
#include <thread>

// The network between a desk and its server, which a test can break at the worst moment.
class Cable {
public:
    explicit Cable(const DatabaseAddress& server);
    ~Cable();

    // The same database, reached through this cable.
    const DatabaseAddress& address() const { return near_end_; }

    // What is lost of the next commit. The server notices nothing of a lost request, and keeps its transaction open.
    // Then it may stay broken, refusing new connections, until it is mended, or for `a_while` only where that is given.
    enum class Loss { nothing, request, answer };
    void lose(Loss loss, bool then_stay_broken, std::chrono::milliseconds a_while = {}) {
        stays_broken_ = then_stay_broken, broken_for_ = a_while, loss_ = loss;
    }
    void mend() { broken_ = false; }

private:
    struct Line {
        int desk, server;
    };
    void relay();
    void accept_line();
    void carry(Line& line, bool from_desk);

    EnvironmentSetting plain_{"PGSSLMODE", "disable"}; // it has to read what it carries
    DatabaseAddress far_end_, near_end_;
    int listener_;
    std::vector<Line> lines_;
    std::atomic<Loss> loss_ = Loss::nothing;
    std::atomic<bool> stays_broken_ = false, broken_ = false, ended_ = false;
    std::atomic<std::chrono::milliseconds> broken_for_{};
    std::chrono::steady_clock::time_point mended_at_;
    std::thread relay_;
};
