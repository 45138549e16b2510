#pragma once

#include <functional>

#include "platform/runtime/actions.h"

// Runs a window's handler, if it has set one, from inside a Qt event. It is copied, as it may destroy its control.
inline void call_hook(std::function<void()> hook) {
    if (hook)
        guarded(hook);
}
