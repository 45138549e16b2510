#pragma once

#include "smsclient/loopback.h"
#include "smsclient/smsclient.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <future>
#include <memory>

namespace loopback {

// The shared library, freshly loaded, and a gateway for it to talk to.
class LibraryTest : public testing::Test {
protected:
    static constexpr uint32_t corp_id = 0x1234, session_id = 0xA1B2C3D4;
    static constexpr uint32_t never_times_out = patience.count();

    // The exports block, so they run aside while the test plays the gateway.
    static std::future<int32_t> start(auto function, auto... arguments) {
        return std::async(std::launch::async, function, arguments...);
    }

    static std::string login_answer(int result) { return le32(result) + "anything" + le32(session_id); }

    std::future<int32_t> start_connect(uint32_t timeout = never_times_out, SmsNotify notify = nullptr) {
        return start(Sms_Connect, gateway.host.c_str(), corp_id, "admin", "secret", timeout, notify);
    }

    // Accepts the login that comes on `peer`, and reads the two requests that follow it.
    void accept_login() {
        EXPECT_EQ(peer.request().type, 1);
        peer.answer(1, login_answer(0));
        EXPECT_EQ(peer.request().type, 53);
        EXPECT_EQ(peer.request().type, 39);
    }

    void log_in(SmsNotify notify = nullptr) {
        auto result = start_connect(never_times_out, notify);
        peer = gateway.accept();
        accept_login();
        ASSERT_EQ(result.get(), 0);
    }

    // A round trip, after which the client has handled all that was written to it before.
    void settle() {
        auto result = start(Sms_Status, 1);
        EXPECT_EQ(peer.request().type, 51);
        peer.answer(51, zeros(16));
        EXPECT_EQ(result.get(), 0);
    }

    template <class Function>
    Function* exported(const char* name) {
        void* address = library ? dlsym(library.get(), name) : nullptr;
        return address ? reinterpret_cast<Function*>(address) : throw std::runtime_error(name);
    }

    Listener gateway;
    Peer peer;
    std::unique_ptr<void, int (*)(void*)> library{dlopen(SMSCLIENT_FILE, RTLD_NOW), dlclose};

#define IMPORT(name) decltype(::name)* const name = exported<decltype(::name)>(#name)
    IMPORT(Sms_Proxy);
    IMPORT(Sms_Connect);
    IMPORT(Sms_DisConnect);
    IMPORT(Sms_Send);
    IMPORT(Sms_SendEx);
    IMPORT(Sms_Get);
    IMPORT(Sms_Status);
    IMPORT(Sms_KYSms);
#undef IMPORT
};

} // namespace loopback
