#pragma once

#include "platform/core/value.h"

#include <vector>

// What both voucher exports ask before they write a file: where a row has no account in the column `account`, the
// package would take its money without one, so the operator says whether to go on. Ends the export without a word
// when he would rather set the accounts up first.
void require_accounts_or_consent(const std::vector<Values>& rows, qsizetype account);
