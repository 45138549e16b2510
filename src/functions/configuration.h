#pragma once

#include "platform/db/database.h"
#include "platform/files/ini_file.h"

// The desk's configuration file, cyhopl.ini in the working directory.

QString sinifile();

inline const QString application_section = "Application";

// Empty when the file, the section or the key is missing.
QString profile_string(const QString& section, const QString& key);
// Leaves every other line as it was, byte for byte, comments included. Throws Refusal, saying why, when the file
// cannot be written, and leaves it as it was.
void write_profile_string(const QString& section, const QString& key, const QString& value);
// The same for several, in one write: the file then holds either all of them or none.
void write_profile_strings(const std::vector<IniSetting>& settings);
// False where write_profile_string throws.
bool set_profile_string(const QString& section, const QString& key, const QString& value);

// The database that the file names: the standalone one, db/anywhere.db, for `DatabaseName=anywhere`, else that
// database on the server of section [Database]. A working directory without the file gets one for the standalone
// database. Throws Refusal, naming the setting, when the file is of no use.
DatabaseAddress configured_database();
// `DatabaseName` names the standalone database.
bool names_standalone(const QString& database_name);
// Makes the file name that database, in one write.
void configure_database(const DatabaseAddress& address);
