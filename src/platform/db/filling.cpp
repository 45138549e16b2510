#include "platform/db/filling.h"

#include "platform/db/schema.h"

namespace db {

std::vector<Copied> copied_tables() {
    std::vector<Copied> tables;
    for (const SchemaTable& table : Schema::instance().tables()) {
        Copied& copied = tables.emplace_back(Copied{.name = table.name, .key = table.key});
        for (const SchemaColumn& column : table.columns) {
            (column.binary ? copied.bytes : copied.columns) << column.name;
            if (column.type == Type::number && !column.binary)
                copied.numbers << column.name;
            if (column.generated)
                copied.generated = column.name;
        }
    }
    // The versions that the file has been.
    tables.push_back({.name = "cyhopl_schema", .key = {"version"}, .columns = {"version"}, .numbers = {"version"}});
    return tables;
}

Sql totals_of(const Copied& table) {
    QStringList sums = {"count(*)"};
    for (const QString& column : table.numbers)
        sums << "sum(" + column + ')';
    return Sql::from_source("select " + sums.join(", ") + " from " + table.name);
}

} // namespace db
