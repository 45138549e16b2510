#pragma once

#include "platform/datawindow/definition.h"

// Paper as the catalogues store it: sizes by the Windows paper numbers (9 is A4), and 0 for the printer's default.

namespace orientation {
inline constexpr int printer_default = 0, landscape = 1, portrait = 2;
}

// Upright, in millimetres. An unknown code counts as 0.
QSizeF paper_size(int code);
// 0 for a size that has no number.
int paper_code(const Paper& paper);
// The paper with that size and orientation; its margins and zoom stay.
Paper with_codes(Paper paper, int size_code, int orientation_code);

// As it lies when it is read.
QSizeF sheet_size(const Paper& paper);
