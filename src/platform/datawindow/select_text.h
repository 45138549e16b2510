#pragma once

#include "platform/db/sql.h"

#include <map>
#include <optional>

// One item between SELECT and FROM.
struct SelectItem {
    enum class Kind { column, constant, expression };
    Kind kind = Kind::column;
    // Of a column; the table is empty where the text does not say.
    QString table, column;
    // Of the others: what it looks like, or null.
    Type type = Type::null;
};

// What the text of a SELECT tells without asking the database.
class SelectText {
public:
    explicit SelectText(const QString& select);

    // The :names, in the order of their first use.
    QStringList arguments() const;
    // The codes that it names, as "group.name" (see register_code_names).
    QStringList code_names() const;
    // The schema's tables that it names.
    const QStringList& tables() const { return tables_; }
    // What yields the result column `name`.
    SelectItem item(const QString& name) const;
    // With a value bound for each :name and the code for each :group.name. Missing values are null; a name that is not
    // among `names` throws Error.
    Sql bound(const QStringList& names, const Values& values) const;

private:
    void find_tables();
    void find_items();
    Type apparent_type(const QString& expression) const;

    // Without comments.
    QString text_;
    // The same in lower case, with blanks inside the quotes.
    QString bare_;
    QStringList tables_;
    std::map<QString, QString> aliases_;
    std::map<QString, SelectItem> items_;
};

// A condition of a definition, such as a list_where, with the codes that it names bound; it takes no arguments.
Sql bound_condition(const QString& condition);

// The columns of `table` that an expression over one of its rows reads, where that is all that it reads: each of its
// words is one of those columns, the table's name before one of them and a dot, a function of portable SQL on the row's
// values, or a word of SQL's own by which an expression is put together. Nothing where it may read more: through a
// sub-select, another table or a view, the whole row, a quoted name, or a function of the database's, which may read
// anything.
std::optional<QStringList> columns_read(const QString& expression, const QString& table);

// `text` cut at the commas outside brackets and quotes.
QStringList split_at_commas(const QString& text);
// Whatever its case; -1 when it is not there.
qsizetype place_among(const QStringList& names, const QString& name);
// In lower case, with a number behind each that has come before.
QStringList distinct_names(const QStringList& names);
