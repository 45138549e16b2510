#pragma once

#include <QString>
#include <compare>
#include <concepts>
#include <cstdint>
#include <optional>
#include <type_traits>

// An exact decimal number for money, areas and ratios: at least 28 significant digits, and never a double.
// Overflow and division by zero throw Error. 1.50 equals 1.5.
class Decimal {
public:
    constexpr Decimal() = default;
    template <std::integral Whole>
    constexpr Decimal(Whole whole)
        : low_(static_cast<std::uint64_t>(whole)), high_(std::is_signed_v<Whole> && whole < Whole{} ? -1 : 0) {}

    // units × 10^-places: scaled(1250, 2) is 12.50.
    static Decimal scaled(std::int64_t units, int places);
    // "-1234.50", with blanks around it or an exponent; nothing for any other text.
    static std::optional<Decimal> parse(QStringView text);
    // For numbers that outside programs keep as doubles: the nearest decimal of 15 significant digits.
    static Decimal from_double(double number);

    // Half away from zero. Negative places round to tens, hundreds and so on.
    Decimal round(int places = 0) const;
    // Towards zero.
    Decimal truncate(int places = 0) const;
    Decimal abs() const;
    Decimal pow(int exponent) const;

    bool is_zero() const { return low_ == 0 && high_ == 0; }
    bool is_whole() const;

    // The shortest exact text: "12.5".
    QString text() const;
    // Rounded and padded to `places`: "12.50".
    QString text(int places) const;
    // Truncated; throws where it does not fit.
    std::int64_t to_integer() const;
    // The places that it keeps: 2 for 12.50, 1 for 12.5.
    int places() const { return places_; }
    // Its count of 10^-places, where `places` is no fewer than its own and the count has at most 18 digits.
    std::optional<std::int64_t> units_at(int places) const;
    // For drawing and for outside programs only.
    double to_double() const;

    Decimal operator-() const;
    friend Decimal operator+(const Decimal& a, const Decimal& b);
    friend Decimal operator-(const Decimal& a, const Decimal& b);
    friend Decimal operator*(const Decimal& a, const Decimal& b);
    friend Decimal operator/(const Decimal& a, const Decimal& b);
    friend Decimal operator%(const Decimal& a, const Decimal& b);
    Decimal& operator+=(const Decimal& other) { return *this = *this + other; }
    Decimal& operator-=(const Decimal& other) { return *this = *this - other; }
    Decimal& operator*=(const Decimal& other) { return *this = *this * other; }
    Decimal& operator/=(const Decimal& other) { return *this = *this / other; }

    friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b);
    friend bool operator==(const Decimal& a, const Decimal& b) { return (a <=> b) == 0; }

private:
    friend struct DecimalParts;

    // A two's-complement 128-bit count of units of 10^-places_.
    std::uint64_t low_ = 0;
    std::int64_t high_ = 0;
    std::int8_t places_ = 0;
};

// 12.50_d
Decimal operator""_d(const char* digits);
