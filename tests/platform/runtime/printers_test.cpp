#include "platform/core/error.h"
#include "platform/runtime/printers.h"
#include "support/desk/print_queue.h"

#include <QElapsedTimer>
#include <gmock/gmock.h>

namespace {

// How long the first question and the next take, in milliseconds.
struct Asking {
    Printers answer;
    qint64 first = 0, again = 0;
};

Asking ask_twice() {
    QElapsedTimer clock;
    clock.start();
    Asking asking{.answer = printers()};
    asking.first = clock.restart();
    EXPECT_EQ(printers().silent, asking.answer.silent);
    asking.again = clock.elapsed();
    return asking;
}

// A print system that takes the question and never answers is said to be so within a few seconds, where the
// library's own connection waited two minutes; and the answer is kept, so the next question waits not at all.
TEST(Printers, a_silent_print_system_is_told_within_seconds_and_kept) {
    const SilentPrintSystem silent;
    const Asking asking = ask_twice();
    EXPECT_TRUE(asking.answer.silent);
    EXPECT_EQ(asking.answer.server, silent.server());
    EXPECT_TRUE(asking.answer.names.isEmpty() && asking.answer.default_name.isEmpty());
    EXPECT_LT(asking.first, 5'000);
    EXPECT_LT(asking.again, 50);
    const Refusal told = silent_print_system(silent.server());
    EXPECT_EQ(told.text(), "打印服务 " + silent.server() + " 没有应答，不能用打印机打印。");
    EXPECT_THAT(told.detail.toStdString(),
                testing::AllOf(testing::HasSubstr("打印服务是否在运行"), testing::HasSubstr("CUPS_SERVER"),
                               testing::HasSubstr("client.conf")));
}

// Where nothing listens the print system is not there, which is no printer rather than silence, and is known at once.
TEST(Printers, a_print_system_that_is_not_there_has_no_printer_at_once) {
    const SilentPrintSystem absent(SilentPrintSystem::Listens::no);
    const Asking asking = ask_twice();
    EXPECT_FALSE(asking.answer.silent);
    EXPECT_TRUE(asking.answer.names.isEmpty());
    EXPECT_LT(asking.first, 1'000);
}

// One that is started after a print found none is asked at the next print, not a minute later: the operator who was
// told that there is no printer and starts the print system is not told so again.
TEST(Printers, a_print_system_started_after_it_was_not_there_is_asked_at_once) {
    const SilentPrintSystem later(SilentPrintSystem::Listens::no);
    EXPECT_FALSE(printers().silent);
    later.listen();
    EXPECT_TRUE(printers().silent);
}

// The print queue of the tests names its printer, as the default, with its paper.
TEST(Printers, a_print_queue_names_its_printers_the_default_and_its_paper) {
    const PrintQueue& queue = PrintQueue::afresh();
    if (!queue.missing().isEmpty())
        GTEST_SKIP() << queue.missing().toStdString();
    forget_printers();
    const Asking asking = ask_twice();
    EXPECT_FALSE(asking.answer.silent);
    EXPECT_EQ(asking.answer.names, QStringList{"office"});
    EXPECT_EQ(asking.answer.default_name, "office");
    EXPECT_EQ(asking.answer.default_paper.id(), QPageSize::A4);
    EXPECT_LT(asking.again, 50);
}

} // namespace
