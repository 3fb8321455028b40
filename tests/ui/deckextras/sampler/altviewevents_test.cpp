// The alternative deck view's answers to the user on an offscreen canvas
// with the generated skin: the knobs on the shown player's deck state
// (the two equalisers sharing their bands), "Rev", the elapsed display
// stepping the time precision, the tempo percent typed with a comma or a
// point, and the background menu of decks C to G.
#include "../../kit/host/inputtest.h"
#include "tests/ui/kit/skinmanager/skintest.h"

#include "base/globals/globalobjects.h"
#include "base/globals/globalsettings.h"
#include "base/settings/prefs.h"
#include "model/decks/ppla.h"
#include "model/decks/pplastate.h"
#include "platform/softlib.h"
#include "ui/decks/deckaltview.h"
#include "ui/decks/readouts/digitdisplaysc.h"
#include "ui/decks/wave/wavec.h"
#include "ui/kit/buttons/fourmodebuttonra.h"
#include "ui/kit/dialogs/dialogfield.h"
#include "ui/kit/dialogs/valuewin.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/skin/scrollbarpictures.h"
#include "ui/kit/skinmanager/skinchange.h"
#include "ui/kit/skinmanager/skinlookup.h"
#include "ui/kit/skinmanager/timedigits.h"
#include "ui/kit/values/knobs/knob28ra.h"
#include "ui/kit/values/sliders/pitchslidersc.h"
#include "ui/kit/widgets/knobs/knob38ra.h"
#include "ui/kit/widgets/panels/splitterviewsc.h"
#include "ui/kit/widgets/smalltimedisplaysc.h"
#include "base/values/tabclass.h"
#include "ui/lists/songlistsc.h"
#include "ui/main/maw.h"

#include <QTest>

#include <gtest/gtest.h>

using platform::New;
using platform::Ref;
using platform::Variant;

namespace {

// Fixture for a view driven in two ways: ask() sends events straight to interfacEvents, and real
// mouse clicks go through the canvas. SetUp replaces process-wide globals with fresh ones and
// TearDown puts them back, so that no test sees another's settings.
class AltViewEvents : public inputtest::Fixture {
protected:
    void SetUp() override
    {
        inputtest::Fixture::SetUp();
        platform::SetExecutableDirectory(ZEMBRIO_BUNDLE_DIR "/bin");
        skintest::freshSkin();
        imageModul::UpdateSkin();
        Globals::CreateGrophics2();
        imageModul::CreateTimePics();
        // Each global is saved before it is replaced; TearDown relies on these copies.
        savedPrefs = Globals::Prefs;
        Globals::Prefs = New<pprefs>();
        Globals::Prefs->InitPrefs();
        savedTab = Globals::ctab;
        Globals::ctab = New<TabClass>();
        Globals::ctab->Constructor(false);
        savedLong = Globals::isLongTimeval;
        savedRowHeight = Globals::ListRowHeight;
        Globals::ListRowHeight = 16;
        savedWindow = Globals::mainWindow;
    }
    void TearDown() override
    {
        // Drops the fixture's own references to the views while the test's globals are still in
        // place.
        made.clear();
        // A value window can outlive a test that stopped at a failed assertion, and the next test
        // would then find it through exists().
        if (valuewin::exists())
            valuewin::instance()->Closer();
        Globals::mainWindow = savedWindow;
        Globals::isLongTimeval = savedLong;
        Globals::ListRowHeight = savedRowHeight;
        Globals::ctab = savedTab;
        Globals::Prefs = savedPrefs;
        platform::SetExecutableDirectory({});
        inputtest::Fixture::TearDown();
    }
    // A built view on the shown canvas, which is the main window's canvas.
    Ref<deckaltviewsc> view(std::int64_t index, const QString& label = QString())
    {
        auto v = New<deckaltviewsc>();
        // The last argument is true just when a label is given, so view(0) builds an ordinary
        // deck.
        v->Constructor(index, 0, label, !label.isEmpty());
        v->Construct();
        made.push_back(v);
        // The first view makes the canvas and the main window; later views in the same test share
        // them.
        if (!canvas) {
            makeCanvas(1024, 150);
            Globals::mainWindow = New<maw>();
            Globals::mainWindow->interf = canvas;
        }
        // Every view goes to the corner at 0, 0, so a test that wants a second one must first
        // remove the first, or the two would overlap.
        canvas->adder(0, v, 0, 0, false, false);
        canvas->DrawAll(nullptr, false, 0);
        return v;
    }
    // Sends one event and returns the view's answer. The two closing flags follow from the code: 0
    // asks for the shown value, 2 sets it, and other codes such as 6 or 9 go out with both flags
    // false. For example, code 2 with 0.2 on "four low" sets the band, and code 0 on "low" then
    // answers 0.2.
    static Variant ask(const Ref<deckaltviewsc>& v, const char* name, std::int64_t code, double value = 0)
    {
        return v->interfacEvents(QString::fromLatin1(name), Variant(value), code, 0, nullptr, code == 0, code == 2);
    }
    static QPoint centre(const Ref<sc>& c)
    {
        return {int(c->RealLeft() + c->wid / 2), int(c->RealTop() + c->hei / 2)};
    }

    std::vector<Ref<deckaltviewsc>> made;
    Ref<pprefs> savedPrefs;
    Ref<TabClass> savedTab;
    Ref<maw> savedWindow;
    std::int64_t savedLong = 0;
    std::int64_t savedRowHeight = 0;
};

TEST_F(AltViewEvents, KnobsSetAndShowTheDeckStateWithSharedEqualiserBands)
{
    const Ref<deckaltviewsc> v = view(0);
    const pplastate& state = *v->pt()->pst();
    struct Case {
        const char* turned;
        double value;
        const char* alsoShows; // the knob of the other equaliser on the same band
    } cases[] = {
        {"gain", 1.0, "gain"},           {"filtq", 0.3, "filtq"},       {"four low", 0.2, "low"},
        {"low", 0.7, "four low"},        {"mid", 0.4, "four mid low"},  {"four hi", 0.9, "hi"},
    };
    // The rows build on one deck state, so their order counts: "four low" sets 0.2, then "low"
    // overwrites the same band with 0.7, which the last check of this test reads.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.turned);
        ask(v, c.turned, 2, c.value);
        EXPECT_DOUBLE_EQ(ask(v, c.turned, 0).DoubleValue(), c.value);
        EXPECT_DOUBLE_EQ(ask(v, c.alsoShows, 0).DoubleValue(), c.value);
    }
    EXPECT_DOUBLE_EQ(state.gainval, 1.0);
    // Holds the 0.4 left by the "mid" row, to show that turning "four mid hi" leaves it alone.
    const double mid = state.midval;
    ask(v, "four mid hi", 2, 0.15);
    EXPECT_DOUBLE_EQ(state.midhival, 0.15);
    EXPECT_DOUBLE_EQ(ask(v, "mid", 0).DoubleValue(), mid) << "the middle-high band is the four-band's own";
    // A knob on the canvas reads its value through the view.
    EXPECT_DOUBLE_EQ(v->eq[0]->valuet(), 0.7);
}

TEST_F(AltViewEvents, RevLightsExactlyWhileTheDeckPlaysBackwards)
{
    const Ref<deckaltviewsc> v = view(0);
    // Each code 2 event toggles the direction. The deck starts forwards, so three presses give 1,
    // 0, 1.
    for (std::int64_t expected : {1, 0, 1}) {
        ask(v, "rev", 2);
        EXPECT_EQ(v->pt()->pst()->reverse, expected);
        EXPECT_EQ(ask(v, "Rev", 0).BooleanValue(), expected == 1);
    }
    // The loop ended with reverse at 1, so a release that toggled would show up here as 0.
    ask(v, "Rev", 6);
    EXPECT_EQ(v->pt()->pst()->reverse, 1) << "a release changes nothing";
    EXPECT_EQ(ask(v, "sync", 0).type(), Variant::Type::Nothing) << "sync never lights";
}

TEST_F(AltViewEvents, ClicksOnElapsedStepThePrecisionAndRemainingDoesNothing)
{
    const Ref<deckaltviewsc> v = view(1);
    Globals::isLongTimeval = 0;
    QTest::mouseClick(canvas->canvas(), Qt::LeftButton, {}, centre(v->remaining));
    EXPECT_EQ(Globals::isLongTimeval, 0);
    // Seeded with the value after the click on the remaining display, so the list reads as the
    // full cycle: 0, 1, 2 and back to 0.
    std::vector<std::int64_t> seen{Globals::isLongTimeval};
    for (int k = 0; k < 3; ++k) {
        QTest::mouseClick(canvas->canvas(), Qt::LeftButton, {}, centre(v->elapsed));
        seen.push_back(Globals::isLongTimeval);
    }
    EXPECT_EQ(seen, (std::vector<std::int64_t>{0, 1, 2, 0}));
    EXPECT_TRUE(guitest::saveScreen(QStringLiteral("ui-deck-extras"), QStringLiteral("altview-events"),
                                    canvas->dbpv->pv->image().copy(0, 0, 1024, 150)));
}

TEST_F(AltViewEvents, ATypedTempoPercentIsAppliedWithACommaOrAPoint)
{
    const Ref<deckaltviewsc> v = view(0);
    pplastate& state = *v->pt()->pst();
    // Both assertions are preconditions: the rate expected below is worked out for this mode of
    // the tempo control.
    ASSERT_EQ(state.viewmodev, 0) << "the tempo control shows the tempo factor";
    ASSERT_EQ(state.bpm, 0);
    pitchslidersc& pitch = *v->pt()->cont_pitch;
    for (const char* typed : {"12,5", "12.5"}) {
        SCOPED_TRACE(typed);
        // Reset in each pass, or the second spelling could pass on the value the first one left.
        state.tempov = 0;
        // Code 9 on "percent" opens the value window and answers true.
        EXPECT_TRUE(ask(v, "percent", 9).BooleanValue());
        ASSERT_TRUE(valuewin::exists());
        const Ref<valuewin> window = valuewin::instance();
        // The window must point back to this view, since saving has to change this deck's tempo.
        EXPECT_EQ(window->returnTo.Get(), Ref<sc>(v));
        window->NameField->Text(QString::fromLatin1(typed));
        window->Save(true);
        EXPECT_DOUBLE_EQ(state.tempov, pitch.convertpercentagetorate(0.125));
        // Guards the check above: had the conversion given 0, a save that did nothing would have
        // passed too.
        EXPECT_NE(state.tempov, 0);
    }
}

TEST_F(AltViewEvents, TheBackgroundMenuOfDecksCToGFlipsTheirLoopingFlag)
{
    const Ref<deckaltviewsc> sample = view(0, QStringLiteral("deckalt transitionsampleprelisten"));
    const auto rightClickBackground = [&](const Ref<deckaltviewsc>& v) {
        // Cleared first, so that a menu left from an earlier click can't be taken for the answer
        // to this one.
        canvas->CurrentMenu = nullptr;
        QTest::mouseClick(canvas->canvas(), Qt::RightButton, {}, QPoint(int(v->RealLeft()) + 450, int(v->RealTop()) + 147));
        return canvas->CurrentMenu;
    };
    EXPECT_FALSE(rightClickBackground(sample)) << "a transition-sample deck has no background menu";
    // The next view takes the same place on the canvas, so this one has to go before the click is
    // repeated.
    canvas->RemovescItem(sample);

    const Ref<deckaltviewsc> deckE = view(2);
    Globals::ctab->boolv[14] = true;
    const Ref<DMenu> menu = rightClickBackground(deckE);
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->name, QStringLiteral("bk rightclick menu"));
    ASSERT_EQ(menu->Items.size(), 1u);
    EXPECT_EQ(menu->Items[0]->text, QStringLiteral("Looping"));
    EXPECT_TRUE(menu->Items[0]->Checked);
    // The counter is static and may already have run up, so only its growth is compared.
    const std::int64_t layouts = maw::UpdUICount;
    // The choice is made by hand: the item is marked on the menu, then the menu is handed to the
    // view.
    menu->SelectedItem(0);
    deckE->MenuSelectionev(menu);
    EXPECT_FALSE(Globals::ctab->boolv[14]);
    EXPECT_GT(maw::UpdUICount, layouts) << "the main window laid out again";
    // The view goes by the menu's name. Had it accepted this one, the flag would have flipped back
    // to true.
    auto other = New<DMenu>();
    other->name = QStringLiteral("another");
    deckE->MenuSelectionev(other);
    EXPECT_FALSE(Globals::ctab->boolv[14]);
}

} // namespace
