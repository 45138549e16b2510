#pragma once

#include "platform/db/database.h"
#include "platform/runtime/actions.h"

#include <QDeadlineTimer>
#include <concepts>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <optional>

// A reading of the database that expressions need for every cell they paint. It is kept for a moment, so a repaint
// costs one query and what another desk changes still shows at a later one. While the connection is lost, the last
// reading serves. A reading serves only the database that it was read from.
// A painting runs no statement once there is a reading to serve: a statement there would cost a round trip at every
// repaint and freeze the screen, without a bar, while the server is silent. So a painting is served what is kept,
// and the reading is made again once the painting has ended; what painted then paints again if it changed.
template <class T>
class Recent {
public:
    explicit Recent(std::function<T()> read, std::chrono::milliseconds lifetime = std::chrono::seconds(2))
        : kept_(std::make_shared<Kept>(std::move(read), lifetime)) {}

    const T& get() {
        Kept& kept = *kept_;
        if (kept.value && !kept.is_of(sqlca.address()))
            kept.value.reset();
        // Connecting again may take long, and is left to the operator's next action.
        if (kept.value && (!kept.stale.hasExpired() || kept.statements_at_outage == sqlca.statements_run()))
            return *kept.value;
        if (kept.value && is_painting_now()) {
            read_after_painting();
            return *kept.value;
        }
        kept.read_again();
        return *kept.value;
    }
    void forget() { kept_->value.reset(); }
    // What was just read elsewhere, from the database now open, serves as this reading.
    void keep(T value) { kept_->keep(std::move(value)); }

private:
    struct Kept {
        Kept(std::function<T()> reader, std::chrono::milliseconds how_long)
            : read(std::move(reader)), lifetime(how_long) {}

        bool is_of(const DatabaseAddress& database) const {
            return database.file == from.file && database.name == from.name && database.host == from.host &&
                   database.port == from.port && database.user == from.user;
        }
        void keep(T read_value) {
            value = std::move(read_value);
            from = sqlca.address();
            stale.setRemainingTime(lifetime);
        }
        void read_again() {
            try {
                keep(read());
            } catch (const DatabaseError& error) {
                if (!value || error.cause != DatabaseError::Cause::connection)
                    throw;
                statements_at_outage = sqlca.statements_run();
            }
        }

        std::function<T()> read;
        std::chrono::milliseconds lifetime;
        std::optional<T> value;
        DatabaseAddress from;
        QDeadlineTimer stale;
        int statements_at_outage = -1;
        bool due = false;
    };

    void read_after_painting() {
        if (std::exchange(kept_->due, true))
            return;
        // What the painting is served; it may also be read again by someone else before the reading below.
        ::read_after_painting([weak = std::weak_ptr<Kept>(kept_), served = *kept_->value] {
            const std::shared_ptr<Kept> kept = weak.lock();
            if (!kept || !std::exchange(kept->due, false) || !kept->value)
                return false;
            try {
                if (kept->stale.hasExpired())
                    kept->read_again();
            } catch (const DatabaseError&) {
                // Told to whoever asks next, outside a painting.
                return false;
            }
            if constexpr (std::equality_comparable<T>)
                return *kept->value != served;
            else
                return true;
        });
    }

    // Shared with a reading that waits for a painting to end, which the reading may not outlast.
    std::shared_ptr<Kept> kept_;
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
