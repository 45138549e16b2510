// Feeds whatever a gateway might send, in pieces of varying size, through the frame reader and every body reader.
#include "smsclient/incoming_queue.h"
#include "smsclient/text.h"

#include <cstdint>

using namespace smsclient;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    // The first byte sets how the rest arrives: in pieces of 1 to 256 bytes.
    const size_t piece = size_t{data[0]} + 1;
    const ByteView stream(reinterpret_cast<const char*>(data + 1), size - 1);

    ReceiveState state;
    BannedWordTable banned;
    IncomingQueue queue;
    try {
        for (size_t at = 0; at < stream.size(); at += piece) {
            state.append(stream.substr(at, piece));
            while (const auto frame = state.ReadFrame()) {
                const ByteView body = frame->body;
                read_login_answer(body);
                read_status_answer(body);
                read_balance_answer(body);
                if (const auto receipts = read_submit_answer(body); receipts && receipts->size() > body.size() / 284)
                    __builtin_trap();
                if (auto words = read_banned_words(body)) {
                    banned.replace(std::move(*words));
                    banned.ContainsBannedWord(body.substr(0, 511));
                }
                if (auto entries = read_incoming(body)) {
                    if (entries->size() > body.size() / 232)
                        __builtin_trap();
                    queue.add(std::move(*entries));
                }
                segments_of(body.substr(0, 511));
            }
        }
    } catch (const BadFrame&) {
        // The connection would be dropped here.
    }
    while (queue.take()) {
    }
    return 0;
}
