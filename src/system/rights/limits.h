#pragma once

#include "platform/core/value.h"

// Throws Refusal unless the operator may change that price or discount column of `module` ("销售登记"), and `value` is
// within his limit for it. While the super user is logged in, everything passes.
void f_zkkz(const QString& module, const QString& column, const QString& operator_code, const Value& value);

// Adds those of the operator's eleven limits that he lacks. A new one lets him change nothing.
void complete_limits(const QString& operator_code);
