// Which deck state a deck uses and how it registers with it, and the deck's
// effect chains in the engine's per-deck slots.
#include "tests/model/decks/deckmixertest.h"

#include "model/effects/effchain.h"
#include "model/effects/effgrid.h"

using platform::New;
using platform::Ref;

namespace {

// Without an entry a deck works on its default state; with one, PlayerState() gives the entry's
// own state, and the deck enters itself in that state's ap slots. The chains in the state's effc
// reach the engine through updateChain(), which stores them in effm::transEff and binds them with
// SC_setEffChain; updateChainRel() empties those slots again. The chain tests compare recorded
// calls exactly, so they clear the log right before the step they check.
class DeckStateBinding : public DeckMixerTest {};

// effm::transEff is global and holds references, so chains left there by one test would stay alive
// and show up in the next. That is why it is emptied both before and after a test.
class DeckChains : public DeckMixerTest {
protected:
    void SetUp() override
    {
        DeckMixerTest::SetUp();
        effm::transEff = {};
        runningSystems();
    }
    void TearDown() override
    {
        // Emptied before the base fixture is torn down, so that chains held only by the table are
        // released while that fixture is still in place.
        effm::transEff = {};
        DeckMixerTest::TearDown();
    }
    // Deck A or B.
    Ref<ppla> mainDeck(std::int64_t index)
    {
        // ind_ is the deck number expected in the slots and in the engine calls: 0 for the first
        // main deck, 1 for the second.
        const Ref<ppla> d = deck(QStringLiteral("main"), index);
        d->mainpla = 1;
        d->ind_ = index;
        return d;
    }
    // Reads the model's own table, which is checked apart from the engine calls because the two
    // can number the chains differently, as they do for the preview players.
    static Ref<effChain> slot(std::int64_t kind, std::int64_t deck, std::int64_t i)
    {
        return effm::transEff[std::size_t(kind)][std::size_t(deck)][std::size_t(i)];
    }
    // Builds the expected log line for one binding. A null chain means that the engine slot is
    // emptied, and tail is 1 only when a release lets the effect ring out.
    static std::string bound(SC* system, std::int64_t kind, std::int64_t deck, std::int64_t i, const void* chain,
                             std::int64_t tail)
    {
        return VortaStandin::line("SC_setEffChain", system, 1, int(kind), int(deck), int(i), chain, int(tail));
    }
};

} // namespace

TEST_F(DeckStateBinding, ADeckUsesItsEntrysStateAndRegistersWithIt)
{
    const Ref<ppla> a = deck(QStringLiteral("main"), 0);
    EXPECT_EQ(a->PlayerState(), a->DefaultPlayerState);
    EXPECT_EQ(a->DefaultPlayerState->ap[0], a);

    // These values must be set before the entry's state is first asked for: the state takes them
    // over when it is made, and later calls return the same object.
    a->DefaultPlayerState->gainval = 0.8;
    a->tempostate->tempov = 1.2;
    a->tempostate->pitchv = 5;
    const Ref<plit> first = entry(QStringLiteral("first"));
    a->TheItem = first;
    const Ref<pplastate> state = a->PlayerState();
    EXPECT_EQ(first->PlayerState, state);
    EXPECT_EQ(a->PlayerState(), state) << "made once";
    EXPECT_EQ(state->gainval, 0.8);
    EXPECT_EQ(state->tempov, 1.2);
    EXPECT_EQ(state->pitchv, 5);
    // A main deck enters itself twice, in ap[0] and ap[2], while ap[1] stays free for a prelisten
    // player.
    EXPECT_EQ(state->ap[0], a);
    EXPECT_EQ(state->ap[2], a);
    EXPECT_FALSE(state->ap[1]);

    // Automatic mixing on the main decks, or the user's choice, starts
    // afresh; other decks keep their tempo in automatic mode.
    struct Case {
        // The deck starts at tempo 1.2, so an expected 1 means the tempo was reset and 1.2 that it
        // was carried into the entry's state. Mode 2 resets "main" but not "deckalt", and in mode
        // 0 the preference alone is enough.
        const char* connector;
        std::int64_t mixMode;
        bool reset;
        double tempo;
    };
    const Case cases[] = {
        {"main", 2, false, 1}, {"main", 1, false, 1.2}, {"main", 0, true, 1}, {"deckalt", 2, false, 1.2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.connector << " mode " << c.mixMode << " reset " << c.reset);
        Globals::MixModeValue = c.mixMode;
        Globals::resetdecktempoval = c.reset;
        const Ref<ppla> d = deck(QString::fromUtf8(c.connector), 0);
        d->tempostate->tempov = 1.2;
        // A fresh entry for each case, since an entry that already has a state would keep the
        // tempo of an earlier case.
        d->TheItem = entry();
        EXPECT_EQ(d->PlayerState()->tempov, c.tempo);
    }
    Globals::MixModeValue = 0;
    Globals::resetdecktempoval = false;

    // An alternative deck registers in entry 2 only; a prelisten player on
    // the entry of deck A shares its state through entry 1; a transition
    // preview player starts with a neutral mixer.
    const Ref<ppla> alt = deck(QStringLiteral("deckalt"), 0);
    alt->TheItem = first;
    EXPECT_EQ(alt->PlayerState(), state);
    // The latest deck to register takes over ap[2], which held deck A until now, while ap[0] still
    // points to deck A.
    EXPECT_EQ(state->ap[2], alt);
    EXPECT_EQ(state->ap[0], a);
    const Ref<ppla> prelisten = deck(QString(), 2);
    prelisten->TheItem = first;
    EXPECT_EQ(prelisten->PlayerState(), state);
    EXPECT_EQ(state->ap[1], prelisten);

    const Ref<ppla> preview = deck(QString(), 10);
    preview->isTransitionPreview = true;
    // Values away from the middle show that the defaults are not copied here: 0.9 and 0.1 both
    // come out as 0.5.
    preview->DefaultPlayerState->gainval = 0.9;
    preview->DefaultPlayerState->lowval = 0.1;
    preview->TheItem = entry();
    EXPECT_EQ(preview->PlayerState()->gainval, 0.5);
    EXPECT_EQ(preview->PlayerState()->lowval, 0.5);

    // Before construction a deck has no state.
    EXPECT_FALSE(New<ppla>()->PlayerState());
}

TEST_F(DeckChains, OpeningBindsTheStatesChainsIntoTheDecksSlots)
{
    const Ref<ppla> a = mainDeck(0);
    auto chain = New<effChain>(1);
    // Only the second chain is set, so the test also covers an empty first one: it is still sent,
    // as a null binding, ahead of the second.
    a->pst()->effc[1] = chain;
    VortaStandin::clear();
    a->updateChain(0);
    EXPECT_FALSE(slot(0, 0, 0));
    EXPECT_EQ(slot(0, 0, 1), chain);
    ASSERT_NE(chain->han[0], nullptr) << "its engine chain was made";
    EXPECT_EQ(VortaStandin::calls({"SC_setEffChain"}),
              (Log{bound(amo::syshap[0], 0, 0, 0, nullptr, 0), bound(amo::syshap[0], 0, 0, 1, chain->han[0], 0)}));

    // Mode 2 empties the slots.
    const Ref<ppla> b = mainDeck(1);
    // Both chains are filled and bound first, so that the empty slots afterwards can only come
    // from mode 2.
    b->pst()->effc = {New<effChain>(1), New<effChain>(1)};
    b->updateChain(0);
    VortaStandin::clear();
    b->updateChain(2);
    EXPECT_FALSE(slot(0, 1, 0));
    EXPECT_FALSE(slot(0, 1, 1));
    EXPECT_EQ(VortaStandin::calls({"SC_setEffChain"}),
              (Log{bound(amo::syshap[0], 0, 1, 0, nullptr, 0), bound(amo::syshap[0], 0, 1, 1, nullptr, 0)}));

    // The transition editor's preview players use the preview system with
    // the chain numbers mirrored.
    const Ref<ppla> preview = deck(QString(), 11);
    preview->transiMode = 1;
    preview->ind_ = 1;
    auto previewChain = New<effChain>(1);
    preview->pst()->effc[0] = previewChain;
    VortaStandin::clear();
    preview->updateChain(0);
    // Only the engine's numbering is mirrored: effc[0] stays at index 0 in the table but is bound
    // as chain 1, and the empty effc[1] as chain 0. The handle is han[1], matching system 1, where
    // the main decks use han[0] with system 0.
    EXPECT_EQ(slot(1, 1, 0), previewChain);
    EXPECT_EQ(VortaStandin::calls({"SC_setEffChain"}),
              (Log{bound(amo::syshap[1], 1, 1, 1, previewChain->han[1], 0), bound(amo::syshap[1], 1, 1, 0, nullptr, 0)}));

    // A prelisten player has no chains here.
    const Ref<ppla> prelisten = deck(QString(), 2);
    // A chain is present in the state, so the empty log shows that the deck's role keeps it out
    // and not a lack of chains.
    prelisten->pst()->effc[0] = New<effChain>(1);
    VortaStandin::clear();
    prelisten->updateChain(0);
    prelisten->updateChainRel();
    EXPECT_TRUE(VortaStandin::calls().empty());
}

TEST_F(DeckChains, ReleasingLetsTheTailRingOnlyAfterACompletedTransition)
{
    const Ref<ppla> a = mainDeck(0);
    auto chain = New<effChain>(1);
    a->pst()->effc[0] = chain;
    a->updateChain(0);
    // Makes sure a real engine chain was bound, so that the release below has something to let go.
    ASSERT_NE(chain->han[0], nullptr);
    a->transeffdone = 1;
    VortaStandin::clear();
    a->updateChainRel();
    EXPECT_EQ(VortaStandin::calls({"SC_setEffChain"}),
              (Log{bound(amo::syshap[0], 0, 0, 0, nullptr, 1), bound(amo::syshap[0], 0, 0, 1, nullptr, 1)}));
    EXPECT_FALSE(slot(0, 0, 0));
    EXPECT_EQ(a->pst()->effc[0], chain) << "the chain stays with the state";

    // Releasing again with the slots already empty still sends both null bindings, now with tail
    // 0, which cuts the effect off.
    a->transeffdone = 0;
    VortaStandin::clear();
    a->updateChainRel();
    EXPECT_EQ(VortaStandin::calls({"SC_setEffChain"}),
              (Log{bound(amo::syshap[0], 0, 0, 0, nullptr, 0), bound(amo::syshap[0], 0, 0, 1, nullptr, 0)}));
}
