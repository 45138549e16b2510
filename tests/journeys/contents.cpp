#include "journeys/contents.h"

#include "platform/db/database.h"
#include "platform/db/schema.h"

DatabaseContents::DatabaseContents() {
    for (const SchemaTable& table : Schema::instance().tables()) {
        if (table.name == "tb_gy_qhb")
            continue;
        // Joined by the engine, which is many times quicker than reading the cells one by one.
        QStringList cells;
        for (const SchemaColumn& column : table.columns)
            cells << QString("coalesce(cast(%1 as text), '~')").arg(column.name);
        QStringList& rows = rows_[table.name];
        rows = sqlca.texts(Sql::from_source(QString("select %1 from %2").arg(cells.join(" || '|' || "), table.name)));
        rows.sort();
    }
}

std::map<QString, int> DatabaseContents::missing_from(const DatabaseContents& other) const {
    std::map<QString, int> counts;
    for (const auto& [table, rows] : rows_) {
        QStringList missing;
        std::ranges::set_difference(rows, other.rows_.at(table), std::back_inserter(missing));
        if (!missing.isEmpty())
            counts[table] = missing.size();
    }
    return counts;
}

QStringList DatabaseContents::changed_tables() const {
    const DatabaseContents now;
    QStringList tables;
    for (const auto& [table, rows] : rows_)
        if (rows != now.rows_.at(table))
            tables << table;
    return tables;
}
