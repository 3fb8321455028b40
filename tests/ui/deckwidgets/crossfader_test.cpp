// The crossfader under QTest's mouse: its strict grab zone, the drag and the
// centring secondary click with their codes, the mirrored knob and drag in
// an automatic mode with deck 1 playing, the key actions' positions and the
// time since the last release on the manual clock.
#include "faderstest.h"

#include "tests/support/guiapp.h"
#include "ui/decks/faders/crossfadersliderra.h"

using namespace faderstest;
using valuestest::boxNot;

namespace {

class Crossfader : public Fixture {
protected:
    platform::Ref<crossfadersliderra> fader(double v) { return place<crossfadersliderra>(Name, v, 20, 200); }
    // Automatic mode, deck 1 playing, the manual deck view off.
    static void mirrored()
    {
        Globals::MixModeValue = 2;
        Globals::NowPlaying = 1;
        Globals::ismanualdeckview = false;
    }
    double stored() { return mixer->values[Name]; }
    static QStringList codes(const QStringList& reports)
    {
        QStringList out;
        for (const QString& r : reports)
            out << r.section(':', 1, 1);
        return out;
    }
    static constexpr const char* Name = "crossfaderslider";
};

} // namespace

TEST_F(Crossfader, AtTheMiddleOnlyPressesStrictlyInsideTheKnobStartADrag)
{
    auto slider = fader(0.5);
    EXPECT_EQ(QSize(int(slider->wid), int(slider->hei)), QSize(257, 56));
    EXPECT_EQ(slider->ValueToPixel(slider->TrueValue(slider->valuet())), 109);
    for (int x : {109, 110, 140, 141}) {
        SCOPED_TRACE(x);
        mixer->values[Name] = 0.5;
        const QStringList got = click(x, 20, x + 10, 20);
        if (x == 110 || x == 140) {
            EXPECT_EQ(codes(got), QStringList({"2", "41"})) << "written, then reported";
            EXPECT_DOUBLE_EQ(stored(), 0.5 + 10 / 218.0);
        } else {
            EXPECT_TRUE(got.isEmpty()) << "beside the knob: no move, no drag";
            EXPECT_DOUBLE_EQ(stored(), 0.5);
        }
    }
    // At 1 the knob stands at 218 and is grabbed from 219 to 249.
    mixer->values[Name] = 1;
    EXPECT_EQ(slider->ValueToPixel(slider->TrueValue(slider->valuet())), 218);
    EXPECT_FALSE(click(249, 20, 200, 20).isEmpty());
    EXPECT_DOUBLE_EQ(stored(), 1 - 49 / 218.0);
}

TEST_F(Crossfader, ASecondaryClickCentresItAsTheUsersMove)
{
    fader(0.9);
    EXPECT_EQ(click(10, 20, 60, 20, Qt::RightButton),
              QStringList({"crossfaderslider:2:0.5", "crossfaderslider:41:0.5"}));
    EXPECT_DOUBLE_EQ(stored(), 0.5);
}

TEST_F(Crossfader, MirroredWhenAnAutomaticModePlaysDeckOne)
{
    auto slider = fader(0.8);
    EXPECT_FALSE(slider->Reversed());
    EXPECT_EQ(boxNot(valuestest::drawn(*slider), qRgb(255, 255, 255)).left(), 174) << "218 x 0.8";
    slider->Draw(nullptr, false, false);
    EXPECT_FALSE(slider->ContentChanged());

    mirrored();
    EXPECT_TRUE(slider->Reversed());
    EXPECT_TRUE(slider->ContentChanged()) << "the knob moves to its mirrored place without a new value";
    EXPECT_EQ(boxNot(valuestest::drawn(*slider), qRgb(255, 255, 255)).left(), 43) << "218 x 0.2, truncated";
    // 109 pixels to the right moves the stored position back by 0.5.
    click(50, 20, 159, 20);
    EXPECT_NEAR(stored(), 0.3, 1e-12);

    // The manual deck view keeps the crossfader unmirrored; a manual mode
    // too.
    Globals::ismanualdeckview = true;
    EXPECT_FALSE(slider->Reversed());
    Globals::ismanualdeckview = false;
    Globals::MixModeValue = 0;
    EXPECT_FALSE(slider->Reversed());
}

TEST_F(Crossfader, TheKeyActionsPositionsAndTheTimeSinceTheRelease)
{
    auto slider = fader(0.3);
    Globals::NowPlaying = 1;
    struct Case {
        std::int64_t mode;
        double asMode;
        double user;
    };
    // From deck 1's side in every mode; the keys mirror only in automatic
    // modes.
    for (const Case& c : {Case{0, 0.7, 0.3}, Case{1, 0.7, 0.7}, Case{2, 0.7, 0.7}}) {
        SCOPED_TRACE(c.mode);
        Globals::MixModeValue = c.mode;
        EXPECT_DOUBLE_EQ(slider->ValueASMode(), c.asMode);
        EXPECT_DOUBLE_EQ(slider->ValueUser(), c.user);
    }
    // Clamped, then mirrored; the request kept; written without a code 41.
    mixer->reports.clear();
    slider->ValueUser(1.3);
    EXPECT_DOUBLE_EQ(stored(), 0);
    EXPECT_DOUBLE_EQ(slider->ActualValue(), 1.3);
    EXPECT_EQ(mixer->reports, QStringList{"crossfaderslider:2:0"});

    // The release of a drag starts the LastMoved count.
    Globals::MixModeValue = 0;
    mixer->values[Name] = 0.5;
    click(120, 20, 130, 20);
    clock.advanceTicks(90);
    EXPECT_DOUBLE_EQ(slider->LastMoved(), 1.5);
}

TEST_F(Crossfader, AnOptionDragMovesTheShownKnobAndReportsItsPosition)
{
    auto slider = fader(0.5);
    keys.option = true;
    QTest::mousePress(canvas->canvas(), Qt::LeftButton, Qt::AltModifier, at + QPoint(120, 20));
    QTest::mouseMove(canvas->canvas(), at + QPoint(229, 20));
    EXPECT_DOUBLE_EQ(stored(), 0.5) << "the stored position waits for the timed set";
    EXPECT_EQ(slider->ValueToPixel(slider->TrueValue(slider->valuet())), 218) << "the knob shows the gesture";
    EXPECT_EQ(mixer->reports.filter(":41:").value(0), "crossfaderslider:41:1") << "the shown position";
    QTest::mouseRelease(canvas->canvas(), Qt::LeftButton, Qt::AltModifier, at + QPoint(229, 20));
    keys.option = false;
    EXPECT_TRUE(entries(fadeMenu()).contains("Value"));
    canvas->StopMenu(false, true);
}
