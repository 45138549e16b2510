#pragma once

#include "platform/db/sql.h"

#include <QDate>

// The customers of tb_kh_khzlb whose birthday, by month and day, falls from `first` to `last`, both included, whatever
// their years. A period that passes the end of a year, as December's does, reaches into January.
Sql born_between(QDate first, QDate last);
