#include "platform/db/filling.h"
#include "support/engines/engines.h"

#include <numeric>

// However many rows a table has, the sum of their digests that the file's side makes is the server's.
DB_TEST_IN(Digests, DatabaseTest, add_up_alike_here_and_on_the_server_past_every_edge, Engine::postgresql) {
    constexpr std::uint64_t widest = (std::uint64_t(1) << 40) - 1, most = (std::uint64_t(1) << 63) - 1;
    const struct {
        std::vector<std::uint64_t> digests;
        const char* sum;
    } cases[] = {
        {{widest, widest, widest}, "3298534883325"},
        // Past 2^63, where a signed sum runs over.
        {{most, 1}, "9223372036854775808"},
        {{most, widest, widest}, "9223374235878031357"},
        // Past 2^64, where the sum starts again from nought.
        {{most, most, 2}, "0"},
        {{most, most, most, widest}, "9223373136366403580"},
    };
    for (const auto& [digests, sum] : cases) {
        QStringList rows;
        for (const std::uint64_t digest : digests)
            rows << QString("(cast(%1 as bigint))").arg(digest);
        const Value server = sqlca.value(
            Sql::from_source("select " + db::digest_sum("d") + " from (values " + rows.join(", ") + ") as t (d)"));
        const Decimal expected = *Decimal::parse(QString(sum));
        EXPECT_EQ(server.number(), expected) << sum;
        EXPECT_EQ(db::digest_number(std::accumulate(digests.begin(), digests.end(), std::uint64_t(0), db::with_digest)),
                  expected)
            << sum;
    }
}
