#pragma once

class QMdiSubWindow;

// `layer` is how sheets open: each fills the frame. `icons` lines up those that are minimised, and moves no other.
enum class Arrangement { cascade, one_above_another, side_by_side, layer, icons };

// Places the frame's sheets over its panel, which keeps the whole area.
void arrange_sheets(QMdiSubWindow& panel, Arrangement how);
