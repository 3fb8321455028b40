// The move to the next song on request ("Fade Now", the main controls'
// fade button, the song sampler): an immediate hand-over when the decks
// allow it, else a transition to the next entry rebuilt to start at once,
// with on request a copy of the song left in the main playlist for later.
#include "ui/main/maw.h"

#include "base/globals/globalsettings.h"
#include "base/settings/prefs.h"
#include "model/bridge/amo.h"
#include "model/decks/nowplayingdeck.h"
#include "model/decks/ppla.h"
#include "model/lists/plit.h"
#include "model/transitions/amixmodule.h"
#include "model/transitions/mixsettings.h"
#include "model/transitions/ttransiresetlist.h"
#include "platform/exceptions.h"
#include "platform/thread.h"
#include "ui/decks/faders/crossfadersliderra.h"
#include "ui/lists/songlistsc.h"
#include "ui/lists/views/specialplaylists.h"
#include "ui/main/automix/automixparts.h"
#include "ui/registry/mawra.h"
#include "ui/mixer/cfmixersc.h"
#include "ui/transitions/transviewsc.h"

using platform::Ref;

namespace {

// The crossfader counts as moved over to the other deck past this value,
// seen from the now-playing side.
constexpr double kMovedOver = 0.95;
// A copy for later is worth making only with this much of the song left.
constexpr double kLeastSecondsLeft = 5;

bool deckPlays(std::int64_t deck) { return automix::deck(deck)->IsPlaying(); }

// Decks swapped by hand in automatic mode (the other deck plays, the
// now-playing one does not): the current and the next entry change places
// in the list, and the playing deck becomes the now-playing deck.
void followSwappedDecks()
{
    const Ref<songListsc> list = automix::mainList();
    const Ref<plit> current = list->AudioItemT(0, 0);
    const Ref<plit> next = list->AudioItemT(1, 0);
    if (current && next) {
        // The rows of the two entries themselves: special entries between
        // them keep their place.
        const std::int64_t currentRow = list->TopRowNonAudio();
        const std::int64_t nextRow = list->AUdioItemRoT(1);
        const std::int64_t topRow = list->rTopRow;
        list->bRemoveRows({currentRow, nextRow}, true, true);
        list->bInsertRows(currentRow, {next}, true, false, true, false);
        list->bInsertRows(nextRow, {current}, true, false, true, false);
        list->rTopRow = topRow;
    }
    Globals::NowPlayingSet(Globals::otherdeck);
}

// The row a copy for later goes to: the end of the list; for the song
// sampler with option 2 the first text entry from the current row on; for
// an ordinary move a selected row below the next one.
std::int64_t rowForCopy(const Ref<songListsc>& list, std::int64_t mode)
{
    std::int64_t row = list->ListCount();
    const std::int64_t currentRow = list->TopRowNonAudio();
    if (mode == 5) {
        if (amixModule::sSampleMode[2] == 1 && currentRow >= 0)
            for (std::int64_t r = currentRow; r < list->ListCount(); ++r) {
                const Ref<plit> entry = list->plit(r);
                if (entry && entry->action() == 2)
                    return r;
                platform::YieldToNextThread();
            }
    } else if (currentRow + 1 < list->listn()) {
        row = list->listn();
    }
    return row;
}

} // namespace

void maw::MoveToNextSong(std::int64_t mode, const Ref<fadtem>& templ)
{
    const Ref<maw> window = automix::builtWindow();
    if (!window || amo::IsCloseToTransition(nullptr))
        return;
    using automix::deck;

    if (Globals::MixMode() == 2 && !deckPlays(Globals::NowPlaying) && deckPlays(Globals::otherdeck)) {
        followSwappedDecks();
        return;
    }

    const bool semi = Globals::MixMode() == 1;
    const std::int64_t now = Globals::NowPlaying;
    const std::int64_t other = Globals::otherdeck;
    const bool otherFree = !deckPlays(other) || semi;
    const bool nowDone = !deckPlays(now) || (semi && (automix::mixer()->crossfaderslider->ValueASMode() > kMovedOver ||
                                                    deck(now)->Position(0) > deck(now)->Duration()));
    if (otherFree && nowDone) {
        window->ClearDeck(now, false);
        window->NextItem(now);
        window->SetNowPlaying(other);
        if (Globals::mmoAS())
            window->LoadNextTrack(Globals::otherdeck);
        automix::setCrossfader(double(Globals::NowPlaying));
        deck(Globals::NowPlaying)->Play();
        return;
    }

    if (Globals::mmoMan())
        Globals::NowPlayingSet(mawra::NowPlayingFromDecks(automix::mixer()->crossfaderslider->value()));
    if (deckPlays(Globals::otherdeck) || !deck(Globals::NowPlaying)->HasContent())
        return;

    const Ref<songListsc> list = automix::mainList();
    const bool copyForLater =
        mode != 6 && (mode == 5 || Globals::Prefs->Int(QStringLiteral("fadenow play later"), 0) == 1);
    if (copyForLater) {
        const Ref<ppla> current = deck(Globals::NowPlaying);
        const double position = current->Position(0);
        if (current->Duration() - position < kLeastSecondsLeft)
            return;
        if (const Ref<plit> entry = list->AudioItemT(0, 0)) {
            const std::int64_t row = rowForCopy(list, mode);
            if (list->ListCountAudioT() < 2)
                return;
            const Ref<plit> copy = entry->Duplicate(QString());
            copy->pstarttime = position;
            list->bInsertRow(row, copy, false, false, false);
            if (mode == 5)
                Globals::ssampleflag1 = 1;
        }
    }

    automix::mixer()->crossfaderslider->value(0.5);
    UpdateNowPlaying();
    if (!list->transiResetList)
        throw platform::MissingObjectException("transition recomputer");
    list->transiResetList->update(ttransiResetList::kNow, templ);
    if (!mawra::fadeview)
        throw platform::MissingObjectException("transition view");
    mawra::fadeview->zoom(0, mawra::fadeview->pzoom());
}
