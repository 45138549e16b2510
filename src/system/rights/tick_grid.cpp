#include "system/rights/tick_grid.h"

#include "functions/transact.h"

TickGrid::TickGrid(DataStore& rows, QString tick, const GrantTable& grants, QString failure)
    : rows_(rows), tick_(std::move(tick)), grants_(grants), failure_(std::move(failure)) {
    rows_.before_change(tick_, [this](Edit& edit) { store(edit.row, edit.value.flag()); });
}

void TickGrid::load(const QString& grantee) {
    rows_.retrieve({grantee});
    grantee_ = grantee;
}

void TickGrid::tick_all(bool granted, const QString& failure) {
    const std::vector<DataRow> rows = all_rows();
    transact(failure.isEmpty() ? failure_ : failure,
             [&] { granted ? grants_.grant(grantee_, codes_of(rows)) : grants_.revoke_all(grantee_); });
    for (const DataRow row : rows)
        row.set(tick_, granted);
}

void TickGrid::store(DataRow row, bool granted) {
    const QString code = row[grants_.subject].text();
    std::vector<DataRow> below = grants_.nested ? all_rows() : std::vector<DataRow>();
    std::erase_if(below,
                  [&](DataRow other) { return other == row || !other[grants_.subject].text().startsWith(code); });

    const QStringList codes = codes_of(below) << code;
    transact(failure_, [&] {
        granted ? grants_.grant(grantee_, codes) : grants_.revoke(grantee_, codes);
        if (granted && on_granted)
            on_granted(row);
    });
    for (const DataRow other : below)
        other.set(tick_, granted);
}

std::vector<DataRow> TickGrid::all_rows() const {
    std::vector<DataRow> rows = rows_.rows();
    std::ranges::copy(rows_.rows(Buffer::filtered), std::back_inserter(rows));
    return rows;
}

QStringList TickGrid::codes_of(const std::vector<DataRow>& rows) const {
    QStringList codes;
    for (const DataRow row : rows)
        codes << row[grants_.subject].text();
    return codes;
}
