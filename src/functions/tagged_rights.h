#pragma once

#include <QString>

// The older scheme of rights, in user_power. Work groups play no role in it.

// Whether the logged-in operator holds that function: a module, an underscore and a tag. Everyone holds "".
bool has_tagged_right(const QString& function);

// The same for a tag of a window's module; an operator who lacks it is told so.
bool f_sysqx(const QString& is_mkid, const QString& as_tag);
