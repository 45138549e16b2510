#pragma once

#include "platform/core/value.h"

// The number that the site's rule proposes for a new contract of that unit; empty where the operator types it. It is
// not reserved.
QString wf_gethth(const QString& unit);

// Whether another live sale has that contract number: in the same project, or anywhere if the site numbers all its
// contracts in one run.
bool contract_number_taken(const QString& number, const QString& sale);

// Stores the contract's number and date in a live sale whose number is still `former_number`, which makes it a 签约
// and its customer a buyer. Call it inside the transaction. Throws Refusal.
void sign_sale(const QString& sale, const QString& former_number, const QString& number, const Value& date);
