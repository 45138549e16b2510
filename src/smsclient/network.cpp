#include "smsclient/network.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

#include <condition_variable>
#include <mutex>

namespace smsclient {
namespace {

using namespace std::chrono_literals;
using asio::ip::tcp;

// How long a wait goes on before it looks for a stop again.
constexpr auto wait_slice = 20ms;

std::optional<Address> look_up(const std::string& host) {
    asio::io_context io;
    asio::error_code error;
    const auto found = tcp::resolver(io).resolve(tcp::v4(), host, "0", tcp::resolver::numeric_service, error);
    if (error || found.empty())
        return std::nullopt;
    return found.begin()->endpoint().address().to_v4().to_bytes();
}

void check(const asio::error_code& error) {
    if (error)
        throw LinkError(error.message());
}

} // namespace

void create_network_statics() {
    asio::error::get_system_category();
    asio::error::get_netdb_category();
    asio::error::get_addrinfo_category();
    asio::error::get_misc_category();
}

void pause_for(Clock::duration duration, std::stop_token stop) {
    std::mutex mutex;
    std::unique_lock lock(mutex);
    std::condition_variable_any().wait_for(lock, stop, duration, [] { return false; });
}

std::optional<Address> Resolver::resolve(const std::string& host, std::stop_token stop) {
    if (host.empty()) // the system would answer with this machine
        return std::nullopt;
    asio::error_code not_dotted;
    if (const auto address = asio::ip::make_address_v4(host, not_dotted); !not_dotted)
        return address.to_bytes();

    lookups_.remove_if(
        [](auto& lookup) { return !lookup.valid() || lookup.wait_for(0s) == std::future_status::ready; });
    auto& lookup = lookups_.emplace_back(std::async(std::launch::async, look_up, host));
    while (lookup.wait_for(wait_slice) != std::future_status::ready)
        if (stop.stop_requested())
            throw LinkError("stopped");
    return lookup.get();
}

struct Link::Socket {
    // Starts an operation and sees it to its end, which is `operation_aborted` at the deadline or on a stop.
    asio::error_code await(Clock::time_point deadline, auto start) {
        std::optional<asio::error_code> outcome;
        locked([&] { start([&](const asio::error_code& error) { outcome = error; }); });
        io.restart();
        while (!outcome && !stop.stop_requested() && Clock::now() < deadline)
            io.run_one_until(std::min(deadline, Clock::now() + wait_slice));
        if (!outcome) {
            locked([&] { tcp_socket.cancel(); });
            io.run();
        }
        return outcome.value();
    }

    void locked(auto use) {
        const std::lock_guard lock(mutex);
        use();
    }

    std::stop_token stop;
    asio::io_context io{1};
    tcp::socket tcp_socket{io};
    std::mutex mutex; // held for each call on tcp_socket, never while waiting
};

Link::Link(Address address, uint16_t port, Clock::duration limit, std::stop_token stop) : socket_(new Socket{stop}) {
    constexpr int buffer_size = 16384;
    tcp::socket& socket = socket_->tcp_socket;
    socket.open(tcp::v4());
    socket.bind({tcp::v4(), 0});
    const tcp::endpoint target(asio::ip::address_v4(address), port);
    check(socket_->await(Clock::now() + limit, [&](auto done) { socket.async_connect(target, done); }));
    socket.non_blocking(true);
    socket.set_option(tcp::socket::send_buffer_size(buffer_size));
    socket.set_option(tcp::socket::receive_buffer_size(buffer_size));
}

Link::~Link() = default;

void Link::SendAll(ByteView bytes, Clock::duration limit) {
    const auto deadline = Clock::now() + limit;
    tcp::socket& socket = socket_->tcp_socket;
    while (!bytes.empty()) {
        asio::error_code error;
        socket_->locked([&] { bytes.remove_prefix(socket.write_some(asio::buffer(bytes), error)); });
        if (error == asio::error::would_block && Clock::now() < deadline && !socket_->stop.stop_requested()) {
            pause_for(wait_slice, socket_->stop);
        } else if (error) {
            asio::error_code ignored;
            socket_->locked([&] { socket.shutdown(tcp::socket::shutdown_both, ignored); });
            throw LinkError(error.message());
        }
    }
}

Bytes Link::receive_some(size_t limit, Clock::time_point deadline) {
    if (socket_->stop.stop_requested())
        throw LinkError("stopped");
    Bytes bytes(limit, '\0');
    const asio::error_code outcome = socket_->await(deadline, [&](auto done) {
        socket_->tcp_socket.async_read_some(asio::buffer(bytes),
                                            [&, done](const asio::error_code& error, size_t count) {
                                                bytes.resize(count);
                                                done(error);
                                            });
    });
    if (outcome != asio::error::operation_aborted)
        check(outcome);
    return bytes;
}

Bytes Link::ReceiveExact(size_t count, Clock::duration limit) {
    const auto deadline = Clock::now() + limit;
    Bytes bytes;
    while (bytes.size() < count) {
        const Bytes more = receive_some(count - bytes.size(), deadline);
        if (more.empty())
            throw LinkError("no reply");
        bytes += more;
    }
    return bytes;
}

} // namespace smsclient
