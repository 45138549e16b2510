#pragma once

#include <QString>

// The key of a new marketing event of that project: its code and three digits, one above the highest in use behind
// it, deleted events included. Call it inside the save's transaction; it refuses once the serials have run out.
QString wf_gethdbm(const QString& as_xmbm);
