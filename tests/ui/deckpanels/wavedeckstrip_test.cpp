// The wave deck strip on an offscreen host canvas with the generated skin,
// on the real engine (a sound system without a device stream): its controls
// and their places, and QTest presses on its buttons driving the player of
// its on-screen slot (play and brake, cue, the pitch steps under the shared
// repeat stamp, search and repeat one); drops on the strip and its display.
// Grab to build/screens/ui-deck-panels/wavedeck.png.
#include "tests/support/mainplaylist.h"
#include "tests/support/deckslots.h"
#include "tests/support/mawrequests.h"
#include "../deckwidgets/deckbuttontest.h"
#include "../deckwidgets/engineburst.h"
#include "../deckwidgets/wavetest.h"
#include "placementcheck.h"
#include "tests/model/bridgetest.h"

#include "base/globals/globalsettings.h"
#include "base/settings/prefs.h"
#include "base/globals/globalobjects.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/songs/song.h"
#include "model/transitions/mixsettings.h"
#include "platform/softlib.h"
#include "ui/kit/skinmanager/skinlookup.h"
#include "ui/decks/panel/playercontainer.h"
#include "ui/decks/tempocontrolmode.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/decks/wave/fzoomsub.h"
#include "ui/decks/wave/wavec.h"
#include "ui/decks/wavedeckbottomsc.h"
#include "ui/kit/buttons/fourmodebuttonra.h"
#include "ui/kit/controls/internaldragitem.h"
#include "ui/kit/values/sliders/pitchslidersc.h"
#include "ui/controls/advancedbuttonra.h"
#include "ui/controls/basicbuttonscra.h"
#include "ui/main/maw.h"
#include "ui/registry/mawra.h"

using platform::New;
using platform::Ref;

namespace {

// A main deck that writes down its cue requests.
class StripDeck : public wavetest::Deck {
public:
    void Cue(bool play, std::int64_t mode, std::int64_t layer) override
    {
        cues.push_back(play);
        wavetest::Deck::Cue(play, mode, layer);
    }
    std::vector<bool> cues;
};

// The deck panel's pitch slider, writing down the steps it is moved by, and
// the panel writing down its repeat icon's refreshes.
class StepSlider : public pitchslidersc {
public:
    void ADjust(double steps) override { steps_.push_back(steps); }
    std::vector<double> steps_;
};
class Panel : public PlayerContainer {
public:
    void UpdateRepeat() override { ++repeats; }
    int repeats = 0;
};

class WaveDeckStrip : public deckbuttontest::Fixture {
protected:
    void SetUp() override
    {
        platform::SetExecutableDirectory(ZEMBRIO_BUNDLE_DIR "/bin");
        freshBridge();
        deckbuttontest::Fixture::SetUp();
        songsOfWaveFiles();
        // The picture sets the buttons' faces and the knob are drawn from.
        imageModul::UpdateSkin();
        Globals::Prefs = New<pprefs>();
        Globals::Prefs->InitPrefs();
        ASSERT_NO_FATAL_FAILURE(engine.start("zembrio-wavedeck-test"));
        for (auto& deck : decks)
            deck = New<StripDeck>();
        ASSERT_NO_FATAL_FAILURE(engine.open(*decks[1], "wavedeck.wav"));
        decks[0]->mainpla = 1;
        decks[0]->Construct(QStringLiteral("main"), 0);
        decks[0]->content = false;
        mawra::pla = {decks[0], decks[1]};
        // On-screen slot 0 shows player 1, as after automatic mixing swapped
        // the decks: the strip of slot 0 must drive player 1.
        swapped.emplace();
        for (std::size_t i = 0; i < 2; ++i) {
            auto panel = New<Panel>();
            panel->pitchslider = sliders[i] = New<StepSlider>();
            panels[i] = panel;
            mawra::plaview[i] = panel;
        }
        mawra::horizontalwave = {New<wavec>(), New<wavec>()};
        maw::pitchdelaytick = 0;

        makeCanvas(512, 36);
        strip = New<wavedeckbottomsc>();
        strip->index_for_events = 0;
        strip->Construct();
        strip->BD(imageModul::giffe(QStringLiteral("nvwavedeckbot")));
        canvas->adder(0, strip, 0, 0, false, false);
        mawra::wavedeckbottom[0] = strip;
        strip->pla = decks[1];
        canvas->DrawAll(nullptr, false, 0);
    }
    void TearDown() override
    {
        mawra::wavedeckbottom = {};
        mawra::plaview = {};
        mawra::horizontalwave = {};
        swapped.reset();
        mawra::pla.clear();
        Globals::mainWindow = nullptr;
        Globals::SetMixMode(true, 0);
        if (strip)
            strip->pla = nullptr;
        strip = nullptr;
        panels = {};
        sliders = {};
        engine.stop(decks[1].get());
        decks = {};
        deckbuttontest::Fixture::TearDown();
        tabmodule::libraries().clear();
        Globals::Prefs = nullptr;
        platform::SetExecutableDirectory({});
    }
    QPoint centre(const Ref<sc>& control) const
    {
        return {int(control->lef + control->wid / 2), int(control->topp + control->hei / 2)};
    }
    void click(const Ref<sc>& control, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mousePress(canvas->canvas(), button, {}, centre(control));
        QTest::mouseRelease(canvas->canvas(), button, {}, centre(control));
    }

    wavetest::EngineBurst engine;
    std::array<Ref<StripDeck>, 2> decks;
    std::array<Ref<Panel>, 2> panels;
    std::array<Ref<StepSlider>, 2> sliders;
    Ref<wavedeckbottomsc> strip;
    std::optional<guitest::SwappedDecks> swapped;
};

} // namespace

TEST_F(WaveDeckStrip, ControlsStandInPairsAfterTheZoomStripAndTheKeySelector)
{
    EXPECT_EQ(strip->wid, 512);
    EXPECT_EQ(strip->hei, 36);
    EXPECT_TRUE(strip->s_AcceptDragAndDrop);
    const placementcheck::Placed cases[] = {
        {strip->NWTwavefzoom, "", {4, 8, 69, 21}},
        {strip->keybsel, "keyb", {79, 8, int(strip->keybsel->wid), int(strip->keybsel->hei)}},
        {strip->temporesetbuttonWD, "temporesetbuttonWD", {103, 8, 31, 22}},
        {strip->temposyncbuttonWD, "temposyncbuttonWD", {136, 8, 31, 22}},
        {strip->pitchremovebuttonWD, "pitchremovebuttonWD", {171, 8, 31, 22}},
        {strip->pitchaddbuttonWD, "pitchaddbuttonWD", {204, 8, 31, 22}},
        {strip->backbuttonWD, "backbuttonWD", {239, 8, 31, 22}},
        {strip->forwardbuttonWD, "forwardbuttonWD", {272, 8, 31, 22}},
        {strip->repeatonebuttonWD, "repeatonebuttonWD", {307, 8, 31, 22}},
        {strip->saveCuePointButtonWD, "saveCuePointButtonWD", {340, 8, 31, 22}},
        {strip->cuebuttonwd, "cuebuttonWD", {375, 0, 66, 35}},
        {strip->playbuttonWD, "playbuttonWD", {443, 0, 66, 35}},
    };
    // The display is not placed by the strip.
    placementcheck::expectPlacedInOrder(strip->Controls, cases);
    EXPECT_EQ(strip->keybsel->wid, 20) << "the selector's face: one of four stacked states";
    EXPECT_EQ(strip->temporesetbuttonWD->label, QStringLiteral("..."));
    EXPECT_TRUE(strip->pitchremovebuttonWD->AcceptRepeatMouseDrag && strip->pitchaddbuttonWD->AcceptRepeatMouseDrag);
    EXPECT_TRUE(strip->playbuttonWD->ledinbutton);
    EXPECT_EQ(strip->playbuttonWD->ledhue, 0.34);
    EXPECT_EQ(strip->cuebuttonwd->iconleft, 29);
    // The display goes with the strip's slot; the zoom strip is the wave
    // view's second zoom control.
    ASSERT_TRUE(strip->wavedeckdisplay);
    EXPECT_EQ(strip->wavedeckdisplay->index_for_events, 0);
    EXPECT_EQ(QSize(int(strip->wavedeckdisplay->wid), int(strip->wavedeckdisplay->hei)), QSize(512, 25));
    EXPECT_EQ(mawra::horizontalwave[0]->zoomcont[1].Get(), strip->NWTwavefzoom);
    EXPECT_FALSE(mawra::horizontalwave[1]->zoomcont[1]);

    const QImage image = canvas->dbpv->pv->image().copy(0, 0, 512, 36);
    EXPECT_TRUE(guitest::saveScreen(QStringLiteral("ui-deck-panels"), QStringLiteral("wavedeck"),
                                    image.scaled(image.size() * 2)));
}

TEST_F(WaveDeckStrip, PlayTogglesThePlayerOfItsSlotAndASecondaryPressBrakes)
{
    click(strip->playbuttonWD);
    EXPECT_TRUE(decks[1]->IsPlaying()) << "slot 0 shows player 1";
    EXPECT_FALSE(decks[0]->IsPlaying());
    QTest::mousePress(canvas->canvas(), Qt::RightButton, {}, centre(strip->playbuttonWD));
    EXPECT_FALSE(decks[1]->IsPlaying()) << "braking";
    QTest::mouseRelease(canvas->canvas(), Qt::RightButton, {}, centre(strip->playbuttonWD));

    // The cue button passes on whether it was a secondary press.
    click(strip->cuebuttonwd);
    click(strip->cuebuttonwd, Qt::RightButton);
    EXPECT_EQ(decks[1]->cues, (std::vector<bool>{false, true}));
    EXPECT_TRUE(decks[0]->cues.empty());
}

TEST_F(WaveDeckStrip, PitchButtonsStepOnThePressThenRepeatUnderTheSharedStamp)
{
    struct Case {
        Ref<basicbuttonscra> button;
        double step;
        std::int64_t limit; // a repeat needs more ticks than this
    };
    const Case cases[] = {{strip->pitchremovebuttonWD, 1.0, 6}, {strip->pitchaddbuttonWD, -1.0, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        sliders[0]->steps_.clear();
        const QPoint at = centre(c.button);
        QTest::mousePress(canvas->canvas(), Qt::LeftButton, {}, at);
        EXPECT_EQ(sliders[0]->steps_, std::vector<double>{c.step}) << "one step on the press";
        EXPECT_EQ(maw::pitchdelaytick, platform::Ticks()) << "stamped after the step";
        EXPECT_TRUE(sliders[1]->steps_.empty()) << "the panel of the slot that shows the player";
        const std::int64_t pressed = platform::Ticks();
        // Held: a drag at the limit does nothing, one tick later steps.
        clock.advanceTicks(c.limit);
        QTest::mouseMove(canvas->canvas(), at - QPoint(0, 1));
        EXPECT_EQ(sliders[0]->steps_.size(), 1u) << "not more than " << c.limit << " ticks yet";
        clock.advanceTicks(1);
        QTest::mouseMove(canvas->canvas(), at - QPoint(0, 2));
        EXPECT_EQ(sliders[0]->steps_, (std::vector<double>{c.step, c.step}));
        EXPECT_EQ(maw::pitchdelaytick, pressed + c.limit + 1);
        // A step elsewhere restamps: the held button waits again.
        clock.advanceTicks(c.limit);
        maw::pitchdelaytick = platform::Ticks();
        clock.advanceTicks(1);
        QTest::mouseMove(canvas->canvas(), at - QPoint(0, 3));
        EXPECT_EQ(sliders[0]->steps_.size(), 2u) << "the shared stamp delays it";
        QTest::mouseRelease(canvas->canvas(), Qt::LeftButton, {}, at);
        clock.advanceTicks(100);
    }
}

TEST_F(WaveDeckStrip, SearchRunsWhileHeldAtTheDraggedSpeedAndRepeatOneTogglesOnTheClick)
{
    const QPoint at = centre(strip->backbuttonWD);
    QTest::mousePress(canvas->canvas(), Qt::LeftButton, {}, at);
    strip->backbuttonWD->MouseDragAction(at.x() - strip->backbuttonWD->lef, at.y() - strip->backbuttonWD->topp - 100);
    EXPECT_DOUBLE_EQ(decks[1]->forbaratev, 4.6) << "1.5 + 0.031 a pixel";
    strip->backbuttonWD->MouseDragAction(at.x() - strip->backbuttonWD->lef, at.y() - strip->backbuttonWD->topp + 20);
    EXPECT_DOUBLE_EQ(decks[1]->forbaratev, 1.5 + 0.031 * 20) << "either direction";
    EXPECT_TRUE(decks[1]->ForwardBackwardWasPaused) << "the search started on a stopped deck";
    QTest::mouseRelease(canvas->canvas(), Qt::LeftButton, {}, QPoint(500, 30));
    EXPECT_EQ(decks[0]->forbaratev, 0) << "only the slot's player";

    // Repeat one toggles on a release inside only, and redraws the panel's
    // repeat icon.
    EXPECT_FALSE(decks[1]->IsRepeatOne());
    click(strip->repeatonebuttonWD);
    EXPECT_TRUE(decks[1]->IsRepeatOne());
    EXPECT_EQ(panels[0]->repeats, 1);
    QTest::mousePress(canvas->canvas(), Qt::LeftButton, {}, centre(strip->repeatonebuttonWD));
    QTest::mouseRelease(canvas->canvas(), Qt::LeftButton, {}, QPoint(5, 2));
    EXPECT_TRUE(decks[1]->IsRepeatOne()) << "released outside";
    click(strip->repeatonebuttonWD);
    EXPECT_FALSE(decks[1]->IsRepeatOne());
    EXPECT_FALSE(decks[0]->IsRepeatOne());
}

TEST_F(WaveDeckStrip, DropsGoToTheMainWindowUnlessTheyComeFromTheDisplayItself)
{
    guitest::MawRequests requests;
    auto window = New<maw>();
    Globals::mainWindow = window;
    auto song = New<Song>();
    song->LibraryUniqueID = 77;
    const auto dropped = New<plit>(song);
    const Ref<songListsc> savedMain = mawra::sublist;
    struct Case {
        const char* origin;
        bool onDisplay;
        std::int64_t mode;
        bool loaded;   // onto the slot's player
        bool inserted; // into the main playlist instead
    };
    const Case cases[] = {
        {"wavdisp0", true, 0, false, false}, // dragged out of this very display
        {"wavdisp1", true, 0, true, false},  // the other deck's display
        {"wavback0", false, 0, false, false}, // the strip's own tag: the main window refuses it
        {"list", false, 0, true, false},
        // In automatic mode the main window takes any drop into the main
        // playlist; the display still refuses its own drags itself.
        {"wavdisp0", true, 2, false, false},
        {"wavback0", false, 2, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.origin) + " in mode " + std::to_string(c.mode));
        Globals::SetMixMode(true, c.mode);
        requests.userLoads.clear();
        const Ref<songListsc> mainList = guitest::mainPlaylistOf({});
        mawra::sublist = mainList;
        auto item = New<InternalDragItem>(QString::fromLatin1(c.origin));
        item->plit.push_back(dropped);
        if (c.onDisplay)
            strip->wavedeckdisplay->DropObject(item);
        else
            strip->DropObject(item);
        ASSERT_EQ(requests.userLoads.size(), c.loaded ? 1u : 0u);
        if (c.loaded) {
            EXPECT_EQ(requests.userLoads[0].first, 0) << "manual mixing: slot 0 loads deck A";
            EXPECT_EQ(requests.userLoads[0].second->oso, song) << "a copy of the entry";
        }
        EXPECT_EQ(mainList->ListCount(), c.inserted ? 1 : 0);
    }
    mawra::sublist = savedMain;
}

TEST_F(WaveDeckStrip, TheTempoButtonsOpenTheMenusOfTheSlotsDeck)
{
    // The tempo-mode menu of the slot's player panel opens with the strip as
    // its anchor.
    class Tempo : public TempoControlModeClasssc {
    public:
        void showtempomenu(const Ref<sc>& anchor) override { anchors.push_back(anchor); }
        std::vector<Ref<sc>> anchors;
    };
    auto tempo = New<Tempo>();
    panels[0]->tempocontroldisplay = tempo;
    click(strip->temporesetbuttonWD);
    ASSERT_EQ(tempo->anchors.size(), 1u);
    EXPECT_EQ(tempo->anchors[0], strip);

    // A secondary press on tempo sync opens the sync menu of the slot's
    // player on the main window's canvas.
    auto window = New<maw>();
    window->interf = canvas;
    Globals::mainWindow = window;
    canvas->CurrentMenu = nullptr;
    QTest::mousePress(canvas->canvas(), Qt::RightButton, {}, centre(strip->temposyncbuttonWD));
    ASSERT_TRUE(canvas->CurrentMenu);
    EXPECT_EQ(canvas->CurrentMenu->extra.ObjectValue<ppla>(), decks[1]);
    canvas->CurrentMenu = nullptr;
    QTest::mouseRelease(canvas->canvas(), Qt::RightButton, {}, centre(strip->temposyncbuttonWD));
    panels[0]->tempocontroldisplay = nullptr;
}
