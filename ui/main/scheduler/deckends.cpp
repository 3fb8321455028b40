// The slow pass's watch over the two main decks: each deck's decoder
// messages, then its end of track. In manual mixing a deck that played to
// its end is cued back to its start, stopped; a deck set to repeat its entry
// starts it again from the entry's start time and plays on, in every mix
// mode. In the automatic modes the hand-over belongs to the engine and the
// transition completion, so a deck that does not repeat is left alone.
#include "ui/main/scheduler/slowpassparts.h"

#include "model/bridge/pconv.h"
#include "model/decks/ppla.h"
#include "model/lists/plit.h"
#include "model/transitions/mixsettings.h"

using platform::Ref;
using slowpass::present;

namespace {

void endOfTrack(ppla& deck)
{
    if (deck.state_loopactive())
        return;
    if (Globals::mmoAS() && !deck.IsRepeatOne())
        return;
    if (!deck.HasContent() || !deck.TheItem)
        return;
    // A repeating deck ends where its decoder's track stops for playback,
    // which can lie before the end of the file.
    const double end = deck.IsRepeatOne() ? deck.inspconv->getend(nullptr, nullptr, -1.0, true, nullptr, true, 0.0)
                                          : deck.Duration();
    if (deck.Position(0) < end)
        return;
    if (!deck.IsRepeatOne()) {
        deck.DoneAndCue();
        return;
    }
    deck.Cue(deck.TheItem->StartTime(0, false), true, 0);
}

} // namespace

void maw::SlowTimer_MainDeckEnds()
{
    for (std::int64_t i = 0; i < 2; ++i) {
        const Ref<ppla> deck = i < mawra::pla.size() ? mawra::pla[qsizetype(i)] : nullptr;
        if (!present(*this, deck))
            continue;
        deck->messages(0);
        if (present(*this, mawra::transitionpreview[std::size_t(i)]))
            mawra::transitionpreview[std::size_t(i)]->messages(0);
        if (const Ref<ppla> shown = mawra::GuiPlayer(i); present(*this, shown))
            shown->messages(0);
        endOfTrack(*deck);
    }
}
