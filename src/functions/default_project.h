#pragma once

// Reads the operator's default project into `gs_xmbm`, and tells him if he has been granted no project at all. Call it
// outside any transaction.
void f_setsqxm();
