// Opening a list entry on a deck: the decoder instance, the engine players,
// their base settings and the mixer slot the deck's family gives them, then
// the entry's deck state.
#include "model/decks/ppla.h"

#include "model/decks/deckview.h"
#include "base/globals/globalsettings.h"
#include "base/settings/prefmo.h"
#include "base/settings/prefs.h"
#include "model/bridge/amo.h"
#include "model/bridge/decoderbounds.h"
#include "model/bridge/filemod.h"
#include "model/bridge/pconv.h"
#include "model/decks/pplarecords.h"
#include "model/decks/pplastate.h"
#include "model/lists/plit.h"
#include "model/songs/bookmarks.h"
#include "model/songs/song.h"
#include "platform/softlib.h"
#include "vorta.h"

#include <algorithm>

using platform::Ref;

namespace {

std::int64_t prelMain() { return Globals::Prefs->Int(QStringLiteral("prel main"), 0); }

void intoDeckSlot(SC* system, std::int64_t slot, BC* player)
{
    if (system != nullptr)
        VORTA(SoundSystem_SetDeckStructure)(system, int(slot), player);
}

// A file that announced no length is decoded to its end before the deck
// takes it, so that the deck plays it with its length; the entry's song,
// measured as of unknown length, stores the decoded one.
void learnLength(const Ref<plit>& entry, pconv& decoder)
{
    if (!decoder.awaitLength())
        return;
    Song* const song = entry ? entry->oso.get() : nullptr;
    const double length = decoder.Duration();
    if (song != nullptr && song->timev == 0 && length > 0) {
        song->timev = length;
        song->DurGroup(length);
    }
}

} // namespace

void ppla::OpenFile(const Ref<platform::FolderItem>& file, const Ref<plit>& entry, const Ref<pconv>& conv)
{
    lastf = file;
    lastitem = entry;
    if (DeckAB_or_CDEFG())
        lastconv = conv;
    const bool silence = entry && entry->oso && entry->oso->Silentnew;
    if (!conv && !file && createIfNoConv != 1 && !silence) {
        filemod::loadFailed(true, entry, 0);
        return;
    }
    TheFile = file;
    TheItem = entry;
    ExtAudioFileOpen(file, entry, conv);
    loopstartvalue = entry->LoopStart();
    looplengthvalue = entry->LoopLength();
    if (!inspconv || !(inspconv->Duration() > 0))
        return;

    const Ref<ppla> self = platform::Self(this);
    PlayerState()->UpdateAll(self);
    if (mainpla == 1 || transiMode == 1)
        updateChain(0);
    oldDSPStuff();
    tempoModeUpdate();
    Rate();
    SetReverse();
    updatesilentab();
    if (pst()->loopActive)
        looppGo(nullptr, true, 0);
    Settingsp->upd();
    loopListMode(TheItem->rare().loopListModev);
    if (events.SongLoaded)
        events.SongLoaded();
    deckView().fileOpened(*this);

    // A prelisten player holds marked songs back (engine hold-off) by one
    // second of output.
    if (indd >= 2 && indd <= 9) {
        const std::int64_t marked = Globals::Prefs->Int(QStringLiteral("marked as sounds"), 0);
        const Ref<Song> song = oso();
        if (song && song->markedas != 0 && (marked == 0 || (marked == 1 && song->markedas == 2)))
            BC_setIVal(4, 0, amo::OutputSampleRate);
    }
    Constanttempocheck();
}

void ppla::ExtAudioFileOpen(const Ref<platform::FolderItem>&, const Ref<plit>& entry, const Ref<pconv>& conv)
{
    // On a loaded deck the engine's threads go on reading the old player,
    // and through it the old decoder, until the new player takes its slots
    // below; the old decoder is kept until then.
    const Ref<pconv> previous = inspconv;
    if (conv) {
        inspconv = conv;
    } else {
        convertersettingsp->finishonload = 1;
        inspconv = filemod::Getpconv(entry, convertersettingsp);
        if (inspconv)
            learnLength(entry, *inspconv);
    }
    if (!inspconv && createIfNoConv == 0)
        return;
    extaudiofileopen_after_inspconv();
    Nofx = false;
    NoFXFlag = false;

    const std::int64_t length = inspconv ? std::int64_t(double(inspconv->samplerate()) * Duration()) : 0;
    borrowedPlayers = false;
    for (std::int64_t i = 0; i <= HanUb; ++i) {
        phanv[std::size_t(i)] = VORTA(player_create)(int(length), int(samplerate), int(amo::OutputSampleRate), Nofx,
                                                      amo::sysMonoMixb(), clMode == 1 && clmodeb == 0,
                                                      clMode != 0 ? 1 : 0);
    }
    BC_Setfval(0, std::max(prefmo::repositionCrossfade, 0.05));
    UpdateAutogain();
    player_loopcrossfade(-1);
    if (inspconv && inspconv->handle != nullptr) {
        eachPlayer([&](BC* player) { VORTA(BC_setConv)(player, inspconv->handle); });
    }
    eachPlayer([&](BC* player) { VORTA(Deck_SetReduced)(player, Globals::reducedmode); });
    UpdateEQPreferences();

    BC* const player = phanv[0];
    SC* const main = amo::DeckSoundSystemHandleMainPA(indd);
    SC* const cue = amo::DeckSoundSystemHandleCuePA(indd);
    const bool mainOnly = prelMain() != 0;
    if (connector == QLatin1String("none")) {
        // A composition's players come from the composition.
    } else if (connector == QLatin1String("deckalt")) {
        intoDeckSlot(main, connectorInd + 15, player);
        if (!mainOnly)
            intoDeckSlot(cue, connectorInd + 15, player);
    } else if (connector == QLatin1String("deckalt cue") ||
               connector == QLatin1String("deckalt transitionsampleprelisten")) {
        const std::int64_t slot = connectorInd + (connector == QLatin1String("deckalt cue") ? 20 : 30);
        if (!mainOnly)
            intoDeckSlot(cue, slot, player);
        intoDeckSlot(main, slot, player);
    } else if (indd == 10 || indd == 11) {
        VORTA(SetHasTransitionPreviewFilter)(player);
        SC* const system = mainOnly ? amo::syshap[0] : amo::Previewsyshap();
        if (system != nullptr)
            VORTA(SoundSystem_SetTransitionPreviewStructure)(system, int(indd - 10), player);
    } else if (indd == 0 || indd == 1) {
        intoDeckSlot(main, indd, player);
        intoDeckSlot(cue, indd, player);
    } else if (amo::Previewsyshap() != nullptr) {
        if (amo::syshap[0] != nullptr)
            VORTA(SoundSystem_SetPreviewStructure)(amo::syshap[0], int(indd - 2), player);
        if (!mainOnly && amo::CueSystemAvailable && amo::syshap[1] != nullptr)
            VORTA(SoundSystem_SetPreviewStructure)(amo::syshap[1], int(indd - 2), player);
        const Ref<pplastate> state = PlayerState();
        state->gainval = 0.5;
        state->volumeval = 1;
        VORTA(SetVolume)(player, 0, 1.0f);
    }
    UpdateBPM();
}

void ppla::extaudiofileopen_after_inspconv()
{
    samplerate = inspconv ? double(inspconv->samplerate()) : double(amo::OutputSampleRate);
    LoopInstance = platform::New<pplaloop>();
    LoopInstance->cr = Globals::Prefs->Float(QStringLiteral("last loop crossfade"), 0);
    UpdateBPM();
}
