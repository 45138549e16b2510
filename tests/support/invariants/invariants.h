#pragma once

#include <QStringList>

// What is wrong in the database behind `sqlca`, as "<what should hold>: <key of a row where it does not>".
QStringList broken_invariants();

// Fails the running test unless units, deals, schedules and receipts agree with one another.
void expect_invariants();
