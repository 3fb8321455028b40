// The deck player panel's play button against the recording stand-in
// engine: a right click starts a brake of 1.6 s on the on-screen deck's
// player and neither plays nor stops it.
#include "tests/support/deckslots.h"
#include "deckeventstest.h"

#include "tests/support/vorta_standin.h"
#include "ui/controls/advancedbuttonra.h"

using namespace deckeventstest;

namespace {

class PlayerPanelBrake : public Fixture {
protected:
    void SetUp() override
    {
        // The stand-in is bound by now; the bundle's resources (the skin)
        // are found beside the test program again.
        platform::SetExecutableDirectory(ZEMBRIO_BUNDLE_DIR "/bin");
        Fixture::SetUp();
    }
    VortaStandin standin;
};

TEST_F(PlayerPanelBrake, ARightClickOnPlayBrakesTheOnScreenDeckOverOnePointSixSeconds)
{
    ASSERT_NO_FATAL_FAILURE(build(false, false));
    // The left panel shows player 1.
    guitest::showDecks(1, 0);
    bindAll();
    BC* const player = VORTA(player_create)(0, 44100, 44100, false, false, false, 0);
    decks[1]->phanv = {player, nullptr};
    VortaStandin::clear();
    click(at(panels[0]->playbutton), Qt::RightButton);
    using Log = std::vector<std::string>;
    EXPECT_EQ(VortaStandin::calls({"player_brake", "player_controls"}),
              Log{VortaStandin::line("player_brake", player, 70560)})
        << "1.6 s of the deck's 44.1 kHz, and no play or stop";
    decks[1]->phanv = {};
    VORTA(player_delete)(player);
}

} // namespace
