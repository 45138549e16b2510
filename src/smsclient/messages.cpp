#include "smsclient/messages.h"

#include "smsclient/password_cipher.h"

#include <algorithm>
#include <cstdio>

namespace smsclient {
namespace {

constexpr size_t submit_record_size = 284, incoming_record_size = 232, banned_word_size = 32;

template <class Record>
std::optional<std::vector<Record>> read_list(ByteView body, size_t record_size, Record (*read)(ByteView)) {
    constexpr size_t count_size = 4;
    if (body.size() < count_size)
        return std::nullopt;
    const size_t count = std::min<size_t>(u32_at(body, 0), (body.size() - count_size) / record_size);
    std::vector<Record> records;
    for (size_t i = 0; i < count; ++i)
        records.push_back(read(body.substr(count_size + i * record_size, record_size)));
    return records;
}

SubmitReceipt read_receipt(ByteView record) {
    return {.accepted = u32_at(record, 0) <= 1, .message_id = i32_at(record, 12)};
}

IncomingEntry read_incoming_record(ByteView record) {
    // Year, month, day of the week, day, hour, minute, second.
    const auto stamp = [&](size_t field) -> int { return u16_at(record, 216 + 2 * field); };
    char time[40];
    std::snprintf(time, sizeof time, "%04d.%02d.%02d %02d:%02d:%02d", stamp(0), stamp(1), stamp(3), stamp(4), stamp(5),
                  stamp(6));
    return {.number = text_at(record, 4, 31), .time = time, .text = text_at(record, 36, 179)};
}

BannedWord read_banned_word(ByteView record) {
    return {.word = text_at(record, 0, 30), .whole = u8_at(record, 30) == '0'};
}

Bytes identity(Caller caller) {
    return ByteWriter().u32(caller.corp_id).u32(caller.session_id).take();
}

} // namespace

Frame login_request(const Account& account) {
    const PasswordCipher cipher(account.login_name.substr(0, 8));
    ByteWriter out;
    out.u8(2).zeros(3).u32(10006);
    out.text(account.login_name, 32).text(cipher.EncryptToHex(account.password), 64).u32(account.corp_id);
    return {MSG_LOGIN, out.take()};
}

Frame submit_request(Caller caller, std::span<const SubmitRecord> records) {
    constexpr uint32_t no_status = 0, no_message_id = 0;
    ByteWriter out;
    out.u32(records.size());
    for (const auto& [mobile, text] : records) {
        out.u32(no_status).u32(1).u32(1).u32(no_message_id).raw(identity(caller)).zeros(16);
        out.text("SDK", 16).text(mobile, 16).text(text, 212);
    }
    return {MSG_SUBMIT, out.take()};
}

Frame status_request(Caller caller, int32_t message_id) {
    return {MSG_STATUS, ByteWriter().u32(caller.corp_id).u32(1).u32(message_id).u32(0).u32(1).zeros(32).take()};
}

Frame balance_request(Caller caller) {
    return {MSG_BALANCE, identity(caller)};
}

Frame incoming_request(Caller caller) {
    return {MSG_INCOMING, identity(caller)};
}

Frame banned_words_request() {
    return {MSG_BANNED_WORDS, {}};
}

Frame keep_alive(uint32_t tick_count) {
    return {MSG_KEEPALIVE, ByteWriter().u32(tick_count).take()};
}

std::optional<LoginAnswer> read_login_answer(ByteView body) {
    if (body.size() < 16)
        return std::nullopt;
    return LoginAnswer{.result = u8_at(body, 0), .session_id = u32_at(body, 12)};
}

std::optional<std::vector<SubmitReceipt>> read_submit_answer(ByteView body) {
    return read_list(body, submit_record_size, read_receipt);
}

std::optional<int32_t> read_status_answer(ByteView body) {
    if (body.size() < 16)
        return std::nullopt;
    const bool known = u32_at(body, 0) == 1;
    return known ? i32_at(body, 12) : 0;
}

std::optional<int32_t> read_balance_answer(ByteView body) {
    constexpr int32_t no_cap = -100;
    if (body.size() < 140)
        return std::nullopt;
    const int32_t available = i32_at(body, 76), cap = i32_at(body, 136);
    return cap == no_cap ? available : std::min(available, cap);
}

std::optional<std::vector<IncomingEntry>> read_incoming(ByteView body) {
    auto entries = read_list(body, incoming_record_size, read_incoming_record);
    if (entries)
        std::erase_if(*entries, [](const IncomingEntry& entry) { return entry.number.empty(); });
    return entries;
}

std::optional<std::vector<BannedWord>> read_banned_words(ByteView body) {
    return read_list(body, banned_word_size, read_banned_word);
}

} // namespace smsclient
