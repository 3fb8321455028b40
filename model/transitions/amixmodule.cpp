#include "model/transitions/amixmodule.h"

#include "base/globals/globalsettings.h"
#include "model/bridge/amo.h"
#include "model/decks/ppla.h"
#include "model/lists/plit.h"
#include "model/transitions/mixsettings.h"
#include "model/transitions/ttransi.h"
#include "model/bridge/mainwindowrequests.h"
#include "model/decks/mawradecks.h"

#include <algorithm>
#include <cmath>

using platform::Ref;

namespace amixModule {

bool songsamplermode() { return sSampleMode[0] == 1; }

bool songsamplerstarttimemode() { return sSampleMode[3] == 1; }

double SongSamplerStart(double duration)
{
    double start = SongSamplerstarttime;
    if (duration <= 0)
        return start;
    if (start + double(SongSamplerLength) > duration)
        start = duration - double(SongSamplerLength);
    return std::max(0.0, start);
}

void RecueStoppedDeck(ppla& deck)
{
    if (!songsamplermode())
        return;
    if (!songsamplerstarttimemode() && !deck.wassongsamplerstarttimemode)
        return;
    deck.wassongsamplerstarttimemode = songsamplerstarttimemode();
    if (deck.IsPlaying() || !deck.TheItem)
        return;
    if (std::fabs(deck.Position(0) - deck.TheItem->StartTime(0, false)) > 0.1)
        deck.Cue(false, 0, 0);
}

void MoveOnAfterSample()
{
    if (!Globals::mmoAuto() || sSampleMode[0] != 1 || amo::IsCloseToTransition(nullptr))
        return;
    // The now-playing deck is looked up at every use and its position read
    // for each test, so a hand-over that moved on in between is seen; a
    // missing deck, or a playing deck without an entry, is a failure.
    const auto nowPlaying = [] { return mawra::deckPlayer(Globals::NowPlaying); };
    if (!nowPlaying()->HasContent() || !nowPlaying()->IsPlaying())
        return;
    const double limit = nowPlaying()->TheItem->StartTime(0, false) + double(SongSamplerLength);
    if (nowPlaying()->Position(0) < limit)
        return;
    // A hand-over started from the current position is under way.
    const Ref<ttransi> transition = nowPlaying()->TheItem->transiv;
    if (transition && transition->resetplaybackpositionwas > 0 &&
        nowPlaying()->Position(0) >= transition->resetplaybackpositionwas)
        return;
    if (mawra::deckPlayer(Globals::otherdeck)->IsPlaying())
        return;
    const std::int64_t kind = sSampleMode[1] == 1 && Globals::ssampleflag1 == 0 ? 5 : 6;
    if (moveToNextSong)
        moveToNextSong(kind);
    else
        mainwindow::requests().MoveToNextSong(kind, nullptr);
}

} // namespace amixModule
