#pragma once

#include "platform/core/error.h"
#include "platform/core/value.h"

// The number that the site's rule proposes for a new contract of that unit; empty where the operator types it. It is
// not reserved.
QString wf_gethth(const QString& unit);

// Whether another live sale than `sale` has that contract number: in `project`, the sale's, or anywhere if the site
// numbers all its contracts in one run. Without a project, the stored sale's.
bool contract_number_taken(const QString& number, const QString& sale, const QString& project = {});

// "合同号重复，请检查！": a contract number that another live sale holds.
struct ContractNumberTaken : Refusal {
    ContractNumberTaken() : Refusal("合同号重复，请检查！") {}
};

// Inside the save that is to store `number` in `sale` of `project`: refuses it where it is taken, and so does the
// database where another desk stores it in the same project before this save does.
void require_contract_number_free(const QString& number, const QString& sale, const QString& project = {});

// Stores the contract's number and date in a live sale whose number is still `former_number`, which makes it a 签约
// and its customer a buyer. Call it inside the transaction. Throws Refusal, and ContractNumberTaken.
void sign_sale(const QString& sale, const QString& former_number, const QString& number, const Value& date);
