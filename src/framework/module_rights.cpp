#include "framework/module_rights.h"

#include "functions/rights.h"

bool may_open(const QString& module) {
    return has_right(module.left(2)) && has_right(module);
}
