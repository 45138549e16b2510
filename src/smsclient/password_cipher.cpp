#include "smsclient/password_cipher.h"

#include <charconv>
#include <span>
#include <utility>

namespace smsclient {
namespace {

// clang-format off
constexpr uint8_t initial_permutation[64] = {
    58, 50, 42, 34, 26, 18, 10, 2, 60, 52, 44, 36, 28, 20, 12, 4,
    62, 54, 46, 38, 30, 22, 14, 6, 64, 56, 48, 40, 32, 24, 16, 8,
    57, 49, 41, 33, 25, 17,  9, 1, 59, 51, 43, 35, 27, 19, 11, 3,
    61, 53, 45, 37, 29, 21, 13, 5, 63, 55, 47, 39, 31, 23, 15, 7};

constexpr uint8_t expansion[48] = {
    32,  1,  2,  3,  4,  5,  4,  5,  6,  7,  8,  9,  8,  9, 10, 11, 12, 13, 12, 13, 14, 15, 16, 17,
    16, 17, 18, 19, 20, 21, 20, 21, 22, 23, 24, 25, 24, 25, 26, 27, 28, 29, 28, 29, 30, 31, 32,  1};

constexpr uint8_t round_permutation[32] = {
    16, 7, 20, 21, 29, 12, 28, 17,  1, 15, 23, 26,  5, 18, 31, 10,
     2, 8, 24, 14, 32, 27,  3,  9, 19, 13, 30,  6, 22, 11,  4, 25};

constexpr uint8_t permuted_choice_1[56] = {
    57, 49, 41, 33, 25, 17,  9, 1, 58, 50, 42, 34, 26, 18, 10, 2, 59, 51, 43, 35, 27, 19, 11, 3, 60, 52, 44, 36,
    63, 55, 47, 39, 31, 23, 15, 7, 62, 54, 46, 38, 30, 22, 14, 6, 61, 53, 45, 37, 29, 21, 13, 5, 28, 20, 12,  4};

constexpr uint8_t permuted_choice_2[48] = {
    14, 17, 11, 24,  1,  5,  3, 28, 15,  6, 21, 10, 23, 19, 12,  4, 26,  8, 16,  7, 27, 20, 13,  2,
    41, 52, 31, 37, 47, 55, 30, 40, 51, 45, 33, 48, 44, 49, 39, 56, 34, 53, 46, 42, 50, 36, 29, 32};

constexpr uint8_t key_shifts[16] = {1, 1, 2, 2, 2, 2, 2, 2, 1, 2, 2, 2, 2, 2, 2, 1};

constexpr uint8_t s_boxes[8][4][16] = {
    {{14,  4, 13,  1,  2, 15, 11,  8,  3, 10,  6, 12,  5,  9,  0,  7},
     { 0, 15,  7,  4, 14,  2, 13,  1, 10,  6, 12, 11,  9,  5,  3,  8},
     { 4,  1, 14,  8, 13,  6,  2, 11, 15, 12,  9,  7,  3, 10,  5,  0},
     {15, 12,  8,  2,  4,  9,  1,  7,  5, 11,  3, 14, 10,  0,  6, 13}},
    {{15,  1,  8, 14,  6, 11,  3,  4,  9,  7,  2, 13, 12,  0,  5, 10},
     { 3, 13,  4,  7, 15,  2,  8, 14, 12,  0,  1, 10,  6,  9, 11,  5},
     { 0, 14,  7, 11, 10,  4, 13,  1,  5,  8, 12,  6,  9,  3,  2, 15},
     {13,  8, 10,  1,  3, 15,  4,  2, 11,  6,  7, 12,  0,  5, 14,  9}},
    {{10,  0,  9, 14,  6,  3, 15,  5,  1, 13, 12,  7, 11,  4,  2,  8},
     {13,  7,  0,  9,  3,  4,  6, 10,  2,  8,  5, 14, 12, 11, 15,  1},
     {13,  6,  4,  9,  8, 15,  3,  0, 11,  1,  2, 12,  5, 10, 14,  7},
     { 1, 10, 13,  0,  6,  9,  8,  7,  4, 15, 14,  3, 11,  5,  2, 12}},
    {{ 7, 13, 14,  3,  0,  6,  9, 10,  1,  2,  8,  5, 11, 12,  4, 15},
     {13,  8, 11,  5,  6, 15,  0,  3,  4,  7,  2, 12,  1, 10, 14,  9},
     {10,  6,  9,  0, 12, 11,  7, 13, 15,  1,  3, 14,  5,  2,  8,  4},
     { 3, 15,  0,  6, 10,  1, 13,  8,  9,  4,  5, 11, 12,  7,  2, 14}},
    {{ 2, 12,  4,  1,  7, 10, 11,  6,  8,  5,  3, 15, 13,  0, 14,  9},
     {14, 11,  2, 12,  4,  7, 13,  1,  5,  0, 15, 10,  3,  9,  8,  6},
     { 4,  2,  1, 11, 10, 13,  7,  8, 15,  9, 12,  5,  6,  3,  0, 14},
     {11,  8, 12,  7,  1, 14,  2, 13,  6, 15,  0,  9, 10,  4,  5,  3}},
    {{12,  1, 10, 15,  9,  2,  6,  8,  0, 13,  3,  4, 14,  7,  5, 11},
     {10, 15,  4,  2,  7, 12,  9,  5,  6,  1, 13, 14,  0, 11,  3,  8},
     { 9, 14, 15,  5,  2,  8, 12,  3,  7,  0,  4, 10,  1, 13, 11,  6},
     { 4,  3,  2, 12,  9,  5, 15, 10, 11, 14,  1,  7,  6,  0,  8, 13}},
    {{ 4, 11,  2, 14, 15,  0,  8, 13,  3, 12,  9,  7,  5, 10,  6,  1},
     {13,  0, 11,  7,  4,  9,  1, 10, 14,  3,  5, 12,  2, 15,  8,  6},
     { 1,  4, 11, 13, 12,  3,  7, 14, 10, 15,  6,  8,  0,  5,  9,  2},
     { 6, 11, 13,  8,  1,  4, 10,  7,  9,  5,  0, 15, 14,  2,  3, 12}},
    {{13,  2,  8,  4,  6, 15, 11,  1, 10,  9,  3, 14,  5,  0, 12,  7},
     { 1, 15, 13,  8, 10,  3,  7,  4, 12,  5,  6, 11,  0, 14,  9,  2},
     { 7, 11,  4,  1,  9, 12, 14,  2,  0,  6, 10, 13, 15,  3,  5,  8},
     { 2,  1, 14,  7,  4, 10,  8, 13, 15, 12,  9,  0,  3,  5,  6, 11}}};
// clang-format on

constexpr auto final_permutation = [] {
    std::array<uint8_t, 64> inverse{};
    for (uint8_t i = 0; i < 64; ++i)
        inverse[initial_permutation[i] - 1] = i + 1;
    return inverse;
}();

constexpr size_t block_size = 8;

// The bit that the tables number n is bit n - 1 of a word, so a block is simply a little-endian integer.
uint64_t block_at(ByteView bytes, size_t offset) {
    const Bytes block = ByteWriter().text(bytes.substr(offset), block_size).take();
    return u32_at(block, 0) | uint64_t{u32_at(block, 4)} << 32;
}

uint64_t permute(uint64_t input, std::span<const uint8_t> table) {
    uint64_t output = 0;
    for (size_t i = 0; i < table.size(); ++i)
        output |= (input >> (table[i] - 1) & 1) << i;
    return output;
}

std::array<uint64_t, 16> subkeys_of(uint64_t key) {
    constexpr uint64_t half_mask = (1 << 28) - 1;
    const auto rotate = [](uint64_t half, int count) { return (half >> count | half << (28 - count)) & half_mask; };
    std::array<uint64_t, 16> subkeys;
    uint64_t halves = permute(key, permuted_choice_1);
    for (size_t round = 0; round < subkeys.size(); ++round) {
        halves = rotate(halves & half_mask, key_shifts[round]) | rotate(halves >> 28, key_shifts[round]) << 28;
        subkeys[round] = permute(halves, permuted_choice_2);
    }
    return subkeys;
}

uint64_t mangle(uint64_t half, uint64_t subkey) {
    const uint64_t mixed = permute(half, expansion) ^ subkey;
    uint64_t substituted = 0;
    for (int box = 0; box < 8; ++box) {
        const auto b = [&](int n) { return mixed >> (6 * box + n - 1) & 1; };
        substituted |= uint64_t{s_boxes[box][2 * b(1) + b(6)][8 * b(2) + 4 * b(3) + 2 * b(4) + b(5)]} << 4 * box;
    }
    return permute(substituted, round_permutation);
}

uint64_t transform(uint64_t block, std::span<const uint64_t> subkeys, bool decipher) {
    block = permute(block, initial_permutation);
    uint64_t left = block & 0xFFFFFFFF, right = block >> 32;
    for (size_t round = 0; round < subkeys.size(); ++round) {
        if (decipher)
            right = std::exchange(left, right ^ mangle(left, subkeys[subkeys.size() - 1 - round]));
        else
            left = std::exchange(right, left ^ mangle(right, subkeys[round]));
    }
    return permute(left | right << 32, final_permutation);
}

} // namespace

PasswordCipher::PasswordCipher(ByteView key) : first_(subkeys_of(block_at(key, 0))) {
    if (key.size() > block_size)
        second_ = subkeys_of(block_at(key, block_size));
}

Bytes PasswordCipher::Process(ByteView input, bool decipher) const {
    ByteWriter out;
    for (size_t offset = 0; offset < input.size(); offset += block_size) {
        uint64_t block = transform(block_at(input, offset), first_, decipher);
        if (second_)
            block = transform(transform(block, *second_, !decipher), first_, decipher);
        out.u32(block).u32(block >> 32);
    }
    return out.take();
}

std::string PasswordCipher::EncryptToHex(ByteView text) const {
    constexpr std::string_view digits = "0123456789ABCDEF";
    std::string hex;
    for (const uint8_t byte : Process(text, false))
        hex += {digits[byte >> 4], digits[byte & 15]};
    return hex;
}

Bytes PasswordCipher::DecryptFromHex(std::string_view hex) const {
    const auto digit = [&](size_t i) {
        int value = 0;
        std::from_chars(&hex[i], &hex[i] + 1, value, 16);
        return value;
    };
    ByteWriter enciphered;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        enciphered.u8(digit(i) << 4 | digit(i + 1));
    const Bytes text = Process(enciphered.take(), true);
    return text_at(text, 0, text.size());
}

} // namespace smsclient
