#pragma once

#include "smsclient/gateway_connection.h"
#include "smsclient/incoming_queue.h"
#include "smsclient/text.h"

#include <condition_variable>

namespace smsclient {

// The dialogue with the gateway. A request waits on the caller's thread for the next answer of its type, which the
// receive thread leaves here. Results are those of the exported functions.
class SessionState {
public:
    struct Submitted {
        int32_t result;
        std::vector<SubmitReceipt> receipts;
    };

    void set_proxy(ProxySettings proxy) { connection_.set_proxy(std::move(proxy)); }
    int32_t connect(const std::string& server, const Account& account, std::chrono::seconds timeout,
                    std::function<void()> notify);
    void disconnect();

    int32_t send(const SubmitRecord& message, int32_t& message_id);
    Submitted submit(std::span<const SubmitRecord> records, bool wait);
    int32_t status(int32_t message_id);
    int32_t available();
    IncomingQueue& incoming() { return incoming_; }

private:
    // What has arrived since the latest request.
    struct Answers {
        bool login_accepted = false;
        std::optional<uint8_t> refusal;
        std::optional<std::vector<SubmitReceipt>> receipts;
        std::optional<int32_t> status;
        std::optional<int32_t> available;
        // The wait was ended by a disconnect.
        bool ended = false;
    };

    Caller caller() const { return {corp_id_, connection_.session_id()}; }
    Answers ask(const Frame& request, bool (*answered)(const Answers&));
    Submitted submit_and_wait(std::span<const SubmitRecord> records);

    void DispatchFrame(const Frame& frame);
    void OnLoginAnswer(ByteView body);
    void OnBannedWords(ByteView body);
    void OnIncoming(ByteView body);
    template <class T>
    void deliver(T Answers::*slot, T answer);

    std::atomic<bool> logged_in_ = false;
    uint32_t corp_id_ = 0;
    std::chrono::seconds timeout_{15};
    std::function<void()> notify_; // changed only while no receive thread runs

    std::mutex answers_mutex_;
    std::condition_variable answer_arrived_;
    Answers answers_;

    BannedWordTable banned_words_;
    IncomingQueue incoming_;

    // Last, so that its thread has ended before anything above is destroyed.
    GatewayConnection connection_{[this](const Frame& frame) { DispatchFrame(frame); }};
};

} // namespace smsclient
