// The time texts of displays, lists and dialogs.
#include "base/common/timetext.h"

#include "base/globals/globalsettings.h"
#include "base/settings/prefmo.h"
#include "base/settings/prefs.h"
#include "tests/app/apptest.h"
#include "platform/clock.h"
#include "platform/date.h"
#include "tests/base/common/textcase.h"

namespace {

// The caller's list is complete before this runs, so each text has already been made with the
// settings in force at the call. Change settings before expectAll, not between its rows.
void expectAll(std::initializer_list<TextCase> cases)
{
    for (const TextCase& c : cases)
        EXPECT_EQ(c.text, QString::fromUtf8(c.expected)) << c.call;
}

// The layouts read global state: the settings object, the switches in uidisables and clock24hour.
// SetUp makes fresh settings, and TearDown puts these back so that no test depends on the one
// before it.
class TimeTexts : public ::testing::Test {
protected:
    void SetUp() override { freshSettings(); }
    void TearDown() override
    {
        Globals::Prefs = nullptr;
        prefmo::uidisables = {};
        Globals::clock24hour = false;
    }
};

} // namespace

using namespace Globals;

// Seconds are cut, not rounded: 59.999 stays "00:59". A cap limits the minutes alone and leaves
// the seconds as they are: 7230 s is 120:30, which a cap of 99 turns into "99:30", and 150 s with
// a cap of 1 gives "01:30". A cap of -1 sets no limit.
TEST_F(TimeTexts, EveryLayout)
{
    // Hundredths are cut too, and binary fractions show through: 0.29 * 100 is just under 29, so
    // FormatTimeWithMS writes ".28". For 3725.37, FormTimeH3 gives ".36" and formTimeHAndMS ".37",
    // so the two must not share one calculation. FormatTime_minutesorhours picks its layout by the
    // second time: from 3600 s on, 65 s is written "00:01:05", which keeps a position as wide as
    // the length next to it.
    expectAll({
        {"FormatTime 65", FormatTime(65, -1), "01:05"},
        {"FormatTime 3725", FormatTime(3725, -1), "62:05"},
        {"FormatTime 7200 cap 99", FormatTime(7200, 99), "99:00"},
        {"FormatTime 7230 cap 99", FormatTime(7230, 99), "99:30"},
        {"FormatTime 150 cap 1", FormatTime(150, 1), "01:30"},
        {"FormatTime 6000", FormatTime(6000, -1), "100:00"},
        {"FormatTime 5.7", FormatTime(5.7, -1), "00:05"},
        {"FormatTime 59.999", FormatTime(59.999, -1), "00:59"},
        {"FormatTime3 5", FormatTime3(5), "  0:05"},
        {"FormatTime3 65", FormatTime3(65), "  1:05"},
        {"FormatTime3 605", FormatTime3(605), " 10:05"},
        {"FormatTime3 6005", FormatTime3(6005), "100:05"},
        {"FormatTime3 59940", FormatTime3(59940), "999:00"},
        {"FormatTime3 60000", FormatTime3(60000), "999:00"},
        {"days 0", FormatTimeDaysHoursMinutesSeconds(0), ""},
        {"days 0.5", FormatTimeDaysHoursMinutesSeconds(0.5), ""},
        {"days 59", FormatTimeDaysHoursMinutesSeconds(59), "59 seconds "},
        {"days 60", FormatTimeDaysHoursMinutesSeconds(60), "1 minutes "},
        {"days 3600", FormatTimeDaysHoursMinutesSeconds(3600), "1 hours "},
        {"days 172800", FormatTimeDaysHoursMinutesSeconds(172800), "2 days "},
        {"days 90061", FormatTimeDaysHoursMinutesSeconds(90061), "1 days 1 hours 1 minutes 1 seconds "},
        {"HourIfMS 5", FormatTimeHourIfMSif(5), "0:05"},
        {"HourIfMS 245", FormatTimeHourIfMSif(245), "4:05"},
        {"HourIfMS 245.5", FormatTimeHourIfMSif(245.5), "4:05.50"},
        {"HourIfMS 245.07", FormatTimeHourIfMSif(245.07), "4:05.07"},
        {"HourIfMS 3725", FormatTimeHourIfMSif(3725), "1:2:05"},
        {"minsec 5", FormatTimeminsec(5), "5 sec"},
        {"minsec 60", FormatTimeminsec(60), "1 min 0 sec"},
        {"minsec 65", FormatTimeminsec(65), "1 min 5 sec"},
        {"minsec 7200", FormatTimeminsec(7200), "99 min 0 sec"},
        {"WithMS 65.25", FormatTimeWithMS(65.25), "01:05.25"},
        {"WithMS 7199.5", FormatTimeWithMS(7199.5), "99:59.50"},
        {"WithMS 6000", FormatTimeWithMS(6000), "99:00.00"},
        {"WithMS 0.29", FormatTimeWithMS(0.29), "00:00.28"},
        {"WithMS1plus 0", FormatTimeWithMS1plus(0), "00:00.0"},
        {"WithMS1plus 65.37", FormatTimeWithMS1plus(65.37), "01:05.3"},
        {"WithMS1plus 3725.37", FormatTimeWithMS1plus(3725.37), "01:02:05.3"},
        {"FormTimeH 65 1", FormTimeH(65, 1), "1:05"},
        {"FormTimeH 3725 1", FormTimeH(3725, 1), "1h 2:05"},
        {"FormTimeH 65.37 2", FormTimeH(65.37, 2), "1:05.3"},
        {"FormTimeH 3725.37 2", FormTimeH(3725.37, 2), "1h 2:05.3"},
        {"FormTimeH 65 0", FormTimeH(65, 0), "0h 1:05"},
        {"FormTimeH2 65 1", FormTimeH2(65, 1), "1:05"},
        {"FormTimeH2 3725 1", FormTimeH2(3725, 1), "1h 2:05"},
        {"FormTimeH2 65 0", FormTimeH2(65, 0), "0h 1:05"},
        {"FormTimeH3 65.25 1", FormTimeH3(65.25, 1), "1:05"},
        {"FormTimeH3 65.25 2", FormTimeH3(65.25, 2), "0h 1:05.25"},
        {"FormTimeH3 3725.5 1", FormTimeH3(3725.5, 1), "1h 2:05.50"},
        {"FormTimeH3 3725.37 1", FormTimeH3(3725.37, 1), "1h 2:05.36"},
        {"HAndMS 0", formTimeHAndMS(0), "00:00:00.00"},
        {"HAndMS 65.5", formTimeHAndMS(65.5), "00:01:05.50"},
        {"HAndMS 3725.25", formTimeHAndMS(3725.25), "01:02:05.25"},
        {"HAndMS 3725.37", formTimeHAndMS(3725.37), "01:02:05.37"},
        {"HMSDigit 5", FormTimeHMSDigit(5), " 0:05"},
        {"HMSDigit 65", FormTimeHMSDigit(65), " 1:05"},
        {"HMSDigit 605", FormTimeHMSDigit(605), "10:05"},
        {"HMSDigit 3725", FormTimeHMSDigit(3725), "1:02:05"},
        {"HMSDigit 36000", FormTimeHMSDigit(36000), "10:00:00"},
        {"minutesorhours 65 300", FormatTime_minutesorhours(65, 300), "01:05"},
        {"minutesorhours 65 4000", FormatTime_minutesorhours(65, 4000), "00:01:05"},
        {"minutesorhours 3725 4000", FormatTime_minutesorhours(3725, 4000), "01:02:05"},
        {"minutesorhours 65 3600", FormatTime_minutesorhours(65, 3600), "00:01:05"},
        {"slot 0", samplesindextostring(0), "1"},
        {"slot 15", samplesindextostring(15), "16"},
    });
}

TEST_F(TimeTexts, SettingsThatChangeTheLayout)
{
    // Takes the tenths off mode 2 of FormTimeH: "1:05.3" becomes "1:05".
    prefmo::uidisables[2] = true; // "no ms"
    // 90061 s is 86400 + 3600 + 60 + 1. With this setting the day moves into the hours, 24 + 1 =
    // 25, instead of being written as "1 days 1 hours".
    Prefs->SetInt(QStringLiteral("no duration days"), 1);
    expectAll({
        {"FormTimeH 65.37 2, no ms", FormTimeH(65.37, 2), "1:05"},
        {"FormTimeH 3725.37 2, no ms", FormTimeH(3725.37, 2), "1h 2:05"},
        {"days folded into hours", FormatTimeDaysHoursMinutesSeconds(90061), "25 hours 1 minutes 1 seconds "},
    });
    // The days layout looks up its setting on each call, so it needs a settings object; without
    // one it throws instead of falling back to a default.
    Prefs = nullptr;
    EXPECT_THROW(FormatTimeDaysHoursMinutesSeconds(60), platform::MissingObjectException);
}

TEST_F(TimeTexts, WallClockOnTheTwelveAndTwentyFourHourClock)
{
    struct ClockCase {
        int hour;
        int minute;
        const char* twelve;
        const char* twentyFour;
    };
    // The twelve-hour clock is the hour modulo 12 with no mark for the half of the day. Noon is
    // therefore "00:30", the same hour as after midnight, and 14:07 is "02:07".
    const ClockCase cases[] = {
        {14, 7, "02:07", "14:07"},
        {12, 30, "00:30", "12:30"},
        {0, 15, "00:15", "00:15"},
        {23, 59, "11:59", "23:59"},
        {9, 5, "09:05", "09:05"},
    };
    for (const ClockCase& c : cases) {
        // A fixed date keeps the expected texts independent of the machine's clock.
        const platform::Date at(2024, 3, 1, c.hour, c.minute);
        clock24hour = false;
        EXPECT_EQ(GetCurrentClock(at), QString::fromLatin1(c.twelve)) << c.hour << ":" << c.minute;
        clock24hour = true;
        EXPECT_EQ(GetCurrentClock(at), QString::fromLatin1(c.twentyFour)) << c.hour << ":" << c.minute;
    }
    // Without an argument the present time is used, which no test can know, so only the length of
    // "HH:MM" is checked.
    EXPECT_EQ(GetCurrentClock().size(), 5);
}

TEST_F(TimeTexts, TicksSinceAStart)
{
    // Declared before the source that refers to it: locals are destroyed in reverse order, so the
    // clock outlives its installation.
    platform::ManualClock clock;
    platform::ScopedClockSource installed(clock);
    clock.advanceTicks(500);
    // A start of 0 means that nothing was started and gives 0, not the 500 ticks that have passed.
    EXPECT_EQ(ticm(0), 0);
    EXPECT_EQ(ticm(200), 300);
    // 500 - 200.5 is 299.5, and the half tick is cut.
    EXPECT_EQ(ticm(200.5), 299);
}
