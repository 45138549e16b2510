#pragma once

#include <QStringList>

namespace sample {

// Fills the open database with a believable office of that many units, about 70% of them reserved or sold in the year
// up to today. The same number gives the same office; 0 writes nothing. Returns a line for each person who can log in.
// Throws Error, and writes nothing, if the database is in use.
QStringList make_office(int units);

} // namespace sample
