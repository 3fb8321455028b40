// The program's date: a calendar date and time of day in local time, counted
// as total seconds from 1 January 1904, 00:00 (the count the program's records
// store). Seconds may carry a fraction.
//
// Fields are set one at a time and may be out of range: they carry into the
// next unit as a calendar does (day 32 of March is the 1st of April, hour 24
// is midnight of the next day, month 0 is December of the year before). The
// carry is applied when the date is read, so a caller may set year, month and
// day in any order without a passing day of the month spilling over.
#pragma once

#include <compare>
#include <cstdint>

class QDateTime;
class QLocale;
class QString;

namespace platform {

class Date {
public:
    // 1 January 1904, 00:00:00: total seconds 0.
    Date() = default;
    explicit Date(double totalSeconds) { SetTotalSeconds(totalSeconds); }
    Date(int year, int month, int day, int hour = 0, int minute = 0, double second = 0)
        : year_(year), month_(month), day_(day), hour_(hour), minute_(minute), second_(second)
    {
    }

    // The current local date and time, to the millisecond.
    static Date Now();
    // The local date and time of an instant.
    static Date FromDateTime(const QDateTime& instant);
    // This date as a local date and time.
    QDateTime ToDateTime() const;

    double TotalSeconds() const;
    void SetTotalSeconds(double seconds);

    int Year() const;
    int Month() const;        // 1 to 12
    int Day() const;          // 1 to 31
    int Hour() const;         // 0 to 23
    int Minute() const;       // 0 to 59
    int Second() const;       // 0 to 59, the fraction dropped
    int DayOfWeek() const;    // 1 Sunday to 7 Saturday
    int DayOfYear() const;    // 1 to 366

    void SetYear(int year) { year_ = year; }
    void SetMonth(int month) { month_ = month; }
    void SetDay(int day) { day_ = day; }
    void SetHour(int hour) { hour_ = hour; }
    void SetMinute(int minute) { minute_ = minute; }
    void SetSecond(double second) { second_ = second; }

    // Texts in the formats of the user's locale (or of the given one): the
    // short and long date, the time with hours and minutes, and the time with
    // seconds.
    QString ShortDate() const;
    QString LongDate() const;
    QString ShortTime() const;
    QString LongTime() const;
    QString ShortDate(const QLocale& locale) const;
    QString LongDate(const QLocale& locale) const;
    QString ShortTime(const QLocale& locale) const;
    QString LongTime(const QLocale& locale) const;
    // "YYYY-MM-DD" and "YYYY-MM-DD HH:MM:SS", the same in every locale.
    QString SQLDate() const;
    QString SQLDateTime() const;

    friend bool operator==(const Date& a, const Date& b) { return a.TotalSeconds() == b.TotalSeconds(); }
    friend auto operator<=>(const Date& a, const Date& b) { return a.TotalSeconds() <=> b.TotalSeconds(); }

private:
    struct Fields;
    Fields fields() const;

    // As set; possibly out of range until read. The setters take ints and
    // the total seconds are held within years that fit one, so the fields
    // are held in 32 bits: a date takes 32 bytes.
    std::int32_t year_ = 1904;
    std::int32_t month_ = 1;
    std::int32_t day_ = 1;
    std::int32_t hour_ = 0;
    std::int32_t minute_ = 0;
    double second_ = 0;
};

} // namespace platform
