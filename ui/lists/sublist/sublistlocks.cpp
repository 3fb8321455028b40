// The main playlist's locked rows: while the program mixes on its own, the
// entry on air and the one about to start (and everything above them) stay
// where they are, so that edits can neither remove, move nor overtake them.
#include "ui/lists/songlistsc.h"

#include "base/globals/globalsettings.h"
#include "model/bridge/amo.h"
#include "model/decks/ppla.h"
#include "model/transitions/mixsettings.h"
#include "ui/registry/mawra.h"

namespace {

bool deckPlays(std::int64_t deck)
{
    const platform::Ref<ppla> player = mawra::deckPlayer(deck);
    return player && player->IsPlaying();
}

} // namespace

std::int64_t sublistsc::LockedRow() const
{
    // n: how many audio entries, counted from the current one, are on air or
    // about to start.
    std::int64_t n = 0;
    if (Globals::mmoAS()) {
        const bool nowPlays = deckPlays(Globals::NowPlaying);
        const bool otherPlays = deckPlays(Globals::otherdeck);
        if (otherPlays)
            n = 2;
        else if (nowPlays)
            // Close to its transition the next entry is about to start too:
            // the row of the third audio entry from the current one serves as
            // the count, so the rows up to it stay in place.
            n = amo::IsCloseToTransition(nullptr) ? AUdioItemRoT(2) : 1;
    }
    if (n <= 0)
        return 0;
    return AUdioItemRoT(n - 1) + 1;
}
