#pragma once

#include "platform/datawindow/datastore.h"

// A follow-up's real start, end and length in minutes agree: the end follows from the start and the length, and the
// length from the start and the end. Minutes are counted from one whole minute to another, the seconds left out. An
// empty time or length leaves the result empty.
Value end_of_visit(DataRow follow_up);
Value minutes_of_visit(DataRow follow_up);
