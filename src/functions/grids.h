#pragma once

#include "platform/views/datawindow.h"

// Retrieves with `condition` added to the store's own SELECT for this once; returns how many rows came.
inline int f_setwhere(DataStore& store, const Sql& condition) {
    return store.retrieve_where(condition);
}
inline constexpr auto& gf_setwhere = f_setwhere;
// The same for a search that the operator goes on from: where rows came, the cursor stands on the first of them, from
// which ↓ goes down the list and Enter takes the row marked; where none came, it stays where it was.
int f_setwhere_and_go_to_first(DataWindow& view, const Sql& condition);

// Refuses, with the cursor on the field, unless it is filled.
void require_filled(DataWindow& view, const QString& column, const QString& refusal, DataRow row = {});
// The same, saying what the column says when it is left blank.
void require_filled(DataWindow& view, const QString& column, DataRow row = {});
// Refuses at the first required column that a changed row leaves empty.
void f_check_required(DataWindow& view);
// Refuses at the first two rows that hold the same in `column`.
void gf_check_mult(const DataStore& store, const QString& column);

// Only an operator who holds `right` types into the column: it is locked for one who lacks it as the window opens,
// and each value typed asks the right again, so that one taken away while the window is open holds at once.
void typed_with_right(DataWindow& view, const QString& column, const QString& right);

// Protects, or frees, every column.
inline void f_setdwprotect(DataWindow& view, bool protect) {
    view.set_read_only(protect);
}
// The last and the first column that Tab reaches; empty where none can be edited.
std::pair<QString, QString> f_getmaxmincolname(const DataStore& store);
