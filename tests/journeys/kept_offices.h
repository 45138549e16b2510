#pragma once

#include <QStringList>

// The builds whose offices old_offices/ keeps, as its files name them (office-<build>.db and .pgsql,
// hopl_td-<build>.pbl). It can be asked before main() starts, as the tests are registered.
QStringList kept_builds();
