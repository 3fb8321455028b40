// The "Pauser Mouse" panel on an offscreen canvas that is the main window's,
// over the generated skin, driven by QTest: its row of controls, the
// settings its controls write and show, what it copies into its cycle and
// when, the players its "dest" rows stand for, and the main window's making,
// placing and stepping of it. Grab to build/screens/ui-deck-panels/.

#include "autopausetest.h"

#include "base/globals/globalobjects.h"
#include "base/globals/globalsettings.h"
#include "base/globals/skincolors.h"
#include "model/effects/effgrid.h"
#include "ui/library/tabs/maintabpanelsc.h"
#include "base/values/tabclass.h"
#include "tests/support/guiapp.h"
#include "tests/ui/kit/skinmanager/skintest.h"
#include "ui/decks/autopause/pausermouse.h"
#include "ui/decks/autopause/pausermousesc.h"
#include "ui/decks/deckaltview.h"
#include "ui/kit/buttons/fourmodebuttonra.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/skin/progrophics.h"
#include "ui/kit/skinmanager/skinchange.h"
#include "ui/kit/values/sliders/horizontalsliderra.h"
#include "ui/kit/widgets/popupscra.h"
#include "ui/main/menus/mawpopupchoice.h"
#include "platform/exceptions.h"
#include "platform/gui/picture.h"
#include "ui/kit/gfx/pocture.h"

#include <QTest>
#include <QWidget>

using platform::New;
using platform::Ref;

namespace {

// Fixture that puts a real canvas under a fresh main window and makes two decks the mixer's
// players. Each test fills panel itself, since some have to change settings or globals before the
// panel is made. The helpers and TearDown work on whichever panel that member currently holds. The
// globals replaced here are process-wide, so zoom, main window, skin and executable directory are
// put back afterwards for later tests.
class PauserPanel : public autopausetest::Fixture {
protected:
    void SetUp() override
    {
        autopausetest::Fixture::SetUp();
        // Both zoom values are kept because TearDown restores both. The tests compare positions
        // and sizes as plain pixel numbers, which is why the zoom is then fixed at 1.
        savedZoom = {ProGrophics::GUIzoom, ProGrophics::guizoom2};
        ProGrophics::GUIzoom = 1;
        platform::SetExecutableDirectory(ZEMBRIO_BUNDLE_DIR "/bin");
        skintest::freshSkin();
        imageModul::UpdateSkin();
        canvas = New<pgui>();
        // Large enough for the whole 1024 by 37 panel, so that each control can be reached by
        // mouse events and appears in the grabbed image.
        canvas->canvas()->resize(1040, 60);
        canvas->Construct();
        canvas->unlock();
        canvas->canvas()->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(canvas->canvas()));
        savedWindow = Globals::mainWindow;
        // The pop-ups open their menu on the main window's canvas. Making this canvas its interf
        // is what lets choose() find the menu in canvas->CurrentMenu.
        Globals::mainWindow = New<maw>();
        Globals::mainWindow->interf = canvas;
        a = openDeck(1);
        b = openDeck(2);
        // The order matters: index 0 is the deck expected for row "Deck A" and index 1 the one for
        // "Deck B" in mix mode 0.
        mawra::pla = {a, b};
    }
    void TearDown() override
    {
        // The cycle holds a reference to its target deck, so it has to let go before the decks are
        // dropped below. The check covers a test that stopped before making a panel.
        if (panel)
            panel->ppauser->pla = nullptr;
        panel = nullptr;
        // The main window's build step leaves its panel in this global. Without clearing it the
        // panel would outlive the canvas it was added to.
        playbackOptions::ppausermouse = nullptr;
        a = b = nullptr;
        canvas->Destruct(0);
        canvas = nullptr;
        Globals::mainWindow = savedWindow;
        skintest::freshSkin();
        ProGrophics::GUIzoom = savedZoom.first;
        ProGrophics::guizoom2 = savedZoom.second;
        platform::SetExecutableDirectory({});
        autopausetest::Fixture::TearDown();
    }

    // A constructed panel at the top of the canvas.
    Ref<pausermousesc> makePanel()
    {
        // The panel is added at 0, 0, so the lef and topp of its controls can be used directly as
        // canvas coordinates. centre(), dragSlider() and the image comparisons depend on that.
        auto made = New<pausermousesc>();
        made->Constructor();
        made->Construct();
        canvas->adder(0, made, 0, 0, false, false);
        return made;
    }
    // Finds a control of the current panel by its exact name. An unknown name is recorded with
    // ADD_FAILURE because gtest's fatal assertions can't be used in a function that returns a
    // value.
    Ref<sc> control(const QString& name) const
    {
        for (const Ref<sc>& c : panel->Controls)
            if (c->s_name == name)
                return c;
        ADD_FAILURE() << "no control " << name.toStdString();
        return nullptr;
    }
    QPoint centre(const Ref<sc>& c) const { return QPoint(int(c->lef + c->wid / 2), int(c->topp + c->hei / 2)); }
    void click(const Ref<sc>& c) { QTest::mouseClick(canvas->canvas(), Qt::LeftButton, {}, centre(c)); }
    // Opens the pop-up with a click and chooses the row, as the main
    // window hands a pop-up's choice back.
    void choose(const QString& name, std::int64_t row)
    {
        // The menu has to be taken from the canvas before StopMenu closes it; the reference held
        // here keeps it usable for the selection that follows. The ASSERTs only leave this helper,
        // so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop the test as well.
        const Ref<PopupscRA> popup = platform::Cast<PopupscRA>(control(name));
        click(popup);
        const Ref<DMenu> menu = canvas->CurrentMenu;
        ASSERT_TRUE(menu) << "the pop-up's menu opened on the main window's canvas";
        EXPECT_EQ(menu, popup->themenu);
        canvas->StopMenu(false, true);
        menu->SelectedItem(row);
        ASSERT_TRUE(mawmenus::interf_MenuSelection_popup(menu));
    }
    // Drags the slider's handle by dx pixels.
    void dragSlider(const QString& name, int dx)
    {
        // The press point follows the current value through ValueToPixel, so a drag starts on the
        // handle wherever it stands. The move is sent in two steps, and the release is at the same
        // point as the last one.
        const Ref<HorizontalSliderRA> s = platform::Cast<HorizontalSliderRA>(control(name));
        const QPoint from(int(s->lef + s->lefw + s->ValueToPixel() + 10), int(s->topp + 10));
        QTest::mousePress(canvas->canvas(), Qt::LeftButton, {}, from);
        QTest::mouseMove(canvas->canvas(), from + QPoint(dx / 2, 0));
        QTest::mouseMove(canvas->canvas(), from + QPoint(dx, 0));
        QTest::mouseRelease(canvas->canvas(), Qt::LeftButton, {}, from + QPoint(dx, 0));
    }
    QVariant shown(const QString& name, std::int64_t kind)
    {
        // Asks the control as the panel's own drawing would identify it, by name and event kind,
        // and returns the answer as text. Kind 31 gives a slider's label, while kind 0, used
        // directly in the tests, gives a control's value.
        const platform::Variant v = control(name)->interfaceEvents(platform::Variant(std::int64_t(0)), kind);
        return QVariant(v.StringValue());
    }
    // Reads through panel on each call, so after a test replaces the panel this means the new
    // panel's cycle. A panel must have been made first.
    pausermouse& cycle() const { return *panel->ppauser; }

    Ref<pgui> canvas;
    Ref<maw> savedWindow;
    Ref<pausermousesc> panel;
    Ref<autopausetest::Deck> a, b;
    std::pair<double, double> savedZoom;
};

TEST_F(PauserPanel, SixControlsInARowFourPixelsApart)
{
    panel = makePanel();
    EXPECT_EQ(panel->wid, 1024);
    EXPECT_EQ(panel->hei, 37);
    // A width of -1 means the width isn't checked. The running x still advances by the control's
    // real width plus 4, so the position of the next control is checked in either case.
    struct Expected {
        const char* name;
        std::int64_t width;
    };
    const Expected row[] = {{"Enable", -1},      {"dest", 108},    {"pause after", 190},
                            {"repeat after", 190}, {"nrepeats", 56}, {"continue after", 190}};
    ASSERT_EQ(panel->Controls.size(), std::size(row));
    std::int64_t x = 4;
    for (std::size_t i = 0; i < std::size(row); ++i) {
        const Ref<sc>& c = panel->Controls[i];
        SCOPED_TRACE(row[i].name);
        EXPECT_EQ(c->s_name, QString::fromUtf8(row[i].name));
        EXPECT_EQ(c->lef, x);
        EXPECT_EQ(c->topp, 3);
        EXPECT_EQ(c->hei, 21);
        if (row[i].width > 0)
            EXPECT_EQ(c->wid, row[i].width);
        x += c->wid + 4;
    }
    EXPECT_TRUE(platform::IsA<fourmodebuttonRA>(panel->Controls[0]));
    const QStringList dest = platform::Cast<PopupscRA>(control(QStringLiteral("dest")))->Item;
    EXPECT_EQ(dest, (QStringList{"Lib Prelisten", "Plist Prelisten", "Deck A", "Deck B", "Deck C", "Deck D", "Deck E",
                                 "Deck F", "Deck G"}));
    const QStringList counts = platform::Cast<PopupscRA>(control(QStringLiteral("nrepeats")))->Item;
    EXPECT_EQ(counts.first(), QStringLiteral("1x"));
    EXPECT_EQ(counts.last(), QStringLiteral("9x"));
    EXPECT_EQ(counts.size(), 9);

    canvas->DrawAll(nullptr, false, 0);
    const QImage off = canvas->dbpv->pv->image().copy(0, 0, 1024, 37);
    // Written straight to the settings, without a click, so nothing has redrawn the controls yet.
    // DrawAllControls2 has to come before the second DrawAll for the new values to appear in the
    // image.
    Globals::Prefs->SetInt(QStringLiteral("pausermouse enab"), 1);
    Globals::Prefs->SetInt(QStringLiteral("pausermouse dest"), 3);
    panel->DrawAllControls2();
    canvas->DrawAll(nullptr, false, 0);
    const QImage image = canvas->dbpv->pv->image().copy(0, 0, 1024, 37);
    // Only the rectangle of "Enable" is compared. The "dest" setting changed too, so comparing the
    // whole row could succeed without the button having changed.
    const Ref<sc> enable = panel->Controls[0];
    EXPECT_NE(image.copy(int(enable->lef), 3, int(enable->wid), 21), off.copy(int(enable->lef), 3, int(enable->wid), 21))
        << "\"Enable\" shows down while the cycle is on";
    EXPECT_TRUE(guitest::saveScreen(QStringLiteral("ui-deck-panels"), QStringLiteral("autopause"), image));
    // Counts colour changes between neighbouring pixels along y = 14. The controls span y = 3 to
    // 23, so this line crosses all of them, and an undrawn, uniform row would count 0.
    int changes = 0;
    for (int px = 1; px < 1024; ++px)
        changes += image.pixel(px, 14) != image.pixel(px - 1, 14);
    EXPECT_GT(changes, 40) << "the row of controls is drawn";
}

// A slider value v stands for v * v * 239 + 1 seconds, from 1 s at 0 to 240 s at 1. With nothing
// stored, the cycle takes v = 0.2, giving 0.04 * 239 + 1 = 10.56 s, whereas the controls report v
// = 0.25, giving 0.0625 * 239 + 1 = 15.9375 s, shown as "15.9s".
TEST_F(PauserPanel, NothingStoredShowsAQuarterWhileTheCycleRunsWithTenPointFiveSixSeconds)
{
    panel = makePanel();
    EXPECT_DOUBLE_EQ(cycle().pauseaftersecs, 0.2 * 0.2 * 239 + 1);
    EXPECT_DOUBLE_EQ(cycle().repeataftersecs, 10.56);
    EXPECT_DOUBLE_EQ(cycle().continueaftersecs, 10.56);
    EXPECT_EQ(cycle().repeatx, 2) << "row 1, \"2x\"";
    EXPECT_FALSE(cycle().enabled);
    EXPECT_EQ(cycle().pla, maw::PreviewPlayer);
    struct Label {
        const char* name;
        const char* away;
    };
    // A slider shows its short name until the mouse is over it, and then its time. Setting
    // mentered by hand stands in for the mouse entering and leaving.
    for (const Label l : {Label{"pause after", "pause"}, Label{"repeat after", "repeat"},
                          Label{"continue after", "continue"}}) {
        SCOPED_TRACE(l.name);
        const Ref<sc> s = control(QString::fromUtf8(l.name));
        EXPECT_EQ(s->interfaceEvents(platform::Variant(std::int64_t(0)), 0).DoubleValue(), 0.25);
        EXPECT_EQ(shown(s->s_name, 31).toString(), QString::fromUtf8(l.away));
        s->mentered = 1;
        EXPECT_EQ(shown(s->s_name, 31).toString(), QStringLiteral("15.9s"));
        s->mentered = 0;
    }
    EXPECT_FALSE(control(QStringLiteral("Enable"))->interfaceEvents(platform::Variant(std::int64_t(0)), 0).BooleanValue());
    EXPECT_EQ(control(QStringLiteral("nrepeats"))->interfaceEvents(platform::Variant(std::int64_t(0)), 0).IntegerValue(), 1);
    EXPECT_TRUE(control(QStringLiteral("dest"))->interfaceEvents(platform::Variant(std::int64_t(0)), 99).IsNull())
        << "a kind the panel does not handle gives nothing";
}

// Follows each control from the mouse action to the stored setting and on to the cycle, then
// builds a second panel to show that the settings alone carry the state over.
TEST_F(PauserPanel, ItsControlsSetTheCyclesSettingsAndKeepThem)
{
    panel = makePanel();
    const Ref<sc> enable = control(QStringLiteral("Enable"));
    click(enable);
    EXPECT_EQ(Globals::Prefs->Int(QStringLiteral("pausermouse enab"), 0), 1);
    EXPECT_TRUE(cycle().enabled);
    EXPECT_TRUE(platform::Cast<fourmodebuttonRA>(enable)->Value()) << "shown down while the cycle is on";

    ASSERT_NO_FATAL_FAILURE(choose(QStringLiteral("dest"), 3));
    EXPECT_EQ(Globals::Prefs->Int(QStringLiteral("pausermouse dest"), 0), 3);
    EXPECT_EQ(cycle().pla, Ref<ppla>(b)) << "\"Deck B\" in the manual mix mode";
    ASSERT_NO_FATAL_FAILURE(choose(QStringLiteral("nrepeats"), 4));
    EXPECT_EQ(Globals::Prefs->Int(QStringLiteral("pausermouse nrepeats"), 1), 4);
    EXPECT_EQ(cycle().repeatx, 5) << "\"5x\"";

    // The passage runs on deck B; moving a slider changes the running
    // phase's length without a reset.
    b->ppla::Position(false, false, 0, 2);
    panel->timer();
    ASSERT_EQ(b->reset1, 1);
    // reset1 turns 1 when a step starts a passage on the playing deck, and a reset of the cycle
    // puts it back to 0. An unchanged counter together with reset1 still at 1 therefore proves
    // that the slider drags below did not restart the passage.
    const double began = cycle().counter;
    // 400 pixels is more than the 190 pixel width of the slider, so the value stops at its end: 1
    // gives 239 + 1 = 240 s. The drag of -400 below stops at 0 in the same way, which gives 1 s.
    dragSlider(QStringLiteral("pause after"), 400);
    EXPECT_DOUBLE_EQ(Globals::Prefs->Float(QStringLiteral("pausermouse pa"), 0), 1);
    EXPECT_DOUBLE_EQ(cycle().pauseaftersecs, 240);
    dragSlider(QStringLiteral("repeat after"), -400);
    EXPECT_DOUBLE_EQ(cycle().repeataftersecs, 1);
    // A short drag that ends between the limits. Its exact value depends on the slider's pixel
    // scale, so the test checks only the range and that the cycle's time follows from the stored
    // value.
    dragSlider(QStringLiteral("continue after"), -15);
    const double ca = Globals::Prefs->Float(QStringLiteral("pausermouse ca"), 0);
    EXPECT_GT(ca, 0);
    EXPECT_LT(ca, 0.25);
    EXPECT_DOUBLE_EQ(cycle().continueaftersecs, ca * ca * 239 + 1);
    EXPECT_EQ(cycle().counter, began) << "no reset";
    EXPECT_EQ(b->reset1, 1);
    // With the earlier 10.56 s the deck would pause at this step, since 100 s is well past 10.56 +
    // 1.2 s. Still playing shows that the running phase uses the new length.
    advanceSecs(100);
    panel->timer();
    EXPECT_TRUE(b->IsPlaying()) << "100 s is within the new 240 + 1.2 s";

    // Another panel shows and runs with what was kept.
    canvas->RemovescItem(panel);
    // Keeps the replaced panel reachable after panel is reassigned. TearDown releases the deck of
    // the current panel only, so this one's cycle has to be released by hand further down.
    const Ref<pausermousesc> first = panel;
    panel = makePanel();
    EXPECT_TRUE(platform::Cast<fourmodebuttonRA>(control(QStringLiteral("Enable")))->Value());
    EXPECT_EQ(platform::Cast<PopupscRA>(control(QStringLiteral("dest")))->listn(), 3);
    EXPECT_EQ(platform::Cast<PopupscRA>(control(QStringLiteral("nrepeats")))->listn(), 4);
    EXPECT_DOUBLE_EQ(cycle().pauseaftersecs, 240);
    EXPECT_DOUBLE_EQ(cycle().repeataftersecs, 1);
    EXPECT_EQ(cycle().pla, Ref<ppla>(b));
    first->ppauser->pla = nullptr;

    // Switched off: stored 0, and the cycle resets on every step.
    click(control(QStringLiteral("Enable")));
    EXPECT_EQ(Globals::Prefs->Int(QStringLiteral("pausermouse enab"), 0), 0);
    EXPECT_FALSE(cycle().enabled);
    panel->timer();
    EXPECT_EQ(b->reset1, 0);
}

// Each row is resolved to a player when updatepauser runs, using the mix mode and deck numbers of
// that moment. The cycle is reset only if the resolved player differs from the one it already has.
TEST_F(PauserPanel, TheDestinationRowsStandForTheirPlayersAndANewOneResetsTheCycle)
{
    auto preview = openDeck(3);
    auto editor = openDeck(4);
    auto altC = openDeck(5);
    maw::PreviewPlayer = preview;
    mawra::editorplayer = editor;
    auto viewC = New<deckaltviewsc>();
    viewC->pla = altC;
    playbackOptions::deckaltview[0] = viewC;
    panel = makePanel();
    struct Case {
        std::int64_t row;
        std::int64_t mixMode;
        std::int64_t nowPlaying;
        Ref<ppla> target;
    };
    // In mix mode 0 rows 2 and 3 are fixed to the first and second deck, even with NowPlaying at
    // 1. In mode 2 row 2 means the playing deck and row 3 the other, so with NowPlaying at 1 they
    // swap. Row 4, "Deck C", takes its player from the first alternative deck view.
    const Case cases[] = {
        {0, 0, 0, preview}, {1, 0, 0, editor}, {2, 0, 1, a}, {3, 0, 1, b},
        {2, 2, 1, b},       {3, 2, 1, a},      {2, 1, 0, a}, {4, 0, 0, altC},
    };
    for (const Case& c : cases) {
        // Packs the case into one number for a failure message: row 2, mix mode 2 and NowPlaying 1
        // read as 221.
        SCOPED_TRACE(c.row * 100 + c.mixMode * 10 + c.nowPlaying);
        Globals::MixModeValue = c.mixMode;
        Globals::NowPlaying = c.nowPlaying;
        Globals::otherdeck = 1 - c.nowPlaying;
        Globals::Prefs->SetInt(QStringLiteral("pausermouse dest"), c.row);
        panel->updatepauser();
        EXPECT_EQ(cycle().pla, c.target);
    }
    // A new target starts the cycle over; the same one does not.
    Globals::MixModeValue = 0;
    Globals::Prefs->SetInt(QStringLiteral("pausermouse enab"), 1);
    Globals::Prefs->SetInt(QStringLiteral("pausermouse dest"), 2);
    panel->updatepauser();
    a->ppla::Position(false, false, 0, 1);
    panel->timer();
    ASSERT_EQ(a->reset1, 1);
    panel->updatepauser();
    EXPECT_EQ(a->reset1, 1) << "the same target";
    Globals::Prefs->SetInt(QStringLiteral("pausermouse dest"), 3);
    panel->updatepauser();
    EXPECT_EQ(cycle().counter, 0);
    EXPECT_EQ(cycle().state, 0);
    // A row without a player keeps the target; a missing view fails after
    // the times were copied.
    Globals::Prefs->SetInt(QStringLiteral("pausermouse dest"), 9);
    // The pop-up has nine rows, 0 to 8, so 9 matches none of them and the second deck stays the
    // target.
    panel->updatepauser();
    EXPECT_EQ(cycle().pla, Ref<ppla>(b));
    Globals::Prefs->SetInt(QStringLiteral("pausermouse dest"), 5);
    // The new time and the new enabled value are both stored before the failing call, to show how
    // far it gets. Row 5 needs the second alternative deck view, which is not set. The time is
    // copied by then (0.5 gives 0.25 * 239 + 1 = 60.75 s), but the target and the enabled flag are
    // not.
    Globals::Prefs->SetFloat(QStringLiteral("pausermouse pa"), 0.5);
    Globals::Prefs->SetInt(QStringLiteral("pausermouse enab"), 0);
    EXPECT_THROW(panel->updatepauser(), platform::MissingObjectException);
    EXPECT_DOUBLE_EQ(cycle().pauseaftersecs, 0.25 * 239 + 1);
    EXPECT_EQ(cycle().pla, Ref<ppla>(b));
    EXPECT_TRUE(cycle().enabled) << "left as it was";
    panel->ppauser->pla = nullptr;
    viewC->pla = nullptr;
}

// While Launched is false, neither making the panel nor clicking a control passes anything to the
// cycle, so its times stay 0. The click is still stored, and the first updatepauser after start-up
// picks it up along with the default times.
TEST_F(PauserPanel, BeforeStartUpHasFinishedChangesAreOnlyStored)
{
    app().Launched = false;
    panel = makePanel();
    click(control(QStringLiteral("Enable")));
    EXPECT_EQ(Globals::Prefs->Int(QStringLiteral("pausermouse enab"), 0), 1);
    EXPECT_FALSE(cycle().enabled);
    EXPECT_EQ(cycle().pauseaftersecs, 0) << "nothing copied yet";
    app().Launched = true;
    panel->updatepauser();
    EXPECT_TRUE(cycle().enabled);
    EXPECT_DOUBLE_EQ(cycle().pauseaftersecs, 10.56);
}

// Goes through the main window's own calls in their order of use: build, place, ready, then the
// fast timer. The panel isn't made by makePanel here; it is taken from the global that the build
// step fills.
TEST_F(PauserPanel, TheMainWindowMakesPlacesReadiesAndStepsIt)
{
    const Ref<maw>& window = Globals::mainWindow;
    window->BuildPauserMouse();
    panel = playbackOptions::ppausermouse;
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->Controls.size(), 6u) << "constructed";
    EXPECT_NE(std::find(canvas->Controls.begin(), canvas->Controls.end(), Ref<sc>(panel)), canvas->Controls.end());
    EXPECT_TRUE(panel->isUIDevice2);
    EXPECT_FALSE(panel->s_Visibleget()) << "hidden until placed";
    // Placed by name, whatever the letter case, at the running top, which
    // moves down by the panel's height.
    window->tabl = 30;
    // Passed by reference and advanced by the call, so that the next device would be placed
    // directly below this panel.
    std::int64_t top = 12;
    EXPECT_FALSE(window->UpdUIAddDev(QStringLiteral("pauser mouse"), top, 0, 0));
    EXPECT_EQ(panel->lef, 30);
    EXPECT_EQ(panel->topp, 12);
    EXPECT_EQ(top, 12 + panel->heiout());
    EXPECT_TRUE(panel->s_Visibleget());
    EXPECT_EQ(panel->helpWheret, "pauser mouse");

    Globals::Prefs->SetInt(QStringLiteral("pausermouse enab"), 1);
    Globals::Prefs->SetInt(QStringLiteral("pausermouse dest"), 2);
    // What Ready reads before it reaches the panel: the window's tab strips
    // and a current tab.
    window->MainTabPanel = New<MainTabPanelsc>();
    window->devicetabpanel[0] = New<MainTabPanelsc>();
    window->devicetabpanel[1] = New<MainTabPanelsc>();
    // Ready works on process-wide tab state and on effm::initialized, so their values are saved
    // first. They are restored directly after the call, before the expectations, with no fatal
    // assertion in between that could skip the restoring.
    const auto savedTabs = Globals::MainTabs;
    const Ref<TabClass> savedTab = Globals::ctab;
    const std::int64_t savedTabIndex = Globals::Currenttabval;
    const bool savedInitialized = effm::initialized;
    auto tab = New<TabClass>();
    tab->Constructor(false);
    Globals::MainTabs = {tab};
    Globals::Currenttabval = 0;
    window->Ready();
    Globals::MainTabs = savedTabs;
    Globals::ctab = savedTab;
    Globals::Currenttabval = savedTabIndex;
    effm::initialized = savedInitialized;
    // Both settings were stored after the panel had been built, and nothing else called
    // updatepauser since, so finding them in the cycle shows that Ready passed them on.
    EXPECT_TRUE(cycle().enabled);
    EXPECT_EQ(cycle().pla, Ref<ppla>(a));
    a->ppla::Position(false, false, 0, 1);
    window->FastTimer_PauserMouse();
    EXPECT_EQ(a->reset1, 1) << "the fast pass steps the cycle";
}

} // namespace
