// The master tempo module over the real engine with a null device: two main
// decks and a further deck with a generated WAV, registered as they are
// constructed; the master tempo and rate reach every registered deck's output
// tempo and rate while the master tempo is on and leave them when it is off;
// the decks' BPM read-outs on the master adjust panel follow.
#include "app/appobject.h"
#include "base/globals/globalobjects.h"
#include "base/settings/prefs.h"
#include "model/bridge/audiomodule.h"
#include "model/decks/ppla.h"
#include "model/decks/pplastate.h"
#include "model/tempomodes/tempomodedefine.h"
#include "model/tempomodes/tempomodesetup.h"
#include "model/tempomodes/tempomodestore.h"
#include "tests/support/deckslots.h"
#include "tests/ui/deckwidgets/engineburst.h"
#include "model/decks/mainadjustmodule.h"
#include "ui/decks/tempomodifiersc.h"
#include "ui/kit/controls/sccontainer.h"
#include "ui/kit/widgets/bpmdisplaysc.h"
#include "ui/kit/widgets/knobs/knob38ra.h"
#include "base/values/tabclass.h"
#include "ui/main/maw.h"
#include "ui/registry/mawra.h"
#include "ui/mixer/mainadjust.h"

#include <gtest/gtest.h>

using platform::Ref;

namespace {

// A deck whose HasContent answers from a plain flag, so a test can make it look empty without
// unloading its file.
class Deck : public ppla {
public:
    bool HasContent() override { return content; }
    bool content = false;
};

// Gives each test fresh preferences, a fresh tempo mode registry and three opened decks at 120
// BPM. The program-wide objects it replaces are saved first and put back in TearDown.
class MasterTempo : public ::testing::Test {
protected:
    void SetUp() override
    {
        savedPrefs = Globals::Prefs;
        Globals::Prefs = platform::New<pprefs>();
        Globals::Prefs->InitPrefs();
        savedRegistry = Module2::tempomodedefinep;
        // Must be in place before init(), which creates the master's preset set-up. The on flag is
        // cleared separately because init() leaves it alone.
        Module2::tempomodedefinep = platform::New<tempoModeDefine>();
        savedDecks = mawra::pla;
        savedTab = Globals::ctab;
        Globals::ctab = nullptr;
        mainadjustmodule::tempo_enabled = 0;
        mainadjustmodule::init();
        // A fatal failure inside a helper ends just that helper. The wrapper makes SetUp stop as
        // well, so the tests don't run on a half-started engine.
        ASSERT_NO_FATAL_FAILURE(engine.start("MasterTempoTest"));
        for (std::size_t i = 0; i < decks.size(); ++i) {
            decks[i] = platform::New<Deck>();
            ASSERT_NO_FATAL_FAILURE(engine.open(*decks[i], i == 0 ? "mastertempo_a.wav" : "mastertempo_b.wav"));
            // A known base for the BPM read-outs: they must show 120 times the deck's output
            // tempo.
            decks[i]->DeckBPM(0, 120);
        }
        // The third deck is left out on purpose. It is still registered with mainadjustmodule,
        // which shows that the master tempo follows that registry and not this list.
        mawra::pla = {decks[0], decks[1]};
        guitest::showDecks(0, 1);
    }
    void TearDown() override
    {
        // The global lists let go of the decks and the panel before the decks are reset and
        // released.
        mawra::pla = savedDecks;
        mawra::mainadjustp = nullptr;
        // A slot can be null if SetUp stopped early. The content flag is set again because a test
        // may have cleared it, so each deck is reset as a loaded one.
        for (Ref<Deck>& deck : decks)
            if (deck) {
                deck->content = true;
                deck->Reset(false);
                deck->inspconv = nullptr;
            }
        // The decks are reset while the engine still runs, and the references to them are dropped
        // after it has stopped.
        engine.stop<Deck>(nullptr);
        decks = {};
        mainadjustmodule::tempo_enabled = 0;
        // Returns tempo, rate and pitch to their start values, but also creates a preset, which is
        // why tempo_preset is cleared after it. Both steps come before the saved registry is put
        // back.
        mainadjustmodule::init();
        mainadjustmodule::tempo_preset = nullptr;
        Module2::tempomodedefinep = savedRegistry;
        Globals::ctab = savedTab;
        Globals::Prefs = savedPrefs;
    }

    wavetest::EngineBurst engine;
    // Decks A and B, and a further deck that is no main deck.
    std::array<Ref<Deck>, 3> decks;
    Ref<pprefs> savedPrefs;
    Ref<tempoModeDefine> savedRegistry;
    QList<Ref<ppla>> savedDecks;
    Ref<TabClass> savedTab;
};

// Tells whether the module's registry holds this deck. The entries are weak references, so an
// entry whose deck has gone doesn't match a live one.
bool registered(const Ref<ppla>& deck)
{
    for (const platform::WeakRef<ppla>& entry : mainadjustmodule::pla)
        if (entry == deck)
            return true;
    return false;
}

// Takes each deck's own tempo and rate as a baseline with the master off, then compares against it
// with factors stored but off, switched on, and switched off again.
TEST_F(MasterTempo, FactorsReachEveryRegisteredDeckWhileOn)
{
    for (const Ref<Deck>& deck : decks)
        EXPECT_TRUE(registered(deck)) << "each deck registers as it is constructed";

    mainadjustmodule::updatePlayers(1);
    // The baseline of each deck. A tempo of 0 would make the products below hold trivially, hence
    // the assertion that it is above 0.
    std::array<double, 3> tempo{}, rate{};
    for (std::size_t i = 0; i < decks.size(); ++i) {
        tempo[i] = decks[i]->pst()->tempoOut();
        rate[i] = decks[i]->lastrateset;
        ASSERT_GT(tempo[i], 0);
    }

    mainadjustmodule::tempov = 1.1;
    mainadjustmodule::ratev = 0.9;
    // Values set while off are kept but do nothing.
    mainadjustmodule::updatePlayers(1);
    for (std::size_t i = 0; i < decks.size(); ++i) {
        EXPECT_DOUBLE_EQ(decks[i]->pst()->tempoOut(), tempo[i]);
        EXPECT_DOUBLE_EQ(decks[i]->lastrateset, rate[i]);
    }

    mainadjustmodule::tempo_enabled = 1;
    mainadjustmodule::updatePlayers(1);
    for (std::size_t i = 0; i < decks.size(); ++i) {
        // The output tempo takes both factors, the rate just its own. A deck at tempo 1 and rate 1
        // ends at 1.1 * 0.9 = 0.99 and 0.9.
        EXPECT_NEAR(decks[i]->pst()->tempoOut(), tempo[i] * 1.1 * 0.9, 1e-9) << "deck " << i;
        EXPECT_NEAR(decks[i]->lastrateset, rate[i] * 0.9, 1e-6) << "deck " << i;
    }

    // The BPM read-outs show the master-adjusted tempo.
    const Ref<mainadjust> panel = platform::New<mainadjust>();
    panel->Construct();
    // UpdateBPMDisplay reaches the panel through this global, so it must be set before the call.
    mawra::mainadjustp = panel;
    maw::UpdateBPMDisplay();
    // For a deck with an output tempo of 1 this is 120 * 0.99 = 118.8.
    EXPECT_NEAR(panel->masterDeckBPM[0]->bpmfv, 120 * tempo[0] * 0.99, 1e-6);
    decks[1]->content = false;
    maw::UpdateBPMDisplay();
    EXPECT_EQ(panel->masterDeckBPM[1]->bpmfv, 0) << "a deck without content shows no BPM";

    // Off again: every deck returns to its own values, the master's stay.
    mainadjustmodule::tempo_enabled = 0;
    // Mode 0 also refreshes the shown views, which mode 1 leaves out. Both modes write the factors
    // to the decks.
    mainadjustmodule::updatePlayers(0);
    for (std::size_t i = 0; i < decks.size(); ++i) {
        EXPECT_DOUBLE_EQ(decks[i]->pst()->tempoOut(), tempo[i]);
        EXPECT_NEAR(decks[i]->lastrateset, rate[i], 1e-9);
    }
    EXPECT_DOUBLE_EQ(mainadjustmodule::tempov, 1.1);
    EXPECT_DOUBLE_EQ(mainadjustmodule::ratev, 0.9);
    panel->Destruct();
}

// Sets up a small mixer next to the master panel to check which source the master read-outs use,
// then sends the headphone mix through the panel.
TEST_F(MasterTempo, MasterReadOutsFollowTheMixersAndTheHeadphoneMixReachesTheDecks)
{
    // A mixer panel with its two BPM displays under their names.
    const Ref<scContainer> mixer = platform::New<scContainer>();
    std::array<Ref<bpmdisplaysc>, 2> mixerBPM;
    for (std::size_t i = 0; i < mixerBPM.size(); ++i) {
        mixerBPM[i] = platform::New<bpmdisplaysc>();
        mixerBPM[i]->Constructor();
        // Gives the names deckBPM0 and deckBPM1, by which the displays are found in the mixer.
        mixerBPM[i]->s_name = QStringLiteral("deckBPM%1").arg(i);
        mixer->adder(0, mixerBPM[i], 0, 0, true);
    }
    mawra::cfmixerp = mixer;
    const Ref<mainadjust> panel = platform::New<mainadjust>();
    panel->Construct();
    mawra::mainadjustp = panel;

    // The user holds the mixer's display of deck B: the master read-out
    // copies what the mixer's shows, not the deck's BPM.
    mixerBPM[1]->BPMf(true, 77);
    // While this flag is set the update leaves the display alone. Deck B moves to 140, yet both
    // its mixer display and the master read-out must stay at 77, while deck A, which isn't held,
    // shows 120 in both.
    mixerBPM[1]->dragging1 = true;
    decks[1]->DeckBPM(0, 140);
    maw::UpdateBPMDisplay();
    EXPECT_DOUBLE_EQ(mixerBPM[0]->bpmfv, 120);
    EXPECT_DOUBLE_EQ(panel->masterDeckBPM[0]->bpmfv, 120);
    EXPECT_DOUBLE_EQ(mixerBPM[1]->bpmfv, 77);
    EXPECT_DOUBLE_EQ(panel->masterDeckBPM[1]->bpmfv, 77);

    // The headphone mix is stored and both main decks keep their routing.
    decks[0]->IsHeadphones(true);
    const double savedMix = AudioModule::HeadphoneMixValue;
    panel->interfacEvents(QStringLiteral("mastermixslider"), platform::Variant(0.3), 2, 0, panel->mastermixknob,
                          false, true);
    EXPECT_DOUBLE_EQ(AudioModule::HeadphoneMixValue, 0.3);
    // Reads the mix back through the panel, which must return the stored 0.3 and not a copy from
    // before the store.
    EXPECT_DOUBLE_EQ(
        panel->interfacEvents(QStringLiteral("mastermixslider"), {}, 0, 0, panel->mastermixknob, true, false)
            .DoubleValue(),
        0.3);
    EXPECT_TRUE(decks[0]->IsHeadphones());
    EXPECT_FALSE(decks[1]->IsHeadphones());
    AudioModule::HeadphoneMix(savedMix);

    mawra::cfmixerp = nullptr;
    panel->Destruct();
    mixer->Destruct();
}

// The registry outlives its decks, so updatePlayers has to cope with entries whose deck no longer
// exists.
TEST_F(MasterTempo, ARegisteredDeckThatWentIsSkipped)
{
    std::weak_ptr<ppla> gone;
    {
        // The inner scope holds the last strong reference. When it ends the deck is destroyed, and
        // a weak entry remains in the registry.
        auto deck = platform::New<Deck>();
        deck->Construct(QStringLiteral("main"), 0);
        gone = deck.shared();
        EXPECT_TRUE(registered(deck));
    }
    EXPECT_TRUE(gone.expired()) << "the registry keeps no deck alive";
    mainadjustmodule::tempo_enabled = 1;
    mainadjustmodule::tempov = 1.2;
    // Runs over the stale entry as well as the live decks. The fixture's deck must still get its
    // factor: 1 * 1.2 with the rate at 1.
    mainadjustmodule::updatePlayers(1);
    EXPECT_NEAR(decks[0]->pst()->tempoOut(), 1.2, 1e-9);

    // A deck constructed after the change follows from its first rate.
    auto late = platform::New<Deck>();
    // Construct alone must apply the master factor, since updatePlayers isn't called again after
    // it.
    late->Construct(QStringLiteral("main"), 0);
    EXPECT_NEAR(late->pst()->tempoOut(), 1.2, 1e-9);
}

// New band settings have the master adjust panel arrange its equaliser
// again, once the program has finished launching.
TEST_F(MasterTempo, BandSettingsRearrangeTheMasterEqualiser)
{
    const Ref<mainadjust> panel = platform::New<mainadjust>();
    panel->Construct();
    // The forced call gives the panel a definite starting arrangement, four bands, which the first
    // case below expects to find unchanged.
    panel->updateequalizer(1);
    mawra::mainadjustp = panel;
    // The launch flag belongs to the program object, so it is restored at the end.
    const bool savedLaunched = app().launcheddone;
    struct Case {
        bool launched;
        std::int64_t count;
        std::int64_t arranged;
    };
    // The cases build on each other. Before launch a count of 3 is ignored and 4 stays; after
    // launch the same 3 is taken up, and then 4 brings the other arrangement back.
    for (const Case c : {Case{false, 3, 4}, Case{true, 3, 3}, Case{true, 4, 4}}) {
        app().launcheddone = c.launched;
        Globals::Prefs->SetInt(QStringLiteral("equalizer count"), c.count);
        amo::UpdateBandEQPreferences();
        EXPECT_EQ(panel->previous_equalizercount, c.arranged) << c.launched << " " << c.count;
        EXPECT_EQ(panel->masterbassknob->s_Visibleget(), c.arranged == 3);
    }
    app().launcheddone = savedLaunched;
    panel->Destruct();
}

// A control that counts its immediate redraws.
class CountingControl : public sc {
public:
    void Draw(const Ref<GrophicsCustom>& context, bool a, bool b) override
    {
        // A null context marks a redraw the control does on its own. Painting as part of a larger
        // drawing pass brings a context and isn't counted.
        if (!context)
            ++draws;
        sc::Draw(context, a, b);
    }
    int draws = 0;
};

// Replaces the refresh of the real view with a counter, so no drawing takes place and the number
// of calls can be compared exactly.
class CountingView : public tempoModifiersc {
public:
    void viewrefresh(std::int64_t) override { ++refreshes; }
    int refreshes = 0;
};

// Only the shown views and panels are refreshed, and none for mode 1.
TEST(MasterTempoModule, RefreshesOnlyTheShownViews)
{
    // Builds a container with two counting displays named by prefix and index, such as deckBPM0.
    // The displays are also handed back through the array so that the test can read their
    // counters.
    const auto panelWith = [](const QString& prefix, std::array<Ref<CountingControl>, 2>& displays) {
        auto panel = platform::New<scContainer>();
        for (std::size_t i = 0; i < displays.size(); ++i) {
            displays[i] = platform::New<CountingControl>();
            displays[i]->s_name = prefix + QString::number(i);
            panel->adder(0, displays[i], 0, 0, true);
        }
        return panel;
    };
    std::array<Ref<CountingControl>, 2> mixerDisplays, masterDisplays;
    const Ref<scContainer> mixer = panelWith(QStringLiteral("deckBPM"), mixerDisplays);
    const Ref<scContainer> master = panelWith(QStringLiteral("masterDeckBPM"), masterDisplays);
    mawra::cfmixerp = mixer;
    mawra::mainadjustp = master;
    const auto view = platform::New<CountingView>();
    const auto further = platform::New<CountingView>();
    const Ref<tempoModifiersc> savedView = Module2::tempoModifierView;
    const auto savedFurther = Module2::tempoModifierViewA;
    Module2::tempoModifierView = view;
    // The remaining slots are null, so the refresh must also pass over empty entries.
    Module2::tempoModifierViewA = {further, nullptr, nullptr, nullptr, nullptr};

    struct Case {
        std::int64_t mode;
        bool shown;
        int refreshed;
    };
    // The counters are never reset, so the expected value is a running total: 1 after the first
    // case, and still 1 after the hidden case and the mode 1 case.
    int expected = 0;
    for (const Case c : {Case{0, true, 1}, Case{0, false, 0}, Case{1, true, 0}}) {
        // Sets the visibility flag directly on both panels and both views, so each case has them
        // all shown or all hidden.
        for (const Ref<sc>& control : std::initializer_list<Ref<sc>>{mixer, master, view, further})
            control->s_Visiblegetp = c.shown;
        mainadjustmodule::updatePlayers(c.mode);
        expected += c.refreshed;
        EXPECT_EQ(view->refreshes, expected) << "mode " << c.mode << " shown " << c.shown;
        EXPECT_EQ(further->refreshes, expected) << "mode " << c.mode << " shown " << c.shown;
        for (const auto* displays : {&mixerDisplays, &masterDisplays})
            for (const Ref<CountingControl>& display : *displays)
                EXPECT_EQ(display->draws, expected) << display->s_name.toStdString() << " mode " << c.mode;
    }

    // Restores the global views and clears the panel entries before the two containers are
    // destructed, so that no global refers to them afterwards.
    Module2::tempoModifierView = savedView;
    Module2::tempoModifierViewA = savedFurther;
    mawra::cfmixerp = nullptr;
    mawra::mainadjustp = nullptr;
    mixer->Destruct();
    master->Destruct();
}

// Runs without the fixture, since neither an engine nor a deck is needed, and so saves and
// restores the registry itself.
TEST(MasterTempoModule, StartValuesAndPresetNames)
{
    const Ref<tempoModeDefine> savedRegistry = Module2::tempomodedefinep;
    Module2::tempomodedefinep = platform::New<tempoModeDefine>();
    // 7 is none of the start values, so each variable must really be written by init().
    mainadjustmodule::tempov = mainadjustmodule::ratev = mainadjustmodule::pitchv = 7;
    mainadjustmodule::tempo_enabled = 1;
    mainadjustmodule::init();
    EXPECT_EQ(mainadjustmodule::tempov, 1);
    EXPECT_EQ(mainadjustmodule::ratev, 1);
    EXPECT_EQ(mainadjustmodule::pitchv, 0);
    EXPECT_EQ(mainadjustmodule::tempo_enabled, 1) << "init leaves the on flag alone";
    ASSERT_TRUE(mainadjustmodule::tempo_preset);
    EXPECT_EQ(mainadjustmodule::tempo_preset->typeval, playbackOptions::tempoModeDefaultType(QString()));

    // An unnamed set-up shows under its type's name, a named one under its
    // name; a copy is stored, never the caller's set-up.
    auto setup = platform::New<tempoModeSetup>();
    setup->type_set(1);
    // Takes a copy, which is why renaming the caller's set-up below has no effect until it is
    // passed in again.
    mainadjustmodule::tempo_setpreset(-1, setup);
    EXPECT_NE(mainadjustmodule::tempo_preset, setup);
    EXPECT_EQ(mainadjustmodule::gettempopresetname(), setup->typeStr(1));
    setup->name = QStringLiteral("Named");
    EXPECT_EQ(mainadjustmodule::gettempopresetname(), setup->typeStr(1));
    mainadjustmodule::tempo_setpreset(-1, setup);
    EXPECT_EQ(mainadjustmodule::gettempopresetname(), "Named");
    // Without a set-up the first argument is the type: 2 gives a new unnamed set-up of type 2, and
    // the earlier name doesn't carry over.
    mainadjustmodule::tempo_setpreset(2, nullptr);
    EXPECT_EQ(mainadjustmodule::tempo_preset->typeval, 2);
    EXPECT_TRUE(mainadjustmodule::tempo_preset->name.isEmpty());

    // init() doesn't clear the on flag, so it is switched off here to keep later tests from
    // starting with the master tempo on.
    mainadjustmodule::tempo_enabled = 0;
    mainadjustmodule::tempo_preset = nullptr;
    Module2::tempomodedefinep = savedRegistry;
}

} // namespace
