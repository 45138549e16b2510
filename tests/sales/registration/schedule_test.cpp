#include "database/codes.h"
#include "sales/registration/schedule.h"
#include "support/main/printers.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using Events = std::vector<PaymentEvent>;
using enum PaymentEvent::Unit;

PaymentEvent share(const QString& fee, Decimal percent, const QString& code = "E") {
    return {.code = code, .fee = fee, .mode = amount_mode::share_of_price, .figure = percent};
}

std::vector<Decimal> amounts(const std::vector<ScheduleLine>& lines) {
    std::vector<Decimal> due;
    std::ranges::transform(lines, std::back_inserter(due), &ScheduleLine::amount);
    return due;
}

TEST(Schedule, an_event_asks_by_its_mode) {
    const SaleTerms terms{.total = 1234567.89_d, .gross_area = 89.5_d, .net_area = 70.333_d};
    const auto event = [](const char* mode, Decimal figure) {
        return PaymentEvent{.mode = mode, .figure = figure, .added_before = 1, .added_after = 500};
    };
    const std::pair<PaymentEvent, Decimal> cases[] = {
        {event(amount_mode::fixed, 20000), 20501},
        {event(amount_mode::per_gross_area, 100), 9550},
        {event(amount_mode::per_net_area, 15), 1570},
        {event(amount_mode::share_of_loan, 0.5_d), 3500},
        {event(amount_mode::none, 0), 0},
        {share(fee::instalment, 30), 370370.37_d},
        {share(fee::maintenance_fund, 2), 24691.36_d},
    };
    for (const auto& [asked, amount] : cases)
        EXPECT_EQ(wf_getysje(asked, terms, 700000), amount) << qPrintable(asked.mode);

    // Worked figures of a sale: each rounds once, to the cent, halves away from zero.
    const PaymentEvent by_area{
        .mode = amount_mode::per_gross_area, .figure = 30, .added_before = 2, .added_after = 100};
    const struct {
        SaleTerms terms;
        PaymentEvent event;
        Decimal loan, amount;
    } sales[] = {
        {{}, {.mode = amount_mode::fixed, .figure = 20000, .added_after = 500}, 0, 20500},
        {{.gross_area = 89.5_d}, {.mode = amount_mode::per_gross_area, .figure = 100}, 0, 8950},
        {{.gross_area = 98.5_d}, by_area, 0, 3115},
        {{.net_area = 70.333_d}, {.mode = amount_mode::per_net_area, .figure = 15}, 0, 1055},
        {{.total = 1000000}, share(fee::instalment, 15), 0, 150000},
        {{.total = 333333.33_d}, share(fee::instalment, 33.333_d), 0, 111110},
        {{.total = 100.01_d}, share(fee::instalment, 50), 0, 50.01_d},
        {{.total = 1000000}, share(fee::down_payment, 100), 0, 1000000},
        {{}, {.fee = fee::collected, .mode = amount_mode::share_of_loan, .figure = 10}, 700000, 70000},
        {{}, {.fee = fee::collected, .mode = amount_mode::share_of_loan, .figure = 10}, 0, 0},
        // The loan: whole tenths of the total, cut down to a multiple of its unit, 1000 where the method has none.
        {{.total = 1000000, .loan_tenths = 7, .loan_unit = 10000}, share(fee::mortgage_loan, 70), 0, 700000},
        {{.total = 987654.32_d, .loan_tenths = 7}, share(fee::mortgage_loan, 70), 0, 691000},
        {{.total = 987654.32_d, .loan_tenths = 7, .loan_unit = 5000}, share(fee::mortgage_loan, 70), 0, 690000},
        {{.total = 987654.32_d, .loan_tenths = 7.9_d, .loan_unit = 1000}, share(fee::mortgage_loan, 0), 0, 691000},
    };
    for (const auto& [terms_of_sale, asked, loan, amount] : sales)
        EXPECT_EQ(wf_getysje(asked, terms_of_sale, loan), amount) << qPrintable(asked.mode + " " + asked.fee);
}

TEST(Schedule, the_down_payment_takes_what_is_left_of_the_price) {
    const PaymentEvent down = share(fee::down_payment, 30), loan = share(fee::mortgage_loan, 70);
    const PaymentEvent loan_fee{.fee = fee::collected, .mode = amount_mode::share_of_loan, .figure = 1};
    const struct {
        SaleTerms terms;
        Events events;
        std::vector<Decimal> due;
    } cases[] = {
        {{.total = 987654.32_d}, {share(fee::down_payment, 100)}, {987654.32_d}},
        {{.total = 987654.32_d, .loan_tenths = 7}, {down, loan, loan_fee}, {296654.32_d, 691000, 6910}},
        {{.total = 1000000, .loan_tenths = 7, .loan_unit = 10000}, {down, loan}, {300000, 700000}},
        {{.total = 1000000.01_d, .by_instalments = true},
         {down, share(fee::instalment, 35), share(fee::instalment, 35)},
         {300000.01_d, 350000, 350000}},
        // The ratio drops its fraction, and the loan is never rounded up.
        {{.total = 999999, .loan_tenths = 7.9_d, .loan_unit = 10000}, {loan, down}, {690000, 309999}},
        {{.total = 100.05_d}, {down, share(fee::instalment, 70)}, {30.01_d, 70.04_d}},
        {{.total = 1000, .by_instalments = true},
         {down, share(fee::instalment, 25), share(fee::instalment, 25)},
         {500, 250, 250}},
        // Nothing is made up for a method that does not ask for the whole price.
        {{.total = 1000}, {down, loan_fee}, {300, 0}},
        {{.total = 1000, .by_instalments = true}, {share(fee::instalment, 25)}, {250}},
    };
    for (const auto& [terms, events, due] : cases)
        EXPECT_EQ(amounts(plan_payments(terms, events)), due);
}

TEST(Schedule, due_dates_count_from_known_dates_and_from_each_other) {
    const SaleTerms terms{.dates = {{start_event::sale_date, {2024, 1, 31}},
                                    {start_event::handover, {}},
                                    {start_event::completion, {2025, 6, 30}}}};
    const std::pair<PaymentEvent, QDate> cases[] = {
        {{.starts_from = "A", .interval = 2, .unit = weeks}, {2024, 3, 14}},
        {{.starts_from = start_event::sale_date, .ends_with = "A", .interval = 1, .unit = months}, {2024, 2, 29}},
        {{.starts_from = start_event::sale_date, .interval = -3}, {2024, 1, 31}},
        {{.starts_from = start_event::given_date, .given_date = {2024, 12, 25}, .interval = 10}, {2025, 1, 4}},
        {{.starts_from = start_event::completion, .interval = 1}, {2025, 7, 1}},
        // Calendar months end early in a short month, and a leap day falls on the 28th of a common year.
        {{.starts_from = start_event::given_date, .given_date = {2024, 2, 29}, .interval = 12, .unit = months},
         {2025, 2, 28}},
        {{.starts_from = start_event::given_date, .given_date = {2024, 2, 29}, .interval = 1, .unit = months},
         {2024, 3, 29}},
        {{.starts_from = start_event::given_date, .given_date = {2023, 3, 31}, .interval = 1, .unit = months},
         {2023, 4, 30}},
        {{.starts_from = start_event::given_date, .given_date = {2023, 12, 31}, .interval = 2, .unit = months},
         {2024, 2, 29}},
        {{.starts_from = start_event::given_date, .given_date = {2024, 2, 22}, .interval = 1, .unit = weeks},
         {2024, 2, 29}},
        {{.starts_from = start_event::given_date, .given_date = {2024, 2, 28}, .interval = 2}, {2024, 3, 1}},
        {{.starts_from = start_event::given_date, .given_date = {2023, 2, 28}, .interval = 1}, {2023, 3, 1}},
        {{.starts_from = start_event::given_date, .interval = 10}, {}},
        {{.starts_from = start_event::sale_date, .interval = 0, .unit = months}, {2024, 1, 31}},
        {{.starts_from = start_event::handover, .interval = 1}, {}},
        {{.starts_from = "B", .ends_with = "C"}, {}},
        {{.starts_from = "C", .ends_with = "B"}, {}},
        {{}, {}},
    };
    Events events;
    for (const auto& one : cases)
        events.push_back(one.first);
    const auto lines = plan_payments(terms, events);
    for (std::size_t i = 0; i < events.size(); ++i)
        EXPECT_EQ(lines[i].due, cases[i].second) << i;
}

TEST(Schedule, stored_lines_pair_one_to_one_and_keep_their_money) {
    const std::vector<ScheduleLine> stored = {
        {.event = "old1", .fee = fee::instalment, .amount = 1},
        {.event = "old2", .fee = fee::instalment, .amount = 1, .paid = 40},
        {.event = "old3", .fee = fee::mortgage_loan, .amount = 1, .paid = 7},
        {.fee = fee::collected, .amount = 5},
    };
    const auto plan = [&](const Events& events) { return plan_payments({.total = 1000}, events, stored); };
    const auto gone = [](ScheduleLine line) { return line.amount = 0, line.withdrawn = true, line; };

    EXPECT_THAT(plan({}), ElementsAre(gone(stored[0]), gone(stored[1]), gone(stored[2]), stored[3]));
    EXPECT_THAT(plan({share(fee::instalment, 10, "new")}),
                ElementsAre(gone(stored[0]),
                            ScheduleLine{.event = "new", .fee = fee::instalment, .amount = 100, .paid = 40},
                            gone(stored[2]), stored[3]));
    EXPECT_THAT(amounts(plan({share(fee::instalment, 10, "old1"), share(fee::instalment, 20, "old2"),
                              share(fee::instalment, 30, "new")})),
                ElementsAre(100, 200, 0, 5, 300));
}

} // namespace
