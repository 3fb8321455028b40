// The deck time display on the owner's panel with a deck over the real
// engine (a 5 s WAV): the texts of elapsed and remaining times, when a text
// is rebuilt, the remaining time scaled by the deck's tempo (and unscaled
// when the deck's output tempo is 0), the hiding table, what is drawn with
// and without a deck, and a press reported to the owner; the clickable time
// display's press. Grabs to build/screens/ui-deck-panels/.
#include "readoutstest.h"

#include "model/decks/pplastate.h"
#include "ui/decks/readouts/digitdisplaysc.h"
#include "ui/decks/readouts/timedisplayra.h"

#include <cmath>
#include <optional>

using platform::New;
using platform::Ref;

namespace {

// Counts the redraws it asks for and the releases it gets.
class CountingTime : public DigitDisplaySC {
public:
    void Draw(const Ref<GrophicsCustom>& g, bool a, bool b) override
    {
        ++draws;
        DigitDisplaySC::Draw(g, a, b);
    }
    void MouseUp(std::int64_t, std::int64_t) override { ++ups; }
    int draws = 0;
    int ups = 0;
};

class ClickableTime : public timedisplayra {
public:
    void MouseUp(std::int64_t, std::int64_t) override { ++ups; }
    int ups = 0;
};

class TimeDisplays : public readoutstest::Fixture {
protected:
    Ref<CountingTime> display(bool remaining, std::int64_t showMS = 0, bool bound = true)
    {
        auto d = New<CountingTime>();
        d->Remaining = remaining;
        d->mMode = remaining ? 2 : 1;
        d->ShowMS = showMS;
        if (bound)
            d->pla = deck;
        return place(d, remaining ? QStringLiteral("remaining") : QStringLiteral("elapsed"), 10, 10,
                     remaining ? 54 : 90, 19);
    }
};

} // namespace

TEST_F(TimeDisplays, ElapsedTimesAsMinutesSecondsAndFractions)
{
    struct Case {
        double time;
        std::int64_t showMS;
        QString text;
    };
    const Case cases[] = {
        {65.25, 0, " 1:05"},
        {65.25, 1, " 1:05.2"},
        {65.25, 2, " 1:05.25"},
        {725, 0, "12:05"},
        {0, 0, " 0:00"},
        {-4.5, 0, "-0:04"},
        {-725.3, 1, "-12:05.3"},
        {6000.25, 2, "100:00.2"},  // beyond 99 minutes tenths at most
        {60000.5, 0, "999:00"},    // 1000 minutes
        {99999, 1, "999:39.0"},    // the minutes stay at 999
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const Ref<CountingTime> d = display(false, c.showMS);
        d->Time(1, c.time);
        EXPECT_EQ(d->disp, c.text);
    }
}

// With whole seconds the text is rebuilt (and redrawn) once a second; with
// fractions at every new time.
TEST_F(TimeDisplays, ElapsedRebuildsOnlyWhenTheShownTimeChanges)
{
    const Ref<CountingTime> whole = display(false, 0);
    const int before = whole->draws;
    std::vector<std::pair<QString, int>> seen;
    for (double t : {12.2, 12.7, 12.9, 13.0})
        whole->Time(1, t), seen.emplace_back(whole->disp, whole->draws - before);
    const std::vector<std::pair<QString, int>> expected{{" 0:12", 1}, {" 0:12", 1}, {" 0:12", 1}, {" 0:13", 2}};
    EXPECT_EQ(seen, expected);

    const Ref<CountingTime> tenths = display(false, 1);
    tenths->Time(1, 12.2);
    EXPECT_EQ(tenths->disp, " 0:12.2");
    tenths->Time(1, 12.7);
    EXPECT_EQ(tenths->disp, " 0:12.7");
}

// The time left of the 5 s file at the deck's tempo, rounded up; long ones
// (as a deck far before its start shows them) in minutes only from 100
// minutes, up to 9999.
TEST_F(TimeDisplays, RemainingTimeAtTheDecksTempo)
{
    struct Case {
        const char* what;
        double time;
        double bpm; // the deck plays at this BPM (its own is 120)
        std::int64_t showMS;
        QString text;
    };
    const Case cases[] = {
        {"at the start", 0, 120, 0, " 0:05"},
        {"rounded up", 2.4, 120, 0, " 0:03"},
        {"fractions play no part", 2.4, 120, 2, " 0:03"},
        {"half tempo takes twice as long", 0, 60, 0, " 0:10"},
        {"double tempo", 0, 240, 0, " 0:03"},
        {"past the end", 7, 120, 0, " 0:00"},
        {"99:59", -5994, 120, 0, "99:59"},
        {"100 minutes: minutes only", -5995, 120, 0, "100"},
        {"at most 9999 minutes", -700000, 120, 0, "9999"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        deck->pst()->tempoRateB(0, c.bpm);
        ASSERT_NEAR(deck->outBPM(), c.bpm, 1e-9);
        const Ref<CountingTime> d = display(true, c.showMS);
        d->Time(2, c.time);
        EXPECT_EQ(d->disp, c.text);
    }
}

// A deck whose output tempo is 0 (the master tempo at 0) would divide by 0:
// its time left is shown as at tempo 1.
TEST_F(TimeDisplays, RemainingAtOutputTempoZeroIsShownUnscaled)
{
    mainadjustmodule::tempo_enabled = 1;
    mainadjustmodule::tempov = 0;
    ASSERT_EQ(deck->OutputTempo(), 0);
    const Ref<CountingTime> d = display(true);
    d->Time(2, 1.5);
    EXPECT_EQ(d->disp, " 0:04");
}

// A remaining display rebuilds when the seconds left change, and without a
// deck keeps its text.
TEST_F(TimeDisplays, RemainingRebuildsOnItsSecondsAndNeedsADeck)
{
    const Ref<CountingTime> d = display(true);
    const int before = d->draws;
    d->Time(2, 1.1);
    d->Time(2, 1.6); // still 4 s left
    EXPECT_EQ(d->draws - before, 1);
    d->Time(2, 2.0);
    EXPECT_EQ(d->disp, " 0:03");
    EXPECT_EQ(d->draws - before, 2);

    d->pla = nullptr;
    d->Time(2, 4.0);
    EXPECT_EQ(d->disp, " 0:03") << "no deck: the text stays";
}

// An entry of 1 in the hiding table: with a kind other than 0 the time
// counts as 0; the digits are not drawn whatever the kind. Another entry
// hides without touching the time.
TEST_F(TimeDisplays, TheHidingTableHidesTheDigitsAndZeroesTheTime)
{
    struct Case {
        const char* what;
        std::int64_t entry;
        std::int64_t kind;
        QString text;
        bool drawn;
    };
    const Case cases[] = {
        {"shown", 0, 1, " 1:05", true},
        {"entry 1, kind 1", 1, 1, " 0:00", false},
        {"entry 1, kind 0", 1, 0, " 1:05", false},
        {"entry 2, kind 1", 2, 1, " 1:05", false},
    };
    const QImage blank = grabOwner();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        prefmo::decktimeshide = {};
        prefmo::decktimeshide[1] = c.entry;
        const Ref<CountingTime> d = display(false);
        d->Time(c.kind, 65.25);
        EXPECT_EQ(d->disp, c.text);
        EXPECT_EQ(grabOwner() != blank, c.drawn);
        owner->removescItem(d);
    }
}

// The digits show only with a deck that holds a file; binding and unbinding
// count as a change, so the digits come and go at the next drawing; right
// alignment puts them at the right end.
TEST_F(TimeDisplays, TheDigitsNeedADeckWithAFile)
{
    const QImage blank = grabOwner();
    const Ref<CountingTime> d = display(false, 2);
    d->Time(1, 65.25);
    const QImage shown = grab(d);
    EXPECT_GT(readoutstest::pixelsNot(shown, shown.pixel(shown.width() - 1, 0)), 30) << "digits drawn";
    guitest::saveScreen(QStringLiteral("ui-deck-panels"), QStringLiteral("time-elapsed"), grabOwner().scaled(640, 300));

    EXPECT_FALSE(d->ContentChanged());
    d->pla = nullptr;
    EXPECT_TRUE(d->ContentChanged()) << "unbinding is a change";
    EXPECT_EQ(grabOwner(), blank) << "no deck: nothing drawn";
    d->pla = deck;
    EXPECT_TRUE(d->ContentChanged()) << "binding again is a change";
    EXPECT_EQ(grab(d), shown);

    // Right-aligned: the first drawn column moves right.
    const auto firstColumn = [](const QImage& image) {
        const QRgb back = image.pixel(image.width() - 1, image.height() - 1);
        for (int x = 0; x < image.width(); ++x)
            for (int y = 0; y < image.height(); ++y)
                if ((image.pixel(x, y) & 0xFFFFFF) != (back & 0xFFFFFF))
                    return x;
        return -1;
    };
    Ref<CountingTime> sides[2];
    for (int i = 0; i < 2; ++i) {
        auto side = New<CountingTime>();
        side->Remaining = true;
        side->alignright = i == 0;
        side->pla = deck;
        sides[i] = place(side, QStringLiteral("remaining"), 10, 40 + 30 * i, 90, 19);
        side->Time(2, 0);
    }
    const Ref<CountingTime>& right = sides[0];
    const Ref<CountingTime>& left = sides[1];
    const QImage rightImage = grab(right);
    EXPECT_GT(firstColumn(rightImage), firstColumn(grab(left)) + 5);
    guitest::saveScreen(QStringLiteral("ui-deck-panels"), QStringLiteral("time-remaining-aligned"),
                       grabOwner().scaled(640, 300));
}

// A press is reported to the owner (code 8, value 0, the display's name);
// the owner's true answer keeps the mouse, so the release reaches the
// display; no answer lets go of it.
TEST_F(TimeDisplays, APressIsReportedAndTheOwnersAnswerKeepsTheMouse)
{
    struct Case {
        const char* what;
        std::optional<bool> answer;
        int ups;
    };
    const Case cases[] = {{"no answer", std::nullopt, 0}, {"false", false, 0}, {"true", true, 1}};
    const Ref<CountingTime> time = display(false);
    time->Time(1, 3);
    const Ref<ClickableTime> clickable = place(New<ClickableTime>(), QStringLiteral("nowtime"), 120, 10, 90, 19);
    clickable->Digits(QStringLiteral("12:34"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        owner->pressAnswer = c.answer ? platform::Variant(*c.answer) : platform::Variant();
        owner->reports.clear();
        time->ups = clickable->ups = 0;
        clock.advanceTicks(60);
        QTest::mouseClick(view(), Qt::LeftButton, {}, at(20, 15));
        clock.advanceTicks(60);
        QTest::mouseClick(view(), Qt::LeftButton, {}, at(130, 15));
        EXPECT_EQ(owner->reports, (QStringList{"elapsed:8:0", "nowtime:8:0"}));
        EXPECT_EQ(time->ups, c.ups);
        EXPECT_EQ(clickable->ups, c.ups);
    }
    guitest::saveScreen(QStringLiteral("ui-deck-panels"), QStringLiteral("time-clickable"), grabOwner().scaled(640, 300));
}
