#include "finance/books/receipt_book.h"
#include "samples/records.h"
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
    // Whoever tries it takes money from a book of his own, which does not overlap the cashier's.
    const auto next_receipt = [](const QString& number) {
        sample::sit_down(sqlca.value("select fds_czybm from tb_gy_czyb where fds_czybh = ?"_sql(number)).text());
        return book_in_use(bill_type::receipt).value().next_number;
    };
    EXPECT_EQ(next_receipt("ADMIN"), "9000001");
    EXPECT_TRUE(number_below(next_receipt("CW01"), "9000001"));

    EXPECT_THROW(sample::make_office(10), Error);
    EXPECT_EQ(units({}), 100);
}
