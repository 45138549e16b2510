#pragma once

#include "platform/db/database.h"

#include <QDeadlineTimer>
#include <functional>
#include <optional>

// A reading of the database that expressions need for every cell they paint. It is kept for a moment, so a repaint
// costs one query and what another desk changes still shows at a later one. While the connection is lost, the last
// reading serves.
template <class T>
class Recent {
public:
    explicit Recent(std::function<T()> read, std::chrono::milliseconds lifetime = std::chrono::seconds(2))
        : read_(std::move(read)), lifetime_(lifetime) {}

    const T& get() {
        // Connecting again may take long, and is left to the operator's next action.
        if (kept_ && (!stale_.hasExpired() || statements_at_outage_ == sqlca.statements_run()))
            return *kept_;
        try {
            kept_ = read_();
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
    std::function<T()> read_;
    std::chrono::milliseconds lifetime_;
    std::optional<T> kept_;
    QDeadlineTimer stale_;
    int statements_at_outage_ = -1;
};
