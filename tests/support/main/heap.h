#pragma once

#include <malloc.h>

#include <cstddef>

// The bytes that the program has taken from the heap and not given back.
inline std::size_t heap_in_use() {
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}
