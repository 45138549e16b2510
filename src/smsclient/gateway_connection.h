#pragma once

#include "smsclient/frame.h"
#include "smsclient/proxy.h"

#include <atomic>
#include <functional>
#include <mutex>
#include <thread>

namespace smsclient {

// The time limits of a connection.
struct Timing {
    using Ms = std::chrono::milliseconds;

    Ms write{10'000};      // for one frame to be written
    Ms rest{10'000};       // for more of a frame to come once it has begun, or else the link is replaced
    Ms answer{45'000};     // for any frame to follow one written, or else the link is replaced
    Ms keep_alive{50'000}; // of not writing, before a keep-alive goes out
    Ms first_retry{100};   // between attempts to reconnect, doubling each time...
    Ms last_retry{10'000}; // ...up to this
};

// The connection to the gateway. While it is open, its receive thread hands each frame to the handler, keeps the link
// alive and replaces a broken one. The session id and the sequence numbers carry on over every link, without a login.
class GatewayConnection {
public:
    using FrameHandler = std::function<void(const Frame&)>;

    explicit GatewayConnection(FrameHandler handler, Timing timing = {});
    ~GatewayConnection();

    // Stops what is open, then connects and starts the receive thread.
    bool Open(const std::string& host, uint16_t port);
    void Stop();

    // Whether the frame was written in full. While the link is down, it is lost.
    bool SendFrame(const Frame& frame);

    void set_proxy(ProxySettings proxy);
    void set_session_id(uint32_t id) { session_id_ = id; }
    uint32_t session_id() const { return session_id_; }

private:
    enum class LinkEnd { broken, silent };

    void ReceiveThread(std::stop_token stop);
    LinkEnd serve_link();
    bool Reopen(std::stop_token stop);
    void replace_link(std::unique_ptr<Link> link);
    void send_keep_alive();

    const FrameHandler handler_;
    const Timing timing_;
    std::string host_;
    uint16_t port_ = 0;
    Resolver resolver_;

    std::mutex settings_mutex_;
    ProxySettings proxy_;

    std::mutex send_mutex_;      // keeps each frame in one piece, and on one link
    std::unique_ptr<Link> link_; // replaced only by the receive thread while that runs, so it reads without the lock
    uint32_t sequence_ = 0;

    std::atomic<uint32_t> session_id_ = 0;
    std::atomic<Clock::time_point> last_send_;
    std::atomic<bool> answered_ = false;

    std::stop_source stop_;
    std::thread thread_;
};

} // namespace smsclient
