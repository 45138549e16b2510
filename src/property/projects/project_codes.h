#pragma once

#include <QString>

// The codes of new projects, buildings and unit types. Draw them inside the save's transaction; that of a deleted
// record is never given again.
QString wf_getxmbm();
QString wf_getdlbm(const QString& project);
QString wf_gethxbm();
// The place in the tree for a new project below `parent`; at the top for "000" or "".
QString wf_getfjbm(const QString& parent);

// A short code to suggest: the one after the highest in use, or "" when that is no number or is taken.
QString wf_getxmdm();
QString wf_getdldm();

// Whether a project has live sub-projects, granted or not; whether it has live buildings. None has both.
bool wf_children(const QString& project);
bool wf_childen_dl(const QString& project);
