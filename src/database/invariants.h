#pragma once

#include <QStringList>

// What is wrong in the database behind `sqlca`, as "<what should hold>：<key of a row where it does not>", in the
// operator's words.
QStringList broken_invariants();
