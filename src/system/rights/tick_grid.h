#pragma once

#include "platform/datawindow/datastore.h"
#include "system/rights/grants.h"

// Rows of things that can be granted, each with a tick that is stored as it is made. A tick that cannot be stored is
// not made, and is refused with `failure`. The rows' definition takes the grantee as its argument.
class TickGrid {
public:
    TickGrid(DataStore& rows, QString tick, const GrantTable& grants, QString failure);
    TickGrid(const TickGrid&) = delete;

    void load(const QString& grantee);
    // Rows that a filter hides included.
    void tick_all(bool granted, const QString& failure = {});

    // A further step in the transaction that grants a single row.
    std::function<void(DataRow)> on_granted;

private:
    std::vector<DataRow> all_rows() const;
    QStringList codes_of(const std::vector<DataRow>& rows) const;
    void store(DataRow row, bool granted);

    DataStore& rows_;
    QString tick_;
    const GrantTable& grants_;
    QString failure_;
    QString grantee_;
};
