#pragma once

#include <exception>
#include <functional>

// Runs `draw` so that a lost connection costs it as little as may be: the codes of a drop-down list that cannot be
// fetched show raw, and no list is tried again until something else has reached the database. Returns the failure
// that began the outage, if this call met it.
std::exception_ptr draw_despite_outage(const std::function<void()>& draw);
