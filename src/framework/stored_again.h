#pragma once

// What the windows show of what is stored, read again.
#include "platform/runtime/window.h"

#include <QPointer>

class DataWindow;

// Its views, and none of the windows that it holds.
std::vector<QPointer<DataWindow>> views_of(Window* window);

// Shows what the database holds, in place of what is typed.
void read_again(Window* window);
