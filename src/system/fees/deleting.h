#pragma once

#include "platform/datawindow/datastore.h"

// What keeps a row of the fee catalogue from being deleted.
struct InUse {
    // Selects the live records that name it.
    Sql users;
    QString refusal = "该信息有相关子信息,不能删除!";
    QString title = "信息提示";
};

// Asks, and then sets `flag` on the current row at once and takes it out of its store. Other rows keep their edits.
void delete_unless(const InUse& in_use, DataStore& store, const QString& flag = "fdb_scbs");
