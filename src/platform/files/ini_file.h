#pragma once

#include <QString>
#include <vector>

// A settings file: text in sections of `key=value` lines, in GBK (GB18030 for what GBK lacks), in UTF-8 or in UTF-16
// with its mark as editors save it, and written back in the encoding it was read in. Sections and keys are case-blind.

// Empty when the file, the section or the key is missing.
QString ini_value(const QString& path, const QString& section, const QString& key);

struct IniSetting {
    QString section, key, value;
};
// Writes each into its section, adding the key or the section where it is missing, in one write: the file then holds
// either all of them or none. Leaves every other line as it was, byte for byte, comments included. Throws Refusal,
// saying why, when the file cannot be read or written, and leaves it as it was.
void write_ini_values(const QString& path, const std::vector<IniSetting>& settings);
void write_ini_value(const QString& path, const QString& section, const QString& key, const QString& value);

// A new file of the lines of `text`, each ended as the system ends lines.
void write_new_ini_file(const QString& path, const QString& text);
