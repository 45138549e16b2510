#include "database/dictionary_kinds.h"
#include "platform/datawindow/datastore.h"
#include "platform/db/database.h"
#include "support/engines/engines.h"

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

// A dictionary column names its kind as the program does, and the kind is one that the office has.
DB_TEST(Definitions, EveryDictionaryColumnNamesAKindOfTheOffice) {
    int named = 0;
    for (const QString& name : definition_names())
        for (const ColumnDef& column : definition(name).columns) {
            if (column.list != "ddw_sjzd" || column.tag.isEmpty())
                continue;
            SCOPED_TRACE((name + "." + column.name).toStdString());
            ++named;
            try {
                EXPECT_TRUE(
                    sqlca.exists("select 1 from tb_gy_xtzdb where fds_bm = ?"_sql(dictionary_kind(column.tag))));
            } catch (const Error& error) {
                ADD_FAILURE() << error.what();
            }
        }
    EXPECT_GT(named, 0);
}
