// The BPM of a deck: taken from the loaded entry, sent to the engine, and
// stored when the user finds or taps a new one.
#include "base/globals/globalsettings.h"
#include "model/decks/deckview.h"
#include "model/decks/ppla.h"
#include "model/decks/pplastate.h"
#include "model/lists/plit.h"
#include "model/songs/bpmratingdict.h"
#include "model/decks/mawradecks.h"

using platform::Ref;

namespace {

// Whether the entry is the very entry object that deck A or deck B holds.
bool heldByMainDeck(const Ref<plit>& entry)
{
    for (std::int64_t deck = 0; deck < 2; ++deck) {
        const Ref<ppla> main = mawra::deckPlayer(deck);
        if (entry && main && main->TheItem == entry)
            return true;
    }
    return false;
}

} // namespace

void ppla::DeckBPM(std::int64_t keep, double bpm)
{
    const double old = deckbpmv;
    deckbpmv = bpm;
    BC_Setfval(1, float(bpm));
    // A deck that shares its entry with deck A or B leaves the entry state's
    // BPM to that main deck.
    if (keep == 0 && ((indd == 0 || indd == 1) || !heldByMainDeck(TheItem)))
        pst()->bpmSet(bpm);
    Rate();
    if (old != bpm)
        deckView().tempoChanged(*this);
}

void ppla::UpdateBPM()
{
    if (TheItem)
        DeckBPM(0, TheItem->BPM());
}

void ppla::storebpm(double bpm)
{
    if (!TheItem)
        return;
    TheItem->BPM(bpm);
    DeckBPM(0, TheItem->BPM());
    if (events.SaveBPM)
        events.SaveBPM(DeckBPM());
    BPMRatingDict::Add(TheItem);
    // Scripts to iTunes are prepared but never run here, so a deck that
    // sends its BPM there writes nothing into the file either.
    if (!Globals::SendBPMToiTunes && Globals::SaveBPMToAudioFile)
        TheItem->WriteToFileBPMOnly();
}
