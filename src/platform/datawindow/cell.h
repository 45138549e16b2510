#pragma once

#include "platform/core/value.h"

#include <cstring>
#include <string_view>

// A Value in 16 bytes. A text is UTF-8, and stands in the cell itself when it is short.
class PackedCell {
public:
    PackedCell() = default;
    explicit PackedCell(const Value& value);
    PackedCell(std::int64_t units, int places) : size_(static_cast<std::uint8_t>(places)), kind_(Kind::units) {
        put(units);
    }
    explicit PackedCell(DateTime moment) : kind_(Kind::moment) { put(moment.seconds()); }
    explicit PackedCell(std::string_view utf8) : PackedCell(utf8, Kind::text) {}

    PackedCell(const PackedCell& other);
    PackedCell(PackedCell&& other) noexcept { swap(other); }
    PackedCell& operator=(PackedCell other) noexcept {
        swap(other);
        return *this;
    }
    ~PackedCell() {
        if (size_ == on_heap)
            delete[] get<char*>();
    }

    Value value() const;

private:
    // `digits` is a number kept as its text.
    enum class Kind : std::uint8_t { null, units, moment, text, digits };
    static constexpr std::uint8_t on_heap = 255;

    PackedCell(std::string_view characters, Kind kind);
    std::string_view characters() const;

    void swap(PackedCell& other) noexcept {
        std::swap(bytes_, other.bytes_);
        std::swap(size_, other.size_);
        std::swap(kind_, other.kind_);
    }

    template <class T>
    void put(T value, std::size_t at = 0) {
        std::memcpy(bytes_.data() + at, &value, sizeof value);
    }

    template <class T>
    T get(std::size_t at = 0) const {
        T value;
        std::memcpy(&value, bytes_.data() + at, sizeof value);
        return value;
    }

    // The characters, a pointer to them and their count, or a number.
    struct Bytes {
        char all[14]{};
        char* data() { return all; }
        const char* data() const { return all; }
    } bytes_;
    // How many characters stand here, `on_heap`, or the places of `units`.
    std::uint8_t size_ = 0;
    Kind kind_ = Kind::null;
};

static_assert(sizeof(PackedCell) == 16);
