#pragma once

#include <QString>
#include <functional>

// Lets a test learn which rights are asked for, of the super user too.
inline std::function<void(const QString& right)> on_right_check;
