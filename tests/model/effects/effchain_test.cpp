// The application's effect chain against the recording stand-in engine: the
// whole list goes to the engine chain between one start and one stop, the
// stop follows also when pushing an entry fails, and bypass, moves, list
// replacement and rebuilding reach the engine as the chain's owner expects.

#include "model/effects/effchain.h"

#include "effectstest.h"
#include "model/effects/effe.h"
#include "platform/exceptions.h"
#include "tests/support/vorta_standin.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace {

class EffectChain : public ::testing::Test {
protected:
    void SetUp() override { freshEffectsModel(); }

    // A chain holding n effects of the type, pushed once.
    static Ref<effChain> chainOf(std::int64_t n, std::int64_t type = 1, std::int64_t count = 0)
    {
        // count is the highest engine chain index, not a number of chains: 0 gives han[0] alone, 1
        // gives han[0] and han[1].
        auto chain = New<effChain>(count);
        std::vector<Ref<effe>> effects;
        for (std::int64_t i = 0; i < n; ++i)
            effects.push_back(effm::NewByIndex(type));
        // The whole list goes over in one call, so the setup logs a single push. Tests clear the
        // log afterwards to keep that push out of their comparison.
        chain->UpdateEffects(effects);
        return chain;
    }

    // One name part collects the Start, Index and Stop calls together and in the order they were
    // made, so a comparison with pushOf also checks the order.
    static Log chainUpdates() { return VortaStandin::calls({"UpdateEffectChain"}); }

    // As a member it is constructed before SetUp runs and lives until the fixture is destroyed
    // after TearDown, so the chains of a test body never outlive it.
    VortaStandin engine;
};

// The update log of one engine chain: start, the effects' engine effects of
// that index in order (or the emptying -1), stop.
Log pushOf(const effChain& chain, std::size_t index)
{
    VortaEffChain* handle = chain.han[index];
    Log log{VortaStandin::line("UpdateEffectChainStart", handle)};
    // An empty list is still pushed, as three lines: start, index -1 with a null effect, stop. A
    // list of three effects gives five.
    if (chain.Eff.empty())
        log.push_back(VortaStandin::line("UpdateEffectChainIndex", handle, -1, nullptr));
    // The position in the list is the index sent to the engine, while xh[index] picks the engine
    // effect that belongs to this engine chain. Mixing up the two would give one engine chain the
    // effects of another.
    for (std::size_t k = 0; k < chain.Eff.size(); ++k)
        log.push_back(VortaStandin::line("UpdateEffectChainIndex", handle, int(k), chain.Eff[k]->xh[index]));
    log.push_back(VortaStandin::line("UpdateEffectChainStop", handle));
    return log;
}

} // namespace

TEST_F(EffectChain, AnUpdateIsOneStartAnIndexCallPerEffectAndOneStop)
{
    // 51 effects: every one is pushed; the engine keeps the first 50.
    for (std::int64_t n : {0, 1, 3, 51}) {
        SCOPED_TRACE(n);
        Ref<effChain> chain = chainOf(n);
        VortaStandin::clear();
        // -1 stands for all engine chains. These chains were made with count 0, so a single push
        // to han[0] is the complete log.
        chain->Update(-1);
        EXPECT_EQ(chainUpdates(), pushOf(*chain, 0));
        EXPECT_EQ(chain->Count(), n);
        // The 51st effect has its engine effect as well: neither the list nor the creation of
        // engine effects is cut at what the engine keeps.
        for (const Ref<effe>& effect : chain->Eff)
            EXPECT_NE(effect->xh[0], nullptr);
    }
}

TEST_F(EffectChain, AFailedEntryStillUnlocksTheEngineChainAndTheErrorReachesTheCaller)
{
    Ref<effChain> chain = chainOf(5);
    VortaStandin::clear();
    VortaStandin::failThrowing("UpdateEffectChainIndex", 3);
    EXPECT_THROW(chain->Update(-1), std::runtime_error);

    VortaEffChain* handle = chain->han[0];
    // Positions 3 and 4 are missing because the push ends at the failure. The stop is there all
    // the same; without it the engine chain would stay in the started state.
    const Log expected{
        VortaStandin::line("UpdateEffectChainStart", handle),
        VortaStandin::line("UpdateEffectChainIndex", handle, 0, chain->Eff[0]->xh[0]),
        VortaStandin::line("UpdateEffectChainIndex", handle, 1, chain->Eff[1]->xh[0]),
        VortaStandin::line("UpdateEffectChainIndex", handle, 2, chain->Eff[2]->xh[0]),
        VortaStandin::line("UpdateEffectChainStop", handle),
    };
    EXPECT_EQ(chainUpdates(), expected);
    // The next update runs as usual.
    VortaStandin::clear();
    // The same five effects are pushed again in full, so the failure left nothing behind in the
    // chain that would shorten or block a later update.
    chain->Update(-1);
    EXPECT_EQ(chainUpdates(), pushOf(*chain, 0));
}

TEST_F(EffectChain, EachEngineChainGetsTheEffectsEngineEffectsOfItsIndex)
{
    // Two effects of type 1 on a chain with engine chains 0 and 1.
    Ref<effChain> chain = chainOf(2, 1, 1);
    for (const Ref<effe>& effect : chain->Eff) {
        // NewByIndex was given only the type, so the effects take over the chain's count when they
        // join its list, and then have one engine effect per engine chain.
        EXPECT_EQ(effect->mcc, 1);
        EXPECT_NE(effect->xh[0], nullptr);
        EXPECT_NE(effect->xh[1], nullptr);
    }
    VortaStandin::clear();
    chain->Update(1);
    EXPECT_EQ(chainUpdates(), pushOf(*chain, 1));
    VortaStandin::clear();
    chain->Update(-1);
    // The push to engine chain 0 is finished before the one to engine chain 1 starts; the two are
    // not interleaved.
    Log both = pushOf(*chain, 0);
    const Log second = pushOf(*chain, 1);
    both.insert(both.end(), second.begin(), second.end());
    EXPECT_EQ(chainUpdates(), both);

    // A released engine chain is left out.
    chain->releash(0);
    VortaStandin::clear();
    // The remaining engine chain keeps index 1 and the effects' xh[1]; nothing moves down to fill
    // the gap.
    chain->Update(-1);
    EXPECT_EQ(chainUpdates(), pushOf(*chain, 1));
}

TEST_F(EffectChain, ReplacingTheListDestroysTheEffectsThatLeftAfterThePush)
{
    Ref<effChain> chain = chainOf(3);
    // These references keep the dropped effect alive after it leaves the list, so its state can
    // still be read below.
    const Ref<effe> kept0 = chain->Eff[0], dropped = chain->Eff[1], kept2 = chain->Eff[2];
    // The handle is saved now because the effect's own xh[0] is null once it has been destroyed.
    VortaEffect* droppedEngine = dropped->xh[0];
    const Ref<effe> added = effm::NewByIndex(0);
    VortaStandin::clear();
    chain->UpdateEffects({kept2, added, kept0});

    const Log log = VortaStandin::calls({"UpdateEffectChain", "DestroyEffect"});
    ASSERT_FALSE(log.empty());
    // The destroy call has to come last: until the new list is pushed, the engine chain still
    // holds the dropped effect, and freeing it earlier would leave the engine with a dead handle.
    EXPECT_EQ(log.back(), VortaStandin::line("DestroyEffect", droppedEngine));
    // Everything before that last line is exactly one push, so neither of the kept effects was
    // destroyed, although both changed places.
    EXPECT_EQ(Log(log.begin(), log.end() - 1), pushOf(*chain, 0));
    EXPECT_EQ(dropped->xh[0], nullptr);
    EXPECT_EQ(dropped->Container.Get(), nullptr);
    EXPECT_EQ(added->Container.Get(), chain);
    EXPECT_TRUE(added->constructed);
    EXPECT_TRUE(added->Enabled());
    EXPECT_EQ(kept0->Container.Get(), chain);
}

TEST_F(EffectChain, BypassReachesThePartnerOnceAndStopsAtAMissingEngineChain)
{
    Ref<effChain> left = chainOf(1), right = chainOf(1);
    // The link runs both ways, so a bypass that was simply passed on would come back to its sender
    // without end.
    left->chainB = right;
    right->chainB = left;
    VortaStandin::clear();
    // With 0 as first argument the value also goes to the partner. Exactly two calls are expected,
    // one per chain, the sender's first.
    left->bypass(0, 1);
    EXPECT_EQ(VortaStandin::calls({"effChain_setInt"}),
              (Log{VortaStandin::line("effChain_setInt", left->han[0], 0, 1),
                   VortaStandin::line("effChain_setInt", right->han[0], 0, 1)}));
    EXPECT_EQ(right->bypassv, 1);

    VortaStandin::clear();
    // With 1 as first argument the value stays on this chain: right goes to 0 while left keeps its
    // 1.
    right->bypass(1, 0);
    EXPECT_EQ(VortaStandin::calls({"effChain_setInt"}), Log{VortaStandin::line("effChain_setInt", right->han[0], 0, 0)});
    EXPECT_EQ(left->bypassv, 1);

    // Without its first engine chain the chain only stores the value.
    left->releash(0);
    VortaStandin::clear();
    left->bypass(0, 0);
    left->setNoInput(true);
    left->reset(1);
    // The log is empty for the partner too. right still has its engine chain, so the bypass must
    // have ended before the point where it is passed on.
    EXPECT_TRUE(VortaStandin::calls().empty());
    EXPECT_EQ(left->bypassv, 0);
    EXPECT_EQ(right->bypassv, 0);
}

TEST_F(EffectChain, NoInputAndResetGoToEveryEngineChain)
{
    // The list is empty on purpose: these calls address the engine chains and do not depend on any
    // effect.
    Ref<effChain> chain = chainOf(0, 1, 1);
    VortaStandin::clear();
    chain->setNoInput(true);
    chain->reset(1);
    // The log is read unfiltered, so no other engine call may occur. Integer 1 carries the
    // no-input state, where integer 0 carries the bypass.
    EXPECT_EQ(VortaStandin::calls(), (Log{VortaStandin::line("effChain_setInt", chain->han[0], 1, 1),
                                          VortaStandin::line("effChain_setInt", chain->han[1], 1, 1),
                                          VortaStandin::line("effChain_reset", chain->han[0], 1),
                                          VortaStandin::line("effChain_reset", chain->han[1], 1)}));
}

TEST_F(EffectChain, MovesAreMirroredOnThePartner)
{
    struct Case {
        std::int64_t offset;
        std::vector<int> order; // the original positions, after the move
    };
    // The effect at position 2 is moved. Offsets -1 and 1 swap it with its neighbour, but -2 does
    // not mean two places up: it removes the effect, leaving 0, 1, 3, 4.
    const Case cases[] = {{-1, {0, 2, 1, 3, 4}}, {1, {0, 1, 3, 2, 4}}, {-2, {0, 1, 3, 4}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offset);
        Ref<effChain> chain = chainOf(5), partner = chainOf(5);
        chain->chainB = partner;
        // The lists are copied before the move, so the expected order can be given as positions in
        // the old list, and the removed effect stays referenced.
        const std::vector<Ref<effe>> before = chain->Eff, partnerBefore = partner->Eff;
        VortaStandin::clear();
        // The partner's effect is found by position, not by identity, as the two chains share no
        // effect objects.
        chain->Move(before[2], c.offset);
        ASSERT_EQ(chain->Count(), std::int64_t(c.order.size()));
        for (std::size_t i = 0; i < c.order.size(); ++i) {
            EXPECT_EQ(chain->Eff[i], before[std::size_t(c.order[i])]);
            EXPECT_EQ(partner->Eff[i], partnerBefore[std::size_t(c.order[i])]);
        }
        // The chain's own push comes first and the partner's follows, each complete with its start
        // and stop.
        Log pushed = pushOf(*chain, 0);
        const Log partnerPush = pushOf(*partner, 0);
        pushed.insert(pushed.end(), partnerPush.begin(), partnerPush.end());
        EXPECT_EQ(chainUpdates(), pushed);
        // A removed effect is neither destroyed nor detached here.
        EXPECT_NE(before[2]->xh[0], nullptr);
    }
}

TEST_F(EffectChain, AMoveThatCannotBeMadeChangesNothing)
{
    Ref<effChain> chain = chainOf(3), partner = chainOf(2);
    chain->chainB = partner;
    const std::vector<Ref<effe>> before = chain->Eff, partnerBefore = partner->Eff;
    VortaStandin::clear();
    chain->Move(effm::NewByIndex(1), 1);            // not in the chain
    EXPECT_THROW(chain->Move(before[0], -1), platform::OutOfRangeException); // before the first place
    EXPECT_THROW(chain->Move(before[2], -2), platform::OutOfRangeException); // the partner has no third effect
    // The last call is valid for this chain, which has a position 2, and fails only on the partner
    // with positions 0 and 1. The list is still whole, so the partner is checked before either
    // list is changed.
    EXPECT_EQ(chain->Eff, before);
    EXPECT_EQ(partner->Eff, partnerBefore);
    EXPECT_TRUE(chainUpdates().empty());
}

TEST_F(EffectChain, RebuildingAnIndexBeyondTheEngineChainsOnlySendsTheBypassAgain)
{
    Ref<effChain> chain = chainOf(2);
    // The field is written directly, which sends nothing, so the bypass call in the log can come
    // only from reconstruct.
    chain->bypassv = 1;
    VortaStandin::clear();
    chain->reconstruct(1, 1);
    EXPECT_EQ(VortaStandin::calls(), Log{VortaStandin::line("effChain_setInt", chain->han[0], 0, 1)});

    // Mode 0 makes new engine effects and a new engine chain.
    VortaEffChain* old = chain->han[0];
    VortaEffect* oldEffect = chain->Eff[0]->xh[0];
    VortaStandin::clear();
    chain->reconstruct(0, 0);
    EXPECT_NE(chain->han[0], old);
    EXPECT_NE(chain->Eff[0]->xh[0], oldEffect);
    const Log log = VortaStandin::calls({"effChain_", "DestroyEffect", "CreateEffect", "UpdateEffectChain"});
    const Log expected{VortaStandin::line("DestroyEffect", oldEffect), VortaStandin::line("CreateEffect", 44100, 1, false)};
    ASSERT_GE(log.size(), 2u);
    // The old engine effect is destroyed before its replacement is created. The size check above
    // is needed because taking two lines from a shorter log would read past its end.
    EXPECT_EQ(Log(log.begin(), log.begin() + 2), expected);
    EXPECT_NE(std::find(log.begin(), log.end(), VortaStandin::line("effChain_del", old)), log.end());
    // A new engine chain knows nothing of the stored bypass, so the value has to be sent to it
    // again.
    EXPECT_NE(std::find(log.begin(), log.end(), VortaStandin::line("effChain_setInt", chain->han[0], 0, 1)), log.end());
    const Log push = pushOf(*chain, 0);
    // The push ends the log, since it needs the new handles of both the effects and the chain;
    // pushOf reads those same new handles.
    EXPECT_EQ(Log(log.end() - std::ptrdiff_t(push.size()), log.end()), push);
}

TEST_F(EffectChain, ACopyHasEngineChainsAndEffectsOfItsOwn)
{
    Ref<effChain> chain = chainOf(2, 0, 1);
    chain->Name = QStringLiteral("Warm Room");
    chain->bypass(0, 1);
    chain->Eff[0]->fParam(3, 0.75);
    // Cleared after the bypass above, so a bypass call found later could only come from the copy.
    VortaStandin::clear();
    const Ref<effChain> copy = chain->Duplicate();
    EXPECT_EQ(copy->Name, chain->Name);
    EXPECT_EQ(copy->bypassv, 1);
    EXPECT_EQ(copy->mcc, 1);
    ASSERT_EQ(copy->Count(), 2);
    EXPECT_NE(copy->Eff[0], chain->Eff[0]);
    EXPECT_EQ(copy->Eff[0]->fParam(3), 0.75);
    EXPECT_NE(copy->han[0], chain->han[0]);
    EXPECT_NE(copy->han[1], nullptr);
    // The copied bypass is not sent yet.
    EXPECT_TRUE(VortaStandin::calls({"effChain_setInt"}).empty());
    // The copy pushes its own effects to both of its engine chains, index 0 and then 1, and the
    // source chain pushes nothing.
    Log pushes = pushOf(*copy, 0);
    const Log second = pushOf(*copy, 1);
    pushes.insert(pushes.end(), second.begin(), second.end());
    EXPECT_EQ(chainUpdates(), pushes);
}

TEST_F(EffectChain, ModifiedMarksAndListSnapshots)
{
    Ref<effChain> chain = chainOf(3);
    chain->modified(0);
    EXPECT_EQ(chain->modified(), 0);
    // The change is made on an effect and not on the chain, yet the chain reports it. In the other
    // direction, clearing the chain's mark also clears the effect's.
    chain->Eff[1]->fParam(2, 0.123);
    EXPECT_EQ(chain->modified(), 1);
    chain->modified(0);
    EXPECT_EQ(chain->modified(), 0);
    EXPECT_EQ(chain->Eff[1]->modified, 0);

    chain->viewupdate_previouseff_load();
    EXPECT_FALSE(chain->viewupdate_previouseff_test());
    // Pushing the same list again is no difference: the test compares the entries with the
    // snapshot and does not count updates.
    chain->UpdateEffects(chain->Eff);
    EXPECT_FALSE(chain->viewupdate_previouseff_test());
    chain->Move(chain->Eff[0], 1);
    EXPECT_TRUE(chain->viewupdate_previouseff_test());
    // A new snapshot is taken after the move, so the difference found next is due to Clear alone.
    chain->viewupdate_previouseff_load();
    chain->Clear();
    EXPECT_TRUE(chain->viewupdate_previouseff_test());
    EXPECT_TRUE(chain->Name.isEmpty());
}
