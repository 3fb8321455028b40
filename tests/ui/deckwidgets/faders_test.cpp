// The mixer's volume faders, filter slider and filter mode switch under
// QTest's mouse: where the knob sits for a value, the strict grab zone, the
// codes a grab, a drag and a secondary click send to the panel that keeps
// the value, the no-action setter, the switch's halves and lit frames, and
// a grab of the mixer's controls.
#include "faderstest.h"

#include "tests/support/guiapp.h"
#include "ui/decks/faders/crossfadersliderra.h"
#include "ui/decks/faders/filtermodeselectra.h"
#include "ui/decks/faders/filtersliderra.h"
#include "ui/decks/faders/volumesliderra.h"
#include "ui/kit/gfx/giffext.h"
#include "ui/kit/skinmanager/skinlookup.h"

using namespace faderstest;
using platform::Ref;
using valuestest::boxNot;

namespace {

class Faders : public Fixture {};

const QRgb white = qRgb(255, 255, 255);

} // namespace

TEST_F(Faders, TheVolumeKnobSitsByTheValueAndIsGrabbedStrictlyInside)
{
    struct Case {
        double value;
        int top;
    };
    for (const Case& c : {Case{1, 0}, Case{0, 106}, Case{0.5, 53}, Case{0.333, 70}}) {
        SCOPED_TRACE(c.value);
        auto fader = place<volumesliderra>("volumeslider0", c.value, 20, 10);
        EXPECT_EQ(fader->ValueToPixel(), c.top);
        const QRect knob = boxNot(valuestest::drawn(*fader), white);
        EXPECT_EQ(knob, QRect(0, c.top, 62, 32)) << "the knob picture, at its own size";
    }
    auto fader = place<volumesliderra>("volumeslider0", 0.5, 20, 10);
    EXPECT_EQ(fader->wid, 62);
    EXPECT_EQ(fader->hei, 144);
    // The knob's top is at 53: 53 and 85 miss, 54 and 84 grab (code 42).
    struct Press {
        int y;
        bool grabs;
    };
    for (const Press& p : {Press{53, false}, Press{54, true}, Press{84, true}, Press{85, false}}) {
        SCOPED_TRACE(p.y);
        mixer->values["volumeslider0"] = 0.5;
        const QStringList got = click(30, p.y, 30, p.y - 10);
        if (p.grabs)
            EXPECT_EQ(got.value(0), "volumeslider0:42:0.5");
        else
            EXPECT_TRUE(got.isEmpty()) << got.join(' ').toStdString();
    }
}

TEST_F(Faders, AGrabReportsFirstAndEachDragStepWritesThenReports)
{
    auto fader = place<volumesliderra>("volumeslider0", 0.5, 20, 10);
    press(30, 60);
    EXPECT_EQ(mixer->reports, QStringList{"volumeslider0:42:0.5"}) << "mode 42 at the grab, before any move";
    move(30, 7);
    EXPECT_DOUBLE_EQ(mixer->values["volumeslider0"], 1.0) << "0.5 + 53 / 106";
    move(30, -30);
    release(30, -30);
    EXPECT_DOUBLE_EQ(mixer->values["volumeslider0"], 1.0) << "further up stays at 1";
    EXPECT_EQ(mixer->reports, QStringList({"volumeslider0:42:0.5", "volumeslider0:2:1", "volumeslider0:41:1",
                                           "volumeslider0:2:1", "volumeslider0:41:1"}));
    EXPECT_EQ(fader->ValueToPixel(), 0);

    // Down from the top: 0.5 per 53 pixels.
    press(30, 10);
    move(30, 63);
    release(30, 63);
    EXPECT_DOUBLE_EQ(mixer->values["volumeslider0"], 0.5);
}

TEST_F(Faders, ASecondaryClickSetsTheResetValueAndIsNotCaptured)
{
    struct Case {
        const char* name;
        double reset;
        double expected;
    };
    // A deck slider resets to 1; the mixer gives the master slider 0.5.
    int left = 20;
    for (const Case& c : {Case{"volumeslider1", 1.0, 1.0}, Case{"masterslider", 0.5, 0.5}}) {
        SCOPED_TRACE(c.name);
        auto fader = place<volumesliderra>(c.name, 0.2, left, 10);
        left += 70;
        fader->resetval = c.reset;
        // A press away from the knob (at 84..116): the knob need not be hit.
        const QStringList got = click(30, 20, 30, 60, Qt::RightButton);
        const QString v = QString::number(c.expected);
        EXPECT_EQ(got, QStringList({QString(c.name) + ":2:" + v, QString(c.name) + ":41:" + v}))
            << "set and reported once; the move after it drags nothing";
        EXPECT_DOUBLE_EQ(mixer->values[c.name], c.expected);
    }
}

TEST_F(Faders, TheFilterSliderGrabsItsKnobAndMovesThroughTheUsersSetter)
{
    struct Case {
        double value;
        int top;
    };
    for (const Case& c : {Case{1, 0}, Case{0, 90}, Case{0.25, 67}}) {
        SCOPED_TRACE(c.value);
        auto slider = place<FilterSliderra>("filterslider0", c.value, 160, 10);
        EXPECT_EQ(slider->ValueToPixel(), c.top);
        EXPECT_EQ(boxNot(valuestest::drawn(*slider), white).top(), c.top);
    }
    auto slider = place<FilterSliderra>("filterslider0", 0.5, 160, 10);
    EXPECT_EQ(QSize(int(slider->wid), int(slider->hei)), QSize(21, 119));

    // Top at 45: a press at 50 grabs, a drag to 95 gives 0.5 - 45 / 90.
    EXPECT_EQ(click(10, 50, 10, 95), QStringList({"filterslider0:2:0", "filterslider0:41:0"}));
    EXPECT_DOUBLE_EQ(mixer->values["filterslider0"], 0);

    mixer->values["filterslider0"] = 0.5;
    EXPECT_TRUE(click(10, 72, 10, 20).isEmpty()) << "72 is the knob's bottom edge: no grab";
    EXPECT_TRUE(click(10, 45, 10, 20).isEmpty()) << "nor its top edge";

    // A secondary click: 1, reported as the user's change.
    EXPECT_EQ(click(10, 100, 10, 100, Qt::RightButton), QStringList({"filterslider0:2:1", "filterslider0:41:1"}));

    // Valuev hands the value over again through action; the no-action
    // setter does not.
    mixer->reports.clear();
    slider->Valuev(0.4);
    EXPECT_EQ(mixer->reports, QStringList({"filterslider0:2:0.4", "filterslider0:2:0.4"}));
    mixer->reports.clear();
    slider->ValuevNoAction(0.3);
    EXPECT_EQ(mixer->reports, QStringList{"filterslider0:2:0.3"});
}

TEST_F(Faders, TheModeSwitchChoosesByHalfAndLightsTheContainersMode)
{
    auto modes = place<FilterModeSelectra>("filtermodecontrol0", 0, 200, 10);
    modes->Opened();
    EXPECT_EQ(QSize(int(modes->wid), int(modes->hei)), QSize(21, 36));
    for (int y : {18, 19}) {
        mixer->reports.clear();
        press(10, y);
        release(10, y);
        EXPECT_EQ(mixer->reports, QStringList{y == 18 ? "filtermodecontrol0:2:0" : "filtermodecontrol0:2:1"})
            << "18 is low pass, 19 high pass";
    }
    EXPECT_EQ(click(10, 30, 10, 5), QStringList({"filtermodecontrol0:2:1", "filtermodecontrol0:2:0"}))
        << "sliding between the halves switches live";
    EXPECT_EQ(modes->down, -1) << "released";

    // The frames: the strip's left column at each frame's middle.
    const Ref<giffext> lp = imageModul::giffe("cleftlpbutton", "cleftlpbuttonmask");
    const Ref<giffext> hp = imageModul::giffe("clefthpbutton", "clefthpbuttonmask");
    ASSERT_TRUE(lp && lp->p() && hp && hp->p());
    const auto frame = [](const Ref<giffext>& strip, int n) { return strip->p()->pv->image().pixel(3, 18 * n + 9); };
    ASSERT_EQ(QSet<QRgb>({frame(lp, 0), frame(lp, 1), frame(lp, 2), frame(lp, 3)}).size(), 4)
        << "the generated strip's four frames differ";

    // A panel that refuses the change keeps low pass lit while the high-pass
    // button shows its pressed frame.
    mixer->values["filtermodecontrol0"] = 0;
    mixer->refuse = true;
    press(10, 30);
    QImage shown = valuestest::drawn(*modes);
    EXPECT_EQ(shown.pixel(3, 9), frame(lp, 2)) << "low pass lit";
    EXPECT_EQ(shown.pixel(3, 27), frame(hp, 1)) << "high pass pressed, unlit";
    release(10, 30);
    shown = valuestest::drawn(*modes);
    EXPECT_EQ(shown.pixel(3, 27), frame(hp, 0));

    // The change query follows the deck's filter type.
    auto deck = valuestest::makeDeck();
    modes->pla = deck;
    deck->pst()->filtertypeval = 0;
    EXPECT_FALSE(modes->ContentChanged());
    deck->pst()->filtertypeval = 1;
    EXPECT_TRUE(modes->ContentChanged());
}

TEST_F(Faders, GrabOfTheMixersControls)
{
    auto deck0 = place<volumesliderra>("volumeslider0", 1.0, 10, 10);
    auto deck1 = place<volumesliderra>("volumeslider1", 0.333, 80, 10);
    auto master = place<volumesliderra>("masterslider", 0.5, 150, 10);
    auto filter = place<FilterSliderra>("filterslider0", 0.25, 230, 10);
    auto modes = place<FilterModeSelectra>("filtermodecontrol0", 1, 260, 10);
    modes->Opened();
    place<crossfadersliderra>("crossfaderslider", 0.5, 10, 170);
    // The focus ring shows on the slider pressed last.
    at = QPoint(230, 10);
    press(10, 70);
    release(10, 70);
    EXPECT_TRUE(filter->HasFocus);
    const QImage image = canvasImage();
    EXPECT_TRUE(guitest::saveScreen("ui-deck-widgets", "faders", image));
    EXPECT_TRUE(guitest::saveScreen("ui-deck-widgets", "filtermode-highpass",
                                    image.copy(260, 10, 21, 36).scaled(126, 216)));
    EXPECT_EQ(boxNot(image.copy(80, 10, 62, 144), image.pixel(79, 9)).top(), 70) << "the 0.333 knob";
}

TEST_F(Faders, DuringAnOptionDragTheVolumeFollowsWhileTheFilterOnlyMovesItsTemporaryValue)
{
    struct Case {
        const char* what;
        int grab;
        int to;
        double stored; // the panel's value after the drag
        int knob;      // the knob's top while the gesture runs
        bool offersValue;
    };
    // The volume writes the real value and draws the gesture's start; the
    // filter moves the temporary value and draws the real one. Both keep the
    // knob where it was.
    const Case cases[] = {{"volume", 60, 7, 1.0, 53, false}, {"filter", 50, 95, 0.5, 45, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const bool volume = QString(c.what) == "volume";
        Ref<LiveControlra> control;
        if (volume)
            control = place<volumesliderra>("volumeslider0", 0.5, 20, 10);
        else
            control = place<FilterSliderra>("filterslider0", 0.5, 160, 10);
        const QString name = control->s_name;
        keys.option = true;
        QTest::mousePress(canvas->canvas(), Qt::LeftButton, Qt::AltModifier, at + QPoint(10, c.grab));
        QTest::mouseMove(canvas->canvas(), at + QPoint(10, c.to));
        EXPECT_DOUBLE_EQ(mixer->values[name], c.stored);
        const std::int64_t top = volume ? platform::Cast<volumesliderra>(control)->ValueToPixel()
                                        : platform::Cast<FilterSliderra>(control)->ValueToPixel();
        EXPECT_EQ(top, c.knob);
        QTest::mouseRelease(canvas->canvas(), Qt::LeftButton, Qt::AltModifier, at + QPoint(10, c.to));
        keys.option = false;
        EXPECT_EQ(entries(fadeMenu()).contains("Value"), c.offersValue);
        canvas->StopMenu(false, true);
    }

    // An Option secondary click offers the timed sets instead of the reset.
    auto fader = place<volumesliderra>("volumeslider0", 0.2, 20, 10);
    keys.option = true;
    QTest::mousePress(canvas->canvas(), Qt::RightButton, Qt::AltModifier, at + QPoint(10, 20));
    QTest::mouseRelease(canvas->canvas(), Qt::RightButton, Qt::AltModifier, at + QPoint(10, 20));
    keys.option = false;
    EXPECT_TRUE(fadeMenu());
    EXPECT_DOUBLE_EQ(mixer->values["volumeslider0"], 0.2);
    canvas->StopMenu(false, true);
    (void)fader;
}
