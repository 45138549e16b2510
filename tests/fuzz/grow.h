#pragma once

// A mutator that grows inputs, for harnesses with Qt or without.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>

// libFuzzer's own mutations, for a custom mutator.
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t max_size);

namespace fuzz {

// What a harness whose reader's cost grows with its input's length gives libFuzzer as its mutator: libFuzzer's own
// mutations lengthen an input by some bytes at a time, and reach a few hundred in minutes. One time in four, a piece of
// the input of up to 4 KB is repeated in place until the input has about doubled, within `max_size`: a run of
// brackets, of lines, of cells or of a picture's rows, as long as the reader takes.
inline std::size_t mutate_or_repeat(std::uint8_t* data, std::size_t size, std::size_t max_size, unsigned seed) {
    std::minstd_rand random(seed);
    if (size == 0 || size >= max_size || random() % 4 != 0)
        return LLVMFuzzerMutate(data, size, max_size);
    const std::size_t start = random() % size;
    const std::size_t length = 1 + random() % std::min<std::size_t>(size - start, 4096);
    const std::size_t copies = std::min((max_size - size) / length, std::max<std::size_t>(1, size / length));
    if (copies == 0)
        return LLVMFuzzerMutate(data, size, max_size);
    std::memmove(data + start + length * (copies + 1), data + start + length, size - start - length);
    for (std::size_t copy = 1; copy <= copies; ++copy)
        std::memcpy(data + start + length * copy, data + start, length);
    return size + length * copies;
}

} // namespace fuzz
