#pragma once

#include "framework/parameters.h"

// Shows w_dw_print_options for `dw1`, whose 打印设置 is the page set-up of that template or report, and prints as the
// operator chose. False when nothing was printed.
//     print_with_options({.dw1 = contract, .sklx = PrintKind::form, .bbbm = "010"});
bool print_with_options(const stru_cw_sksj& document);
