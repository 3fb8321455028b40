// What the hand-over tells the engine, against the recording stand-in: the
// default template's transition sample, the mix mode of the sound systems,
// the offset play of the deck pairs, and the engine's closeness to the
// pending hand-over, which keeps the upkeep away from the playing transition.
#include "tests/model/transitionstest.h"

#include "model/amo.h"
#include "model/mixsettings.h"
#include "model/ttransiresetlist.h"
#include "platform/memoryblock.h"
#include "tests/support/vorta_standin.h"

using platform::New;
using platform::Ref;

namespace {

class HandOverEngine : public TransitionTest {
protected:
    void SetUp() override
    {
        TransitionTest::SetUp();
        main = VORTA(SoundSystem_Create)(0, 0, 2, 0, 0, false, false, 512, 44100, 0, false, nullptr);
        headphones = VORTA(SoundSystem_Create)(0, 0, 2, 0, 0, false, false, 512, 44100, 0, false, main);
        amo::syshap = {main, headphones};
        // Creating the systems is logged as well; without this the first expectation of a test
        // would see those calls.
        VortaStandin::clear();
    }
    void TearDown() override
    {
        // The systems and the sample are static state of amo, so they are let go here, or a later
        // test would start with handles from this one.
        amo::syshap = {};
        amo::TransitionSampleData = nullptr;
        TransitionTest::TearDown();
    }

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
    // A clear goes out before the load. The gain arrives as the 0.5 set above, while the
    // SampleOffset of 1 arrives as 1.25, so the offset is not passed on bare.
    EXPECT_EQ(VortaStandin::calls({"SoundSystem_"}),
              (std::vector<std::string>{VortaStandin::line("SoundSystem_ClearTransitionSample", main),
                                        "SoundSystem_LoadTransitionSample(" + VortaStandin::arg(main)
                                            + ", ptr, 2, 0.5, 1.25)"}));
    ASSERT_TRUE(amo::TransitionSampleData);
    EXPECT_NE(amo::TransitionSampleData, withSample->SampleData) << "the bridge keeps a copy of its own";

    // A template without a sample still sends the clear, so the sample of the earlier default does
    // not stay loaded in the engine.
    VortaStandin::clear();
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
    Globals::SetMixMode(false, 2);
    EXPECT_TRUE(VortaStandin::calls({"SC_"}).empty()) << "no main window yet: a starting system takes the mode";
    mainList({});
    Globals::SetMixMode(true, 1);
    EXPECT_EQ(VortaStandin::calls({"SC_"}), (std::vector<std::string>{VortaStandin::line("SC_setInt", main, 0, 1, 0),
                                                                      VortaStandin::line("SC_setInt", headphones, 0, 1, 0)}));

    // Offset play: cleared while a mode hands over by itself, else set.
    VortaStandin::clear();
    // Neither this call nor the mode switch after it is examined: the log is emptied again, so the
    // next expectation sees only the call made under mode 0.
    amo::SetOffsetPlayParametes(1, 1, -1, 0);
    Globals::SetMixMode(true, 0);
    VortaStandin::clear();
    amo::SetOffsetPlayParametes(0, 1, 4410, 220);
    EXPECT_EQ(VortaStandin::calls({"SoundSystem_"}),
              (std::vector<std::string>{VortaStandin::line("SoundSystem_SetOffsetPlayParameters", main, 0, 1, 4410, 220, false),
                                        VortaStandin::line("SoundSystem_SetOffsetPlayParameters", headphones, 0, 1, 4410, 220,
                                                           false)}));
    // The same arguments under mode 2 now send a clear that carries just the pair, and the 4410
    // and 220 go nowhere.
    Globals::SetMixMode(true, 2);
    VortaStandin::clear();
    amo::SetOffsetPlayParametes(0, 1, 4410, 220);
    EXPECT_EQ(VortaStandin::calls({"SoundSystem_"}),
              (std::vector<std::string>{VortaStandin::line("SoundSystem_ClearOffsetPlayParameters", main, 0),
                                        VortaStandin::line("SoundSystem_ClearOffsetPlayParameters", headphones, 0)}));
}

TEST_F(HandOverEngine, ThePlayingHandOverIsLeftAloneWhileTheEngineIsAboutToPlayIt)
{
    // The value is assigned directly, not through SetMixMode, which would also send the mode to
    // the sound systems.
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

    VortaStandin::result("SoundSystem_IsCloseToTransition", 1);
    // A null deck gets the engine's answer just as deckB does; only a deck outside the main ones
    // is turned down.
    EXPECT_TRUE(amo::IsCloseToTransition(nullptr));
    EXPECT_TRUE(amo::IsCloseToTransition(deckB));
    EXPECT_FALSE(amo::IsCloseToTransition(New<CountingDeck>())) << "only the main decks ask";
    // With the engine close, even a full pass leaves the first row, whose hand-over is the pending
    // one, without a transition, and fills the rows after it.
    updater->update(ttransiResetList::kFull, nullptr);
    EXPECT_FALSE(rows[0]->transiv);
    EXPECT_TRUE(rows[1]->transiv);
    EXPECT_TRUE(rows[2]->transiv);
    // Moving on now skips the playing hand-over and recomputes the rest with
    // no template.
    rows[1]->transiv->trmode = 2;
    // Together with the mode above, this marks the transition with values the recomputation does
    // not give, so zeros afterwards prove that it was applied again.
    rows[1]->transiv->OffsetA = 0.5;
    updater->update(ttransiResetList::kNow, nullptr);
    EXPECT_FALSE(rows[0]->transiv);
    EXPECT_EQ(rows[1]->transiv->trmode, 0) << "applied again, the default";
    EXPECT_EQ(rows[1]->transiv->OffsetA, 0);

    // The same full pass with the opposite answer fills the first row, so it was the engine's
    // closeness that held it back and not the row itself.
    VortaStandin::result("SoundSystem_IsCloseToTransition", 0);
    updater->update(ttransiResetList::kFull, nullptr);
    EXPECT_TRUE(rows[0]->transiv);
}
