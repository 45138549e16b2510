#include "smsclient/gateway_connection.h"
#include "smsclient/loopback.h"

#include <gtest/gtest.h>

using namespace loopback;
using namespace smsclient;
using namespace std::chrono_literals;

namespace {

// Lower bounds on time are exact. Upper bounds only tell "at once" from a limit that is many times longer.
class Connection : public testing::Test {
protected:
    void open(Timing timing = {}) {
        connection.emplace([this](const Frame& frame) { received.set_value(frame.body); }, timing);
        ASSERT_TRUE(connection->Open(gateway.host, gateway.port));
        peer = gateway.accept();
    }

    std::string first_received() {
        auto body = received.get_future();
        return body.wait_for(patience) == std::future_status::ready ? body.get() : "(nothing)";
    }

    void expect_prompt_stop() {
        const auto start = Clock::now();
        connection->Stop();
        EXPECT_LT(Clock::now() - start, 5s);
    }

    // More than the socket buffers hold, even when packed.
    static Frame huge_frame() {
        Frame frame{MSG_SUBMIT, Bytes(2 << 20, '\0')};
        uint32_t noise = 1;
        for (char& byte : frame.body)
            byte = static_cast<char>((noise = noise * 1664525 + 1013904223) >> 24);
        return frame;
    }

    const Frame request{MSG_STATUS, "request"};
    Listener gateway;
    Peer peer;
    std::promise<std::string> received;
    std::optional<GatewayConnection> connection;
};

TEST_F(Connection, ABrokenLinkIsReplacedWithoutALogin) {
    open();
    connection->set_session_id(7);
    connection->SendFrame(request);
    peer.write(header(53, false, 100, 0) + "half a frame");
    peer.hang_up();

    peer = gateway.accept();
    peer.write(header(53, true, 0xFFFFFFFF, 0xFFFFFFFF));
    EXPECT_EQ(peer.read_until_closed(), "");

    peer = gateway.accept();
    peer.answer(53, "whole");
    EXPECT_EQ(first_received(), "whole");
    EXPECT_TRUE(connection->SendFrame(request));
    const Request next = peer.request();
    EXPECT_EQ(std::tuple(next.type, next.sequence, next.session_id), std::tuple(51, 1u, 7u));
}

TEST_F(Connection, AFrameCutShortOrOutOfStepIsDroppedWithItsLinkAtOnce) {
    open({.rest = 50ms, .answer = 1h});
    connection->SendFrame(request);
    peer.request();
    peer.write(header(53, false, 100, 0).substr(0, 10));
    EXPECT_EQ(peer.read_until_closed(), "");

    peer = gateway.accept();
    peer.write(header(53, true, 9, 4) + "\xFF\xFF\xFF\xFF" + plain_frame(53, "next"));
    EXPECT_EQ(peer.read_until_closed(), "");
    peer = gateway.accept();
    peer.answer(53, "whole");
    EXPECT_EQ(first_received(), "whole");
}

TEST_F(Connection, ReconnectingBacksOffAndOutlastsAnOutage) {
    open({.first_retry = 20ms});
    const auto start = Clock::now();
    for (int i = 0; i < 5; ++i) {
        peer.hang_up();
        peer = gateway.accept();
    }
    EXPECT_GE(Clock::now() - start, 20ms + 40ms + 80ms + 160ms);

    open({.first_retry = 5ms, .last_retry = 20ms});
    gateway.close();
    peer.hang_up();
    std::this_thread::sleep_for(100ms);
    gateway.listen_again();
    gateway.accept().answer(53, "back");
    EXPECT_EQ(first_received(), "back");
}

TEST_F(Connection, AKeepAliveFollowsIdlenessButOnlyAfterAFirstFrame) {
    open({.keep_alive = 50ms});
    EXPECT_FALSE(peer.socket.readable_within(300ms));
    const auto start = Clock::now();
    connection->SendFrame(request);
    peer.request();
    const Request next = peer.request();
    EXPECT_GE(Clock::now() - start, 50ms);
    EXPECT_EQ(std::tuple(next.type, next.sequence, next.body.size()), std::tuple(100, 1u, 4u));
}

TEST_F(Connection, SilenceCausesAReconnectAndAKeepAlive) {
    open({.answer = 50ms});
    connection->SendFrame(request);
    peer.request();
    EXPECT_EQ(peer.read_until_closed(), "");
    EXPECT_EQ(gateway.accept().request().type, 100);
}

TEST_F(Connection, AnyFrameCountsAsAnAnswer) {
    open({.answer = 2s});
    connection->SendFrame(request);
    peer.answer(200, "unknown");
    EXPECT_FALSE(gateway.called_within(2500ms));
}

TEST_F(Connection, AFrameLargerThanTheBuffersArrivesWhole) {
    open({.write = patience});
    Frame frame = huge_frame();
    frame.body.resize(300'000);
    auto sent = std::async(std::launch::async, [&] { return connection->SendFrame(frame); });
    EXPECT_TRUE(peer.request().body == frame.body);
    EXPECT_TRUE(sent.get());
}

TEST_F(Connection, HalfAFrameIsNeverFollowedByAnother) {
    open({.write = 50ms});
    EXPECT_FALSE(connection->SendFrame(huge_frame()));
    EXPECT_TRUE(gateway.called_within(patience));
}

TEST_F(Connection, StopsPromptlyInEveryState) {
    open();
    expect_prompt_stop();
    EXPECT_EQ(peer.read_until_closed(), "");

    open({.write = 1h}); // writing to a gateway that does not read
    auto sent = std::async(std::launch::async, [&] { return connection->SendFrame(huge_frame()); });
    peer.read(1);
    expect_prompt_stop();
    EXPECT_FALSE(sent.get());

    open({.first_retry = 1h, .last_retry = 1h}); // waiting to try again
    peer.hang_up();
    gateway.accept();
    EXPECT_FALSE(gateway.called_within(100ms));
    expect_prompt_stop();

    open(); // in the handshake with a proxy that says nothing
    connection->set_proxy({PROXY_SOCKS5, gateway.host, gateway.port});
    peer.hang_up();
    peer = gateway.accept();
    peer.read(3);
    expect_prompt_stop();

    open(); // connecting again to a gateway that does not answer
    gateway.close();
    const Descriptor filler = gateway.listen_unanswered();
    peer.hang_up();
    std::this_thread::sleep_for(200ms);
    expect_prompt_stop();
}

} // namespace
