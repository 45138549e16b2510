#pragma once

#include "database/invariants.h"

// Fails the running test unless units, deals, schedules and receipts agree with one another.
void expect_invariants();
