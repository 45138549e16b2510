#include "platform/core/decimal.h"

#include "platform/core/error.h"

#include <array>
#include <boost/multiprecision/cpp_int.hpp>
#include <charconv>
#include <cmath>

// Nearly every number of an office has fewer than 18 digits and is worked on as a plain integer. The others are
// widened, worked on exactly, and rounded back to `max_digits`.

namespace {

using Narrow = std::int64_t;
using Wide = boost::multiprecision::int512_t;

constexpr int narrow_digits = 18;
constexpr int max_digits = 38;
constexpr int max_places = 60;

constexpr auto narrow_tens = [] {
    std::array<Narrow, narrow_digits + 1> powers{1};
    for (std::size_t i = 1; i < powers.size(); ++i)
        powers[i] = powers[i - 1] * 10;
    return powers;
}();
constexpr Narrow narrow_limit = narrow_tens[narrow_digits];

const std::vector<Wide>& wide_tens() {
    static const auto powers = [] {
        std::vector<Wide> all{1};
        while (all.size() <= std::numeric_limits<Wide>::digits10)
            all.push_back(all.back() * 10);
        return all;
    }();
    return powers;
}

int digit_count(const Wide& units) {
    const Wide size = abs(units);
    return static_cast<int>(std::ranges::upper_bound(wide_tens(), size) - wide_tens().begin());
}

enum class Rounding { half_away, towards_zero };

template <class Units>
Units divide(const Units& units, const Units& divisor, Rounding rounding) {
    if (rounding == Rounding::towards_zero)
        return units / divisor;
    return (units < 0 ? Units(units - divisor / 2) : Units(units + divisor / 2)) / divisor;
}

Wide drop_digits(const Wide& units, int count, Rounding rounding) {
    return count > digit_count(units) ? Wide(0) : divide(units, wide_tens()[count], rounding);
}

[[noreturn]] void overflow() {
    throw Error("数值超出范围。");
}

void check_divisor(const Decimal& divisor) {
    if (divisor.is_zero())
        throw Error("除数为零。");
}

} // namespace

// Takes a Decimal apart and puts one together.
struct DecimalParts {
    // The units of `number` at `places`, which are no fewer than its own, if they stay under 18 digits.
    static bool narrow(const Decimal& number, int places, Narrow& units) {
        units = static_cast<Narrow>(number.low_);
        const int shift = places - number.places_;
        if (number.high_ != (units < 0 ? -1 : 0) || shift > narrow_digits)
            return false;
        const Narrow limit = shift == 0 ? narrow_limit : narrow_tens[narrow_digits - shift];
        if (units <= -limit || units >= limit)
            return false;
        if (shift != 0)
            units *= narrow_tens[shift];
        return true;
    }

    static Wide wide(const Decimal& number, int places) {
        return (Wide(number.high_) * word() + number.low_) * wide_tens()[places - number.places_];
    }

    static Decimal make(Narrow units, int places) {
        if (places < 0 || places > max_places)
            return make(Wide(units), places);
        Decimal number(units);
        number.places_ = static_cast<std::int8_t>(places);
        return number;
    }

    static Decimal make(Wide units, int places) {
        if (const int excess = std::max(digit_count(units) - max_digits, places - max_places); excess > 0) {
            units = drop_digits(units, excess, Rounding::half_away);
            places -= excess;
        }
        if (units == 0)
            return {};
        if (digit_count(units) - places > max_digits)
            overflow();
        if (places < 0)
            units *= wide_tens()[-std::exchange(places, 0)];
        for (const int step : {16, 4, 1}) {
            for (; places >= step && units % narrow_tens[step] == 0; places -= step)
                units /= narrow_tens[step];
        }
        if (units < 0)
            units += word() * word();
        Decimal number;
        number.low_ = static_cast<std::uint64_t>(units % word());
        number.high_ = static_cast<std::int64_t>(static_cast<std::uint64_t>(units >> 64));
        number.places_ = static_cast<std::int8_t>(places);
        return number;
    }

    // Applies `operation` to the units of both numbers, brought to the same places.
    template <class Operation>
    static auto aligned(const Decimal& a, const Decimal& b, Operation operation) {
        const int places = a.places_ > b.places_ ? a.places_ : b.places_;
        if (Narrow x, y; narrow(a, places, x) && narrow(b, places, y))
            return operation(x, y, places);
        return operation(wide(a, places), wide(b, places), places);
    }

    static Decimal shortened(const Decimal& number, int places, Rounding rounding) {
        const int dropped = number.places_ - places;
        if (dropped <= 0)
            return number;
        if (Narrow units; dropped <= narrow_digits && narrow(number, number.places_, units))
            return make(divide(units, narrow_tens[dropped], rounding), places);
        return make(drop_digits(wide(number, number.places_), dropped, rounding), places);
    }

    // `number` with exactly its own places.
    static std::string spelled(const Decimal& number) {
        const std::size_t places = number.places_;
        Narrow units;
        std::string digits = narrow(number, number.places_, units) ? std::to_string(std::abs(units))
                                                                   : Wide(abs(wide(number, number.places_))).str();
        if (digits.size() <= places)
            digits.insert(0, places + 1 - digits.size(), '0');
        if (places > 0)
            digits.insert(digits.size() - places, 1, '.');
        if (number.high_ < 0)
            digits.insert(0, 1, '-');
        return digits;
    }

private:
    static Wide word() { return Wide(1) << 64; }
};

using Parts = DecimalParts;

Decimal Decimal::scaled(std::int64_t units, int places) {
    return Parts::make(units, places);
}

std::optional<Decimal> Decimal::parse(QStringView text) {
    text = text.trimmed();
    const char16_t* next = text.utf16();
    const char16_t* const end = next + text.size();
    const bool negative = next != end && *next == u'-';
    if (next != end && (negative || *next == u'+'))
        ++next;

    Narrow head = 0;
    std::optional<Wide> all;
    int digits = 0;
    qint64 places = 0;
    bool after_point = false;
    for (; next != end && *next != u'e' && *next != u'E'; ++next) {
        if (*next == u'.' && !after_point) {
            after_point = true;
            continue;
        }
        if (*next < u'0' || *next > u'9')
            return std::nullopt;
        ++digits;
        places += after_point;
        if (head < narrow_limit / 10)
            head = head * 10 + (*next - u'0');
        else if (!all || *all < wide_tens()[max_digits])
            all = all.value_or(head) * 10 + (*next - u'0');
        else
            --places; // A digit beyond the one that decides the rounding.
    }
    if (digits == 0)
        return std::nullopt;
    if (next != end) {
        const QStringView exponent(next + 1, end);
        bool ok = false;
        places -= exponent.toShort(&ok);
        if (!ok || exponent.front().isSpace())
            return std::nullopt;
    }
    const int scale = static_cast<int>(std::clamp<qint64>(places, -1000, 1000));
    try {
        return all ? Parts::make(negative ? Wide(-*all) : *all, scale) : Parts::make(negative ? -head : head, scale);
    } catch (const Error&) {
        return std::nullopt;
    }
}

Decimal Decimal::from_double(double number) {
    // Sums of money first: they need no detour through text.
    if (std::abs(number) < 1e13) {
        if (const Narrow cents = std::llround(number * 100); static_cast<double>(cents) / 100 == number)
            return cents % 100 == 0 ? Decimal(cents / 100) : scaled(cents, 2);
    }
    char digits[32];
    const auto written = std::to_chars(digits, std::end(digits), number, std::chars_format::general, 15);
    const auto parsed = parse(QString::fromLatin1(digits, written.ptr - digits));
    if (!parsed)
        overflow();
    return *parsed;
}

Decimal Decimal::round(int places) const {
    return Parts::shortened(*this, places, Rounding::half_away);
}

Decimal Decimal::truncate(int places) const {
    return Parts::shortened(*this, places, Rounding::towards_zero);
}

Decimal Decimal::abs() const {
    return high_ < 0 ? -*this : *this;
}

Decimal Decimal::pow(int exponent) const {
    Decimal result = 1;
    Decimal square = *this;
    for (Narrow rest = std::abs(Narrow{exponent}); rest > 0; rest /= 2) {
        if (rest % 2 == 1)
            result *= square;
        if (rest > 1)
            square *= square;
    }
    return exponent < 0 ? 1 / result : result;
}

bool Decimal::is_whole() const {
    return places_ == 0 || truncate() == *this;
}

QString Decimal::text() const {
    std::string digits = Parts::spelled(*this);
    if (places_ > 0) {
        digits.erase(digits.find_last_not_of('0') + 1);
        if (digits.back() == '.')
            digits.pop_back();
    }
    return QString::fromLatin1(digits.data(), static_cast<qsizetype>(digits.size()));
}

QString Decimal::text(int places) const {
    const Decimal rounded = round(places);
    std::string digits = Parts::spelled(rounded);
    if (places > rounded.places_) {
        if (rounded.places_ == 0)
            digits += '.';
        digits.append(places - rounded.places_, '0');
    }
    return QString::fromLatin1(digits.data(), static_cast<qsizetype>(digits.size()));
}

std::int64_t Decimal::to_integer() const {
    const Decimal whole = truncate();
    const auto units = static_cast<Narrow>(whole.low_);
    if (whole.high_ != (units < 0 ? -1 : 0))
        overflow();
    return units;
}

std::optional<std::int64_t> Decimal::units_at(int places) const {
    if (Narrow units; places >= places_ && Parts::narrow(*this, places, units))
        return units;
    return std::nullopt;
}

double Decimal::to_double() const {
    // While both are exact doubles, their quotient is the nearest one.
    if (Narrow units; places_ <= narrow_digits && Parts::narrow(*this, places_, units) && std::abs(units) < 1LL << 53)
        return static_cast<double>(units) / static_cast<double>(narrow_tens[places_]);
    return text().toDouble();
}

Decimal Decimal::operator-() const {
    return Decimal() - *this;
}

Decimal operator+(const Decimal& a, const Decimal& b) {
    return Parts::aligned(a, b, [](const auto& x, const auto& y, int places) { return Parts::make(x + y, places); });
}

Decimal operator-(const Decimal& a, const Decimal& b) {
    return Parts::aligned(a, b, [](const auto& x, const auto& y, int places) { return Parts::make(x - y, places); });
}

Decimal operator%(const Decimal& a, const Decimal& b) {
    check_divisor(b);
    return Parts::aligned(a, b, [](const auto& x, const auto& y, int places) { return Parts::make(x % y, places); });
}

Decimal operator*(const Decimal& a, const Decimal& b) {
    const int places = a.places_ + b.places_;
    if (Narrow x, y; Parts::narrow(a, a.places_, x) && Parts::narrow(b, b.places_, y)) {
        if (y == 0 || std::abs(x) < narrow_limit / std::abs(y))
            return Parts::make(x * y, places);
    }
    return Parts::make(Parts::wide(a, a.places_) * Parts::wide(b, b.places_), places);
}

Decimal operator/(const Decimal& a, const Decimal& b) {
    check_divisor(b);
    if (Narrow x, y; Parts::narrow(a, a.places_, x) && Parts::narrow(b, b.places_, y)) {
        for (int places = a.places_ - b.places_; std::abs(x) < narrow_limit / 10; x *= 10, ++places) {
            if (places >= 0 && x % y == 0)
                return Parts::make(x / y, places);
        }
    }
    // At least one digit more than is kept, to decide the rounding.
    const Wide x = Parts::wide(a, a.places_);
    const Wide y = Parts::wide(b, b.places_);
    const int shift = max_digits + 1 + digit_count(y) - digit_count(x);
    return Parts::make(x * wide_tens()[shift] / y, a.places_ - b.places_ + shift);
}

std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) {
    return Parts::aligned(a, b, [](const auto& x, const auto& y, int) { return (x > y) <=> (x < y); });
}

Decimal operator""_d(const char* digits) {
    return Decimal::parse(QString::fromLatin1(digits).remove(u'\'')).value();
}
