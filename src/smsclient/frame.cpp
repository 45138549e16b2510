#include "smsclient/frame.h"

#include <lzo/lzo1x.h>

#include <vector>

namespace smsclient {
namespace {

// LZO1X-1 packing of a frame's body.
struct FramePacker {
    static Bytes Pack(ByteView body) {
        static const bool usable = lzo_init() == LZO_E_OK;
        std::vector<lzo_align_t> work(LZO1X_1_MEM_COMPRESS / sizeof(lzo_align_t) + 1);
        Bytes packed(body.size() + body.size() / 16 + 67, '\0'); // the algorithm's worst case
        lzo_uint length = packed.size();
        if (!usable || lzo1x_1_compress(input(body), body.size(), output(packed), &length, work.data()) != LZO_E_OK)
            throw std::runtime_error("the LZO library does not work");
        packed.resize(length);
        return packed;
    }

    static std::optional<Bytes> Unpack(ByteView packed, size_t announced_length) {
        constexpr size_t slack = 512; // a gateway may announce a little less than it sends
        Bytes body(announced_length + slack, '\0');
        lzo_uint length = body.size();
        if (lzo1x_decompress_safe(input(packed), packed.size(), output(body), &length, nullptr) != LZO_E_OK)
            return std::nullopt;
        body.resize(length);
        return body;
    }

private:
    static const lzo_byte* input(ByteView bytes) { return reinterpret_cast<const lzo_byte*>(bytes.data()); }
    static lzo_byte* output(Bytes& bytes) { return reinterpret_cast<lzo_byte*>(bytes.data()); }
};

// What a reader needs of a received header. Answers are matched by type alone, so its sequence number is not read.
struct FrameHeader {
    static constexpr size_t size = 28;

    explicit FrameHeader(ByteView bytes)
        : type(MessageType{u8_at(bytes, 0)}), packed(u8_at(bytes, 1) != 0), body_length(u32_at(bytes, 16)),
          wire_length(packed ? u32_at(bytes, 20) : body_length) {
        if (body_length > max_body_length || wire_length > max_body_length)
            throw BadFrame("the announced body is too long");
    }

    MessageType type;
    bool packed;
    size_t body_length;
    size_t wire_length;
};

} // namespace

Bytes encode_frame(const Frame& frame, uint32_t sequence, uint32_t session_id) {
    constexpr uint8_t is_packed = 1, marker = 2;
    const Bytes packed = FramePacker::Pack(frame.body);
    ByteWriter out;
    out.u8(frame.type).u8(is_packed).zeros(2).u32(sequence).u8(marker).zeros(3).u32(session_id);
    out.u32(frame.body.size()).u32(packed.size()).zeros(4);
    return out.raw(packed).take();
}

bool ReceiveState::holds_part() const {
    return !held_.empty();
}

void ReceiveState::append(ByteView bytes) {
    held_ += bytes;
}

std::optional<Frame> ReceiveState::ReadFrame() {
    while (held_.size() >= FrameHeader::size) {
        const FrameHeader header(held_);
        const ByteView sent = ByteView(held_).substr(FrameHeader::size, header.wire_length);
        if (sent.size() < header.wire_length)
            break;
        std::optional<Bytes> body = header.packed ? FramePacker::Unpack(sent, header.body_length) : Bytes(sent);
        // The packed length was not that of the bytes sent, so what follows is no header either.
        if (!body)
            throw BadFrame("the body does not unpack");
        held_.erase(0, FrameHeader::size + header.wire_length);
        return Frame{header.type, std::move(*body)};
    }
    return std::nullopt;
}

} // namespace smsclient
