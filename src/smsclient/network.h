// IPv4 networking in which every wait has a limit and can be stopped.
#pragma once

#include "smsclient/bytes.h"

#include <array>
#include <chrono>
#include <future>
#include <list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <stop_token>

namespace smsclient {

using Clock = std::chrono::steady_clock;
using Address = std::array<unsigned char, 4>;

// The link could not be made, or is of no more use.
struct LinkError : std::runtime_error {
    using runtime_error::runtime_error;
};

// Statics are destroyed in reverse order, so a static object that uses the network to its end calls this first.
void create_network_statics();

// Sleeps, unless or until a stop is requested.
void pause_for(Clock::duration duration, std::stop_token stop);

// Finds a host's first address. The system's look-up cannot be interrupted, so it runs aside and is left to finish
// there when the caller is stopped; only the destructor waits for it.
class Resolver {
public:
    std::optional<Address> resolve(const std::string& host, std::stop_token stop);

private:
    std::list<std::future<std::optional<Address>>> lookups_;
};

// A connected TCP socket, on which one thread may receive while another sends. Failures are thrown as LinkError.
class Link {
public:
    Link(Address address, uint16_t port, Clock::duration limit, std::stop_token stop);
    ~Link();

    // Whatever follows half a message would be misread, so a failure also shuts the link down.
    void SendAll(ByteView bytes, Clock::duration limit);

    // Up to `limit` bytes as soon as there are any; none if the deadline comes first.
    Bytes receive_some(size_t limit, Clock::time_point deadline);
    Bytes ReceiveExact(size_t count, Clock::duration limit);

private:
    struct Socket;
    std::unique_ptr<Socket> socket_;
};

} // namespace smsclient
