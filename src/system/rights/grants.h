#pragma once

#include "platform/db/database.h"

// A table in which a row gives one thing to an operator or a work group, its grantee. The row's key is the two codes
// joined. Call the functions that write inside a transaction.
struct GrantTable {
    const char *table, *key, *subject;
    // What else a new row holds.
    Fields (*more)() = nullptr;
    // A code stands for those that begin with it too.
    bool nested = false;

    // What is granted already stays as it is.
    void grant(const QString& grantee, const QStringList& codes) const;
    void revoke(const QString& grantee, const QStringList& codes) const;
    void revoke_all(const QString& grantee) const;
};

extern const GrantTable module_grants, project_grants, report_grants, warehouse_grants;

// Makes a granted project the operator's own one, or with "" leaves him without.
void set_home_project(const QString& operator_code, const QString& project);

// Deletes the group with its rights. Its members go by their own rights from then on.
void delete_work_group(const QString& group);
