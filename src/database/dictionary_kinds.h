#pragma once

#include <QString>

// The kind of dictionary entries that a definition names by the name that database/codes.h gives it, as in
// {list: ddw_sjzd, tag: loan_type}, so that a kind's code is written once. An unknown name throws Error.
QString dictionary_kind(const QString& name);
