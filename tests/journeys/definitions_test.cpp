#include "platform/datawindow/columns.h"
#include "platform/datawindow/datastore.h"
#include "platform/datawindow/expression.h"
#include "platform/datawindow/select_text.h"
#include "platform/datawindow/yaml_format.h"
#include "platform/db/database.h"
#include "support/engines/engines.h"

#include <QDirIterator>

// The program's own files of definitions, with their anchors and aliases, are read as they stand at each start; they
// would be read as well as a text from outside, within what its aliases may stand for.
TEST(Definitions, OwnFilesWouldBeReadAsATextFromOutside) {
    int files = 0;
    for (QDirIterator resources(":/", {"*.yaml"}, QDir::Files, QDirIterator::Subdirectories); resources.hasNext();) {
        QFile file(resources.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        try {
            load_yaml(file.readAll());
            ++files;
        } catch (const Error& error) {
            ADD_FAILURE() << file.fileName().toStdString() << ": " << error.what();
        }
    }
    EXPECT_GT(files, 0);
}

DB_TEST(Definitions, AllLoadRunAndSurviveBeingWritten) {
    ASSERT_FALSE(definition_names().isEmpty());
    for (const QString& name : definition_names()) {
        try {
            const DataStore store(name);
            store.check();
            for (const Definition* original : {&definition(name), &store.definition()}) {
                Definition read = Definition::parse(original->text());
                read.untrusted = false;
                EXPECT_TRUE(read == *original) << original->text().toStdString();
            }
        } catch (const Error& error) {
            ADD_FAILURE() << error.what();
        }
    }
}

// A column whose type no table of its definition gives, neither the one it updates nor one that its SELECT names,
// declares the type where the tables that have a column of that name disagree on it, as a view over several of them
// would otherwise read a figure to the places of another table.
DB_TEST(Definitions, DeclareTheTypeOfAColumnThatTheTablesDisagreeOn) {
    for (const QString& name : definition_names()) {
        try {
            const CompletedDefinition& completed = completed_definition(name);
            for (std::size_t i = 0; i < completed.plans.size(); ++i)
                EXPECT_FALSE(completed.plans[i].type_in_doubt)
                    << (name + "." + completed.definition.columns[i].name).toStdString();
        } catch (const Error& error) {
            ADD_FAILURE() << error.what();
        }
    }
}

// A dictionary column names its kind as the program does, by its tag or in the SQL of its list, and the SQL of a
// definition names a dictionary's kind or entry so too; what is named is one that the office has. A column with both
// a tag and a list_where narrows to one kind whichever window shows it.
DB_TEST(Definitions, EveryDictionaryColumnNamesAKindOfTheOffice) {
    const auto held = [](const QString& named) {
        const QString group = named.section('.', 0, 0), code = named_code(group, named.section('.', 1));
        return sqlca.exists(group == "dictionary" ? "select 1 from tb_gy_xtzdb where fds_bm = ?"_sql(code)
                                                  : "select 1 from tb_gy_xtzdwh where fds_zdbm = ?"_sql(code));
    };
    int named = 0;
    for (const QString& name : definition_names()) {
        const Definition& d = definition(name);
        std::vector<std::pair<QString, QStringList>> uses{{name, SelectText(d.query()).code_names()}};
        for (const ColumnDef& column : d.columns) {
            QStringList names = SelectText(column.list_where).code_names();
            if (column.list == "ddw_sjzd" && !column.tag.isEmpty()) {
                for (const QString& other : names.filter(QRegularExpression("^dictionary\\.")))
                    EXPECT_EQ(other, "dictionary." + column.tag) << (name + "." + column.name).toStdString();
                names << "dictionary." + column.tag;
            }
            uses.emplace_back(name + "." + column.name, names);
        }
        for (const auto& [where, names] : uses)
            for (const QString& one : names) {
                SCOPED_TRACE((where + ": " + one).toStdString());
                ++named;
                try {
                    EXPECT_TRUE(held(one));
                } catch (const Error& error) {
                    ADD_FAILURE() << error.what();
                }
            }
    }
    EXPECT_GT(named, 0);
}
