// Effect control from MIDI and keys: which effect of a chain a mapping
// addresses (knob binding, first, last, by type, the playing deck's chain
// in the automatic modes) and what a value, a step, a press or a key does.
#include "base/globals/globalsettings.h"
#include "base/values/keyshortcutcontainer.h"
#include "base/values/midiproperty.h"
#include "input/midi/midimod.h"
#include "model/effects/effchain.h"
#include "model/effects/effe.h"
#include "model/effects/effgrid.h"
#include "model/effects/efftypes.h"
#include "model/transitions/mixsettings.h"
#include "tests/model/effectstest.h"
#include "tests/support/vorta_standin.h"

#include <gtest/gtest.h>

using platform::New;
using platform::Ref;

namespace {

// Runs MIDI and key mappings against two small effect chains and checks which effect each mapping
// reaches and what is done to it. SetUp puts a phaser, delay, phaser chain in slot 0 and a single
// delay in slot 1 of the shared effects container, and TearDown puts the former contents back. The
// lookup is tested alone first, then under an automatic mode, and last through the calls that
// change a parameter or switch an effect. All of it works on global state, so a test that touches
// more than SetUp saves has to undo that itself.
class MidiEffects : public ::testing::Test {
    // The engine stand-in outlives the chains of the test.
    VortaStandin engine;

protected:
    void SetUp() override
    {
        // The saves below follow this call, so TearDown returns to the state it leaves. They also
        // stand before the first assertion: a fatal failure in SetUp skips the test body but still
        // runs TearDown.
        freshEffectsModel();
        savedMode = Globals::MixModeValue;
        savedPlaying = Globals::NowPlaying;
        savedOther = Globals::otherdeck;
        savedKnobs = effm::effchainmidiknobind;
        savedChains = {effm::Container[0][0], effm::Container[1][0]};
        Globals::MixModeValue = manualMode;
        effm::efNamesSet();
        delay = effm::AvailableNameIndex(QStringLiteral("Delay"));
        phaser = effm::AvailableNameIndex(QStringLiteral("Phaser"));
        ASSERT_GE(delay, 0);
        ASSERT_GE(phaser, 0);
        // Deck Left: phaser, delay, phaser; Deck Right: one delay.
        left = chainOf({phaser, delay, phaser});
        // A single effect makes any knob binding wrap to position 0, for example 5 modulo 1.
        right = chainOf({delay});
        effm::Container[0][0] = left;
        effm::Container[1][0] = right;
    }
    void TearDown() override
    {
        effm::Container[0][0] = savedChains[0];
        effm::Container[1][0] = savedChains[1];
        effm::effchainmidiknobind = savedKnobs;
        Globals::MixModeValue = savedMode;
        Globals::NowPlaying = savedPlaying;
        Globals::otherdeck = savedOther;
        // The mapping shared by key presses is dropped, so the next test sees it made anew.
        midiMod::mk111 = nullptr;
    }
    // Adds the effects in the order given, so an index into Eff equals the position in the list.
    // The numbers are name indexes, which are turned into effect types first.
    static Ref<effChain> chainOf(std::initializer_list<std::int64_t> names)
    {
        auto chain = New<effChain>(0);
        for (const std::int64_t name : names)
            chain->Eff.push_back(effm::NewByIndex(effm::nameindextotype(name)));
        return chain;
    }
    // The selector is 700 for Current, 701 for First, 702 for Last, or else a name index for a
    // choice by type. The second number counts from 0: with 700 it tells A from B, with a type it
    // is 1 for "Phaser 2". Grouping 1 marks an effect mapping and 5 its LED.
    static Ref<MidiProperty> mapping(std::int64_t chain, std::int64_t selector, std::int64_t second,
                                     std::int64_t param = 0, std::int64_t grouping = 1)
    {
        auto p = New<MidiProperty>(nullptr, 0);
        p->grouping = grouping;
        p->ind = {chain, selector, second, param, 0, 0};
        return p;
    }

    static constexpr std::int64_t manualMode = 0;
    static constexpr std::int64_t automaticMode = 2;
    std::int64_t delay = -1, phaser = -1;
    Ref<effChain> left, right;

private:
    std::int64_t savedMode = 0, savedPlaying = 0, savedOther = 1;
    decltype(effm::effchainmidiknobind) savedKnobs{};
    std::array<Ref<effChain>, 2> savedChains;
};

TEST_F(MidiEffects, EachSelectorFindsItsEffect)
{
    // On three effects binding 5 lands on 5 modulo 3 = 2, the last one. Current B is expected at
    // position 0, so it must not follow this value.
    effm::effchainmidiknobind[0][0] = 5;
    const struct {
        const char* what;
        Ref<MidiProperty> property;
        std::int64_t chain, position; // position -1: nothing
    } cases[] = {
        {"Current A, binding 5 on 3 effects", mapping(0, 700, 0), 0, 2},
        {"Current B, binding 0", mapping(0, 700, 1), 0, 0},
        {"First", mapping(0, 701, 0), 0, 0},
        {"Last", mapping(0, 702, 0), 0, 2},
        {"Phaser 2", mapping(0, phaser, 1), 0, 2},
        {"Delay 1", mapping(0, delay, 0), 0, 1},
        {"Delay 2: the chain has one", mapping(0, delay, 1), 0, -1},
        {"the LED of First", mapping(0, 701, 0, 0, 5), 0, 0},
        {"no effect mapping", mapping(0, 701, 0, 0, 0), 0, -1},
        {"a slot past the chains", mapping(13, 701, 0), 0, -1},
        {"an empty chain", mapping(2, 701, 0), 0, -1},
    };
    // A chain that exists but holds no effects is a different case from a slot number past the
    // chains; both must give nothing.
    effm::Container[2][0] = New<effChain>(0);
    for (const auto& c : cases) {
        const Ref<effe> found = midiMod::midieffect_(c.property);
        if (c.position < 0)
            EXPECT_FALSE(found) << c.what;
        else
            EXPECT_EQ(found, (c.chain == 0 ? left : right)->Eff[std::size_t(c.position)]) << c.what;
    }
    // TearDown restores slots 0 and 1 alone, so the test clears this one.
    effm::Container[2][0] = nullptr;
}

TEST_F(MidiEffects, InTheAutomaticModesDeckLeftIsThePlayingDecksChain)
{
    effm::effchainmidiknobind[0][0] = 5;
    effm::effchainmidiknobind[1][0] = 0;
    Globals::MixModeValue = automaticMode;
    // Confirms that mode 2 really counts as automatic; otherwise the expectations below would fail
    // for a misleading reason.
    ASSERT_TRUE(Globals::mmoAS());
    Globals::NowPlaying = 1;
    Globals::otherdeck = 0;
    // Deck 1 plays: Deck Left means slot 1's chain, at slot 0's binding
    // (5 modulo 1 effect).
    EXPECT_EQ(midiMod::midieffect_(mapping(0, 700, 0)), right->Eff[0]);
    // The swap works both ways: Deck Right now means slot 0, whose last of three effects is at
    // position 2.
    EXPECT_EQ(midiMod::midieffect_(mapping(1, 702, 0)), left->Eff[2]);
    Globals::MixModeValue = manualMode;
    // Deck 1 is still the playing deck here, so the mode alone turns the swap off, and binding 5
    // again gives position 2 of the left chain.
    EXPECT_EQ(midiMod::midieffect_(mapping(0, 700, 0)), left->Eff[2]);
}

TEST_F(MidiEffects, ValuesStepsPressesAndKeys)
{
    const Ref<effe> first = left->Eff[0];
    const Ref<MidiProperty> p3 = mapping(0, 701, 0, 3);
    // The second argument is a value and the third a step, with -1 for the one not given. A value
    // replaces the parameter, a step adds to it (0.5 + 0.125 = 0.625), and -1 for both is a press.
    midiMod::midieffects(p3, 0.5, -1, 0, -1);
    EXPECT_DOUBLE_EQ(first->midiknobvalue(3), 0.5);
    midiMod::midieffects(p3, -1, 0.125, 0, -1);
    EXPECT_DOUBLE_EQ(first->midiknobvalue(3), 0.625);
    // A press flips: below 0.05 to full, else to 0.
    for (const auto& [before, after] : {std::pair{0.049, 1.0}, {0.05, 0.0}, {1.0, 0.0}}) {
        first->midiknobvalue(3, before);
        midiMod::midieffects(p3, -1, -1, 0, -1);
        EXPECT_DOUBLE_EQ(first->midiknobvalue(3), after) << before;
    }
    // A deck mapping changes no effect.
    midiMod::midieffects(mapping(0, 701, 0, 3, 0), 0.25, -1, 0, -1);
    // The 0.0 is what the last press left; 0.25 would show that the mapping with grouping 0 had
    // got through.
    EXPECT_DOUBLE_EQ(first->midiknobvalue(3), 0.0);

    // The key "Effects: Enable Deck Left: Phaser 2" switches the second
    // phaser, twice back; a second delay that is not there: nothing.
    auto key = New<KeyShortcutContainer>();
    key->ind[0] = 0;
    key->ind[1] = phaser;
    key->ind[2] = 1;
    // The state is read, not assumed, so the test holds whether new effects start enabled or
    // disabled.
    const bool was = left->Eff[2]->Enabled();
    midiMod::midieffectskey(key);
    EXPECT_EQ(left->Eff[2]->Enabled(), !was);
    ASSERT_TRUE(midiMod::mk111);
    EXPECT_EQ(midiMod::mk111->grouping, 1);
    const Ref<MidiProperty> shared = midiMod::mk111;
    midiMod::midieffectskey(key);
    EXPECT_EQ(left->Eff[2]->Enabled(), was);
    EXPECT_EQ(midiMod::mk111, shared) << "one mapping for every key";
    // The second number is still 1, so the key now asks for "Delay 2". The one delay must stay as
    // it is: a missing second effect does not fall back to the first.
    key->ind[1] = delay;
    const bool delayWas = left->Eff[1]->Enabled();
    midiMod::midieffectskey(key);
    EXPECT_EQ(left->Eff[1]->Enabled(), delayWas);
}

} // namespace
