#pragma once

#include <QDeadlineTimer>
#include <functional>
#include <optional>

// A reading of the database that expressions need for every cell they paint. It is kept for a moment, so a repaint
// costs one query and what another desk changes still shows at a later one.
template <class T>
class Recent {
public:
    explicit Recent(std::function<T()> read) : read_(std::move(read)) {}

    const T& get() {
        if (!kept_ || stale_.hasExpired()) {
            kept_ = read_();
            stale_.setRemainingTime(std::chrono::seconds(2));
        }
        return *kept_;
    }
    void forget() { kept_.reset(); }

private:
    std::function<T()> read_;
    std::optional<T> kept_;
    QDeadlineTimer stale_;
};
