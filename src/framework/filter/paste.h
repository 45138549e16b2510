#pragma once

#include "controls/filter/condition_grid.h"

// The pop-up menu of a condition's value cell: paste one of the values that exist, or remove the condition. Without
// `existing` there is nothing to paste.
void m_cpq_rbutton_paste(ConditionGrid& grid, const std::function<QStringList()>& existing);
