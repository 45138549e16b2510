#pragma once

// What the windows show of what is stored, read again.
#include "platform/runtime/window.h"

#include <QPointer>

class DataWindow;

// Its views, and none of the windows that it holds.
std::vector<QPointer<DataWindow>> views_of(Window* window);

// Shows what the database holds: each view that holds a retrieval is read again, and stays on the record that it was
// on, by its key, where that record is still stored, though a list read again may have made its dependants leave it.
// What is typed is dropped first; or else a window whose edits it would ask about is left alone, as is each view that
// holds edits, or that has rows but is on none.
enum class Edits { dropped, left };
void show_what_is_stored(Window* window, Edits edits);
