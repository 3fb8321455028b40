// What the interface polls a deck for: level, spectrum, progress and the
// silent A/B section, from the recording stand-in engine's values.

#include "deckloopstest.h"

#include "base/globals/globalobjects.h"
#include "platform/exceptions.h"
#include "model/bridge/pconv.h"
#include "base/values/tabclass.h"

using platform::New;
using platform::Ref;

namespace {

class DeckLevels : public DeckLoopsTest {
protected:
    void TearDown() override
    {
        // Cleared before the base class tears down, so a tab made in one test is not still the
        // current tab in the next.
        Globals::ctab = nullptr;
        DeckLoopsTest::TearDown();
    }
    // A decoder of a file of that many seconds.
    void loaded(double seconds)
    {
        deck->inspconv = New<pconv>(nullptr, VORTA(BC_recStart)(player));
        VortaStandin::result("convs_duration", seconds);
    }
};

TEST_F(DeckLevels, AnEmptyDeckReportsNothing)
{
    auto empty = New<TestDeck>();
    // The engine reports playing, so the zero spectrum below comes from the missing player and not
    // from a stopped one. The bands start at 0.5 to show that GetSpectrum overwrites them.
    playing(true);
    std::vector<double> bands(19, 0.5);
    EXPECT_EQ(empty->GetLevel(), 0);
    EXPECT_EQ(empty->Duration(), 0);
    EXPECT_EQ(empty->playedPerc(), 0);
    EXPECT_EQ(empty->playedPercSec(0, 0), 0);
    EXPECT_EQ(empty->GetLoopStart(), 0);
    empty->GetSpectrum(bands);
    EXPECT_EQ(bands, std::vector<double>(19, 0.0)) << "a deck without a player never plays: no spectrum";
    empty->UpdateSpectrum();
    EXPECT_TRUE(VortaStandin::calls().empty());
}

TEST_F(DeckLevels, LevelAndSpectrumComeFromTheActivePlayer)
{
    VortaStandin::result("GetDeckLevel", 0.75);
    VortaStandin::result("GetEqualizerSpectrum", 0.25);
    EXPECT_EQ(deck->GetLevel(), 0.75);
    std::vector<double> bands(19, 0.5);
    deck->GetSpectrum(bands);
    EXPECT_EQ(bands, std::vector<double>(19, 0.0)) << "a stopped deck shows no spectrum";
    playing(true);
    deck->GetSpectrum(bands);
    EXPECT_EQ(bands, std::vector<double>(19, 0.25));
    std::vector<double> few(3, 0.5);
    deck->GetSpectrum(few);
    EXPECT_EQ(few, std::vector<double>(19, 0.25)) << "a short list grows to every band";
    EXPECT_EQ(VortaStandin::calls({"GetEqualizerSpectrum"}).back(), line("GetEqualizerSpectrum", player, 18));

    // A composition's main deck asks the player the engine reports active,
    // and player 0 when neither is.
    BC* second = VORTA(player_create)(44100, 44100, 44100, false, false, false, 1);
    deck->phanv[1] = second;
    deck->HanUb = 1;
    VortaStandin::clear();
    VortaStandin::result("GetDeckLevel", 0.5);
    deck->GetLevel();
    EXPECT_EQ(VortaStandin::calls({"GetDeckLevel"}), Log{line("GetDeckLevel", player)});
    EXPECT_EQ(deck->phana(), player);
}

TEST_F(DeckLevels, TheSpectrumAnalysisRunsOnlyWhileTheTabShowsIt)
{
    deck->UpdateSpectrum();
    auto tab = New<TabClass>();
    tab->Constructor(false);
    Globals::ctab = tab;
    deck->UpdateSpectrum();
    // A sub-tab of a device-tab panel shows the spectrum, then the tab itself.
    auto sub = New<TabClass>();
    sub->Shown = {QStringLiteral("Spectrum")};
    tab->devtabs[1] = New<tabdevtab>();
    tab->devtabs[1]->item = {sub};
    deck->UpdateSpectrum();
    // Emptied so that the next result can come only from the tab's own Shown list.
    tab->devtabs[1]->item.clear();
    tab->Shown = {QStringLiteral("Spectrum")};
    deck->UpdateSpectrum();
    deck->NoFXFlag = true;
    // This fifth update logs nothing because of NoFXFlag, which is why four calls are expected.
    deck->UpdateSpectrum();
    EXPECT_EQ(VortaStandin::calls(), (Log{
                                         line("SetSpectrumBypass", player, true),
                                         line("SetSpectrumBypass", player, true),
                                         line("SetSpectrumBypass", player, false),
                                         line("SetSpectrumBypass", player, false),
                                     }));
}

TEST_F(DeckLevels, ProgressIsMeasuredFromTheStartTime)
{
    loaded(70);
    // 70 s with a start at 10 leave 60 s to play. Position 25.4 is 15.4 s in, so 15 whole seconds
    // have gone and 45 remain, which add up to 60; the exact 44.6 cut off on its own would give
    // 44. Positions before the start count as 0 and those past the end as 60.
    item->pstarttime = 10;
    struct Case {
        double position;
        double perc, elapsedWhole, remainingWhole, elapsed, remaining;
    } cases[] = {
        {25.4, 15.4 / 60, 15, 45, 15.4, 44.6},
        {5, 0, 0, 60, 0, 60},
        {80, 1, 60, 0, 60, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        deck->position = c.position;
        EXPECT_DOUBLE_EQ(deck->playedPerc(), c.perc);
        // The first argument picks elapsed (0) or remaining (1), and 2 gives 0; a second argument
        // of 1 asks for whole seconds.
        EXPECT_DOUBLE_EQ(deck->playedPercSec(0, 1), c.elapsedWhole);
        EXPECT_DOUBLE_EQ(deck->playedPercSec(1, 1), c.remainingWhole);
        EXPECT_NEAR(deck->playedPercSec(0, 0), c.elapsed, 1e-9);
        EXPECT_NEAR(deck->playedPercSec(1, 0), c.remaining, 1e-9);
        EXPECT_EQ(deck->playedPercSec(2, 0), 0);
    }
    // A length a hair short of whole seconds still leaves whole seconds, so
    // the read-outs do not show a second less.
    item->pstarttime = 10.00002;
    deck->position = 25.4;
    // The length is now 59.99998 s. Cut to 59 it would leave 44 after 15 elapsed seconds, so it
    // has to count as 60.
    EXPECT_DOUBLE_EQ(deck->playedPercSec(1, 1), 45);
    // The start lies at the very end, so the length is 0 and the share played is given as 0
    // instead of being divided by it.
    item->pstarttime = 70;
    EXPECT_EQ(deck->playedPerc(), 0) << "no length to play";
    EXPECT_EQ(deck->WithBytes(44100), 176400);
    deck->contscrollv = 25;
    EXPECT_EQ(deck->Contscroll(), 2.5);
}

TEST_F(DeckLevels, TheSilentSectionGoesToEveryPlayer)
{
    BC* second = VORTA(player_create)(44100, 44100, 44100, false, false, false, 1);
    deck->phanv[1] = second;
    deck->HanUb = 1;
    deck->pst()->silentab = {-1, -1};
    deck->pst()->silentabincr = 0.5;
    deck->Silentab(0, 2.5);
    VortaStandin::clear();
    // Changing B sends the whole section again: A as 3, B as 4 and silentabincr as 5, each to both
    // players. A's 2.5 comes from the call before the clear, so the deck keeps it in between.
    deck->Silentab(1, 60);
    EXPECT_EQ(VortaStandin::calls({"BC_setfval"}), (Log{
                                                       line("BC_setfval", player, 3, 2.5f),
                                                       line("BC_setfval", second, 3, 2.5f),
                                                       line("BC_setfval", player, 4, 60.0f),
                                                       line("BC_setfval", second, 4, 60.0f),
                                                       line("BC_setfval", player, 5, 0.5f),
                                                       line("BC_setfval", second, 5, 0.5f),
                                                   }));
    VortaStandin::clear();
    deck->Silentab(0, -1);
    EXPECT_EQ(VortaStandin::calls({"BC_setfval"}).front(), line("BC_setfval", player, 3, -1.0f)) << "A switched off";
    EXPECT_THROW(deck->Silentab(2, 1), platform::OutOfRangeException);
}

} // namespace
