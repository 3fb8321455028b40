// The tick and microsecond clocks and the date type.
#include "platform/clock.h"
#include "platform/date.h"

#include <QDateTime>
#include <QLocale>
#include <QString>

#include <gtest/gtest.h>

using platform::Date;

TEST(Clock, ManualClockDrivesTicksAndMicroseconds)
{
    platform::ManualClock clock(1'000'000);
    // Microseconds and Ticks read the manual clock for as long as this object lives.
    platform::ScopedClockSource scope(clock);
    EXPECT_EQ(platform::Microseconds(), 1'000'000);
    EXPECT_EQ(platform::Ticks(), 60);

    // A tick is 16,666.67 microseconds: whole ticks only, rounded down.
    struct Case {
        double microseconds;
        std::int64_t ticks;
    };
    // Ticks are microseconds * 60 / 1,000,000, cut to a whole number: 49,999 gives 2.99994 and so
    // 2, while 50,000 gives exactly 3.
    const Case cases[] = {{0, 0}, {16'666, 0}, {16'667, 1}, {49'999, 2}, {50'000, 3}, {1'000'000'000, 60'000}};
    for (const Case& c : cases) {
        clock.set(c.microseconds);
        EXPECT_EQ(platform::Ticks(), c.ticks) << c.microseconds;
    }
    clock.set(2.75);
    EXPECT_EQ(platform::Microseconds(), 2) << "whole microseconds";

    clock.set(0);
    for (int i = 1; i <= 600; ++i) {
        // Steps of one tick must not lose their fraction. Advancing by a whole 16,666 microseconds
        // would still read as tick 0 after the first step.
        clock.advanceTicks(1);
        ASSERT_EQ(platform::Ticks(), i);
    }
}

TEST(Clock, ScopedSourceRestoresTheSystemClock)
{
    {
        // The inner block ends the scope before the last check, which then reads the system clock
        // again. 5e12 microseconds are about 58 days, and the system clock is expected to read
        // less.
        platform::ManualClock clock(5e12);
        platform::ScopedClockSource scope(clock);
        EXPECT_EQ(platform::Microseconds(), 5e12);
    }
    EXPECT_LT(platform::Microseconds(), 5e12);
}

TEST(Clock, SystemClockIsMonotonicAndTicksFollowMicroseconds)
{
    double last = platform::Microseconds();
    for (int i = 0; i < 1000; ++i) {
        const double before = platform::Microseconds();
        // The tick is read between two microsecond readings, so it has to lie between their tick
        // values; the upper check leaves one tick of room for rounding.
        const std::int64_t ticks = platform::Ticks();
        const double after = platform::Microseconds();
        ASSERT_GE(before, last);
        ASSERT_GE(after, before);
        EXPECT_GE(ticks, std::int64_t(before * 60 / 1e6));
        EXPECT_LE(ticks, std::int64_t(after * 60 / 1e6) + 1);
        last = after;
    }
}

// A date is a count of seconds from the start of 1904, negative before it: the last second of 1903
// is -1. The 1 March row is 31 + 29 = 60 days.
TEST(Date, TotalSecondsCountFrom1904)
{
    struct Case {
        int year, month, day, hour, minute, second;
        double total;
    };
    const Case cases[] = {
        {1904, 1, 1, 0, 0, 0, 0},
        {1904, 1, 2, 0, 0, 1, 86401},
        {1904, 3, 1, 0, 0, 0, 60.0 * 86400},         // 1904 is a leap year
        {1970, 1, 1, 0, 0, 0, 2082844800},           // the Unix epoch
        {2000, 1, 1, 0, 0, 0, 3029529600},
        {2017, 3, 5, 13, 2, 3, 3571563723},
        {1903, 12, 31, 23, 59, 59, -1},
    };
    for (const Case& c : cases) {
        Date d(c.year, c.month, c.day, c.hour, c.minute, c.second);
        EXPECT_EQ(d.TotalSeconds(), c.total) << c.year << "-" << c.month << "-" << c.day;

        // The way back from seconds to fields must give the same date, also for the negative
        // total.
        Date back(c.total);
        EXPECT_EQ(back.Year(), c.year);
        EXPECT_EQ(back.Month(), c.month);
        EXPECT_EQ(back.Day(), c.day);
        EXPECT_EQ(back.Hour(), c.hour);
        EXPECT_EQ(back.Minute(), c.minute);
        EXPECT_EQ(back.Second(), c.second);
    }
    EXPECT_EQ(Date().TotalSeconds(), 0);
    EXPECT_EQ(Date(1.5).TotalSeconds(), 1.5) << "a fraction of a second is kept";
    // Seconds no calendar holds (read from damaged data) give a date at the
    // far end of the calendar rather than an overflow.
    for (const double beyond : {1.0e300, -1.0e300, 9.3e18}) {
        const Date far(beyond);
        EXPECT_EQ(far.TotalSeconds(), beyond > 0 ? 1.0e16 : -1.0e16) << beyond;
        EXPECT_EQ(far.Year() > 1904, beyond > 0) << beyond;
    }
}

TEST(Date, FieldsCarryLikeACalendar)
{
    struct Case {
        Date set;
        const char* expected;
    };
    // Months carry into years in both directions. Month 25 of 2017 is two years on, January 2019;
    // month 0 is December 2016, so month -11 is January 2016.
    const Case cases[] = {
        {Date(2017, 3, 32), "2017-04-01 00:00:00"},
        {Date(2017, 3, 31, 24), "2017-04-01 00:00:00"},
        {Date(2017, 0, 1), "2016-12-01 00:00:00"},
        {Date(2017, 13, 1), "2018-01-01 00:00:00"},
        {Date(2017, 1, 0), "2016-12-31 00:00:00"},
        {Date(2017, 2, 29), "2017-03-01 00:00:00"},
        {Date(2016, 2, 29), "2016-02-29 00:00:00"},
        {Date(2017, 1, 1, -1), "2016-12-31 23:00:00"},
        {Date(2017, 1, 1, 0, 0, 3600), "2017-01-01 01:00:00"},
        {Date(2017, 25, 1), "2019-01-01 00:00:00"},
        {Date(2017, -11, 1), "2016-01-01 00:00:00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.set.SQLDateTime().toStdString(), c.expected);
}

TEST(Date, FieldsSetOneByOneCarryOnlyWhenRead)
{
    // From the 31st of a month, setting month then day must not spill the
    // passing 31 February into March.
    Date d(2019, 1, 31, 8, 30, 0);
    d.SetYear(2020);
    d.SetMonth(2);
    d.SetDay(15);
    // Hour 24 carries once the date is read: 15 February 24:30 becomes 16 February 00:30.
    d.SetHour(24);
    EXPECT_EQ(d.SQLDateTime(), "2020-02-16 00:30:00");

    Date e(2019, 1, 31);
    // 31 February 2019 lies three days past the 28th, so reading it gives 3 March.
    e.SetMonth(2);
    EXPECT_EQ(e.Month(), 3) << "read while out of range: carried";
    EXPECT_EQ(e.Day(), 3);
}

// Weekdays run from 1 for Sunday to 7 for Saturday.
TEST(Date, WeekdayAndDayOfYear)
{
    EXPECT_EQ(Date(1904, 1, 1).DayOfWeek(), 6) << "a Friday";
    EXPECT_EQ(Date(2000, 1, 1).DayOfWeek(), 7) << "a Saturday";
    EXPECT_EQ(Date(2023, 10, 1).DayOfWeek(), 1) << "a Sunday";
    // Here the count of seconds is negative, where a plain remainder could give a weekday below 1.
    EXPECT_EQ(Date(1903, 12, 31).DayOfWeek(), 5) << "before 1904";
    EXPECT_EQ(Date(2020, 12, 31).DayOfYear(), 366);
    // 31 + 28 + 1 = 60 in a common year.
    EXPECT_EQ(Date(2021, 3, 1).DayOfYear(), 60);
}

TEST(Date, NowAndLocalDateTimes)
{
    const QDateTime before = QDateTime::currentDateTime();
    const Date now = Date::Now();
    const QDateTime after = QDateTime::currentDateTime();
    // QDateTime holds whole milliseconds and Date fractions of a second, so each bound allows one
    // millisecond for rounding.
    EXPECT_GE(now.ToDateTime(), before.addMSecs(-1));
    EXPECT_LE(now.ToDateTime(), after.addMSecs(1));

    // A quarter second is exact both in binary and in milliseconds, so the round trip can be
    // compared for equality.
    const Date d(2021, 6, 15, 10, 20, 30.25);
    EXPECT_EQ(Date::FromDateTime(d.ToDateTime()), d);
    EXPECT_EQ(d.ToDateTime().time().msec(), 250);
}

TEST(Date, TextsFollowTheLocale)
{
    const Date d(2017, 3, 5, 13, 2, 3);
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    EXPECT_EQ(d.ShortDate(german), "05.03.17");
    EXPECT_EQ(d.LongDate(german), "Sonntag, 5. März 2017");
    EXPECT_EQ(d.ShortTime(german), "13:02");
    EXPECT_EQ(d.LongTime(german), "13:02:03");
    EXPECT_EQ(d.ShortDate(us), "3/5/17");
    EXPECT_EQ(d.ShortTime(us), "1:02 PM");
    EXPECT_EQ(d.LongTime(us), "1:02:03 PM") << "no time zone";
    EXPECT_EQ(d.SQLDate(), "2017-03-05");
    // Without an argument the text depends on the machine's settings, so only its presence can be
    // checked.
    EXPECT_FALSE(d.ShortDate().isEmpty());
}
