#include "support/engines/engines.h"

DB_TEST(Statements, every_literal_statement_prepares) {
    ASSERT_FALSE(literal_statements().empty());
    for (const QString& statement : literal_statements()) {
        try {
            sqlca.describe(Sql::from_source(statement));
        } catch (const DatabaseError& error) {
            ADD_FAILURE() << error.what() << "\n    " << statement.toStdString();
        }
    }
}
