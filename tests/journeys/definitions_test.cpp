#include "platform/datawindow/datastore.h"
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
