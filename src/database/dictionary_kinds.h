#pragma once

#include <QString>

// The kind of dictionary entries that a definition names by the name that database/codes.h gives it, as in
// {list: ddw_sjzd, tag: loan_type}, so that a kind's code is written once. An unknown name throws Error.
// The SQL of a definition names a kind the same way, as :dictionary.loan_type, and an entry of the settlement methods
// as :settlement_method.transfer_in.
QString dictionary_kind(const QString& name);
