// The bodies of the gateway's messages. A reader gives nothing for a body too short for its fixed fields, and of a list
// only the records that the body holds in full, whatever its count claims.
#pragma once

#include "smsclient/frame.h"

#include <span>
#include <vector>

namespace smsclient {

// Who logs in.
struct Account {
    uint32_t corp_id = 0;
    std::string login_name;
    std::string password;
};

// Who asks, once logged in.
struct Caller {
    uint32_t corp_id = 0;
    uint32_t session_id = 0;
};

// One short message to send.
struct SubmitRecord {
    std::string mobile;
    std::string text;
};

// What the gateway made of one SubmitRecord.
struct SubmitReceipt {
    bool accepted;
    int32_t message_id;
};

// The gateway's verdict on a login: result 0 accepts it.
struct LoginAnswer {
    uint8_t result;
    uint32_t session_id;
};

// One received short message.
struct IncomingEntry {
    std::string number;
    std::string time;
    std::string text;
};

// A word that the gateway forbids: as it stands, or else whenever all its characters occur, in any order.
struct BannedWord {
    std::string word;
    bool whole;
};

Frame login_request(const Account& account);
Frame submit_request(Caller caller, std::span<const SubmitRecord> records);
Frame status_request(Caller caller, int32_t message_id);
Frame balance_request(Caller caller);
Frame incoming_request(Caller caller);
Frame banned_words_request();
Frame keep_alive(uint32_t tick_count);

std::optional<LoginAnswer> read_login_answer(ByteView body);
std::optional<std::vector<SubmitReceipt>> read_submit_answer(ByteView body);
std::optional<int32_t> read_status_answer(ByteView body); // 0 for an id that the gateway does not know
std::optional<int32_t> read_balance_answer(ByteView body);
std::optional<std::vector<IncomingEntry>> read_incoming(ByteView body);
std::optional<std::vector<BannedWord>> read_banned_words(ByteView body);

} // namespace smsclient
