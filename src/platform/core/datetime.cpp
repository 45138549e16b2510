#include "platform/core/datetime.h"

namespace {

constexpr qint64 seconds_per_day = 24 * 60 * 60;

// Reads the numbers and separators of a date from left to right.
class Scanner {
public:
    explicit Scanner(QStringView text) : next_(text.utf16()), end_(next_ + text.size()) {}

    bool at_end() const { return next_ == end_; }

    bool skip(std::u16string_view any_of) {
        const bool found = !at_end() && any_of.find(*next_) != any_of.npos;
        next_ += found;
        return found;
    }

    // -1 where there are too few digits.
    int number(int fewest, int most) {
        int value = 0;
        int count = 0;
        for (; count < most && next_ != end_ && *next_ >= u'0' && *next_ <= u'9'; ++count)
            value = value * 10 + (*next_++ - u'0');
        return count < fewest ? -1 : value;
    }

    int number_after(std::u16string_view separators) { return skip(separators) ? number(1, 2) : -1; }

private:
    const char16_t* next_;
    const char16_t* end_;
};

} // namespace

DateTime::DateTime(QDate date, QTime time)
    : seconds_(date.isValid() ? date.toJulianDay() * seconds_per_day + time.msecsSinceStartOfDay() / 1000 : 0) {}

std::optional<DateTime> DateTime::parse(QStringView text) {
    Scanner scanner(text.trimmed());
    const int year = scanner.number(4, 4);
    const int month = scanner.number_after(u"-/.");
    const int day = scanner.number_after(u"-/.");
    const QDate date(year, month, day);
    if (year < 0 || !date.isValid())
        return std::nullopt;
    if (scanner.at_end())
        return DateTime(date);

    if (!scanner.skip(u" T"))
        return std::nullopt;
    while (scanner.skip(u" ")) {
    }
    const int hour = scanner.number(1, 2);
    const int minute = scanner.number_after(u":");
    const int second = scanner.at_end() ? 0 : scanner.number_after(u":");
    if (scanner.skip(u"."))
        scanner.number(0, 9); // A server's fractions of a second.
    const QTime time(hour, minute, second);
    if (!scanner.at_end() || !time.isValid())
        return std::nullopt;
    return DateTime(date, time);
}

DateTime DateTime::from_seconds(qint64 seconds) {
    DateTime moment;
    moment.seconds_ = seconds;
    return moment;
}

QDate DateTime::date() const {
    return seconds_ > 0 ? QDate::fromJulianDay(seconds_ / seconds_per_day) : QDate();
}

QTime DateTime::time() const {
    return QTime::fromMSecsSinceStartOfDay(static_cast<int>(seconds_ % seconds_per_day) * 1000);
}

QString DateTime::text() const {
    int year, month, day;
    date().getDate(&year, &month, &day);
    const QTime clock = time();
    char written[72];
    std::snprintf(written, sizeof written, "%04d-%02d-%02d %02d:%02d:%02d", year, month, day, clock.hour(),
                  clock.minute(), clock.second());
    return QString::fromLatin1(written);
}
