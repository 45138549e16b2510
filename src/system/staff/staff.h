#pragma once

#include "platform/db/sql.h"

// The code for a new person or work group of this site. Call it inside the save's transaction.
QString wf_getczybm();

// Whether any other person, of any site and in any state, has that number. A login is case-blind, and so is this.
bool staff_number_taken(const QString& number, const QString& own_code);

// The login drops the blanks around a number, so a form must drop them too.
void trim_staff_numbers(class DataStore& form);

// The row's site (`fds_ywdbm`) is this one, or in head-office mode any that has been set up.
Sql listed_sites();
