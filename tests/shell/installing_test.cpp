#include "functions/configuration.h"
#include "support/office/office.h"

namespace {

using testing::HasSubstr;

class AnyServer : public Office {};

// A desk's settings file may ask libpq for encryption, which a server without it cannot give.
SERVER_TEST_F(AnyServer, ADeskThatAsksForEncryptionIsRefusedWithout) {
    if (sqlca.value("select current_setting('ssl')"_sql).text() != "off")
        GTEST_SKIP() << "The tests' server is encrypted.";
    sqlca.close();
    configure_database(address());
    ASSERT_TRUE(set_profile_string("Database", "sslmode", "require"));
    start_program();
    EXPECT_THAT(desk.read_box().toStdString(), HasSubstr("server does not support SSL, but SSL was required"));
}

} // namespace
