#pragma once

#include "platform/db/database.h"

// Who is at this desk, from login to exit.

// Asks who it is and opens the frame for him. Where the frame is open, its sheets close first and its operator is
// logged out; a sheet that refuses calls it all off, and a login that is then cancelled ends the program.
void log_in();

// The person who may log in under that number, in any case.
std::optional<Record> find_operator(const QString& number);
// Records his login, and only then makes him the desk's operator; `recorded` where that record is already stored, as
// one whose commit went unanswered and was kept.
void begin_session(const Record& person, bool recorded = false);
// Keeps the number that the next login offers, in the settings file; says so when the file cannot take it.
void remember_login_number(const QString& number);
// Records the exit of the operator, if there is one, and forgets him. A database that fails does not keep him here.
void end_session(const QString& application_name = "");
