// The review window's summary strip: the texts of its four read-outs, a
// paint only when a text changed, the track length left out without a
// track number, and the strip drawn on the generated skin.
#include "tests/ui/kit/values/knobtest.h"

#include "ui/recording/recdonedisplaysc.h"

using platform::New;
using platform::Ref;

namespace {

// Checks how the strip turns seconds and a track number into text, and when that text reaches the
// screen. The update calls form the texts, Text returns them and a counter tells how often the
// strip painted. The text test works on a bare display, while the other two place one on a canvas,
// because they count paints or compare grabs of the screen.
class SummaryDisplay : public knobtest::Fixture {
protected:
    Ref<RecDoneDisplaysc> place()
    {
        // The canvas has to exist before the display is added to it, and Construct follows the
        // adding. The offset of 10 by 10 comes back in the pixel test's rectangle.
        makeCanvas(740, 80);
        auto display = New<RecDoneDisplaysc>();
        canvas->adder(0, display, 10, 10, false, false);
        display->Construct();
        return display;
    }
};

} // namespace

TEST_F(SummaryDisplay, TheReadOutsTakeTheirTimeForms)
{
    RecDoneDisplaysc display;
    struct Case {
        const char* what;
        std::function<void()> update;
        RecDoneDisplaysc::ReadOut readOut;
        const char* text;
    };
    // 3725.5 s is 1 h, 2 min and 5.5 s. 360000 s is 100 hours, and the hours field widens to three
    // digits. 6125.25 s is 102 min and 5.25 s: the minutes are held at 99 while the seconds stay
    // as they are.
    const Case cases[] = {
        {"position", [&] { display.UpdatePosition(3725.5); }, RecDoneDisplaysc::PositionText, "01:02:05.50"},
        {"hours past 99", [&] { display.UpdatePosition(360000); }, RecDoneDisplaysc::PositionText, "100:00:00.00"},
        {"total", [&] { display.UpdateDuration(65.25); }, RecDoneDisplaysc::TotalText, "00:01:05.25"},
        {"track length", [&] { display.UpdateTrackDuration(271.25); }, RecDoneDisplaysc::DurationText, "04:31.25"},
        {"minutes stop at 99", [&] { display.UpdateTrackDuration(6125.25); }, RecDoneDisplaysc::DurationText,
         "99:05.25"},
        {"track number", [&] { display.UpdateTrackNumber(3); }, RecDoneDisplaysc::TrackText, "03"},
        {"long track number", [&] { display.UpdateTrackNumber(123); }, RecDoneDisplaysc::TrackText, "123"},
        {"no track", [&] { display.UpdateTrackNumber(-1); }, RecDoneDisplaysc::TrackText, ""},
    };
    for (const Case& c : cases) {
        c.update();
        EXPECT_EQ(display.Text(c.readOut), QLatin1String(c.text)) << c.what;
    }
}

TEST_F(SummaryDisplay, ItPaintsOnlyWhenAReadOutChanges)
{
    const Ref<RecDoneDisplaysc> display = place();
    display->UpdatePosition(1.5);
    // Taken as a baseline, since placing the display may paint as well; the later checks compare
    // against it.
    const std::int64_t first = display->paints;
    EXPECT_GE(first, 1);
    // 1.501 s still reads "00:00:01.50" at two decimals, whereas 1.52 s changes the text and costs
    // exactly one paint.
    display->UpdatePosition(1.501);
    EXPECT_EQ(display->paints, first) << "the same text: nothing painted";
    display->UpdatePosition(1.52);
    EXPECT_EQ(display->paints, first + 1);
}

TEST_F(SummaryDisplay, TheTrackLengthShowsOnlyWithATrackNumber)
{
    const Ref<RecDoneDisplaysc> display = place();
    display->UpdatePosition(3725.5);
    display->UpdateDuration(180);
    display->UpdateTrackDuration(60);
    // Grabbed after all three times are set, so the track number is the one thing that differs in
    // the next grab.
    const QImage blank = screen();
    display->UpdateTrackNumber(2);
    const QImage numbered = screen();
    guitest::saveScreen("ui-recording", "summary", numbered);
    // The 10s are the display's place on the canvas; 221 and 22 are measured from its own corner.
    const QRect lengthDigits(10 + 221, 10 + 22, 80, 20);
    int differ = 0;
    for (int y = lengthDigits.top(); y < lengthDigits.bottom(); ++y)
        for (int x = lengthDigits.left(); x < lengthDigits.right(); ++x)
            differ += blank.pixel(x, y) != numbered.pixel(x, y);
    EXPECT_GT(differ, 20) << "the track length appears with the number";
    display->UpdateTrackNumber(-1);
    EXPECT_EQ(display->Text(RecDoneDisplaysc::DurationText), QStringLiteral("01:00.00")) << "kept, not shown";
    const QImage cleared = screen();
    int still = 0;
    for (int y = lengthDigits.top(); y < lengthDigits.bottom(); ++y)
        for (int x = lengthDigits.left(); x < lengthDigits.right(); ++x)
            still += blank.pixel(x, y) != cleared.pixel(x, y);
    // Every compared pixel has to match the first grab, so digits left over from the earlier paint
    // would show up here.
    EXPECT_EQ(still, 0);
}
