// The main controls panel on an offscreen host canvas with the generated
// skin, driven by QTest clicks: the mode row sets the mix mode and lights one
// button, automix starts and stops the mix on the real engine (a sound system
// without a device stream), play/pause, pause after this song, the
// microphone knob, microphone and talk-over, and the record button with its
// save menu. Grab to build/screens/ui-deck-panels/maincontrols.png.
#include "../deckwidgets/deckbuttontest.h"
#include "../deckwidgets/engineburst.h"
#include "../deckwidgets/wavetest.h"
#include "placementcheck.h"
#include "tests/support/deckslots.h"
#include "tests/model/bridgetest.h"
#include "tests/ui/songlist/edittest.h"

#include "base/globals/globalsettings.h"
#include "base/globals/interfacerefresh.h"
#include "model/bridge/amo.h"
#include "model/bridge/audiomodule.h"
#include "model/transitions/fadtem.h"
#include "model/transitions/fadtemlist.h"
#include "model/transitions/mixsettings.h"
#include "model/transitions/transitionrotation.h"
#include "platform/softlib.h"
#include "ui/decks/fadetypecanvassc.h"
#include "ui/kit/gfx/zoomrecords.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/widgets/smalltimedisplaysc.h"
#include "ui/kit/skinmanager/skinlookup.h"
#include "ui/kit/values/knobs/knob28ra.h"
#include "ui/lists/views/specialplaylists.h"
#include "ui/controls/genbutra.h"
#include "ui/main/maw.h"
#include "ui/registry/mawra.h"
#include "ui/mixer/maincontrolssc.h"

#include <QColor>

using platform::New;
using platform::Ref;

namespace {

// A clock that moves one tick on every reading, for the microphone's stop,
// which waits for its fade by the clock.
class SteppingClock : public platform::ClockSource {
public:
    // One tick is 1e6 / 60, about 16667 microseconds, so 60 readings pass for one second. Code
    // that loops until some time has gone by therefore ends after a fixed number of readings,
    // without real waiting.
    double microseconds() const override { return now += 1e6 / 60.0; }
    // Mutable because the reading function is const and yet moves the time on.
    mutable double now = 1e9;
};

// A main deck on a sound system without a device stream. Such a system
// never mixes, so a stop queued right after a start never lands in the
// engine's state; the deck reports the stop that its events announce.
class MixDeck : public wavetest::Deck {
public:
    // The flag follows the deck's own events: it is cleared before a play and set once the deck
    // reports its pause. The tests therefore see a stop as soon as it is announced.
    MixDeck()
    {
        events.PrePlayEvent = [this] { stopped = false; };
        events.PlayerPaused = [this] { stopped = true; };
    }
    // Both must agree: the engine's state says playing and no stop has been announced since. After
    // a stop the engine may still say playing here, and the flag then decides.
    bool IsPlaying() override { return !stopped && wavetest::Deck::IsPlaying(); }
    // Also read and written directly by tests: to tell a plain stop from a fade, and to make a
    // deck count as stopped.
    bool stopped = false;
};

// Builds the panel on a 1024 by 32 canvas with a playlist, a list view and a default template, but
// without an engine. Tests that need decks call twoDecks() first; TearDown copes with both.
class MainControls : public deckbuttontest::Fixture {
protected:
    void SetUp() override
    {
        // Set before the bridge and the base fixture are set up, and cleared as the last step of
        // TearDown.
        platform::SetExecutableDirectory(ZEMBRIO_BUNDLE_DIR "/bin");
        freshBridge();
        deckbuttontest::Fixture::SetUp();
        songsOfWaveFiles();
        // The picture sets the buttons' faces and the knob are drawn from.
        imageModul::UpdateSkin();
        // A default template for the template selector to show.
        auto templ = New<fadtem>();
        templ->name = QStringLiteral("Crossfade");
        MoreGlobals::fadtemlist.append(templ);
        MoreGlobals::DefaultFadeval = templ;
        Globals::Prefs = New<pprefs>();
        Globals::Prefs->InitPrefs();
        playlist = Module2::NewEditPlaylist();
        list = New<edittest::EditList>();
        list->Construct();
        // The pause marker test works through this registration: the button on the panel has no
        // link of its own to the list.
        mawra::sublist = list;
        // Manual mode with deck 0 as the current one and deck 1 as the other. This runs before the
        // hook is installed and before there is a panel.
        Globals::SetMixMode(true, 0);
        Globals::NowPlaying = 0;
        Globals::otherdeck = 1;
        // What the main window's refresh does for the mode row: the button
        // of the mode in force is lit.
        Globals::setInterfaceRefreshHook([this](Globals::InterfaceRefresh what) {
            // Other kinds of refresh are none of the mode row's business. The check for the panel
            // covers calls that arrive between installing the hook and making the panel.
            if (what != Globals::InterfaceRefresh::MixMode || !panel)
                return;
            // Each button compares the mode with its own number: 0 manual, 1 semi, 2 auto. Setting
            // all three each time switches the old light off along with lighting the new one.
            panel->manualbutton->Toggle(Globals::MixMode() == 0);
            panel->semibutton->Toggle(Globals::MixMode() == 1);
            panel->autobutton->Toggle(Globals::MixMode() == 2);
        });
        makeCanvas(1024, 32);
        panel = New<maincontrolssc>();
        panel->Construct();
        panel->BD(imageModul::giffe(QStringLiteral("nvtools")));
        // At 0, 0, so that the controls' own coordinates serve as mouse positions on the canvas.
        canvas->adder(0, panel, 0, 0, false, false);
        mawra::maincontrolsp = panel;
        AudioModule::MicLevelValue = 0.5;
        // A first drawing, so that the image exists before a test clicks or reads pixels.
        canvas->DrawAll(nullptr, false, 0);
    }
    void TearDown() override
    {
        // First of all, because the hook captures this fixture and the SetMixMode call below would
        // otherwise still run it.
        Globals::setInterfaceRefreshHook({});
        Globals::mainWindow = nullptr;
        // The engine helper is given deck A alone below, so a file that a test opened on deck B is
        // let go here. content is set before Reset because tests also use it to make the deck look
        // empty.
        if (decks[1] && decks[1]->inspconv) {
            decks[1]->content = true;
            decks[1]->Reset(false);
            decks[1]->inspconv = nullptr;
        }
        // Null in the tests that never called twoDecks(); decks[0] is null in that case too.
        if (engine.system)
            engine.stop(decks[0].get());
        decks = {};
        mawra::pla.clear();
        mawra::maincontrolsp = nullptr;
        mawra::sublist = nullptr;
        // These are globals that outlive the fixture, so they go back to the values SetUp starts
        // from. A test that leaves the mix mode or the talk-over on would otherwise change the
        // next one.
        Globals::SetMixMode(true, 0);
        Globals::NowPlaying = 0;
        Globals::otherdeck = 1;
        Globals::LinkMicandTalkover = false;
        AudioModule::isTalkoverValue = false;
        amo::IsMic = false;
        panel = nullptr;
        list = nullptr;
        MoreGlobals::fadtemlist.clear();
        MoreGlobals::DefaultFadeval = nullptr;
        playlist = nullptr;
        deckbuttontest::Fixture::TearDown();
        tabmodule::libraries().clear();
        Globals::Prefs = nullptr;
        platform::SetExecutableDirectory({});
    }
    // The engine with two main decks, the burst loaded on deck A.
    void twoDecks()
    {
        ASSERT_NO_FATAL_FAILURE(engine.start("zembrio-maincontrols-test"));
        for (auto& deck : decks) {
            deck = New<MixDeck>();
            // Both decks start out as empty. Opening the burst loads deck A, while deck B stays
            // without a file unless a test opens one on it.
            deck->content = false;
        }
        ASSERT_NO_FATAL_FAILURE(engine.open(*decks[0], "maincontrols.wav"));
        decks[1]->mainpla = 1;
        decks[1]->Construct(QStringLiteral("main"), 1);
        // The list's order gives the deck numbers that NowPlaying and otherdeck refer to: 0 is
        // deck A and 1 is deck B.
        mawra::pla = {decks[0], decks[1]};
        guitest::showDecks(0, 1);
    }
    // Presses and releases at the control's middle, rounded down. For the manual button at 8, 4
    // with size 55 by 22 that is 8 + 27 = 35 and 4 + 11 = 15. It works with canvas coordinates
    // because the panel stands at 0, 0.
    void click(const Ref<sc>& control, Qt::MouseButton button = Qt::LeftButton)
    {
        const QPoint at(int(control->lef + control->wid / 2), int(control->topp + control->hei / 2));
        QTest::mousePress(canvas->canvas(), button, {}, at);
        QTest::mouseRelease(canvas->canvas(), button, {}, at);
    }
    // Returns the picture as it was last drawn and draws nothing itself. A light that a click
    // should switch on shows up here only if the click also led to a redraw.
    QImage screen() const { return canvas->dbpv->pv->image(); }
    // The pixels of a lit LED of that hue (bright and saturated) inside the
    // control's rectangle.
    int litPixels(const QImage& image, const Ref<sc>& control, double hue) const
    {
        // A pixel counts when its saturation is above 120, its value above 170 and its hue within
        // 0.06 of the one asked for. For 0.141 that accepts hues between 0.081 and 0.201. The
        // distance is not wrapped around the hue circle, so the window should stay clear of 0 and
        // 1.
        int count = 0;
        for (int y = int(control->topp); y < int(control->topp + control->hei); ++y)
            for (int x = int(control->lef); x < int(control->lef + control->wid); ++x) {
                const QColor c(image.pixel(x, y));
                // Qt reports a hue of -1 for greys, which is turned into 0 here. The saturation
                // test rejects those pixels in any case.
                const double h = c.hsvHueF() < 0 ? 0 : c.hsvHueF();
                if (c.hsvSaturation() > 120 && c.value() > 170 && std::abs(h - hue) < 0.06)
                    ++count;
            }
        return count;
    }

    wavetest::EngineBurst engine;
    // Empty until twoDecks() has run.
    std::array<Ref<MixDeck>, 2> decks;
    Ref<plitli> playlist;
    Ref<edittest::EditList> list;
    Ref<maincontrolssc> panel;
};

} // namespace

TEST_F(MainControls, ControlsStandAtTheirPlacesWithTheirNames)
{
    EXPECT_EQ(panel->s_name, QStringLiteral("maincontrolsbackground"));
    EXPECT_EQ(panel->wid, 1024);
    EXPECT_EQ(panel->hei, 32);
    // Each rectangle is left, top, width, height. Joined buttons touch: 8 + 55 = 63 and 63 + 55 =
    // 118 in the mode row, 213 + 51 = 264, 264 + 51 = 315 and 315 + 55 = 370 in the mix row.
    // Changing one width means moving its neighbours to the right.
    const placementcheck::Placed cases[] = {
        {panel->manualbutton, "manualbutton", {8, 4, 55, 22}},
        {panel->semibutton, "semibutton", {63, 4, 55, 22}},
        {panel->autobutton, "autobutton", {118, 4, 55, 22}},
        {panel->automixb[0], "automixb", {213, 4, 51, 22}},
        {panel->autopausebutton[0], "autopausebutton", {264, 4, 51, 22}},
        {panel->pauseafterthisbutton[0], "pauseafterthisbutton", {315, 4, 55, 22}},
        {panel->skipb[0], "skipb", {370, 4, 51, 22}},
        {panel->fadesel, "fadesel", {445, 6, 201, 18}},
        {panel->miclevelknob, "Miclevelknob", {686, 2, 28, 28}},
        {panel->talkoverbutton, "talkoverbutton", {722, 4, 55, 22}},
        {panel->micbutton, "Micbutton", {777, 4, 44, 22}},
        {panel->ltrecbutton, "ltrecbutton", {858, 4, 70, 22}},
        {panel->recfield, "recfield", {947, 6, 60, 16}},
    };
    // Element 1 of each pair is not placed.
    placementcheck::expectPlacedInOrder(panel->Controls, cases);
    // The joined rows: rounded on their outer ends only; the record button
    // on both.
    EXPECT_TRUE(panel->manualbutton->LeftSide && !panel->manualbutton->RightSide);
    // The middle button has neighbours on both sides and so gets no rounded end.
    EXPECT_TRUE(!panel->semibutton->LeftSide && !panel->semibutton->RightSide);
    EXPECT_TRUE(!panel->autobutton->LeftSide && panel->autobutton->RightSide);
    EXPECT_TRUE(panel->ltrecbutton->LeftSide && panel->ltrecbutton->RightSide);
    EXPECT_FALSE(panel->manualbutton->singlebuttonv);
    // Each of these buttons exists twice, as two separate objects that share name and width. Code
    // that looks a button up by name therefore has to know which of the two it means.
    for (const auto* pair : {&panel->automixb, &panel->autopausebutton, &panel->pauseafterthisbutton, &panel->skipb}) {
        ASSERT_TRUE((*pair)[1]);
        EXPECT_NE((*pair)[0], (*pair)[1]);
        EXPECT_EQ((*pair)[1]->s_name, (*pair)[0]->s_name);
        EXPECT_EQ((*pair)[1]->wid, (*pair)[0]->wid);
    }
    // Fatal because the next two lines index groups 1 and 2.
    ASSERT_EQ(panel->originals_buttongroups.size(), 3u);
    EXPECT_EQ(panel->originals_buttongroups[1]->scitem.size(), 4u);
    EXPECT_EQ(panel->originals_buttongroups[2]->scitem.back(), panel->micbutton);
}

TEST_F(MainControls, TheModeButtonsSetTheMixModeAndLightExactlyOne)
{
    struct Case {
        Ref<genbutra> button;
        std::int64_t mode;
    };
    // The last press repeats the mode in force: it is set again all the same.
    const Case cases[] = {{panel->semibutton, 1}, {panel->autobutton, 2}, {panel->manualbutton, 0},
                          {panel->manualbutton, 0}};
    const Ref<genbutra> row[] = {panel->manualbutton, panel->semibutton, panel->autobutton};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // Written straight into the variable, past SetMixMode, so no refresh runs. 7 matches none
        // of the buttons, so the press has to set the mode for the check to pass. Without it the
        // last case, where manual is already in force, would prove nothing.
        Globals::MixModeValue = 7;
        click(c.button);
        EXPECT_EQ(Globals::MixMode(), c.mode);
        // One grab for all three buttons, so the lights are compared within the same picture.
        const QImage image = screen();
        for (const Ref<genbutra>& b : row) {
            SCOPED_TRACE(b->s_name.toStdString());
            // True for the pressed button and false for the other two. The pixel counts after it
            // check the same on the screen, where state and drawing could differ.
            EXPECT_EQ(b->ToggleValue, b == c.button);
            if (b == c.button)
                EXPECT_GT(litPixels(image, b, 0.141), 2) << "its LED shows lit";
            else
                EXPECT_EQ(litPixels(image, b, 0.141), 0);
        }
        // The auto case supplies the picture that is kept for looking at.
        if (c.mode == 2)
            guitest::saveScreen(QStringLiteral("ui-deck-panels"), QStringLiteral("maincontrols"), image);
    }
}

TEST_F(MainControls, AutomixStartsTheMixInManualModeAndStopsItWhileItRuns)
{
    ASSERT_NO_FATAL_FAILURE(twoDecks());
    // Manual mode, nothing plays: a plain click starts the mix.
    click(panel->automixb[0]);
    // The click itself changes the mode from manual, 0, to automatic, 2, and the refresh hook
    // lights the matching button.
    EXPECT_EQ(Globals::MixMode(), 2);
    EXPECT_TRUE(panel->autobutton->ToggleValue);
    EXPECT_EQ(Globals::NowPlaying, 0);

    // Running: a plain click stops it; deck A is the now-playing deck.
    click(panel->automixb[0]);
    // This works through the flag in MixDeck, set when the deck announces its pause; the engine's
    // own state would not change here.
    EXPECT_FALSE(decks[0]->IsPlaying()) << "deck A stops";
    EXPECT_EQ(Globals::MixMode(), 2) << "stopping leaves the mode";
    EXPECT_EQ(Globals::NowPlaying, 0);
    // What the started mix loads and plays comes from the main playlist;
    // the automatic mix's own tests cover it.
}

// The right mouse button makes the automix button act on the current deck alone. The two halves
// differ in the mix mode: 0 gives a fade in, 2 a fade out.
TEST_F(MainControls, ASecondaryAutomixClickFadesOnlyTheCurrentDeck)
{
    ASSERT_NO_FATAL_FAILURE(twoDecks());
    // Manual mode: the current deck fades in; no mix starts.
    click(panel->automixb[0], Qt::RightButton);
    EXPECT_TRUE(decks[0]->IsPlaying());
    EXPECT_FALSE(decks[1]->IsPlaying());
    EXPECT_EQ(Globals::MixMode(), 0);
    // With the mix running it fades the deck out and does not stop the mix
    // (which would stop the deck at once).
    Globals::SetMixMode(false, 2);
    // The running mix is imitated by setting the mode, since the first click left it at 0. Deck A
    // is still playing from that click.
    click(panel->automixb[0], Qt::RightButton);
    // Looks at the flag rather than at IsPlaying: a plain stop would announce a pause at once and
    // set it, while a fade out leaves it clear at this point.
    EXPECT_FALSE(decks[0]->stopped) << "no plain stop";
    EXPECT_EQ(Globals::MixMode(), 2);
    EXPECT_EQ(Globals::NowPlaying, 0);
}

TEST_F(MainControls, PlayPauseTogglesTheCurrentDeckOnThePress)
{
    ASSERT_NO_FATAL_FAILURE(twoDecks());
    // Inside the play/pause button, which spans 264 to 315 across and 4 to 26 down. Press and
    // release are sent separately so that the deck can be checked in between; click() would hide
    // which of them acted.
    QTest::mousePress(canvas->canvas(), Qt::LeftButton, {}, QPoint(290, 15));
    EXPECT_TRUE(decks[0]->IsPlaying()) << "on the press";
    QTest::mouseRelease(canvas->canvas(), Qt::LeftButton, {}, QPoint(290, 15));
    click(panel->autopausebutton[0]);
    EXPECT_FALSE(decks[0]->IsPlaying()) << "the second press pauses it";
    EXPECT_FALSE(decks[1]->IsPlaying());
}

TEST_F(MainControls, PauseAfterThisSongInsertsThenRemovesTheMarkerAfterTheCurrentRow)
{
    struct Case {
        const char* what;
        // Kind 0 is an ordinary entry in these cases, and 5 is the fade-out entry of the last one.
        std::vector<std::int64_t> kinds; // of rows A, B, C
        std::int64_t current;            // the playlist's start row, -1 none
        QStringList first, second;
    };
    // The marker goes in at the current row plus one: row 1 for 0, row 2 for 1, and row 0 for -1.
    // In the last case the row after A is the fade-out entry B, so the first press removes it and
    // adds nothing, and the second press then inserts the marker.
    const Case cases[] = {
        {"after the current row", {0, 0, 0}, 0, {"A", "Pause Playlist", "B", "C"}, {"A", "B", "C"}},
        {"current row 1", {0, 0, 0}, 1, {"A", "B", "Pause Playlist", "C"}, {"A", "B", "C"}},
        {"no current row: row 0", {0, 0, 0}, -1, {"Pause Playlist", "A", "B", "C"}, {"A", "B", "C"}},
        {"a fade-out entry after the current row goes first", {0, 5, 0}, 0, {"A", "C"},
         {"A", "Pause Playlist", "C"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The fixture's playlist is reused, so it is emptied and filled again with A, B and C for
        // each case.
        playlist->itemvalue.clear();
        const char* names[] = {"A", "B", "C"};
        for (std::size_t i = 0; i < 3; ++i)
            playlist->itemvalue.append(edittest::entry(QLatin1String(names[i]), c.kinds[i]));
        list->LoadPlaylist(New<plitlivie>(playlist), -1);
        // Set after the load, so that the case's own value is in force when the button is clicked.
        list->rTopRow = c.current;
        // Reads the titles from the rows the list shows, not from the playlist behind it. An edit
        // that failed to reach the view would therefore be noticed.
        auto rows = [&] {
            QStringList out;
            for (std::int64_t row = 0; row < std::int64_t(list->VisibleItem.size()); ++row)
                out.append(list->plit(row)->oso->titlevalue);
            return out;
        };
        click(panel->pauseafterthisbutton[0]);
        EXPECT_EQ(rows(), c.first);
        click(panel->pauseafterthisbutton[0]);
        EXPECT_EQ(rows(), c.second);
        EXPECT_FALSE(panel->pauseafterthisbutton[0]->ToggleValue) << "its light follows the engine, not the click";
    }
}

TEST_F(MainControls, MicrophoneKnobAnswersTheEngineLevelAndShowsItsValue)
{
    // The level is changed behind the knob's back. Two different values in a row show that the
    // knob asks for the level each time and keeps no copy.
    AudioModule::MicLevelValue = 0.3;
    EXPECT_DOUBLE_EQ(panel->miclevelknob->getvaluet(), 0.3) << "the live level";
    AudioModule::MicLevelValue = 0.6;
    EXPECT_DOUBLE_EQ(panel->miclevelknob->getvaluet(), 0.6);
    // Above the range on purpose: 1.4 has to arrive as 1.0.
    panel->miclevelknob->setvaluet(1.4);
    EXPECT_DOUBLE_EQ(AudioModule::MicLevel(), 1.0) << "set, clamped";
    panel->miclevelknob->Reset();
    EXPECT_DOUBLE_EQ(AudioModule::MicLevel(), 0.5) << "its reset value";
    // Emptied first, so that the text found below can only come from this event.
    mawra::ViewValueText.clear();
    // The event is sent by hand with the knob's name, which is how the panel tells its controls
    // apart. The value 0.64 is shown as a percentage, 64%.
    panel->interfacEvents(QStringLiteral("Miclevelknob"), platform::Variant(0.64), 41, 0, panel->miclevelknob, false,
                          false);
    EXPECT_EQ(mawra::ViewValueLabel, QStringLiteral("Mic Volume"));
    EXPECT_EQ(mawra::ViewValueText, QStringLiteral("64%"));
    // The time of the event is compared with the time now. The two are equal as long as the clock
    // stands still between them.
    EXPECT_EQ(mawra::ViewValueTicks, platform::Ticks());
}

TEST_F(MainControls, MicrophoneAndTalkOverToggleAndLinkWhenAsked)
{
    ASSERT_NO_FATAL_FAILURE(twoDecks());
    // Declared before the scoped source that refers to it. Locals are destroyed in reverse order,
    // so the scope ends while the clock still exists.
    SteppingClock stepping;
    platform::ScopedClockSource moving{stepping};
    struct Case {
        const char* what;
        bool linked;
        Ref<genbutra> button;
        bool mic, talkover; // after the first press; the second undoes it
    };
    // With linking off, a button changes its own state alone. With linking on, either button
    // switches both, so the last two rows expect the same result from different buttons.
    const Case cases[] = {
        {"microphone alone", false, panel->micbutton, true, false},
        {"talk-over alone", false, panel->talkoverbutton, false, true},
        {"microphone linked", true, panel->micbutton, true, true},
        {"talk-over linked", true, panel->talkoverbutton, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Globals::LinkMicandTalkover = c.linked;
        // The engine's flags and the buttons' lights are checked separately, since with linking on
        // the light of the button that was not clicked has to follow as well.
        click(c.button);
        EXPECT_EQ(amo::IsMic, c.mic);
        EXPECT_EQ(AudioModule::IsTalkover(), c.talkover);
        EXPECT_EQ(panel->micbutton->ToggleValue, c.mic);
        EXPECT_EQ(panel->talkoverbutton->ToggleValue, c.talkover);
        // The second press must return both to off, which also gives the next case a clean start.
        click(c.button);
        EXPECT_FALSE(amo::IsMic);
        EXPECT_FALSE(AudioModule::IsTalkover());
        EXPECT_FALSE(panel->micbutton->ToggleValue);
        EXPECT_FALSE(panel->talkoverbutton->ToggleValue);
    }
}

TEST_F(MainControls, TheRecordButtonStartsAndItsSaveMenuDiscardsOrLetsItRun)
{
    ASSERT_NO_FATAL_FAILURE(twoDecks());
    // Set to a nonzero value to show that the click on the button overrides the block instead of
    // being refused by it.
    amo::preventRec = 1;
    click(panel->ltrecbutton);
    ASSERT_TRUE(amo::IsRecording) << "a click clears the block and starts recording";
    EXPECT_EQ(amo::preventRec, 0);
    EXPECT_TRUE(panel->ltrecbutton->ToggleValue) << "lit while recording";
    // Built by hand and handed straight to the button's handler, so no menu has to be opened on
    // the screen. Item 0 is one the handler does not know; item 1 is written in lower case on
    // purpose.
    auto menu = New<DMenu>();
    menu->AddItem(QStringLiteral("Something else"), QString());
    menu->AddItem(QStringLiteral("discard"), QString());
    menu->SelectedItem(0);
    panel->ltrecbutton->MenuSelectionev(menu);
    // The choice goes by the item's text, and a text that does not match must not cost the user
    // the recording.
    EXPECT_TRUE(amo::IsRecording) << "an unknown item lets the recording go on";
    menu->SelectedItem(1);
    panel->ltrecbutton->MenuSelectionev(menu);
    EXPECT_FALSE(amo::IsRecording) << "Discard, compared without regard to case";
    EXPECT_FALSE(panel->ltrecbutton->ToggleValue);
}

// Three conditions have to meet for the menu: the secondary button, a current deck that plays, and
// another deck that is loaded but not playing. Each row after the first breaks one of the
// conditions that concern the button or deck B.
TEST_F(MainControls, ASecondaryPressOnSkipOffersTheTemplateMenuOnlyWhileTheCurrentDeckPlaysIntoALoadedOne)
{
    ASSERT_NO_FATAL_FAILURE(twoDecks());
    ASSERT_NO_FATAL_FAILURE(engine.open(*decks[1], "maincontrols-b.wav"));
    auto window = New<maw>();
    // The menu is opened through the main window's canvas, so a window is made that points at the
    // test's own canvas.
    window->interf = canvas;
    Globals::mainWindow = window;
    decks[0]->Play();
    struct Case {
        const char* what;
        Qt::MouseButton button;
        bool otherPlays, otherLoaded;
        bool menu;
    };
    const Case cases[] = {
        {"secondary, A plays into a loaded, stopped B", Qt::RightButton, false, true, true},
        {"a plain press", Qt::LeftButton, false, true, false},
        {"B plays already: a transition runs", Qt::RightButton, true, true, false},
        {"B is empty", Qt::RightButton, false, false, false},
    };
    // The middle of the skip button: 370 + 25 = 395 and 4 + 11 = 15.
    const QPoint at(395, 15);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Makes deck B count as stopped without going through the engine. This matters for the
        // last case, which follows the one that started B.
        decks[1]->stopped = !c.otherPlays;
        // Play clears the flag again through the deck's PrePlayEvent and also makes the engine's
        // state say playing.
        if (c.otherPlays)
            decks[1]->Play();
        // Deck B keeps its open file throughout. Clearing this flag is enough to make it look
        // empty, and it is set again at the end of the loop body.
        decks[1]->content = c.otherLoaded;
        canvas->CurrentMenu = nullptr;
        QTest::mousePress(canvas->canvas(), c.button, {}, at);
        EXPECT_EQ(canvas->CurrentMenu != nullptr, c.menu);
        if (c.menu)
            EXPECT_EQ(canvas->CurrentMenu->name, QStringLiteral("fadeseladvance"));
        // When the menu opens, the button must not stay pressed. In the other cases it goes down
        // as usual, also for a secondary press that finds no menu to offer.
        EXPECT_EQ(panel->skipb[0]->DownValue, !c.menu) << "the menu takes the press";
        canvas->CurrentMenu = nullptr;
        QTest::mouseRelease(canvas->canvas(), c.button, {}, at);
        decks[1]->content = true;
    }
    // Lets go of the local window and, through it, of the canvas before the fixture is taken down.
    Globals::mainWindow = nullptr;
}

TEST_F(MainControls, TheRotationSubmenuSelectsTheChosenRotationEntry)
{
    // The switch is a global that the fixture does not restore, so the test keeps its value and
    // puts it back at the end.
    const bool savedOn = TransitionRotationmodule::IsTransitionRotation;
    TransitionRotationmodule::IsTransitionRotation = false;
    struct Case {
        const char* name;
        std::int64_t index;
    };
    // The handler is chosen by the menu's full name. The first row selects item 2 and the index
    // becomes 2; the other names contain just a part of it and must leave the index at 0.
    const Case cases[] = {{"Transition Rotation FadeSel", 2}, {"fadesel", 0}, {"transition rotation", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Back to 0 before each case, otherwise the 2 from the first row would still be there for
        // the other two.
        TransitionRotationmodule::TransitionRotationIndex = 0;
        auto menu = New<DMenu>();
        menu->name = QString::fromLatin1(c.name);
        for (const char* item : {"First", "Second", "Third"})
            menu->AddItem(QString::fromLatin1(item), QString());
        // The third item is chosen because its index, 2, cannot be mistaken for the starting value
        // 0.
        menu->SelectedItem(2);
        panel->MenuSelectionev(menu);
        EXPECT_EQ(TransitionRotationmodule::TransitionRotationIndex, c.index);
    }
    TransitionRotationmodule::IsTransitionRotation = savedOn;
}
