#pragma once

#include "platform/views/datawindow.h"

// The next code of a medium of the site: the site's code and five digits. Call it inside the save's transaction.
QString next_medium_code(const QString& site);

// The module of 媒体管理, and the right of its 新增, which every way of adding a medium asks.
inline const QString media_module = "0504";
QString medium_adding_right();

// The form of a medium, d_jcsj_mt: its dictionary lists with their 新增 entries.
void prepare_medium_form(DataWindow& form);

// Refuses, with the cursor on the field, a medium without number, type or name, or whose name another medium of its
// type bears already.
void wf_save_check(DataWindow& form);
