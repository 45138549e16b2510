#pragma once

#include "platform/core/decimal.h"
#include "platform/runtime/workpath.h"

// An amount received, rounded to the site's places for receipts.
Decimal f_round_sk(const Decimal& amount);

// The name of the first site that has been set up, whichever is running.
QString f_getywdmc();

// The title of a printed report: the site's print heading, directly followed by the report's name in the catalogue.
// For "" it is the heading alone. Expressions can call it too.
QString f_getbt(const QString& report);

inline QString f_workpath() {
    return gs_workpath;
}
inline constexpr auto& f_getpath = f_workpath;
