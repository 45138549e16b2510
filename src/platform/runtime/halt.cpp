#include "platform/runtime/halt.h"

#include "platform/runtime/window.h"

void halt() {
    while (!open_windows().empty())
        open_windows().back()->close_with(null);
}
