#include "smsclient/gateway_connection.h"

#include "smsclient/messages.h"

#include <algorithm>

namespace smsclient {
namespace {

using namespace std::chrono_literals;

constexpr Clock::time_point never{};

} // namespace

GatewayConnection::GatewayConnection(FrameHandler handler, Timing timing)
    : handler_(std::move(handler)), timing_(timing) {
    create_network_statics();
}

GatewayConnection::~GatewayConnection() {
    Stop();
}

bool GatewayConnection::Open(const std::string& host, uint16_t port) {
    Stop();
    host_ = host;
    port_ = port;
    stop_ = {};
    last_send_ = never;
    if (!Reopen(stop_.get_token()))
        return false;
    try {
        thread_ = std::thread(&GatewayConnection::ReceiveThread, this, stop_.get_token());
        return true;
    } catch (const std::system_error&) {
        replace_link(nullptr);
        return false;
    }
}

void GatewayConnection::Stop() {
    stop_.request_stop();
    if (thread_.joinable())
        thread_.join();
    replace_link(nullptr);
}

bool GatewayConnection::SendFrame(const Frame& frame) {
    const std::lock_guard lock(send_mutex_);
    // Noted before writing, since the answer may be there before the write returns.
    last_send_ = Clock::now();
    answered_ = false;
    const uint32_t sequence = sequence_++;
    if (!link_)
        return false;
    try {
        link_->SendAll(encode_frame(frame, sequence, session_id_), timing_.write);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void GatewayConnection::set_proxy(ProxySettings proxy) {
    const std::lock_guard lock(settings_mutex_);
    proxy_ = std::move(proxy);
}

void GatewayConnection::ReceiveThread(std::stop_token stop) {
    Timing::Ms delay = 0ms;
    while (true) {
        const auto opened = Clock::now();
        const LinkEnd end = serve_link();
        replace_link(nullptr);
        // Only a link that lasted is replaced at once: a gateway that accepts and hangs up must not be hammered either.
        if (Clock::now() - opened >= timing_.last_retry)
            delay = 0ms;
        do {
            pause_for(delay, stop);
            if (stop.stop_requested())
                return;
            delay = std::clamp(2 * delay, timing_.first_retry, timing_.last_retry);
        } while (!Reopen(stop));
        if (end == LinkEnd::silent)
            send_keep_alive();
    }
}

GatewayConnection::LinkEnd GatewayConnection::serve_link() {
    constexpr size_t read_size = 16384;
    constexpr auto timer_resolution = 100ms;
    try {
        ReceiveState received;
        auto last_bytes = Clock::now();
        while (true) {
            const Bytes bytes = link_->receive_some(read_size, Clock::now() + timer_resolution);
            if (!bytes.empty())
                last_bytes = Clock::now();
            received.append(bytes);
            while (const auto frame = received.ReadFrame()) {
                answered_ = true;
                handler_(*frame);
            }
            // A frame cut short leaves the stream out of step.
            if (received.holds_part() && Clock::now() - last_bytes > timing_.rest)
                return LinkEnd::broken;

            const bool answered = answered_; // read first: a new frame is never judged by an older frame's time
            const Clock::time_point last_send = last_send_;
            if (last_send == never)
                continue;
            const auto idle = Clock::now() - last_send;
            if (!answered && idle > timing_.answer)
                return LinkEnd::silent;
            if (idle > timing_.keep_alive)
                send_keep_alive();
        }
    } catch (const std::exception&) { // closed, reset, stopped, or a bad frame
        return LinkEnd::broken;
    }
}

bool GatewayConnection::Reopen(std::stop_token stop) {
    try {
        std::unique_lock lock(settings_mutex_);
        const ProxySettings proxy = proxy_;
        lock.unlock();
        replace_link(open_link(host_, port_, proxy, resolver_, stop));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void GatewayConnection::replace_link(std::unique_ptr<Link> link) {
    const std::lock_guard lock(send_mutex_);
    link_ = std::move(link);
}

void GatewayConnection::send_keep_alive() {
    SendFrame(keep_alive(static_cast<uint32_t>(Clock::now().time_since_epoch() / 1ms)));
}

} // namespace smsclient
