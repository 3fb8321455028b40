// The fast pass's fades, ramps and timed resets on the constructed window
// with the tick clock in the test's hand: the collapse arrows' highlight,
// the held pitch bends of the seven decks, the menu title's unflash and the
// source list's artwork coming back.
#include "tests/ui/mainroad/fast/fasttest.h"

#include "base/settings/prefmo.h"
#include "platform/dictionary.h"
#include "platform/exceptions.h"
#include "input/keys/keybmod.h"
#include "ui/kit/menus/dmenubar.h"
#include "ui/kit/values/buttons/collapsearrowssc.h"
#include "ui/kit/values/panels/collapsedevicesc.h"
#include "ui/library/tabs/maintabs.h"
#include "ui/lists/sourcelistbox.h"

#include <gtest/gtest.h>

namespace {

using fasttest::Fixture;
using platform::Ref;
using platform::Variant;

// Calls the fast pass directly and checks the values it moves a little at a time or resets after a
// delay. Fades and bends change by a fixed step per pass, so those tests count passes and leave
// the clock alone. The menu flash and the artwork depend on elapsed ticks, so those tests move the
// clock between passes. The fade dictionary, the bend settings and the deck table are global: the
// fixture swaps the first, and the bend test saves and restores the other two itself.
class FastFades : public Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        savedFades = tabmodule::CollapseDeviceFadeDict;
        // A fresh dictionary means that only names given to setFade have an entry, which the check
        // of the bar without one needs.
        tabmodule::CollapseDeviceFadeDict = platform::New<platform::Dictionary>();
    }
    void TearDown() override
    {
        tabmodule::CollapseDeviceFadeDict = savedFades;
        Fixture::TearDown();
    }
    double fadeOf(const QString& name) const
    {
        // Call it only for names that were set before; whether an entry is missing is checked with
        // HasKey.
        return tabmodule::CollapseDeviceFadeDict->Value(Variant(name)).DoubleValue();
    }
    void setFade(const QString& name, double value)
    {
        tabmodule::CollapseDeviceFadeDict->SetValue(Variant(name), Variant(value));
    }
    CollapseDevicesc& bar(std::size_t i) { return *main->CollapseDevice[i]; }

    Ref<platform::Dictionary> savedFades;
};

TEST_F(FastFades, CollapseArrowsFadeToZeroAndNeverBelow)
{
    // The test uses bar(16), the first one past the faded range, so the pool must hold at least
    // 17.
    ASSERT_GE(main->CollapseDevice.size(), 17u);
    bar(0).s_name = QStringLiteral("Mixer");
    bar(1).s_name = QStringLiteral("Effects 1");
    bar(2).s_name = QStringLiteral("No entry");
    bar(16).s_name = QStringLiteral("Past the first sixteen");
    // One pass takes off 0.05. From 0.03 that would give -0.02, so this entry tests the stop at 0,
    // while 1.0 simply becomes 0.95.
    setFade(QStringLiteral("Mixer"), 0.03);
    setFade(QStringLiteral("Effects 1"), 1.0);
    setFade(QStringLiteral("Past the first sixteen"), 1.0);
    bar(2).arrowbuttons->fade = 0.7; // what a bar without an entry showed before

    main->FastTimer_Action();
    EXPECT_EQ(fadeOf(QStringLiteral("Mixer")), 0) << "0.03 goes to 0, not -0.02";
    EXPECT_EQ(bar(0).arrowbuttons->fade, 0);
    EXPECT_NEAR(fadeOf(QStringLiteral("Effects 1")), 0.95, 1e-12);
    EXPECT_NEAR(bar(1).arrowbuttons->fade, 0.95, 1e-12);
    EXPECT_EQ(bar(2).arrowbuttons->fade, 0) << "a bar without an entry is told 0";
    EXPECT_FALSE(tabmodule::CollapseDeviceFadeDict->HasKey(Variant(QStringLiteral("No entry"))));
    EXPECT_EQ(fadeOf(QStringLiteral("Past the first sixteen")), 1.0) << "bars from 16 on are not faded";

    // With the pass above these make 20, and 20 * 0.05 = 1. Repeated subtraction can leave a tiny
    // remainder, hence the tolerance; one more pass brings it to exactly 0.
    for (int pass = 0; pass < 19; ++pass)
        main->FastTimer_Action();
    EXPECT_EQ(fadeOf(QStringLiteral("Mixer")), 0);
    EXPECT_NEAR(fadeOf(QStringLiteral("Effects 1")), 0, 1e-9) << "1 falls to 0 in about 20 passes";
    main->FastTimer_Action();
    EXPECT_EQ(fadeOf(QStringLiteral("Effects 1")), 0);
    EXPECT_EQ(bar(1).arrowbuttons->fade, 0);
}

TEST_F(FastFades, TooFewCollapseBarsEndThePassAtTheFade)
{
    // auto copies the container, so the bars cut off by the resize stay alive and can be put back.
    auto pool = main->CollapseDevice;
    // The fade walks indexes 0 to 15; with 15 bars the last index is out of range and the
    // exception leaves the pass.
    main->CollapseDevice.resize(15);
    // A complete pass flips offbb after the fade, so an unchanged value proves that the pass was
    // cut short, and the change after the restore proves that it runs through again.
    const bool flag = main->offbb;
    EXPECT_THROW(main->FastTimer_Action(), platform::OutOfRangeException);
    EXPECT_EQ(main->offbb, flag) << "the steps after the fade did not run";
    main->CollapseDevice = pool;
    main->FastTimer_Action();
    EXPECT_NE(main->offbb, flag);
}

TEST_F(FastFades, HeldBendsRampToTheirLimitAndStayThere)
{
    const auto savedSlowness = prefmo::pitchbendslowness;
    // The first number is the step per pass and the second the limit on either side of 0.
    prefmo::pitchbendslowness = {0.0075, 0.3};
    const auto savedDecks = keybmod::plal;
    for (std::size_t k = 0; k < 7; ++k)
        ASSERT_TRUE(keybmod::plal[k]) << "the construction fills decks A, B and C to G, " << k;
    // Entry 7 is the same deck as entry 6. If the ramp reached it, that deck would move twice per
    // pass and go from 0.2 to 0.185 at once instead of 0.1925.
    keybmod::plal[7] = keybmod::plal[6]; // never reached by the ramps
    keybmod::plal[5] = nullptr;          // an empty entry is skipped

    struct Case {
        std::size_t deck;
        std::int64_t direction;
        double from;
        std::vector<double> passes;
    };
    // Direction 0 adds the step, 1 subtracts it and -1 leaves the bend as it is. Deck 0 would
    // reach 0.295 + 0.0075 = 0.3025 and is held at 0.3; deck 1 goes to -0.2975, and the next step,
    // -0.305, is held at -0.3.
    const Case cases[] = {
        {0, 0, 0.295, {0.3, 0.3, 0.3}},
        {1, 1, -0.29, {-0.2975, -0.3, -0.3}},
        {2, 0, 0, {0.0075, 0.015, 0.0225}},
        {3, -1, 0.1, {0.1, 0.1, 0.1}},
        {6, 1, 0.2, {0.1925, 0.185, 0.1775}},
    };
    for (const Case& c : cases) {
        keybmod::plal[c.deck]->BendDirection = c.direction;
        keybmod::plal[c.deck]->BendAmountValue = c.from;
    }
    for (std::size_t pass = 0; pass < 3; ++pass) {
        main->FastTimer_Action();
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "deck " << c.deck << ", pass " << pass);
            EXPECT_DOUBLE_EQ(keybmod::plal[c.deck]->BendAmountValue, c.passes[pass]);
        }
    }

    // A larger step from the settings is taken at once, and the limit with it.
    prefmo::pitchbendslowness = {0.05, 0.5};
    // Decks 0 and 1 stood at the old limit of 0.3. One step of 0.05 takes them to 0.35 and -0.35,
    // which is possible only because the new limit of 0.5 applies in the same pass.
    main->FastTimer_Action();
    EXPECT_DOUBLE_EQ(keybmod::plal[0]->BendAmountValue, 0.35);
    EXPECT_DOUBLE_EQ(keybmod::plal[1]->BendAmountValue, -0.35);

    // The decks outlive this test, so their bends are stopped and set to 0 before the table and
    // the settings go back.
    for (const Case& c : cases) {
        keybmod::plal[c.deck]->BendDirection = -1;
        keybmod::plal[c.deck]->BendAmount(0);
    }
    keybmod::plal = savedDecks;
    prefmo::pitchbendslowness = savedSlowness;
}

TEST_F(FastFades, AFlashedMenuTitleGoesBackMoreThan15TicksLater)
{
    DMenuBar& bar = *main->mawMenuBar;
    ASSERT_FALSE(bar.Items.isEmpty());
    bar.FlashMenu(QStringLiteral("File"));
    const std::int64_t flashed = platform::Ticks();
    ASSERT_EQ(bar.FlashMenuTicks, flashed);
    ASSERT_NE(bar.SelectedItem, -1);

    // The flash ends only when more than 15 ticks have passed, so 15 keeps the title selected and
    // the 16th releases it.
    clock.advanceTicks(15);
    main->FastTimer_Action();
    EXPECT_EQ(bar.FlashMenuTicks, flashed) << "15 ticks after: still flashed";
    EXPECT_NE(bar.SelectedItem, -1);
    clock.advanceTicks(1);
    main->FastTimer_Action();
    EXPECT_EQ(bar.FlashMenuTicks, 0) << "16 ticks after: gone";
    EXPECT_EQ(bar.SelectedItem, -1);
}

TEST_F(FastFades, HiddenSourceArtworkComesBackAfterTwentyStillSecondsBehindItsGate)
{
    SourceListbox& sources = *mawra::playlistmenuc;
    const std::int64_t start = platform::Ticks();
    main->FastTimer_Action(); // the gate's first run: its stamp is now
    EXPECT_EQ(main->artworkhiddenticks, start);

    // The mouse moves over the list 100 ticks later and hides the artwork.
    sources.LastMouseMovementTicks = start + 100;
    // A value of 0 reads as hidden and 1.0 as fully shown, which the last check of this test
    // expects.
    sources.ArtworkHiddenValue = 0;
    ASSERT_TRUE(sources.ArtworkHidden());
    struct Pass {
        std::int64_t at;
        bool hidden;
        std::int64_t stamp;
    };
    // Two conditions must hold in the same pass: more than 260 ticks since the stamp and a mouse
    // that has been still for twenty seconds, 1200 ticks. At 1301 the mouse has been still long
    // enough, but the stamp is only 257 ticks old; at 1305 it is 261 ticks old and the mouse has
    // been still for 1205. A check that leaves the artwork hidden still moves the stamp.
    const Pass passes[] = {
        {260, true, start},        // the gate needs more than 260 ticks
        {261, true, start + 261},  // the check runs; the mouse moved 161 ticks ago
        {522, true, start + 522},
        {783, true, start + 783},
        {1044, true, start + 1044},
        {1301, true, start + 1044}, // 1201 still ticks, but the gate is shut
        {1305, false, start + 1305},
    };
    for (const Pass& p : passes) {
        SCOPED_TRACE(p.at);
        // The clock takes microseconds, so ticks are multiplied by 1e6 / 60. Each row sets an
        // absolute time counted from start, not a step from the row before.
        clock.set(double(start + p.at) * 1e6 / 60.0);
        main->FastTimer_Action();
        EXPECT_EQ(sources.ArtworkHidden(), p.hidden);
        EXPECT_EQ(main->artworkhiddenticks, p.stamp);
    }
    EXPECT_EQ(sources.ArtworkHiddenValue, 1.0);
}

} // namespace
