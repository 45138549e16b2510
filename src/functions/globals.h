#pragma once

#include <QString>

// Who sits at this desk, and where. The login sets these.

// The operator's code, number and name.
inline QString gs_czybm, gs_czybh, gs_czyxm;
// He is a salesperson; he sees only his own records.
inline bool gi_fdb_xsy = false, gi_fdb_ckqx = false;
// His default project.
inline QString gs_xmbm;

// The business site's code and name.
inline QString gs_ywdbm = "001", gs_ywdmc;
// Head-office mode: lists cover every site.
inline bool gi_zb = true;
