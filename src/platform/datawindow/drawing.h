#pragma once

#include <exception>
#include <functional>

// Runs `draw` so that a lost connection costs it as little as may be: the codes of a drop-down list that cannot be
// fetched show raw, and no list is tried again until something else has reached the database. Returns the failure
// that began the outage, if this call met it.
std::exception_ptr draw_despite_outage(const std::function<void()>& draw);

// Set by the layer that paints: whether something is being painted now, and how to run `read` once that painting has
// ended, what was painted being painted again if it returns true. A painting runs no statement for a drop-down list:
// one that is not yet read shows its codes and is read after the painting, as a statement within it would freeze the
// screen, without a bar, while the server is silent.
struct Painting {
    bool (*is_now)() = nullptr;
    void (*read_after)(std::function<bool()> read) = nullptr;
};
inline Painting painting;
