#include "platform/db/sqlite_numbers.h"

#include "platform/db/connection.h"

#include <cmath>
#include <sqlite3.h>

namespace db {
namespace {

// Every power of ten that a double holds exactly.
constexpr double powers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                             1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int most_places = 22;
constexpr double sixteen_digits = 1e15;

// The places that give `magnitude` 15 significant digits.
int places_for(double magnitude) {
    int places = magnitude < 1e7 ? 8 : 0;
    while (places < most_places && magnitude * powers[places + 1] < sixteen_digits)
        ++places;
    return places;
}

double add(double a, double b) {
    const double sum = a + b;
    const double scale = powers[places_for(std::max({std::abs(a), std::abs(b), std::abs(sum)}))];
    return std::round(sum * scale) / scale;
}

// Half away from zero.
double round_to(double number, int places) {
    const int held = places_for(std::abs(number));
    const double units = std::round(number * powers[held]);
    if (places >= held)
        return units / powers[held];
    if (held - places > most_places)
        return 0;
    const double rounded = std::round(units / powers[held - places]);
    return places >= 0 ? rounded / powers[places] : rounded * powers[-places];
}

// Whole numbers stay integers, as with the built-in operators, while two of them cannot overflow.
bool is_small_integer(sqlite3_value* value) {
    return sqlite3_value_numeric_type(value) == SQLITE_INTEGER && std::abs(sqlite3_value_double(value)) < 4e18;
}

bool is_null(sqlite3_value* value) {
    return sqlite3_value_type(value) == SQLITE_NULL;
}

template <int sign>
void add_function(sqlite3_context* context, int, sqlite3_value** arguments) {
    sqlite3_value* a = arguments[0];
    sqlite3_value* b = arguments[1];
    if (is_null(a) || is_null(b))
        return;
    if (is_small_integer(a) && is_small_integer(b))
        sqlite3_result_int64(context, sqlite3_value_int64(a) + sign * sqlite3_value_int64(b));
    else
        sqlite3_result_double(context, add(sqlite3_value_double(a), sign * sqlite3_value_double(b)));
}

void round_function(sqlite3_context* context, int count, sqlite3_value** arguments) {
    if (is_null(arguments[0]) || is_null(arguments[count - 1]))
        return;
    const int places = count == 2 ? std::clamp(sqlite3_value_int(arguments[1]), -most_places, most_places) : 0;
    sqlite3_result_double(context, round_to(sqlite3_value_double(arguments[0]), places));
}

// The state of a sum or an average; SQLite hands it out zeroed.
struct Total {
    double sum;
    std::int64_t count;
    bool fractional;
};

template <int sign>
void total_step(sqlite3_context* context, int, sqlite3_value** arguments) {
    auto* total = static_cast<Total*>(sqlite3_aggregate_context(context, sizeof(Total)));
    if (!total)
        return sqlite3_result_error_nomem(context);
    if (is_null(arguments[0]))
        return;
    total->fractional |= sqlite3_value_numeric_type(arguments[0]) != SQLITE_INTEGER;
    total->sum = add(total->sum, sign * sqlite3_value_double(arguments[0]));
    total->count += sign;
}

template <bool average>
void total_result(sqlite3_context* context) {
    const auto* total = static_cast<Total*>(sqlite3_aggregate_context(context, 0));
    if (!total || total->count == 0)
        return;
    if (average)
        sqlite3_result_double(context, add(total->sum / total->count, 0));
    else if (total->fractional || std::abs(total->sum) >= sixteen_digits)
        sqlite3_result_double(context, total->sum);
    else
        sqlite3_result_int64(context, std::llround(total->sum));
}

} // namespace

void install_exact_arithmetic(sqlite3* connection) {
    constexpr int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
    const auto scalar = [&](const char* name, int arguments, auto function) {
        sqlite3_create_function(connection, name, arguments, flags, nullptr, function, nullptr, nullptr);
    };
    const auto aggregate = [&](const char* name, auto result) {
        sqlite3_create_window_function(connection, name, 1, flags, nullptr, total_step<1>, result, result,
                                       total_step<-1>, nullptr);
    };
    scalar("exact_add", 2, add_function<1>);
    scalar("exact_subtract", 2, add_function<-1>);
    scalar("round", 1, round_function);
    scalar("round", 2, round_function);
    aggregate("sum", total_result<false>);
    aggregate("avg", total_result<true>);
}

void put_double(RowSink& sink, int column, double number) {
    const double magnitude = number < 0 ? -number : number;
    if (!(magnitude < sixteen_digits))
        return sink.wide_number_cell(column, Decimal::from_double(number));
    // Nearly every number is an amount in cents.
    const auto cents = static_cast<std::int64_t>(number * 100 + (number < 0 ? -0.5 : 0.5));
    if (magnitude < 1e13 && cents / 100.0 == number)
        return put_number(sink, column, cents, 2);
    const int places = places_for(magnitude);
    put_number(sink, column, std::llround(number * powers[places]), places);
}

} // namespace db
