#include "smsclient/library.h"

#include <cstring>

using namespace loopback;

namespace {

std::string output_of(const std::string& command) {
    const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string output;
    for (int c; (c = fgetc(pipe.get())) != EOF;)
        output += static_cast<char>(c);
    return output;
}

std::string receipt(uint32_t status, uint32_t message_id) {
    return field(le32(status) + zeros(8) + le32(message_id), 284);
}

std::string banned(const std::string& word, char mode = '0') {
    return field(word, 30) + mode + '?';
}

class Exports : public LibraryTest {
protected:
    static std::string record(const std::string& mobile, const std::string& text) {
        return le32(0) + le32(1) + le32(1) + le32(0) + le32(corp_id) + le32(session_id) + zeros(16) + field("SDK", 16) +
               field(mobile, 16) + field(text, 212);
    }

    // Makes the call, checks its request and answers it.
    int32_t exchange(std::future<int32_t> call, int type, const std::string& expected, const std::string& answer) {
        const Request request = peer.request();
        EXPECT_EQ(request.type, type);
        EXPECT_EQ(request.session_id, session_id);
        EXPECT_EQ(request.body, expected);
        peer.answer(type, answer);
        return call.get();
    }

    int32_t get() { return Sms_Get(number, text, time); }

    int32_t id = 99;
    char number[32] = "", text[180] = "", time[20] = "";
};

TEST(Library, ExportsEightFunctionsAndNeedsNoQt) {
    EXPECT_EQ(output_of("LC_ALL=C nm -D --defined-only --format=just-symbols '" SMSCLIENT_FILE "'"),
              "Sms_Connect\nSms_DisConnect\nSms_Get\nSms_KYSms\nSms_Proxy\nSms_Send\nSms_SendEx\nSms_Status\n");
    const std::string needed = output_of("objdump -p '" SMSCLIENT_FILE "' | grep NEEDED");
    EXPECT_NE(needed.find("lzo2"), needed.npos);
    EXPECT_EQ(needed.find("Qt"), needed.npos);
}

TEST_F(Exports, LoginThenTwoRequestsAndCountingGoesOnOverTheNextLogin) {
    for (const uint32_t first : {0, 3}) {
        auto result = start(Sms_Connect, gateway.host.c_str(), corp_id, "salesoffice",
                            "0123456789abcdefghijklmnopqrstu", never_times_out, nullptr);
        Peer old = std::exchange(peer, gateway.accept());
        const Request login = peer.request();
        EXPECT_EQ(login.type, 1);
        EXPECT_EQ(login.sequence, first);
        EXPECT_EQ(login.session_id, first == 0 ? 0 : session_id);
        EXPECT_EQ(login.body, hex("02000000 16270000") + field("salesoffice", 32) +
                                  "B92A85E368B62E30E3E9520BC22343BE6169BE661359F20F5FB54D97E7FE61F0" + le32(corp_id));
        peer.answer(1, login_answer(0));
        EXPECT_EQ(peer.read(40), hex("35010000") + le32(first + 1) +
                                     hex("02000000 D4C3B2A1 08000000 0C000000 00000000 19 34120000 D4C3B2A1 110000"));
        EXPECT_EQ(peer.read(31),
                  hex("27010000") + le32(first + 2) + hex("02000000 D4C3B2A1 00000000 03000000 00000000 110000"));
        EXPECT_EQ(result.get(), 0);
        if (first != 0) {
            EXPECT_EQ(old.read_until_closed(), "");
        }
    }
}

TEST_F(Exports, AFailedLoginEndsTheConnection) {
    for (const auto& [code, expected] : {std::pair{6, -4}, {1, -3}}) {
        auto result = start_connect();
        peer = gateway.accept();
        peer.request();
        peer.answer(1, login_answer(code));
        EXPECT_EQ(result.get(), expected);
        EXPECT_EQ(peer.read_until_closed(), "");
    }
    EXPECT_EQ(start_connect(1).get(), -2);
    EXPECT_NE(gateway.accept().read_until_closed(), "");

    gateway.close();
    EXPECT_EQ(start_connect().get(), -1);
    EXPECT_EQ(Sms_Connect(nullptr, 1, nullptr, nullptr, 1, nullptr), -1);
    EXPECT_EQ(Sms_Send("139", "text", &id), -1);
    EXPECT_EQ(id, 99);
    EXPECT_EQ(Sms_Status(1), -1);
    EXPECT_EQ(Sms_KYSms(), -1);
    SendExItem item{0, 0, "139", "text"};
    EXPECT_EQ(Sms_SendEx(&item, 1, 0), -1);
    EXPECT_EQ(Sms_SendEx(&item, 1, 1), -2);
}

TEST_F(Exports, SendSubmitsSegmentsAndReportsTheFirstAcceptedId) {
    log_in();
    const std::string a(160, 'a'), b(160, 'b'), c(160, 'c'), d(31, 'd'), longest = a + b + c + d;
    const char* mobile = "861391234567890";
    EXPECT_EQ(exchange(start(Sms_Send, mobile, longest.c_str(), &id), 50,
                       le32(4) + record(mobile, a) + record(mobile, b) + record(mobile, c) + record(mobile, d),
                       le32(4) + receipt(2, 70) + receipt(0, 0) + receipt(1, 72) + receipt(0, 73)),
              3);
    EXPECT_EQ(id, 72);
    EXPECT_EQ(exchange(start(Sms_Send, "139", "x", &id), 50, le32(1) + record("139", "x"), le32(1) + receipt(2, 5)), 0);
    EXPECT_EQ(id, 0);
    EXPECT_EQ(exchange(start(Sms_Send, "139", "", &id), 50, le32(0), le32(0)), 0);

    auto refused = start(Sms_Send, "139", "x", &id);
    peer.request();
    peer.answer(1, login_answer(6));
    EXPECT_EQ(refused.get(), -3);
}

TEST_F(Exports, ADisconnectEndsAWaitingCallAtOnce) {
    log_in();
    auto waiting = start(Sms_Send, "139", "x", &id);
    peer.request();
    const auto start = std::chrono::steady_clock::now();
    Sms_DisConnect();
    EXPECT_EQ(waiting.get(), -1);
    EXPECT_LT(std::chrono::steady_clock::now() - start, patience / 2);
}

TEST_F(Exports, SendExFillsInIdsOnlyFromAnAnswerOfItsOwnSize) {
    log_in();
    SendExItem items[] = {{9, 0, "139", "one"}, {9, 0, "138", "two"}};
    const std::string request = le32(2) + record("139", "one") + record("138", "two");
    const auto ids = [&] { return std::pair(items[0].message_id, items[1].message_id); };

    EXPECT_EQ(exchange(start(Sms_SendEx, items, 2, 1), 50, request, le32(2) + receipt(3, 11) + receipt(0, 12)), 1);
    EXPECT_EQ(ids(), std::pair(11, 12));
    EXPECT_EQ(exchange(start(Sms_SendEx, items, 2, 1), 50, request, le32(2) + receipt(0, 13)), 1);
    EXPECT_EQ(ids(), std::pair(0, 0));

    EXPECT_EQ(Sms_SendEx(items, 2, 0), 2);
    Sms_DisConnect();
    EXPECT_EQ(peer.request().body, request);
    EXPECT_EQ(Sms_KYSms(), -1);
}

TEST_F(Exports, StatusAndAvailableCount) {
    log_in();
    const std::string status_request = le32(corp_id) + le32(1) + le32(77) + le32(0) + le32(1) + zeros(32);
    for (const auto& [known, value, expected] : {std::tuple{1, 4, 4}, {2, 4, 0}, {1, -1, -3}})
        EXPECT_EQ(exchange(start(Sms_Status, 77), 51, status_request, le32(known) + zeros(8) + le32(value)), expected);

    for (const auto& [count, cap, expected] : {std::tuple{50, -100, 50}, {50, 20, 20}, {5, 20, 5}, {50, -1, -2}}) {
        const std::string answer = zeros(76) + le32(count) + zeros(56) + le32(cap);
        EXPECT_EQ(exchange(start(Sms_KYSms), 37, le32(corp_id) + le32(session_id), answer), expected);
    }

    auto result = start(Sms_Status, 77);
    peer.request();
    peer.write(plain_frame(51, zeros(15)) + plain_frame(100, zeros(16)) + plain_frame(200, zeros(16)));
    peer.answer(51, le32(1) + zeros(8) + le32(8));
    EXPECT_EQ(result.get(), 8) << "frames that are too short or of another type are no answer";
}

TEST_F(Exports, TheLatestHundredBannedWordsStopASubmit) {
    log_in();
    std::string list = le32(150) + banned("zy", '1');
    for (int i = 2; i <= 150; ++i)
        list += banned('<' + std::to_string(i) + '>');
    peer.answer(39, list);
    settle();
    SendExItem items[] = {{9, 0, "139", "fine"}, {9, 0, "138", "y and z"}};
    EXPECT_EQ(Sms_Send("139", "a <100>", &id), -4);
    EXPECT_EQ(Sms_SendEx(items, 2, 1), -4);
    EXPECT_EQ(items[0].message_id, 9);

    const auto passes = [&](const char* text) {
        return exchange(start(Sms_Send, "139", text, &id), 50, le32(1) + record("139", text), le32(1) + receipt(0, 1));
    };
    EXPECT_EQ(passes("<101>"), 1);
    peer.answer(39, le32(0));
    settle();
    EXPECT_EQ(passes("<100>"), 1);
}

TEST_F(Exports, BadArgumentsAreRefusedAndNothingIsDone) {
    log_in();
    const std::string x(512, 'x');
    const auto of_length = [&](size_t length) { return x.c_str() + x.size() - length; };
    SendExItem fine{0, 0, "139", "text"}, long_mobile{0, 0, "1234567890123456", "text"}, endless = fine;
    std::memset(endless.text, 'x', sizeof endless.text);
    const int32_t results[] = {
        Sms_Proxy(3, nullptr, 1080, "", ""),
        Sms_Proxy(3, of_length(64), 1080, "", ""),
        Sms_Proxy(3, "proxy", 1080, of_length(64), ""),
        Sms_Proxy(3, "proxy", 1080, "", of_length(64)),
        Sms_Connect(of_length(64), 1, "", "", 1, nullptr),
        Sms_Connect("host\r\nHeader:", 1, "", "", 1, nullptr),
        Sms_Connect("127.0.0.1", 1, of_length(32), "", 1, nullptr),
        Sms_Connect("127.0.0.1", 1, "", of_length(32), 1, nullptr),
        Sms_Send(of_length(16), "text", &id),
        Sms_Send("139", of_length(512), &id),
        Sms_Send(nullptr, "text", &id),
        Sms_Send("139", nullptr, &id),
        Sms_Send("139", "text", nullptr),
        Sms_SendEx(nullptr, 1, 0),
        Sms_SendEx(&fine, -1, 0),
        Sms_SendEx(&fine, INT32_MAX, 0),
        Sms_SendEx(&long_mobile, 1, 0),
        Sms_SendEx(&endless, 1, 0),
        Sms_Get(number, nullptr, time),
    };
    for (size_t i = 0; i < std::size(results); ++i)
        EXPECT_EQ(results[i], SMS_BAD_ARGUMENT) << "call " << i;
    settle();
}

TEST_F(Exports, IncomingMessagesAreQueuedAndNotifiedOncePerFrame) {
    static std::vector<uint32_t> notified;
    notified.clear();
    log_in([](uint32_t message) { notified.push_back(message); });
    EXPECT_EQ(get(), -1);

    std::string overfull = incoming_record(std::string(32, '1'), std::string(180, 't'));
    overfull.replace(216, 16, 16, '\xFF');
    peer.answer(53, le32(1) + incoming_record("", "from nobody"));
    peer.answer(53, le32(0xFFFFFFFF) + incoming_record("139", "hello") + incoming_record("", "") + overfull + "rest");
    settle();
    Sms_DisConnect();
    EXPECT_EQ(notified, std::vector<uint32_t>{0x52C});

    EXPECT_EQ(get(), 1);
    EXPECT_STREQ(number, "139");
    EXPECT_STREQ(text, "hello");
    EXPECT_STREQ(time, "2005.03.07 09:05:02");
    EXPECT_EQ(get(), 0);
    EXPECT_EQ(number, std::string(31, '1'));
    EXPECT_EQ(text, std::string(179, 't'));
    EXPECT_EQ(std::strlen(time), 19u);
    EXPECT_EQ(get(), -1);
}

TEST_F(Exports, AFullQueueLosesItsOldestAndKeepsItsOrder) {
    log_in();
    std::string list = le32(1026);
    for (int i = 1; i <= 1026; ++i)
        list += incoming_record("139", std::to_string(i));
    peer.write(plain_frame(53, list));
    settle();
    for (int i = 3; i <= 1026; ++i) {
        ASSERT_EQ(get(), 1026 - i);
        ASSERT_EQ(text, std::to_string(i));
    }
}

TEST_F(Exports, TheCallbackMayTakeMessagesButNotWaitForItsOwnThread) {
    static std::function<void()> on_incoming;
    std::vector<int32_t> results;
    on_incoming = [&] { results = {get(), Sms_KYSms(), Sms_DisConnect()}; };
    log_in([](uint32_t) { on_incoming(); });
    peer.answer(53, le32(1) + incoming_record("139", "hello"));
    settle();
    EXPECT_EQ(results, (std::vector{0, -1, -1}));
}

TEST_F(Exports, UnloadingClosesTheConnection) {
    log_in();
    library.reset();
    EXPECT_EQ(dlopen(SMSCLIENT_FILE, RTLD_NOW | RTLD_NOLOAD), nullptr);
    EXPECT_EQ(peer.read_until_closed(), "");
}

} // namespace
