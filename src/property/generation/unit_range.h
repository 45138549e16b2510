#pragma once

#include "platform/db/sql.h"

#include <optional>

// Asks the operator for a set of units (w_zl_fcfwxz). The answer is a SELECT of their codes; nothing if he leaves.
//
//     if (const auto range = choose_unit_range())
//         f_setwhere(*units, "fdb_scbs = 0 and fds_fcbm in ({})"_sql(*range));
std::optional<Sql> choose_unit_range();
