// The name of a play-log session: its start in the user's short date and
// time formats and its length in hours and rounded minutes.
#include "model/library/sessiondate.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace {

// Switches the process-wide default locale for one scope and puts the old one back on the way out,
// so a failed expectation cannot leak German formats into later tests.
class localeScope {
public:
    explicit localeScope(const QLocale& locale) { QLocale::setDefault(locale); }
    ~localeScope() { QLocale::setDefault(saved); }

private:
    // Default-constructed, so it takes the default locale of that moment. Members are initialised
    // before the constructor body, which is why this still sees the locale from before setDefault.
    QLocale saved;
};

TEST(SessionDate, DisplayTextTable)
{
    const platform::Date start(2026, 12, 19, 18, 30);
    struct Case {
        double seconds;
        const char* length; // nullptr: "This Session"
    };
    // Minutes are rounded before the hours are split off: 3630 s is 60.5 min, rounds to 61 and
    // reads "1 h 1 min". Full hours drop the minute part, and hours run past a day (90000 s is 25
    // h).
    const Case cases[] = {
        {0, nullptr},          {-1, nullptr},           {3725, "1 h 2 min"}, {5400, "1 h 30 min"},
        {7200, "2 h"},         {3600, "1 h"},           {150, "3 min"},      {89, "1 min"},
        {3630, "1 h 1 min"},   {20, "0 min"},           {90000, "25 h"},
    };
    for (const QLocale& locale : {QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::German, QLocale::Germany)}) {
        localeScope scope(locale);
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << locale.name().toStdString() << " " << c.seconds << " s");
            SessionDateClass session(start.TotalSeconds());
            session.DurationSeconds = c.seconds;
            const QString expected = c.length ? start.ShortDate() + ' ' + start.ShortTime() + " (" + c.length + ')'
                                              : QStringLiteral("This Session");
            EXPECT_EQ(session.GetString(), expected);
        }
    }

    localeScope german(QLocale(QLocale::German, QLocale::Germany));
    SessionDateClass session(start.TotalSeconds());
    session.DurationSeconds = 3725;
    // A literal, because the table builds its expectation from ShortDate and ShortTime themselves.
    EXPECT_EQ(session.GetString(), QStringLiteral("19.12.26 18:30 (1 h 2 min)"));
}

TEST(SessionDate, StartsNowUnlessGivenAndMeasuresToNow)
{
    const double before = platform::Date::Now().TotalSeconds();
    SessionDateClass now(0);
    const double after = platform::Date::Now().TotalSeconds();
    EXPECT_GE(now.TotalSeconds(), before);
    EXPECT_LE(now.TotalSeconds(), after);
    EXPECT_EQ(now.DurationSeconds, 0);

    SessionDateClass earlier(after - 5400);
    EXPECT_EQ(earlier.TotalSeconds(), after - 5400);
    earlier.SetDuration();
    EXPECT_GE(earlier.DurationSeconds, 5400);
    // One minute of slack for the time that passes between reading `after` and SetDuration.
    EXPECT_LT(earlier.DurationSeconds, 5460);
}

} // namespace
