#include "smsclient/loopback.h"
#include "smsclient/messages.h"
#include "smsclient/password_cipher.h"
#include "smsclient/text.h"

#include <gtest/gtest.h>

#include <random>

using namespace loopback;
using namespace smsclient;

namespace {

// GBK for 售 and 楼.
const std::string shou = hex("CADB"), lou = hex("C2A5");

std::string repeated(const std::string& text, int count) {
    return count == 0 ? "" : text + repeated(text, count - 1);
}

TEST(Frames, AreWrittenByteForByte) {
    EXPECT_EQ(encode_frame(banned_words_request(), 2, 0xA1B2C3D4),
              hex("27 01 0000 02000000 02 000000 D4C3B2A1 00000000 03000000 00000000  110000"));
    EXPECT_EQ(encode_frame(keep_alive(0x01020304), 0xFFFFFFFF, 0),
              hex("64 01 0000 FFFFFFFF 02 000000 00000000 04000000 08000000 00000000  15 04030201 110000"));
    EXPECT_EQ(encode_frame(balance_request({0x1234, 7}), 256, 7),
              hex("25 01 0000 00010000 02 000000 07000000 08000000 0C000000 00000000  19 34120000 07000000 110000"));
}

// Each request as the gateway reads it: the body field by field, under a header that announces it and unpacks to it.
TEST(Frames, EachKindOfRequestIsLaidOutFieldByField) {
    const Caller caller{0x1234, 7};
    const std::string corp = le32(0x1234), session = le32(7);
    const SubmitRecord message[] = {{"13912345678", "x"}};
    const struct {
        Frame frame;
        int type;
        std::string body;
    } cases[] = {
        {login_request({0x1234, "salesoffice", ""}), 1,
         hex("02000000 16270000") + field("salesoffice", 32) + zeros(64) + corp},
        {login_request({0x1234, "admin", "secret"}), 1,
         hex("02000000 16270000") + field("admin", 32) + field("96156F71F06FBC93", 64) + corp},
        // 31 bytes fill the field with 64 digits; the key is the first 8 bytes of the name.
        {login_request({0x1234, "salesoff", "0123456789abcdefghijklmnopqrstu"}), 1,
         hex("02000000 16270000") + field("salesoff", 32) +
             "B92A85E368B62E30E3E9520BC22343BE6169BE661359F20F5FB54D97E7FE61F0" + corp},
        {submit_request(caller, message), 50,
         le32(1) + le32(0) + le32(1) + le32(1) + le32(0) + corp + session + zeros(16) + field("SDK", 16) +
             field("13912345678", 16) + field("x", 212)},
        {submit_request(caller, {}), 50, le32(0)},
        {status_request(caller, 77), 51, corp + le32(1) + le32(77) + le32(0) + le32(1) + zeros(32)},
        {balance_request(caller), 37, corp + session},
        {incoming_request(caller), 53, corp + session},
        {banned_words_request(), 39, ""},
        {keep_alive(0x01020304), 100, hex("04030201")},
    };
    for (const auto& [frame, type, body] : cases) {
        EXPECT_EQ(frame.type, type);
        EXPECT_EQ(frame.body, body) << type;
        const std::string wire = encode_frame(frame, 5, 9);
        ASSERT_GE(wire.size(), 28u);
        EXPECT_EQ(wire.substr(0, 20), char(type) + hex("01 0000 05000000 02 000000 09000000") + le32(body.size()));
        EXPECT_EQ(wire.substr(20), le32(wire.size() - 28) + zeros(4) + wire.substr(28));
        ReceiveState state;
        state.append(wire);
        const auto read = state.ReadFrame();
        ASSERT_TRUE(read);
        EXPECT_EQ(read->body, body);
    }
    EXPECT_EQ(login_request({1, "salesoffice", "pw"}).body.substr(40, 64),
              login_request({1, "salesoff", "pw"}).body.substr(40, 64));
}

TEST(Frames, AreReassembledFromAnyPieces) {
    const std::string stream = packed_frame(53, repeated("abc", 300)) + header(51, true, 0, 7) + "\x14xyz" +
                               hex("110000") + plain_frame(7, "plain") + plain_frame(100, "");
    const std::vector<std::pair<int, std::string>> expected{
        {53, repeated("abc", 300)}, {51, "xyz"}, {7, "plain"}, {100, ""}};
    for (const size_t piece : {1, 5, 28, 29, 10000}) {
        ReceiveState state;
        std::vector<std::pair<int, std::string>> frames;
        for (size_t at = 0; at < stream.size(); at += piece) {
            state.append(stream.substr(at, piece));
            while (const auto frame = state.ReadFrame())
                frames.emplace_back(frame->type, frame->body);
        }
        EXPECT_EQ(frames, expected) << piece;
    }
}

// After either, the start of the next frame is unknown.
TEST(Frames, AnAbsurdLengthOrABodyThatDoesNotUnpackIsRefused) {
    for (const std::string& bytes :
         {header(53, false, 0xFFFFFFFF, 0), header(53, true, 0xFFFFFE00, 3), header(53, true, 4, 0x7FFFFFFF),
          header(50, true, 9, 4) + "\xFF\xFF\xFF\xFF" + plain_frame(7, "plain")}) {
        ReceiveState state;
        state.append(bytes);
        EXPECT_THROW(state.ReadFrame(), BadFrame);
    }
}

TEST(Frames, MutatedInputIsReadOrRefusedAndNothingElse) {
    const std::string list = le32(2) + incoming_record("139", "hello") + incoming_record("138", repeated(shou, 90));
    const std::string stream = packed_frame(53, list) + plain_frame(1, zeros(16)) + plain_frame(50, list);
    std::mt19937 random(1);
    int read = 0, refused = 0;
    for (int round = 0; round < 2000; ++round) {
        std::string mutated = stream;
        for (int n = random() % 6; n >= 0; --n)
            mutated[random() % (n % 2 ? mutated.size() : 200)] = static_cast<char>(random());
        ReceiveState state;
        state.append(mutated);
        try {
            for (; const auto frame = state.ReadFrame(); ++read) {
                read_login_answer(frame->body);
                read_status_answer(frame->body);
                read_balance_answer(frame->body);
                read_submit_answer(frame->body);
                read_banned_words(frame->body);
                if (const auto entries = read_incoming(frame->body)) {
                    ASSERT_LE(entries->size(), frame->body.size() / 232);
                }
            }
        } catch (const BadFrame&) {
            ++refused;
        }
    }
    EXPECT_GT(read, 2000);
    EXPECT_GT(refused, 0);
}

// The vectors come from a separate implementation that, with the three departures undone, agrees with OpenSSL's DES.
TEST(Cipher, MatchesTheVectorsAndDeciphersThem) {
    const struct {
        std::string key, text, enciphered;
    } cases[] = {
        {"admin", "", ""},
        {"admin", "secret", "96156F71F06FBC93"},
        {hex("E1E4EDE9EE808080"), "secret", "96156F71F06FBC93"}, // "admin" with every top bit set
        {"admin", "12345678", "86283218BC95076A"},
        {"admin", "123456789", "86283218BC95076AF9F47319997EA38A"},
        {shou + lou, hex("C3DCC2EB"), "7F641C18136AA17D"},
        {"123456789", "secret", "DF96AE391EF24540"},
        {"0123456789abcdef", "secret", "1D30698ED785EED2"},
        {"salesoff", "0123456789abcdefghijklmnopqrstu",
         "B92A85E368B62E30E3E9520BC22343BE6169BE661359F20F5FB54D97E7FE61F0"},
    };
    for (const auto& [key, text, enciphered] : cases) {
        EXPECT_EQ(PasswordCipher(key).EncryptToHex(text), enciphered);
        EXPECT_EQ(PasswordCipher(key).DecryptFromHex(enciphered), text);
    }
}

TEST(Text, IsCutAt160BytesOr70Characters) {
    const std::pair<std::string, std::vector<size_t>> cases[] = {
        {"", {}},
        {repeated("a", 160), {160}},
        {repeated("a", 161), {160, 1}},
        {repeated(shou, 70), {140}},
        {repeated(shou, 71), {140, 2}},
        {shou + repeated("a", 100), {71, 31}},
        {"a" + repeated(hex("8140"), 70), {139, 2}}, // second bytes that look like ASCII
        {shou + "\xCA", {3}},
        {repeated("a", 320), {160, 160}},
        {repeated(shou, 140), {140, 140}},
        {repeated("a", 69) + shou + shou, {71, 2}},
        {repeated("a", 159) + shou, {70, 70, 21}}, // byte 160 would fall inside the last character
    };
    for (const auto& [text, expected] : cases) {
        std::vector<size_t> sizes;
        std::string joined;
        for (const auto segment : segments_of(text)) {
            sizes.push_back(segment.size());
            joined += segment;
        }
        EXPECT_EQ(sizes, expected);
        EXPECT_EQ(joined, text);
    }
}

TEST(Text, BannedWordsMatchWholeOrCharacterByCharacter) {
    const struct {
        BannedWord entry;
        std::string text;
        bool banned;
    } cases[] = {
        {{shou + lou, true}, "a" + shou + lou, true},
        {{shou + lou, true}, shou + "a" + lou, false},
        {{hex("DBC2"), true}, shou + lou, true},
        {{"sale", true}, "SALE", false},
        {{shou + lou, false}, lou + "a" + shou, true},
        {{shou + lou, false}, shou + shou, false},
        {{shou + lou, false}, hex("CAC2 DBA5"), false}, // the same bytes, but other characters
        {{shou + lou, true}, "abc" + shou + lou, true},
        {{"sale", true}, "for sale", true},
        {{"sale", true}, "for sal", false},
        {{shou + lou, false}, "a" + shou + "b" + lou, true},
        {{"", true}, "text", false},
        {{"", false}, "text", false},
    };
    for (const auto& [entry, text, banned] : cases) {
        BannedWordTable table;
        table.replace({entry});
        EXPECT_EQ(table.ContainsBannedWord(text), banned) << testing::PrintToString(text);
    }
}

} // namespace
