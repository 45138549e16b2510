#pragma once

#include "platform/datawindow/definition.h"

// Lets the operator change the face, size, style and colour of `object`. False, and no change, when he cancels.
bool choose_font(PageObject& object);
