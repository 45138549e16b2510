#include "framework/module_rights.h"

#include "functions/rights.h"
#include "platform/runtime/window.h"

bool may_open(const QString& module) {
    return has_right(module.left(2)) && has_right(module);
}

void require_module(const Window& window) {
    require_granted(may_open(window.is_mkid));
}
