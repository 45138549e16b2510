#pragma once

#include <QDate>
#include <QTime>
#include <compare>
#include <optional>

// A reading of the office's wall clock, to the second. It has no time zone; a bare date is its midnight.
class DateTime {
public:
    DateTime() = default;
    DateTime(QDate date, QTime time = QTime(0, 0));

    // "2024-03-01" or "2024-03-01 09:30[:15]"; "/" and "." serve as "-", and leading zeros may be left out.
    static std::optional<DateTime> parse(QStringView text);
    static DateTime from_seconds(qint64 seconds);

    QDate date() const;
    QTime time() const;
    // Since the start of the Julian calendar.
    qint64 seconds() const { return seconds_; }
    // The one stored form: "2024-03-01 09:30:15".
    QString text() const;

    friend auto operator<=>(const DateTime&, const DateTime&) = default;

private:
    qint64 seconds_ = 0;
};
