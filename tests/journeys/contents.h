#pragma once

#include <QStringList>
#include <map>

// Every row of the open database as a text, by table; to tell afterwards what an action did to it.
// The serial counters are left out, since a number stays drawn whatever becomes of its save.
class DatabaseContents {
public:
    DatabaseContents();

    // How many of these rows `other` lacks, or holds with other values, in each table where there are any.
    std::map<QString, int> missing_from(const DatabaseContents& other) const;
    // The names of the tables that are different now.
    QStringList changed_tables() const;

private:
    std::map<QString, QStringList> rows_;
};
