// What the hand-over tells the engine, against the recording stand-in: the
// default template's transition sample, the mix mode of the sound systems,
// the offset play of the deck pairs, the engine's closeness to the pending
// hand-over, which keeps the upkeep away from the playing transition, and the
// effect chains of deck states and transitions.
#include "tests/ui/modelviews/transitionviewtest.h"

#include "model/bridge/amo.h"
#include "model/effects/effchain.h"
#include "model/effects/effe.h"
#include "model/effects/effepres.h"
#include "model/transitions/mixsettings.h"
#include "model/transitions/ttransireset.h"
#include "model/transitions/ttransiresetlist.h"
#include "platform/memoryblock.h"
#include "tests/model/effectstest.h"
#include "tests/support/vorta_standin.h"
#include "ui/kit/windowmod.h"

using platform::New;
using platform::Ref;

namespace {

class HandOverEngine : public TransitionViewTest {
protected:
    // The base sets up first, then the effects model, then the sound systems. The record is
    // emptied last, so the creation calls never show up in a test's expectations.
    void SetUp() override
    {
        TransitionViewTest::SetUp();
        freshEffectsModel();
        main = VORTA(SoundSystem_Create)(0, 0, 2, 0, 0, false, false, 512, 44100, 0, false, nullptr);
        headphones = VORTA(SoundSystem_Create)(0, 0, 2, 0, 0, false, false, 512, 44100, 0, false, main);
        amo::syshap = {main, headphones};
        // A mode switch with the main window there applies the settings
        // again, which reads the screen.
        windowmod::SetScreenSource([] { return std::vector<windowmod::Screen>{{0, 0, 1440, 900, 0, 0, 1440, 900}}; });
        VortaStandin::clear();
    }
    // These are globals that outlive the fixture. They are reset before the base tears down, so
    // the next test does not start with sound systems or a sample of this one.
    void TearDown() override
    {
        windowmod::SetScreenSource({});
        amo::syshap = {};
        amo::TransitionSampleData = nullptr;
        TransitionViewTest::TearDown();
    }

    // A chain preset of effects of the types.
    static Ref<effepres> presetOf(std::initializer_list<std::int64_t> types)
    {
        // The preset is taken from a real chain instead of being filled by hand, so it has the
        // form the model itself produces. The order of the types is kept.
        auto chain = New<effChain>(0);
        std::vector<Ref<effe>> effects;
        for (std::int64_t type : types)
            effects.push_back(effm::NewByIndex(type));
        chain->UpdateEffects(effects);
        return chain->ToPreset(0);
    }
    static std::vector<std::int64_t> typesOf(const Ref<effChain>& chain)
    {
        std::vector<std::int64_t> types;
        for (const Ref<effe>& effect : chain->Eff)
            types.push_back(effect->Type);
        return types;
    }

    // Being a member, it is constructed before SetUp runs and so is in place when the sound
    // systems are created there.
    VortaStandin standin;
    SC* main = nullptr;
    SC* headphones = nullptr;
};

} // namespace

TEST_F(HandOverEngine, TheDefaultTemplatesSampleGoesToTheMainSoundSystem)
{
    const Ref<fadtem> withSample = templ(QStringLiteral("Gap 1s"), 0, 250, 1000);
    withSample->SampleData = New<platform::MemoryBlock>(16);
    withSample->SampleGain = 0.5;
    withSample->SampleOffset = 1;
    const Ref<fadtem> without = templ(QStringLiteral("Crossf 3s"), 1500, 1500, -3000);

    MoreGlobals::DefaultFade(withSample);
    // The old sample is cleared before the new one is loaded, and the headphones get neither call.
    // The sample's address is recorded as plain ptr, so which block was handed over has to be
    // checked separately below.
    EXPECT_EQ(VortaStandin::calls({"SoundSystem_"}),
              (std::vector<std::string>{VortaStandin::line("SoundSystem_ClearTransitionSample", main),
                                        "SoundSystem_LoadTransitionSample(" + VortaStandin::arg(main)
                                            + ", ptr, 2, 0.5, 1.25)"}));
    ASSERT_TRUE(amo::TransitionSampleData);
    EXPECT_NE(amo::TransitionSampleData, withSample->SampleData) << "the bridge keeps a copy of its own";

    VortaStandin::clear();
    // A template without a sample still causes the clear, otherwise the previous default's sample
    // would stay loaded.
    MoreGlobals::DefaultFade(without);
    EXPECT_EQ(MoreGlobals::DefaultFade(), without);
    EXPECT_EQ(VortaStandin::calls({"SoundSystem_"}),
              std::vector<std::string>{VortaStandin::line("SoundSystem_ClearTransitionSample", main)});

    // Without a sound system the default changes all the same.
    amo::syshap = {};
    VortaStandin::clear();
    MoreGlobals::DefaultFade(withSample);
    EXPECT_EQ(MoreGlobals::DefaultFade(), withSample);
    EXPECT_TRUE(VortaStandin::calls().empty());
}

TEST_F(HandOverEngine, TheSoundSystemsFollowTheMixMode)
{
    // The value is stored but no engine call follows, as the main window does not exist until
    // mainList builds one.
    Globals::SetMixMode(false, 2);
    EXPECT_TRUE(VortaStandin::calls({"SC_"}).empty()) << "no main window yet: a starting system takes the mode";
    mainList({});
    // The quiet flag does not hold back the engine: both sound systems are still told.
    Globals::SetMixMode(true, 1);
    std::vector<std::string> modeCalls;
    // Applying the settings sends other integers too. This keeps the calls whose argument right
    // after the sound system is 0, by asking that the first ", 0, " begins at the first comma: (x,
    // 0, 1, 0) passes, while (x, 5, 0, 0) has its match further on and is dropped.
    for (const std::string& call : VortaStandin::calls({"SC_setInt"}))
        if (call.find(", 0, ") != std::string::npos && call.find(", 0, ") == call.find(','))
            modeCalls.push_back(call);
    EXPECT_EQ(modeCalls, (std::vector<std::string>{VortaStandin::line("SC_setInt", main, 0, 1, 0),
                                                   VortaStandin::line("SC_setInt", headphones, 0, 1, 0)}));

    // Offset play: cleared while a mode hands over by itself, else set.
    VortaStandin::clear();
    amo::SetOffsetPlayParametes(1, 1, -1, 0);
    Globals::SetMixMode(true, 0);
    VortaStandin::clear();
    // Mode 0 passes the four values on unchanged to both sound systems, main first, with a closing
    // false.
    amo::SetOffsetPlayParametes(0, 1, 4410, 220);
    EXPECT_EQ(VortaStandin::calls({"SoundSystem_"}),
              (std::vector<std::string>{VortaStandin::line("SoundSystem_SetOffsetPlayParameters", main, 0, 1, 4410, 220, false),
                                        VortaStandin::line("SoundSystem_SetOffsetPlayParameters", headphones, 0, 1, 4410, 220,
                                                           false)}));
    // In mode 2 the same request turns into a clear that carries just the first argument, so the
    // positions 4410 and 220 never reach the engine.
    Globals::SetMixMode(true, 2);
    VortaStandin::clear();
    amo::SetOffsetPlayParametes(0, 1, 4410, 220);
    EXPECT_EQ(VortaStandin::calls({"SoundSystem_"}),
              (std::vector<std::string>{VortaStandin::line("SoundSystem_ClearOffsetPlayParameters", main, 0),
                                        VortaStandin::line("SoundSystem_ClearOffsetPlayParameters", headphones, 0)}));
}

TEST_F(HandOverEngine, ThePlayingHandOverIsLeftAloneWhileTheEngineIsAboutToPlayIt)
{
    Globals::MixModeValue = 2;
    mainDecks();
    MoreGlobals::fadtemlist = {templ(QStringLiteral("Crossf 3s"), 1500, 1500, -3000)};
    MoreGlobals::DefaultFade(MoreGlobals::fadtemlist.first());
    QList<Ref<plit>> rows;
    for (int i = 0; i < 3; ++i) {
        rows.append(track(i + 1));
        decoded(rows.last(), 100);
    }
    const Ref<songListsc> list = mainList(rows);
    auto updater = New<ttransiResetList>(list);

    // The incoming deck holds its entry and the engine its fade-in.
    const Ref<CountingDeck> incoming = Globals::otherdeck == 1 ? deckB : deckA;
    incoming->content = true;
    incoming->armedIncoming = true;
    // The scripted answer stays in force until the next result call, so the updates below see the
    // engine as close.
    VortaStandin::result("SoundSystem_IsCloseToTransition", 1);
    EXPECT_TRUE(amo::IsCloseToTransition(nullptr));
    EXPECT_TRUE(amo::IsCloseToTransition(deckB));
    EXPECT_FALSE(amo::IsCloseToTransition(New<CountingDeck>())) << "only the main decks ask";
    // Row 0 is the hand-over about to play and is left without a transition, while the rows after
    // it are filled as usual.
    updater->update(ttransiResetList::kFull, nullptr);
    EXPECT_FALSE(rows[0]->transiv);
    EXPECT_TRUE(rows[1]->transiv);
    EXPECT_TRUE(rows[2]->transiv);
    // Moving on now skips the playing hand-over and recomputes the rest with
    // no template.
    rows[1]->transiv->trmode = 2;
    rows[1]->transiv->OffsetA = 0.5;
    updater->update(ttransiResetList::kNow, nullptr);
    EXPECT_FALSE(rows[0]->transiv);
    EXPECT_EQ(rows[1]->transiv->trmode, 0) << "applied again, the default";
    EXPECT_EQ(rows[1]->transiv->OffsetA, 0);

    // Once the engine is no longer close, the same full update fills row 0, which proves that
    // closeness was what held it back.
    VortaStandin::result("SoundSystem_IsCloseToTransition", 0);
    updater->update(ttransiResetList::kFull, nullptr);
    EXPECT_TRUE(rows[0]->transiv);

    // Close to a hand-over with no incoming deck armed (the list had ended
    // on the song on air, entries came after): that one is made too.
    rows[0]->transiv = nullptr;
    incoming->armedIncoming = false;
    VortaStandin::result("SoundSystem_IsCloseToTransition", 1);
    updater->update(ttransiResetList::kFull, nullptr);
    EXPECT_TRUE(rows[0]->transiv);
}

TEST_F(HandOverEngine, ADeckStatesChainsComeFromItsPresetsOrOnRequest)
{
    // The decks that play transitions hear of a chain made on request.
    struct ChainDeck : CountingDeck {
        void updateChain(std::int64_t) override { log->push_back(name); }
        // Has to point to a vector before the first notification, as updateChain writes through it
        // unchecked.
        std::vector<std::string>* log = nullptr;
        std::string name;
    };
    std::vector<std::string> told;
    std::array<Ref<ChainDeck>, 4> decks;
    const char* names[] = {"deck 0", "deck 1", "preview 0", "preview 1"};
    for (int i = 0; i < 4; ++i) {
        decks[i] = New<ChainDeck>();
        decks[i]->log = &told;
        decks[i]->name = names[i];
    }
    // The main pair and the preview pair share one log, which makes the order between them
    // visible.
    mawra::pla = {decks[0], decks[1]};
    mawra::transitionpreview = {decks[2], decks[3]};

    const Ref<pplastate> state = New<pplastate>();
    EXPECT_FALSE(state->efft(0, 0)) << "nothing to build from";
    // The second argument asks for a chain even when no preset exists. With 0 the call above came
    // back empty.
    const Ref<effChain> made = state->efft(0, 1);
    ASSERT_TRUE(made);
    // Side by side, not pair by pair: main and preview deck 0 first, then main and preview deck 1.
    EXPECT_EQ(told, (std::vector<std::string>{"deck 0", "preview 0", "deck 1", "preview 1"}));
    // The chain is kept after the first request, so asking again returns the same object and tells
    // nobody.
    EXPECT_EQ(state->efft(0, 1), made);
    EXPECT_EQ(told.size(), 4u);
    const Ref<pplastate> layer = New<pplastate>();
    layer->clMode = 1;
    layer->efft(1, 1);
    EXPECT_EQ(told.size(), 4u) << "a composition layer's chain tells no deck";

    // A stored preset builds the chain; the chain's preset comes back.
    const Ref<effepres> start = presetOf({2});
    state->effp[0] = start;
    // Dropping chain 0 while its preset remains sets up the case checked below, where there is a
    // preset but nothing to write back.
    state->effc[0] = nullptr;
    state->effp[1] = presetOf({0, 1});
    // No request flag is needed here, because a stored preset is enough to build from.
    const Ref<effChain> end = state->efft(1, 0);
    ASSERT_TRUE(end);
    EXPECT_EQ(typesOf(end), (std::vector<std::int64_t>{0, 1}));
    EXPECT_EQ(state->efft(1, 0), end);
    const Ref<effepres> endPreset = state->effp[1];
    // Writes existing chains back as new preset objects, hence the changed identity with the same
    // two effects.
    state->effChaintoPreset();
    EXPECT_EQ(state->effp[0], start) << "no chain 0, its preset stays";
    EXPECT_NE(state->effp[1], endPreset);
    EXPECT_EQ(state->effp[1]->Count(), 2);

    // A duplicate gets chains of its own.
    const Ref<pplastate> copy = state->Duplicate(QString());
    ASSERT_TRUE(copy->effc[1]);
    EXPECT_NE(copy->effc[1], end);
    EXPECT_EQ(typesOf(copy->effc[1]), (std::vector<std::int64_t>{0, 1}));
    EXPECT_NE(copy->effp[1], state->effp[1]);
}

TEST_F(HandOverEngine, ATemplatesEffectAutomationGoesOntoTheEntriesChains)
{
    mainDecks();
    const Ref<plit> current = track(1);
    const Ref<plit> next = track(2);
    decoded(current, 200);
    decoded(next, 180);
    auto stored = New<ttransi>();
    stored->Paste(templ(QStringLiteral("t"), 1500, 1500, -3000));
    // Index 1 belongs to the end of the outgoing entry and index 0 to the start of the incoming
    // one. The two types differ, so a mix-up of the sides would fail below.
    stored->effp[1] = presetOf({0});
    stored->effp[0] = presetOf({1});
    auto computation = New<ttransiReset>();
    EXPECT_EQ(computation->set(current, next, nullptr, stored->ToTemplate()), ttransiReset::kApplied);
    ASSERT_TRUE(current->pst());
    ASSERT_TRUE(current->pst()->effc[1]) << "the outgoing end's chain was made";
    EXPECT_EQ(typesOf(current->pst()->effc[1]), std::vector<std::int64_t>{0});
    ASSERT_TRUE(next->pst()->effc[0]) << "and the incoming start's";
    EXPECT_EQ(typesOf(next->pst()->effc[0]), std::vector<std::int64_t>{1});
    EXPECT_EQ(stored->effp[1]->Count(), 1) << "the template's own preset is not changed";

    // On the last row there is no incoming side.
    const Ref<plit> last = track(3);
    decoded(last, 100);
    // With no next entry the outgoing half is still applied, so the last row gets its end chain.
    computation->set(last, nullptr, nullptr, stored->ToTemplate());
    EXPECT_TRUE(last->pst()->effc[1]);
}
