#include "framework/adhoc_query/adhoc_query.h"

#include "platform/db/schema.h"

namespace {

QString table_of(const QString& qualified) {
    return qualified.section(u'.', 0, 0);
}

void add_once(QStringList& tables, const QString& table) {
    if (!table.isEmpty() && !tables.contains(table))
        tables << table;
}

} // namespace

QString shown_name(int n) {
    return "c" + QString::number(n);
}

const QueryColumn* AdHocQuery::column(const QString& caption) const {
    const auto found = std::ranges::find(offered, caption, &QueryColumn::caption);
    return found == offered.end() ? nullptr : &*found;
}

QStringList AdHocQuery::named_tables() const {
    QStringList named;
    for (const QString& caption : shown)
        if (const QueryColumn* shown_column = column(caption))
            add_once(named, shown_column->table.toLower());
    for (const RowCondition& condition : conditions)
        add_once(named, table_of(condition.column));
    return named;
}

QStringList AdHocQuery::tables() const {
    QStringList tables = named_tables();
    if (tables.isEmpty())
        for (const QString& table : default_tables)
            add_once(tables, table.trimmed().toLower());
    for (const QString& table : tables_of(linking_joins()))
        add_once(tables, table);
    return tables;
}

std::vector<KnownJoin> AdHocQuery::linking_joins() const {
    return joins_linking(named_tables(), joins);
}

Sql AdHocQuery::select(const Sql& standing) const {
    std::vector<Sql> items;
    for (int n = 1; const QString& caption : shown) {
        const QueryColumn* shown_column = column(caption);
        if (!shown_column)
            throw Error("没有可供查询的列“" + caption + "”。");
        items.push_back(Sql::column(shown_column->qualified()) + Sql::from_source("as " + shown_name(n++)));
    }
    std::vector<Sql> from;
    for (const QString& table : tables())
        from.push_back(Sql::table(table));
    Sql where = standing;
    for (const KnownJoin& join : linking_joins())
        where = where && "{} = {}"_sql(Sql::column(join.table1 + '.' + join.column1),
                                       Sql::column(join.table2 + '.' + join.column2));
    where = where && conditions_sql(conditions, [](const QString& name) { return Sql::column(name); });

    Sql statement = Sql::from_source("select distinct") + comma_list(items) + "from"_sql + comma_list(from);
    if (!where.empty())
        statement = statement + "where"_sql + where;
    std::vector<Sql> order;
    for (const QuerySort& sort : sorts) {
        const auto place = shown.indexOf(sort.caption);
        if (place >= 0)
            order.push_back(Sql::from_source(shown_name(place + 1) + (sort.descending ? " desc" : " asc")));
    }
    if (!order.empty())
        statement = statement + "order by"_sql + comma_list(order);
    return statement;
}

FilterField query_field(const QueryColumn& column) {
    FilterField field{.name = column.qualified(), .caption = column.caption};
    if (const SchemaTable* table = Schema::instance().table(column.table.toLower()))
        if (const SchemaColumn* known = table->column(column.name.toLower())) {
            field.type = known->type;
            field.places = known->type == Type::number ? known->places : -1;
        }
    return field;
}
