// Everything on the gateway connection is a frame: a 28-byte header, then a body that is plain or packed with LZO1X-1.
#pragma once

#include "smsclient/bytes.h"

#include <optional>
#include <stdexcept>

namespace smsclient {

enum MessageType : uint8_t {
    MSG_LOGIN = 1,
    MSG_BALANCE = 37,
    MSG_BANNED_WORDS = 39,
    MSG_SUBMIT = 50,
    MSG_STATUS = 51,
    MSG_INCOMING = 53,
    MSG_KEEPALIVE = 100,
};

// The most that a received header may announce; the answer to the largest batch fits.
constexpr size_t max_body_length = 16 << 20;

// A message with its body unpacked.
struct Frame {
    MessageType type;
    Bytes body;
};

// The frame as it goes on the wire, always packed.
Bytes encode_frame(const Frame& frame, uint32_t sequence, uint32_t session_id);

// A header that cannot be believed, after which the start of the next frame is unknown.
struct BadFrame : std::runtime_error {
    using runtime_error::runtime_error;
};

// Reassembles frames from the bytes of one connection, in whatever pieces they arrive.
class ReceiveState {
public:
    void append(ByteView bytes);

    // The next complete frame. Throws BadFrame, also for a body that does not unpack.
    std::optional<Frame> ReadFrame();
    // Some of a frame that has yet to come in full.
    bool holds_part() const;

private:
    Bytes held_;
};

} // namespace smsclient
