#pragma once

#include "platform/db/database.h"

#include <QDeadlineTimer>
#include <functional>
#include <list>
#include <map>
#include <optional>

// A reading of the database that expressions need for every cell they paint. It is kept for a moment, so a repaint
// costs one query and what another desk changes still shows at a later one. While the connection is lost, the last
// reading serves. A reading serves only the database that it was read from.
template <class T>
class Recent {
public:
    explicit Recent(std::function<T()> read, std::chrono::milliseconds lifetime = std::chrono::seconds(2))
        : read_(std::move(read)), lifetime_(lifetime) {}

    const T& get() {
        if (kept_ && !is_of(sqlca.address()))
            kept_.reset();
        // Connecting again may take long, and is left to the operator's next action.
        if (kept_ && (!stale_.hasExpired() || statements_at_outage_ == sqlca.statements_run()))
            return *kept_;
        try {
            kept_ = read_();
            from_ = sqlca.address();
            stale_.setRemainingTime(lifetime_);
        } catch (const DatabaseError& error) {
            if (!kept_ || error.cause != DatabaseError::Cause::connection)
                throw;
            statements_at_outage_ = sqlca.statements_run();
        }
        return *kept_;
    }
    void forget() { kept_.reset(); }

private:
    bool is_of(const DatabaseAddress& database) const {
        return database.file == from_.file && database.name == from_.name && database.host == from_.host &&
               database.port == from_.port && database.user == from_.user;
    }

    std::function<T()> read_;
    std::chrono::milliseconds lifetime_;
    std::optional<T> kept_;
    DatabaseAddress from_;
    QDeadlineTimer stale_;
    int statements_at_outage_ = -1;
};

// A Recent reading for each of the arguments that expressions give, such as a unit's code. It keeps at most `bound`
// of them, enough for every field of a large layout or every unit of a large chart to be painted from what it keeps;
// past that, the one least recently asked for goes first, so that what a repaint uses stays and a report over more
// units than that keeps no more.
template <class Key, class T>
class RecentByKey {
public:
    static constexpr std::size_t bound = 20'000;

    explicit RecentByKey(std::function<T(const Key&)> read) : read_(std::move(read)) {}

    const T& get(const Key& key) {
        auto found = kept_.find(key);
        if (found != kept_.end()) {
            order_.splice(order_.begin(), order_, found->second.place);
        } else {
            if (kept_.size() >= bound) {
                kept_.erase(order_.back());
                order_.pop_back();
            }
            order_.push_front(key);
            found = kept_.try_emplace(key, Entry{Recent<T>([this, key] { return read_(key); }), order_.begin()}).first;
        }
        return found->second.reading.get();
    }
    std::size_t size() const { return kept_.size(); }

private:
    struct Entry {
        Recent<T> reading;
        // Its place in `order_`.
        typename std::list<Key>::iterator place;
    };

    std::function<T(const Key&)> read_;
    std::map<Key, Entry> kept_;
    // The most recently asked for first.
    std::list<Key> order_;
};
