#pragma once

#include "smsclient/messages.h"

#include <deque>
#include <mutex>

namespace smsclient {

// The latest 1024 received messages that nobody has taken yet, oldest first; shared between threads.
class IncomingQueue {
public:
    struct Taken {
        IncomingEntry entry;
        int32_t left;
    };

    void add(std::vector<IncomingEntry> entries) {
        const std::lock_guard lock(mutex_);
        for (IncomingEntry& entry : entries) {
            if (entries_.size() == capacity)
                entries_.pop_front();
            entries_.push_back(std::move(entry));
        }
    }

    std::optional<Taken> take() {
        const std::lock_guard lock(mutex_);
        if (entries_.empty())
            return std::nullopt;
        IncomingEntry oldest = std::move(entries_.front());
        entries_.pop_front();
        return Taken{std::move(oldest), static_cast<int32_t>(entries_.size())};
    }

private:
    static constexpr size_t capacity = 1024;

    std::mutex mutex_;
    std::deque<IncomingEntry> entries_;
};

} // namespace smsclient
