// The border between C callers and the session: arguments are checked here, and no exception gets past.
#include "smsclient/smsclient.h"

#include "smsclient/session.h"

#include <algorithm>

#ifdef _WIN32
#include <windows.h>
#endif

using namespace smsclient;

static_assert(sizeof(SendExItem) == 200);

namespace {

constexpr size_t max_host = 63, max_proxy_credential = 63, max_credential = 31, max_mobile = 15, max_text = 511;

// Made when the library is loaded; its destructor ends the receive thread when the library is unloaded.
SessionState session;

// The receive thread must not wait for an answer that only it could read, nor for its own end.
thread_local bool notifying = false;

struct BadArgument {};

void require(bool condition) {
    if (!condition)
        throw BadArgument();
}

// Reads no further than the byte after the limit.
std::string checked(const char* text, size_t limit) {
    require(text);
    size_t length = 0;
    while (text[length])
        require(++length <= limit);
    return {text, length};
}

const char* or_empty(const char* text) {
    return text ? text : "";
}

void copy_out(const std::string& text, char* buffer, size_t size) {
    buffer[text.copy(buffer, size - 1)] = '\0';
}

void post_incoming(SmsNotify notify) {
    if (!notify)
        return;
    notifying = true;
#ifdef _WIN32
    PostMessageA(static_cast<HWND>(notify), WM_SMS_INCOMING, 0, 0);
#else
    notify(WM_SMS_INCOMING);
#endif
    notifying = false;
}

int32_t guarded(auto call) noexcept {
    try {
        return call();
    } catch (const BadArgument&) {
        return SMS_BAD_ARGUMENT;
    } catch (const std::exception&) { // out of memory, threads or sockets
        return SMS_NOT_CONNECTED;
    }
}

// A call that may wait for the receive thread.
int32_t blocking(auto call) noexcept {
    return notifying ? SMS_NOT_CONNECTED : guarded(call);
}

} // namespace

SMS_API Sms_Proxy(int32_t type, const char* host, uint32_t port, const char* user, const char* password) {
    return guarded([&] {
        session.set_proxy({type, checked(host, max_host), static_cast<uint16_t>(port),
                           checked(or_empty(user), max_proxy_credential),
                           checked(or_empty(password), max_proxy_credential)});
        return 0;
    });
}

SMS_API Sms_Connect(const char* server, uint32_t corp_id, const char* login_name, const char* password,
                    uint32_t timeout_seconds, SmsNotify notify) {
    return blocking([&] {
        const std::string host = checked(or_empty(server), max_host);
        // A blank or a line break would change the request that an HTTP proxy reads.
        require(std::ranges::none_of(host, [](unsigned char c) { return c <= ' '; }));
        const Account account{corp_id, checked(or_empty(login_name), max_credential),
                              checked(or_empty(password), max_credential)};
        return session.connect(host, account, std::chrono::seconds(timeout_seconds),
                               [notify] { post_incoming(notify); });
    });
}

SMS_API Sms_DisConnect(void) {
    return blocking([] {
        session.disconnect();
        return 0;
    });
}

SMS_API Sms_Send(const char* mobile, const char* text, int32_t* message_id) {
    return blocking([&] {
        require(message_id);
        return session.send({checked(mobile, max_mobile), checked(text, max_text)}, *message_id);
    });
}

SMS_API Sms_SendEx(SendExItem* items, int32_t count, int32_t wait) {
    return blocking([&] {
        require(items && count >= 0 && count <= SMS_MAX_BATCH);
        std::vector<SubmitRecord> records;
        for (const SendExItem& item : std::span(items, count))
            records.push_back({checked(item.mobile, max_mobile), checked(item.text, sizeof item.text - 1)});

        const auto [result, receipts] = session.submit(records, wait != 0);
        if (result != SMS_BANNED_WORD)
            for (size_t i = 0; i < records.size(); ++i)
                items[i].message_id = receipts.size() == records.size() ? receipts[i].message_id : 0;
        return result;
    });
}

SMS_API Sms_Get(char* number, char* text, char* time) {
    return guarded([&]() -> int32_t {
        require(number && text && time);
        const auto taken = session.incoming().take();
        if (!taken)
            return SMS_NO_MESSAGE;
        copy_out(taken->entry.number, number, SMS_NUMBER_SIZE);
        copy_out(taken->entry.text, text, SMS_TEXT_SIZE);
        copy_out(taken->entry.time, time, SMS_TIME_SIZE);
        return taken->left;
    });
}

SMS_API Sms_Status(int32_t message_id) {
    return blocking([&] { return session.status(message_id); });
}

SMS_API Sms_KYSms(void) {
    return blocking([] { return session.available(); });
}
