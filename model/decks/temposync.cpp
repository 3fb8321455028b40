// Tempo sync between decks: the follower takes the leader's tempo, or a loop
// length that fits the leader's loop.
#include "model/transitions/playbackoptions.h"

#include "base/globals/globalsettings.h"
#include "model/decks/deckview.h"
#include "model/decks/ppla.h"
#include "model/decks/pplastate.h"
#include "model/lists/plit.h"
#include "model/songs/bookmarks.h"
#include "model/decks/mawradecks.h"

#include <cmath>

using platform::Ref;

namespace playbackOptions {

namespace {

// Half-way values round away from zero.
double wholeBpm(double bpm) { return std::round(bpm); }

// The deck loop's length, else that of the loaded entry's current loop
// memory; 0 when there is neither.
double effectiveLoopLength(ppla& deck)
{
    // A loopout of 0 counts as no deck loop, so the loop memory is asked next.
    if (deck.LoopInstance && deck.LoopInstance->loopout != 0)
        return deck.LoopInstance->loopout;
    if (!deck.TheItem)
        return 0;
    return deck.TheItem->loopMemGet()->l;
}

void showNewTempo(ppla& follower)
{
    // The follower's state already holds the new tempo here; Rate sends it to the players before
    // the view is told.
    follower.Rate();
    deckView().tempoChanged(follower);
}

} // namespace

void SyncTempo(std::int64_t index)
{
    // The other of the two decks leads: index 0 follows deck 1, index 1 follows deck 0.
    SyncTempo(mawra::GuiPlayer(1 - index), mawra::GuiPlayer(index), false);
}

void SyncTempo(const Ref<ppla>& leader, const Ref<ppla>& follower, bool)
{
    ppla& lead = *leader;
    ppla& follow = *follower;
    if (lead.DeckBPM() == 0 || follow.DeckBPM() == 0)
        return;
    const double tempo = lead.OutputTempo();
    double followerBpm = follow.BPM();
    double leaderBpm = lead.BPM();
    // Only the decks' own BPMs are rounded; a loop BPM below replaces them unrounded. A leader of
    // 127.6 BPM at tempo 1.5 without a loop gives 128 * 1.5 = 192 as the BPM to match.
    if (Globals::BPMDetectionDecimal == 0) {
        followerBpm = wholeBpm(followerBpm);
        leaderBpm = wholeBpm(leaderBpm);
    }
    // A running loop speaks for its deck's beat.
    if (lead.state_loopactive())
        leaderBpm = lead.loopBPM();
    if (follow.state_loopactive())
        followerBpm = follow.loopBPM();
    const double target = FindClosestBPM(leaderBpm * tempo, followerBpm);
    follow.pst()->tempoRateB(1, target);
    showNewTempo(follow);
}

void SyncTempoL(const Ref<ppla>& leader, const Ref<ppla>& follower, double ratio)
{
    ppla& lead = *leader;
    ppla& follow = *follower;
    if (lead.DeckBPM() == 0 || follow.DeckBPM() == 0)
        return;
    // Playing time of the leader's loop: a length of 4 at tempo 1.25 lasts 3.2.
    const double leaderDuration = (1 / lead.OutputTempo()) * effectiveLoopLength(lead);
    if (leaderDuration == 0)
        return;
    const double wanted = leaderDuration * ratio;
    const double followerLength = effectiveLoopLength(follow);
    if (followerLength == 0)
        return;
    // The BPM scales by the follower's loop length over the wanted time: 120 BPM, a length of 4
    // and 3.2 wanted give 150. Rounding comes last, so the fit is then only as close as a whole
    // BPM allows.
    double target = follow.DeckBPM() * (followerLength / wanted);
    if (Globals::BPMDetectionDecimal == 0)
        target = wholeBpm(target);
    follow.pst()->tempoRateB(0, target);
    showNewTempo(follow);
    deckView().loopsChanged(follow);
}

void SyncTempoSL(const Ref<ppla>& leader, const Ref<ppla>& follower, double ratio)
{
    ppla& lead = *leader;
    ppla& follow = *follower;
    if (!lead.TheItem || !follow.TheItem)
        return;
    const double leaderDuration = (1 / lead.OutputTempo()) * effectiveLoopLength(lead);
    if (leaderDuration == 0)
        return;
    if (!follow.LoopInstance)
        follow.LoopInstance = platform::New<pplaloop>();
    // Here the follower's tempo stays and its loop changes: 3.2 of leader time at ratio 1 becomes
    // a length of 1.6 at tempo 0.5, which again lasts 3.2.
    follow.LoopInstance->loopout = leaderDuration * ratio / (1 / follow.OutputTempo());
    follow.TheItem->loopMemSet(follow.LoopInstance);
}

} // namespace playbackOptions
