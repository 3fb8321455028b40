// The fade template list with its factory set, the mix modes, the playback
// option switches and the song sampler, and what of them the settings keep
// from one start to the next.
#include "tests/ui/modelviews/transitionviewtest.h"

#include "app/appobject.h"
#include "base/globals/globalobjects.h"
#include "base/globals/interfacerefresh.h"
#include "model/transitions/amixmodule.h"
#include "model/transitions/mixsettings.h"
#include "platform/memoryblock.h"
#include "tests/app/settingstest.h"
#include "ui/kit/windowmod.h"
#include "base/values/tabclass.h"

#include <cstring>

using platform::New;
using platform::Ref;

namespace {

// Checks the fade template list, the mix mode with its predicates, the option switches and the
// song sampler, first in memory and then across restarts. The fixture tests set globals directly
// or through setters that take a quiet flag and a value, and observe the effect on counting decks
// or through a hook that collects refresh requests. The persistence tests run two starts in
// separate processes over one settings folder, so what the second start sees has come through the
// settings or was made anew. Because so much state is global, the fixture resets the hook, the
// current tab and the screen source after each test.
class MixModes : public TransitionViewTest {
protected:
    void TearDown() override
    {
        // The tests install hooks that capture a local vector by reference. That vector is gone by
        // now, so the hook has to go before anything in the base's teardown could ask for a
        // refresh.
        Globals::setInterfaceRefreshHook(nullptr);
        Globals::ctab = nullptr;
        windowmod::SetScreenSource({});
        TransitionViewTest::TearDown();
    }
};

QList<QString> namesOf(const QList<Ref<fadtem>>& list)
{
    QList<QString> names;
    for (const Ref<fadtem>& t : list)
        names.append(t->name);
    return names;
}

// Sorted as text, not by duration: "X-fade 12s" comes before "X-fade 3s" because 1 sorts before 3.
// The list serves both as the expected order and as the index into the template list, so a new
// factory template must be inserted at its sorted place.
const QList<QString> kFactoryOrder = {
    QStringLiteral("Crossf 0.5s"), QStringLiteral("Crossf 1s"),   QStringLiteral("Crossf 2s"),
    QStringLiteral("Crossf 3s"),   QStringLiteral("Fade-out 1s"), QStringLiteral("Fade-out 2s"),
    QStringLiteral("Fade-out 4s"), QStringLiteral("For Fade Out"), QStringLiteral("For Pause Playlist"),
    QStringLiteral("Gap 1s"),      QStringLiteral("Gap 2s"),      QStringLiteral("Gap 4s"),
    QStringLiteral("Gap 8s"),      QStringLiteral("Instant"),     QStringLiteral("X-fade 12s"),
    QStringLiteral("X-fade 3s"),   QStringLiteral("X-fade 5s"),   QStringLiteral("X-fade 8s")};

} // namespace

// A fresh settings folder starts with the eighteen factory templates in name
// order, "Crossf 3s" the default.
TEST(FactoryFadeTemplates, AFreshStartHasTheFactorySet)
{
    // Lives for the whole test, so both starts below work on the same settings folder.
    TestBundle bundle;
    useScreen(1440, 900);
    inFreshProcess("first start", [] {
        startUp();
        EXPECT_EQ(namesOf(MoreGlobals::fadtemlist), kFactoryOrder);
        ASSERT_TRUE(MoreGlobals::DefaultFade());
        EXPECT_EQ(MoreGlobals::DefaultFade()->name, QStringLiteral("Crossf 3s"));
        // The default has to be an entry of the list itself, not merely a template with the same
        // name.
        EXPECT_TRUE(MoreGlobals::fadtemlist.contains(MoreGlobals::DefaultFade()));

        // Each template as the table makes it, and the spans that follow.
        const struct {
            const char* name;
            std::int64_t fadeIn, fadeOut, offset;
            // One column for four fields: the start and amount of the intermediate point are equal
            // for both fades in each factory template, 0.5 for most and 0 for "Instant" and the
            // two special ones.
            double points;
            std::int64_t length;
        } rows[] = {
            {"Crossf 0.5s", 250, 250, -500, 0.5, 500},        {"Crossf 1s", 500, 500, -1000, 0.5, 1000},
            {"Crossf 2s", 1000, 1000, -2000, 0.5, 2000},      {"Crossf 3s", 1500, 1500, -3000, 0.5, 3000},
            {"X-fade 3s", 3000, 3000, -3000, 0.5, 3000},      {"X-fade 5s", 5000, 5000, -5000, 0.5, 5000},
            {"X-fade 8s", 8000, 8000, -8000, 0.5, 8000},      {"X-fade 12s", 12000, 12000, -12000, 0.5, 12000},
            {"Gap 1s", 0, 250, 1000, 0.5, 1250},              {"Gap 2s", 0, 250, 2000, 0.5, 2250},
            {"Gap 4s", 0, 150, 4000, 0.5, 4150},              {"Gap 8s", 0, 150, 8000, 0.5, 8150},
            {"Fade-out 1s", 100, 1000, 0, 0.5, 1100},         {"Fade-out 2s", 100, 2000, 0, 0.5, 2100},
            {"Fade-out 4s", 100, 4000, 0, 0.5, 4100},         {"Instant", 0, 0, 0, 0, 0},
            {"For Fade Out", 0, 2000, 0, 0, 2000},            {"For Pause Playlist", 0, 400, 0, 0, 400},
        };
        for (const auto& row : rows) {
            // The table is grouped by kind while the list is sorted by name, so the row is found
            // by name. The assertion after it stops a misspelt name from indexing with -1.
            const qsizetype at = kFactoryOrder.indexOf(QString::fromLatin1(row.name));
            ASSERT_GE(at, 0) << row.name;
            const fadtem& t = *MoreGlobals::fadtemlist[at];
            EXPECT_EQ(t.FadeInMS, row.fadeIn) << row.name;
            EXPECT_EQ(t.FadeOutMS, row.fadeOut) << row.name;
            EXPECT_EQ(t.OffsetMS, row.offset) << row.name;
            EXPECT_EQ(t.FadeInIntermedStart, row.points) << row.name;
            EXPECT_EQ(t.FadeinIntermedAmount, row.points) << row.name;
            EXPECT_EQ(t.FadeoutIntermedStart, row.points) << row.name;
            EXPECT_EQ(t.FadeOutIntermedAmount, row.points) << row.name;
            EXPECT_EQ(t.FadeInType, 0) << row.name;
            EXPECT_EQ(t.FadeOutType, 0) << row.name;
            EXPECT_EQ(t.Length(), row.length) << row.name;
            // The gain has its preset value although no sample is attached.
            EXPECT_EQ(t.SampleGain, 0.33) << row.name;
            EXPECT_FALSE(t.SampleData) << row.name;
            EXPECT_FALSE(t.rtrans) << row.name;
            EXPECT_TRUE(t.gro.isEmpty()) << row.name;
        }
        // Saving has to happen inside this process, since its globals end with it.
        app().writePrefsAtQuit();
    });
    // The next start finds no stored templates of the user's and makes the
    // set again, without doubling it.
    inFreshProcess("second start", [] {
        startUp();
        // The flag did survive, so the set is made again in spite of it, which is the case of
        // missing templates tested further down.
        EXPECT_TRUE(Globals::DefaultFadesV1Created);
        EXPECT_EQ(namesOf(MoreGlobals::fadtemlist), kFactoryOrder);
    });
}

TEST_F(MixModes, TheFactorySetReplacesOnlyMissingOrNeverCreatedTemplates)
{
    const Ref<fadtem> mine = templ(QStringLiteral("Mine"), 10, 10, 0);
    // Two conditions replace the list: the flag says the set was never created, or the list holds
    // just one template without a name. With the flag set, a single named template counts as the
    // user's and stays.
    const struct {
        const char* what;
        bool created;
        QList<Ref<fadtem>> stored;
        bool replaced;
    } cases[] = {
        {"the user's templates", true, {mine, templ(QStringLiteral("Also mine"), 0, 0, 0)}, false},
        {"never created", false, {mine, templ(QStringLiteral("Also mine"), 0, 0, 0)}, true},
        {"one template without a name", true, {New<fadtem>()}, true},
        {"one named template", true, {mine}, false},
    };
    for (const auto& c : cases) {
        // Both inputs are set anew for each case, because the call before may have changed the
        // list and the flag.
        Globals::DefaultFadesV1Created = c.created;
        MoreGlobals::fadtemlist = c.stored;
        // Replacing is wholesale: in the "never created" case the two named templates are gone
        // afterwards, not merged with the factory set.
        app().CreateDefaultFadesIfNeeded();
        EXPECT_EQ(namesOf(MoreGlobals::fadtemlist), c.replaced ? kFactoryOrder : namesOf(c.stored)) << c.what;
    }
    Globals::DefaultFadesV1Created = false;
}

TEST_F(MixModes, SpecialTemplatesAreFoundOrMade)
{
    MoreGlobals::fadtemlist = {templ(QStringLiteral("Gap 1s"), 0, 250, 1000)};
    // The special template is not in the list yet, so asking for it creates it, with a fade-out of
    // 2000 and no fade-in.
    const Ref<fadtem> fadeOut = MoreGlobals::getNamedFade(QStringLiteral("For Fade Out"));
    ASSERT_TRUE(fadeOut);
    EXPECT_EQ(fadeOut->FadeOutMS, 2000);
    EXPECT_EQ(fadeOut->FadeInMS, 0);
    // The lookup ignores case and returns the very same object, which keeps a second special
    // template from appearing.
    EXPECT_EQ(MoreGlobals::getNamedFade(QStringLiteral("for fade out")), fadeOut) << "found, not made again";
    const Ref<fadtem> pause = MoreGlobals::getNamedFade(QStringLiteral("For Pause Playlist"));
    ASSERT_TRUE(pause);
    // Made on request, this template fades for 100, whereas the one in the factory set has 400.
    EXPECT_EQ(pause->FadeOutMS, 100);
    // New templates are placed by name, so both land ahead of "Gap 1s", which was there first.
    EXPECT_EQ(namesOf(MoreGlobals::fadtemlist), (QList<QString>{QStringLiteral("For Fade Out"), QStringLiteral("For Pause Playlist"),
                                                                QStringLiteral("Gap 1s")}));
    // Only the special names are served here. "Gap 1s" is in the list and the answer is still
    // null, so callers must check the result.
    EXPECT_FALSE(MoreGlobals::getNamedFade(QStringLiteral("Gap 1s"))) << "an ordinary template is no special one";
    EXPECT_EQ(MoreGlobals::fadTemListCount(), 3);

    // A template that already exists wins over the built-in values, so the user's 900 is returned
    // and not 2000.
    MoreGlobals::fadtemlist = {templ(QStringLiteral("FOR FADE OUT"), 0, 900, 0)};
    EXPECT_EQ(MoreGlobals::getNamedFade(QStringLiteral("For Fade Out"))->FadeOutMS, 900);
}

TEST_F(MixModes, TheModeValueAndItsPredicates)
{
    // Modes 0, 1 and 2 each answer to exactly one predicate, and the combined ones hold for 1 and
    // 2. Values outside that range are stored as given, not clamped, and match no predicate, so
    // code that tests only "not manual" would treat 3 differently from these.
    const struct {
        std::int64_t mode;
        bool manual, semi, automatic, any;
    } cases[] = {{0, true, false, false, false},
                 {1, false, true, false, true},
                 {2, false, false, true, true},
                 {3, false, false, false, false},
                 {-1, false, false, false, false}};
    for (const auto& c : cases) {
        Globals::SetMixMode(true, c.mode);
        EXPECT_EQ(Globals::MixMode(), c.mode);
        EXPECT_EQ(Globals::mmoMan(), c.manual) << c.mode;
        EXPECT_EQ(Globals::mmoSem(), c.semi) << c.mode;
        EXPECT_EQ(Globals::mmoAuto(), c.automatic) << c.mode;
        EXPECT_EQ(Globals::mmoAS(), c.any) << c.mode;
        EXPECT_EQ(Globals::IsAutoMode(), c.any) << c.mode;
    }

    mainDecks();
    Globals::SetMixMode(true, 0);
    // An active auto mode needs both a mode of 1 or 2 and a playing deck, and either main deck
    // will do.
    deckA->playing = true;
    EXPECT_FALSE(Globals::AutoModeActive()) << "manual mode, whatever plays";
    Globals::SetMixMode(true, 1);
    EXPECT_TRUE(Globals::AutoModeActive());
    deckA->playing = false;
    deckB->playing = true;
    EXPECT_TRUE(Globals::AutoModeActive());
    deckB->playing = false;
    EXPECT_FALSE(Globals::AutoModeActive());
}

TEST_F(MixModes, SwitchingTheModeReachesTheInterfaceOnlyOnceTheMainWindowIsThere)
{
    // A switch with the main window there applies the settings again, which
    // reads the screen and tells the engine.
    EngineBound engine;
    windowmod::SetScreenSource([] { return std::vector<windowmod::Screen>{{0, 0, 1440, 900, 0, 0, 1440, 900}}; });
    std::vector<Globals::InterfaceRefresh> asked;
    // Collects the requests in order, so the comparisons below also catch a surplus refresh.
    Globals::setInterfaceRefreshHook([&asked](Globals::InterfaceRefresh what) { asked.push_back(what); });
    Globals::SetMixMode(false, 2);
    EXPECT_EQ(Globals::MixMode(), 2);
    EXPECT_TRUE(asked.empty()) << "before the main window nothing is told";

    mainList({});
    // The first argument means quiet: the mode changes but the interface is not asked to refresh,
    // even with the main window there.
    Globals::SetMixMode(true, 1);
    EXPECT_TRUE(asked.empty()) << "quiet";
    // A loud switch asks for exactly one refresh, that of the mix mode.
    Globals::SetMixMode(false, 0);
    EXPECT_EQ(asked, std::vector<Globals::InterfaceRefresh>{Globals::InterfaceRefresh::MixMode});
}

TEST_F(MixModes, SwitchesThatReachTheDecks)
{
    mainDecks();
    auto preview0 = New<CountingDeck>();
    auto preview1 = New<CountingDeck>();
    mawra::transitionpreview = {preview0, preview1};
    // One deck of each pair is cued, so the test can tell that the cue state decides and not the
    // kind of deck.
    deckA->IsCued = true;
    preview1->IsCued = true;

    // A quiet switch stores the value without cueing. It also turns the option off, so the loud
    // call after it is a real change.
    Globals::SetSearchTransitionOffset(true, false);
    EXPECT_EQ(deckA->cues + preview1->cues, 0) << "quiet";
    // A changed offset search can move the cue point, so decks standing at their cue are cued
    // again, in the main and the preview pair alike.
    Globals::SetSearchTransitionOffset(false, true);
    EXPECT_TRUE(Globals::SearchTransitionOffset());
    EXPECT_EQ(deckA->cues, 1);
    EXPECT_EQ(deckB->cues, 0) << "not cued";
    EXPECT_EQ(preview0->cues, 0);
    EXPECT_EQ(preview1->cues, 1);

    Globals::SetIsNormalize(true, false);
    EXPECT_EQ(deckA->autogains, 0);
    Globals::SetIsNormalize(false, true);
    // Unlike the cue above, the gain is worked out again on all four decks, cued or not.
    EXPECT_EQ(deckA->autogains + deckB->autogains + preview0->autogains + preview1->autogains, 4);

    std::vector<Globals::InterfaceRefresh> asked;
    Globals::setInterfaceRefreshHook([&asked](Globals::InterfaceRefresh what) { asked.push_back(what); });
    // Quietly fixes the starting value, so that the next call sets the same value again.
    Globals::SetRealtimeAutoList(true, true);
    Globals::SetRealtimeAutoList(false, true);
    EXPECT_EQ(asked, std::vector<Globals::InterfaceRefresh>{Globals::InterfaceRefresh::ListTimes})
        << "the same value restarts the totals only";
    asked.clear();
    // A real change asks for the list times first and then for the switch's own refresh.
    Globals::SetRealtimeAutoList(false, false);
    EXPECT_EQ(asked, (std::vector<Globals::InterfaceRefresh>{Globals::InterfaceRefresh::ListTimes,
                                                             Globals::InterfaceRefresh::RealtimeAutolist}));
    EXPECT_FALSE(Globals::RealtimeAutoListT());

    // The transition editor's effects switch is the current tab's.
    EXPECT_FALSE(Globals::IsTransitionEffects());
    Globals::ctab = New<TabClass>();
    asked.clear();
    // The value goes into the tab's first flag, so it belongs to that tab, and the layout is asked
    // to refresh.
    Globals::SetIsTransitionEffects(false, true);
    EXPECT_TRUE(Globals::ctab->boolv[0]);
    EXPECT_TRUE(Globals::IsTransitionEffects());
    EXPECT_EQ(asked, std::vector<Globals::InterfaceRefresh>{Globals::InterfaceRefresh::Layout});
}

TEST_F(MixModes, DisplayHelpers)
{
    // The remaining time is divided by the playing rate: 90 / 1.5 = 60.
    EXPECT_EQ(Globals::RateAffectsRemaining(90, 1.5), 60);
    EXPECT_EQ(Globals::RateAffectsRemaining(90, 1), 90);
    auto block = New<platform::MemoryBlock>(8);
    // Positions here are byte offsets, so 0 and 4 are the first and second of the block's two
    // four-byte values.
    block->SetSingleValue(0, 1.0f);
    block->SetSingleValue(4, 3.0f);
    // Here x counts values, not bytes, and is interpolated linearly: 0.25 gives 1 + 0.25 * (3 - 1)
    // = 1.5. Past the end the neighbour counts as 0, so 1.5 lies halfway between 3 and 0, and 2
    // reads as 0.
    const std::pair<double, double> reads[] = {{0, 1.0}, {0.25, 1.5}, {1, 3.0}, {1.5, 1.5}, {2, 0}};
    for (const auto& [x, value] : reads)
        EXPECT_DOUBLE_EQ(Globals::SingleValueResampled(block, x), value) << x;
}

TEST_F(MixModes, TheSongSamplerStartsEachSongAtItsStartTime)
{
    amixModule::SongSamplerLength = 120;
    amixModule::SongSamplerstarttime = 150;
    // The start time holds if a full sample fits after it. For 200, 150 + 120 is too long, so the
    // start moves back to 200 - 120 = 80. A song of 100 is shorter than the sample and starts at
    // 0. At 400 the sample fits, and a duration of 0 leaves the start time as it is.
    const std::pair<double, double> starts[] = {{200, 80}, {100, 0}, {0, 150}, {400, 150}};
    for (const auto& [duration, start] : starts)
        EXPECT_EQ(amixModule::SongSamplerStart(duration), start) << duration;

    // Only with both switches on does an entry start there when asked for
    // the sampler's start.
    const Ref<plit> item = track(1);
    // The first element switches the sampler on and the last one its start time. With the first at
    // 0 the last has no effect.
    amixModule::sSampleMode = {0, 0, 0, 1};
    EXPECT_FALSE(amixModule::songsamplermode());
    EXPECT_EQ(item->StartTime(0, true), 0);
    amixModule::sSampleMode = {1, 0, 0, 1};
    EXPECT_EQ(item->StartTime(0, true), 150);
    EXPECT_EQ(item->StartTime(0, false), 0);

    // A stopped deck away from its entry's start cues again; the check runs
    // once more after the start-time mode is left.
    auto deck = New<CountingDeck>();
    deck->TheItem = item;
    // The position 30 matches neither the sampler's start of 150 nor the entry's own start of 0,
    // so a check in either mode finds the deck out of place. The counting deck does not move when
    // cued.
    deck->Positionval = 30;
    amixModule::RecueStoppedDeck(*deck);
    EXPECT_EQ(deck->cues, 1);
    // The deck remembers that it was checked in this mode, which is what allows the one later
    // check after the mode is left.
    EXPECT_TRUE(deck->wassongsamplerstarttimemode);
    deck->playing = true;
    amixModule::RecueStoppedDeck(*deck);
    EXPECT_EQ(deck->cues, 1) << "a playing deck stays";
    deck->playing = false;
    // The sampler stays on but its start time is off. The remembered flag triggers one last check,
    // which cues the deck and clears the flag, so the repeat below does nothing.
    amixModule::sSampleMode = {1, 0, 0, 0};
    amixModule::RecueStoppedDeck(*deck);
    EXPECT_EQ(deck->cues, 2);
    EXPECT_FALSE(deck->wassongsamplerstarttimemode);
    amixModule::RecueStoppedDeck(*deck);
    EXPECT_EQ(deck->cues, 2);
    // The mode is static and would otherwise carry over into later tests of the same process.
    amixModule::sSampleMode = {};
}

// What a first start holds, and that the settings keep every switch, the
// mode, the sampler and the rotation for the next start.
TEST(MixModeSettings, TheModeAndTheSwitchesPersist)
{
    TestBundle bundle;
    useScreen(1440, 900);
    inFreshProcess("first start", [] {
        startUp();
        using namespace Globals;
        // The values a new user gets. They also serve as the baseline for the changes below.
        EXPECT_EQ(MixMode(), 0);
        EXPECT_TRUE(IsNormalize());
        EXPECT_TRUE(Limiter());
        EXPECT_TRUE(SearchTransitionOffset());
        EXPECT_TRUE(IsTransitionNavigator());
        EXPECT_TRUE(RealtimeAutoList());
        EXPECT_FALSE(SyncEQs());
        EXPECT_FALSE(PitchLockProQuality());
        EXPECT_EQ(BPMDetectionDecimal, 1);
        EXPECT_EQ(amixModule::SongSamplerLength, 120);
        EXPECT_EQ(amixModule::SongSamplerstarttime, 0);
        EXPECT_EQ(amixModule::sSampleMode, (std::array<std::int64_t, 4>{}));
        EXPECT_FALSE(TransitionRotationmodule::IsTransitionRotation);

        // Each value set from here on differs from its first-start default, so finding it at the
        // second start proves that it was stored and not just initialised again.
        SetMixMode(false, 2);
        SetIsNormalize(false, false);
        SetLimiter(false, false);
        SetSearchTransitionOffset(false, false);
        SetIsTransitionNavigator(false, false);
        SetRealtimeAutoList(false, false);
        SetSyncEQs(false, true);
        SetPitchLockProQuality(false, true);
        BPMDetectionDecimal = 2;
        amixModule::sSampleMode = {1, 0, 1, 1};
        amixModule::SongSamplerLength = 45;
        amixModule::SongSamplerstarttime = 30;
        TransitionRotationmodule::IsTransitionRotation = true;
        TransitionRotationmodule::TransitionRotationArray = {QStringLiteral("Gap 1s"), QStringLiteral("Crossf 3s")};
        app().writePrefsAtQuit();
    });
    inFreshProcess("second start", [] {
        startUp();
        using namespace Globals;
        EXPECT_EQ(MixMode(), 2);
        EXPECT_FALSE(IsNormalize());
        EXPECT_FALSE(Limiter());
        EXPECT_FALSE(SearchTransitionOffset());
        EXPECT_FALSE(IsTransitionNavigator());
        EXPECT_FALSE(RealtimeAutoList());
        EXPECT_TRUE(SyncEQs());
        // This switch was turned on before quitting and still starts as off, the one value here
        // that does not come back.
        EXPECT_FALSE(PitchLockProQuality()) << "read, but never written";
        EXPECT_EQ(BPMDetectionDecimal, 2);
        EXPECT_EQ(amixModule::sSampleMode, (std::array<std::int64_t, 4>{1, 0, 1, 1}));
        EXPECT_EQ(amixModule::SongSamplerLength, 45);
        EXPECT_EQ(amixModule::SongSamplerstarttime, 30);
        // Follows from the restored array: its first and last elements are 1, so both sampler
        // predicates hold.
        EXPECT_TRUE(amixModule::songsamplermode());
        EXPECT_TRUE(amixModule::songsamplerstarttimemode());
        EXPECT_TRUE(TransitionRotationmodule::IsTransitionRotation);
        // The rotation is kept as template names, in the order they were given and not sorted.
        EXPECT_EQ(TransitionRotationmodule::TransitionRotationArray,
                  (QList<QString>{QStringLiteral("Gap 1s"), QStringLiteral("Crossf 3s")}));
    });
}
