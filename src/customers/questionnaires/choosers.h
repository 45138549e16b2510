#pragma once

#include "controls/selectors/code_list.h"

// The live questionnaires of the operator's projects, by their titles. Each item knows its code, so namesakes in
// other projects are never mistaken for it.
uo_xmxz* topic_chooser();
