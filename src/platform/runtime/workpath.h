#pragma once

#include <QString>

// The working directory: the configuration, the standalone database, pictures and templates lie under it.
inline QString gs_workpath;

// A file under the working directory, named with either kind of slash: work_file("\\db\\cyhopl.db").
QString work_file(const QString& name);
