#pragma once

#include "support/office/sales_office.h"

// 查看本人资料: a salesperson so limited reads, wherever deals and their buyers are listed, shown, printed or exported,
// his own and nobody else's.
class OwnRecords : public SalesOffice {
protected:
    OwnRecords();

    // Everything that the grid shows.
    QString shown(const QString& grid) const;

    // Every cell of 1号楼's chart, the top floor first.
    QString chart();
    // An entry of the chart's menu on a room, with the right button as the operator takes it.
    void choose(const QString& room, const QString& entry);

    // What the program writes as it shows, shown once: 1号楼's chart, which keeps its layout, his sale's contract, with
    // its template, and the letter of his first payment, which keeps its entry.
    void show_what_is_written_as_shown();

    // Refreshes a report, with the project where it asks for one.
    void refresh();

    // In place of his rights, every right under each module of the menus.
    void grant_every_module() const;

    QString limited;
};
