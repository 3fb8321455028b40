// The controller selector keys and the effect keys, pressed on the
// offscreen main window: a switch key runs a selector round its positions
// and names each on the canvas, a set key cuts its number to the highest
// position, a knob switch key moves a knob along its chain and names the
// effect, an enable key switches one effect; numbers outside the tables do
// nothing; a held key acts once.
#include "tests/ui/keysmenus/keys/keytest.h"

#include "input/midi/midimod.h"
#include "model/effects/effchain.h"
#include "model/effects/effe.h"
#include "model/effects/effgrid.h"
#include "model/effects/efftypes.h"

#include <gtest/gtest.h>

#include <vector>

using platform::Ref;

namespace {

class ControllerKeys : public keytest::Fixture {
protected:
    void SetUp() override
    {
        keytest::Fixture::SetUp();
        savedUb = midiMod::severalub;
        savedInd = midiMod::severalind;
        savedNames = midiMod::severaldisplist;
        savedKnobs = effm::effchainmidiknobind;
        midiMod::severalub = {};
        midiMod::severalind = {};
        midiMod::severaldisplist = {};
        effm::effchainmidiknobind = {};
    }
    void TearDown() override
    {
        midiMod::severalub = savedUb;
        midiMod::severalind = savedInd;
        midiMod::severaldisplist = savedNames;
        effm::effchainmidiknobind = savedKnobs;
        if (cell)
            *cell = savedChain;
        keytest::Fixture::TearDown();
    }
    // The first chain of the grid row holds three named effects of types
    // 0, 1 and 0.
    void threeEffects(std::int64_t row)
    {
        // A chain of the test's own in the grid's cell, put back afterwards.
        cell = &effm::Container[std::size_t(row)][0];
        savedChain = *cell;
        chain = platform::New<effChain>(0);
        *cell = chain;
        const std::int64_t types[] = {0, 1, 0};
        for (std::int64_t i = 0; i < 3; ++i) {
            auto effect = platform::New<effe>(types[i], 0);
            effect->name = QStringLiteral("Unit %1").arg(i);
            chain->Eff.push_back(effect);
        }
    }

    Ref<effChain> chain;
    Ref<effChain>* cell = nullptr;
    Ref<effChain> savedChain;
    decltype(midiMod::severalub) savedUb{};
    decltype(midiMod::severalind) savedInd{};
    decltype(midiMod::severaldisplist) savedNames;
    decltype(effm::effchainmidiknobind) savedKnobs{};
};

} // namespace

TEST_F(ControllerKeys, ASwitchKeyRunsTheSelectorRoundItsPositionsAndNamesEach)
{
    bind(QStringLiteral("Controller several switch A"), 's', -1, {0, 0});
    midiMod::severalub[0] = 2;
    const struct {
        std::int64_t position;
        const char* message;
    } presses[] = {
        {1, "Controller several A2 (None)"},
        {2, "Controller several A3 (None)"},
        {0, "Controller several A1 (None)"},
    };
    for (const auto& p : presses) {
        hit('s');
        EXPECT_EQ(midiMod::severalind[0], p.position);
        EXPECT_EQ(message(), QLatin1String(p.message));
    }
    grab("controller-selector-message");

    // Held for ten polls it steps once; a named position shows its name.
    midiMod::severaldisplist[1] = QStringLiteral("Loop Bank");
    hit('s', 10);
    EXPECT_EQ(midiMod::severalind[0], 1);
    EXPECT_EQ(message(), QStringLiteral("Loop Bank"));

    // Below 1 as the highest position the switch stays but still tells.
    midiMod::severalub[0] = 0;
    hit('s');
    EXPECT_EQ(midiMod::severalind[0], 1);
    EXPECT_EQ(message(), QStringLiteral("Loop Bank"));
}

TEST_F(ControllerKeys, ASetKeyChoosesItsNumberCutToTheHighestPosition)
{
    const struct {
        const char* name;
        std::int64_t number, selector, highest, position;
        const char* message;
    } cases[] = {
        {"Controller set C 5", 5, 2, 2, 2, "Controller several C3 (None)"},
        {"controller SELECT b 1", 1, 1, 4, 1, "Controller several B2 (None)"},
        {"Controller set A -1", -1, 0, 3, -1, "Controller several A0 (None)"},
        {"Controller set D 9", 9, 3, 9, 9, "Controller several D10 (None)"},
    };
    char letter = 'k';
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bind(QString::fromLatin1(c.name), letter, -1, {c.number, c.selector});
        midiMod::severalub[std::size_t(c.selector)] = c.highest;
        hit(letter++);
        EXPECT_EQ(midiMod::severalind[std::size_t(c.selector)], c.position);
        EXPECT_EQ(message(), QLatin1String(c.message));
    }
}

TEST_F(ControllerKeys, ASelectorNumberOutsideTheTableDoesNothing)
{
    main->interf->boxText.clear();
    for (const std::int64_t selector : {std::int64_t(-1), midiMod::severalGroups, std::int64_t(1000)}) {
        bind(QStringLiteral("Controller several switch X"), 's', -1, {0, selector});
        bind(QStringLiteral("Controller set X"), 'k', -1, {1, selector});
        hit('s');
        hit('k');
    }
    EXPECT_EQ(midiMod::severalind, decltype(midiMod::severalind){});
    EXPECT_TRUE(message().isEmpty());
}

TEST_F(ControllerKeys, AKnobSwitchKeyMovesTheKnobAlongItsChainAndNamesTheEffect)
{
    threeEffects(2);
    if (HasFatalFailure())
        return;
    bind(QStringLiteral("Effects: Main: Current A switch"), 'a', -1, {2, 700, 0});
    bind(QStringLiteral("Effects: Main: Current B switch"), 'b', -1, {2, 700, 1});
    const QString before = midiMod::effnamecurrent(2, 0);
    EXPECT_EQ(before, QStringLiteral("Unit 0"));
    hit('a');
    EXPECT_EQ(message(), QStringLiteral("Main: Unit 1"));
    hit('a', 8);
    EXPECT_EQ(message(), QStringLiteral("Main: Unit 2")) << "two presses, two effects on";
    EXPECT_EQ(effm::effchainmidiknobind[2][0], 2);
    EXPECT_EQ(effm::effchainmidiknobind[2][1], 0) << "knob B stays";
    hit('a');
    EXPECT_EQ(midiMod::effnamecurrent(2, 0), before) << "the third press returns the knob";
    hit('b');
    EXPECT_EQ(message(), QStringLiteral("Main: Unit 1"));

    // A chain or knob slot outside the knob table does nothing.
    main->interf->boxText.clear();
    const auto knobs = effm::effchainmidiknobind;
    for (const auto& numbers : {std::array<std::int64_t, 3>{20, 700, 0}, {-1, 700, 0}, {2, 700, 2}, {2, 700, -1}}) {
        bind(QStringLiteral("Effects: Somewhere: Current switch"), 'c', -1, {numbers[0], numbers[1], numbers[2]});
        hit('c');
    }
    EXPECT_EQ(effm::effchainmidiknobind, knobs);
    EXPECT_TRUE(message().isEmpty());
}

TEST_F(ControllerKeys, AnEnableKeySwitchesTheInstanceOfItsTypeInTheChain)
{
    threeEffects(2);
    if (HasFatalFailure())
        return;
    // The keys name the effect type by its place in the effect names.
    effm::efNamesSet();
    const std::int64_t delay = effm::typetonameindex(0);
    // Type 0, second instance: the third effect of the chain.
    bind(QStringLiteral("Effects: Enable Main: Something 2"), 'e', -1, {2, delay, 1});
    // No third instance, and a chain outside the grid: nothing.
    bind(QStringLiteral("effects: enable main: something 3"), 'f', -1, {2, delay, 2});
    bind(QStringLiteral("Effects: Enable Nowhere: Something 1"), 'g', -1, {45, delay, 0});
    const auto states = [this] {
        std::vector<bool> on;
        for (const Ref<effe>& e : chain->Eff)
            on.push_back(e->Enabled());
        return on;
    };
    const std::vector<bool> before = states();
    hit('e');
    std::vector<bool> expected = before;
    expected[2] = !expected[2];
    EXPECT_EQ(states(), expected);
    hit('f');
    hit('g');
    EXPECT_EQ(states(), expected);
    hit('e', 6);
    EXPECT_EQ(states(), before) << "a held key switches once";
}
