#include "samples/whole_office.h"
#include "support/engines/engines.h"
#include "support/invariants/invariants.h"

DB_TEST(SampleOffice, is_mostly_sold_keeps_the_invariants_and_is_never_made_twice) {
    EXPECT_THAT(sample::make_office(0), testing::IsEmpty());
    sample::make_office(100);

    const auto units = [](const Sql& which) {
        return sqlca.value("select count(*) from tb_zl_fczlb where {}"_sql(which)).integer();
    };
    EXPECT_NEAR(units("fds_fczt <> '0'"_sql), 70, 12);
    expect_invariants();

    EXPECT_THROW(sample::make_office(10), Error);
    EXPECT_EQ(units({}), 100);
}
