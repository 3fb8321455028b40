// Unloading a deck: the bookkeeping of the entry that leaves, the players
// out of their mixer slots before they are deleted, and the per-file fields
// cleared, so that the deck can be opened again at once.
#include "model/decks/ppla.h"

#include "base/globals/appstate.h"
#include "model/decks/deckview.h"
#include "model/bridge/amo.h"
#include "model/decks/pplarecords.h"
#include "model/decks/pplastate.h"
#include "model/lists/plit.h"
#include "platform/softlib.h"
#include "vorta.h"

using platform::Ref;

namespace {

// Closes the windows that show the file (notes and video).
void closeWindows(ppla& deck)
{
    deck.done = false;
    deckView().closeWindows(deck);
}

void endRecordingAndChains(ppla& deck)
{
    if (deck.isrecordthis(0) == 1)
        deck.recordThis(1, QString());
    // The release passes transeffdone on, so that a finished transition's
    // effect tails ring out.
    deck.updateChainRel();
    deck.transeffdone = 0;
}

// The tempo of the entry that leaves stays the deck's.
void keepTempo(ppla& deck)
{
    const Ref<pplastate> state = deck.pst();
    deck.tempostate->Copytemporatepitch(state, 3);
    deck.DefaultPlayerState->Copytemporatepitch(state, 0);
    deck.playwait = 0;
}

// With closeAp the entry's state forgets the deck.
void forgetInEntryState(ppla& deck, const Ref<ppla>& self)
{
    if (deck.closeAp != 1 || !deck.TheItem->PlayerState)
        return;
    for (std::size_t j = 0; j < 2; ++j) {
        if (deck.TheItem->PlayerState->ap[j] == self)
            deck.TheItem->PlayerState->ap[j] = nullptr;
    }
}

void clearFileFields(ppla& deck)
{
    deck.IsRepeatOneval = false;
    deck.decodefinished = false;
    deck.LastSetPosition = 0;
    deck.nolock = false;
    if (deck.indd == 0 || deck.indd == 1 || deck.indd == 10 || deck.indd == 11)
        deck.lastconv = nullptr;
    deck.LoopInstance = nullptr;
    deck.DeckBPM(1, 0.0);
    // The rate sent with the cleared BPM reads the entry's state, which
    // registers the deck there again; so the state forgets it only now.
    if (deck.TheItem)
        forgetInEntryState(deck, platform::Self(&deck));
    deck.LastPlayTicks = 0;
    deck.TheItem = nullptr;
    deck.FinishedPlayingValue = false;
    deck.loopstartvalue = 0;
    deck.looplengthvalue = 0;
    deck.StartedPlayingEventCalled = false;
}

void dropDecoder(ppla& deck)
{
    deck.inspconv = nullptr;
    deck.forwardbackwarddirection = 0;
    deck.IsLooping = false;
    deck.TheFile = nullptr;
    deck.TheItem = nullptr;
}

void clearDeckSlot(SC* system, std::int64_t slot)
{
    if (system != nullptr)
        VORTA(SoundSystem_ClearDeckStructure)(system, int(slot));
}

// Empties the mixer slot that the open registered the deck's player in.
void leaveMixer(const ppla& deck)
{
    const QString& family = deck.connector;
    if (family == QLatin1String("none"))
        return;
    SC* const main = amo::DeckSoundSystemHandleMainPA(deck.indd);
    SC* const cue = amo::DeckSoundSystemHandleCuePA(deck.indd);
    std::int64_t offset = -1;
    if (family == QLatin1String("deckalt"))
        offset = 15;
    else if (family == QLatin1String("deckalt cue"))
        offset = 20;
    else if (family == QLatin1String("deckalt transitionsampleprelisten"))
        offset = 30;
    if (offset >= 0) {
        clearDeckSlot(main, deck.connectorInd + offset);
        clearDeckSlot(cue, deck.connectorInd + offset);
    } else if (deck.indd == 10 || deck.indd == 11) {
        for (SC* const system : {amo::Previewsyshap(), amo::syshap[0]}) {
            if (system != nullptr)
                VORTA(SoundSystem_ClearTransitionPreviewStructure)(system, int(deck.indd - 10));
        }
    } else if (deck.indd == 0 || deck.indd == 1) {
        clearDeckSlot(main, deck.indd);
        clearDeckSlot(cue, deck.indd);
    } else {
        SC* const second = amo::CueSystemAvailable ? amo::syshap[1] : nullptr;
        for (SC* const system : {amo::syshap[0], second}) {
            if (system != nullptr)
                VORTA(SoundSystem_ClearPreviewStructure)(system, int(deck.indd - 2));
        }
    }
}

} // namespace

void ppla::Reset(bool)
{
    const Ref<ppla> self = platform::Self(this);
    closeWindows(*this);
    deckView().waveReset(*this);
    endRecordingAndChains(*this);
    if (!HasContent() && createIfNoConv == 0) {
        TheFile = nullptr;
        TheItem = nullptr;
        return;
    }
    keepTempo(*this);
    if (TheItem) {
        if (Globals::LaunchFinished)
            plalogp->finish();
        // The state the deck used for the entry becomes its default.
        DefaultPlayerState->Copy(PlayerState(), false, false);
        if (export_val[0] != 0.0) {
            saveAsStart(export_val[0], QString());
            export_val[0] = 0.0;
        }
    }
    clearFileFields(*this);
    if (phan(0) != nullptr && borrowedPlayers) {
        // A composition's players: it frees them, and they were never in
        // this deck's mixer slot.
        for (BC*& player : phanv)
            player = nullptr;
    } else if (phan(0) != nullptr) {
        // Out of the mixer first: the output thread never mixes a deleted
        // player.
        leaveMixer(*this);
        for (std::int64_t i = 0; i <= HanUb; ++i) {
            BC* const player = phanv[std::size_t(i)];
            phanv[std::size_t(i)] = nullptr;
            if (player != nullptr)
                VORTA(player_delete)(player);
        }
    }
    borrowedPlayers = false;
    dropDecoder(*this);
    deckView().playerReset(*this);
    pplaEvents::raise(events.Resetted);
}

void ppla::ResetfromHandles(bool)
{
    const Ref<ppla> self = platform::Self(this);
    closeWindows(*this);
    endRecordingAndChains(*this);
    keepTempo(*this);
    if (TheItem) {
        // The state the deck used for the entry becomes its default.
        DefaultPlayerState->Copy(PlayerState(), false, false);
        forgetInEntryState(*this, self);
    }
    TheFile = nullptr;
    TheItem = nullptr;
    // The composition owns the players and frees them.
    for (std::int64_t i = 0; i <= HanUb; ++i)
        phanv[std::size_t(i)] = nullptr;
    borrowedPlayers = false;
    clearFileFields(*this);
    dropDecoder(*this);
    pplaEvents::raise(events.Resetted);
}
