#pragma once

#include "platform/views/datawindow.h"

// A purchase intention (`d_xs_jdjl_yxfj`, or `d_xs_gmyx_detail` without the project) and its units of interest
// (`d_jd_yxfjlr`, `d_yydj_yxfjlr`).

// Gives the form its lists and an empty row. The buildings offered are those of the row's project.
void set_up_intention_form(DataWindow& form);
// Replaces the row with an intention for that project, which is not stored unless it is edited.
void start_new_intention(DataStore& form, const QString& project);
// For a form that is told its project. The building is cleared; an untouched intention stays untouched.
void set_intention_project(DataStore& form, const QString& project);
// Saves it as a step of the open transaction. Returns its code, which is empty for a new one that was never edited.
QString store_intention(DataStore& form, const QString& customer, const QString& reservation = {});

// Deletes an intention that no follow-up refers to, once the operator agrees, with those of its units of interest
// that no reservation holds. False when it stays.
bool remove_intention(const QString& code);

// Opens the unit search on the units for sale that the customer has not noted yet; its picks go to `units`. It starts
// from `project`, the deal's, as the pick of a deal's unit does. Does nothing without a customer.
void pick_units_of_interest(DataWindow& units, const QString& customer, const QString& project = {});
// Adds a picked unit at the end. False, once the operator has been told, when the list has it already.
bool ue_setyxfc(DataWindow& units, const QString& as_fcbm);
// Asks, and removes the current unit.
enum class Removal { with_the_save, at_once };
void remove_unit_of_interest(DataWindow& units, Removal when);
// The list's pop-up menu.
void pop_up_units_menu(const DataWindow& units, std::function<void()> add, std::function<void()> remove);
// Saves the list as a step of the open transaction; units that belong to no intention yet join `intention`.
void store_units_of_interest(DataStore& units, const QString& customer, const QString& intention,
                             const QString& reservation = {});
