// Little-endian fields in a run of bytes. A field outside the run is an exception, never a stray access.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace smsclient {

using Bytes = std::string;
using ByteView = std::string_view;

inline uint8_t u8_at(ByteView bytes, size_t offset) {
    return static_cast<uint8_t>(bytes.at(offset));
}

inline uint16_t u16_at(ByteView bytes, size_t offset) {
    return static_cast<uint16_t>(u8_at(bytes, offset) | u8_at(bytes, offset + 1) << 8);
}

inline uint32_t u32_at(ByteView bytes, size_t offset) {
    return u16_at(bytes, offset) | uint32_t{u16_at(bytes, offset + 2)} << 16;
}

inline int32_t i32_at(ByteView bytes, size_t offset) {
    return static_cast<int32_t>(u32_at(bytes, offset));
}

// The text up to its NUL, or `limit` bytes of it.
inline std::string text_at(ByteView bytes, size_t offset, size_t limit) {
    const ByteView field = bytes.substr(offset, limit);
    return std::string(field.substr(0, field.find('\0')));
}

// Lays fields out one after the other.
class ByteWriter {
public:
    ByteWriter& u8(uint8_t value) { return fill(1, static_cast<char>(value)); }
    ByteWriter& u32(uint32_t value) { return u8(value).u8(value >> 8).u8(value >> 16).u8(value >> 24); }
    ByteWriter& zeros(size_t count) { return fill(count, '\0'); }
    ByteWriter& raw(ByteView bytes) {
        bytes_ += bytes;
        return *this;
    }
    ByteWriter& text(std::string_view text, size_t width) {
        text = text.substr(0, width);
        return raw(text).zeros(width - text.size());
    }
    Bytes take() { return std::move(bytes_); }

private:
    ByteWriter& fill(size_t count, char byte) {
        bytes_.append(count, byte);
        return *this;
    }

    Bytes bytes_;
};

} // namespace smsclient
