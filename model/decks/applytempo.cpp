// Storing what a deck plays with (tempo modes, tempo, rate, pitch) into the
// entries of the main playlist, so that each loads again with it.
#include "model/transitions/playbackoptions.h"

#include "base/dialogs/messageboxes.h"
#include "model/decks/deckview.h"
#include "model/decks/ppla.h"
#include "model/decks/pplastate.h"
#include "model/decks/mawradecks.h"
#include "model/lists/plit.h"
#include "model/lists/songlistsview.h"
#include "model/tempomodes/tempomodesetup.h"

using platform::Ref;

namespace playbackOptions {

void Applytemporatepitch(const Ref<ppla>& deck, std::int64_t mode)
{
    ppla& player = *deck;
    const double bpm = player.BPM();
    // One answer holds for every row; anything but "Yes" applies factors.
    bool asBpm = false;
    if (bpm != 0)
        asBpm = Globals::messAsker(QStringLiteral("Apply as BPM?"), QString(), QString(), QString(), 0) == 1;
    const Ref<pplastate> source = player.pst();
    SongListsView& lists = songListsView();
    const Ref<songListsc> list = lists.mainList();
    for (std::int64_t row = 0; row < lists.rowCount(list); ++row) {
        if (mode == 0 && !lists.rowSelected(list, row))
            continue;
        const Ref<::plit> entry = lists.rowItem(list, row);
        entry->playerStateCreateIf(0, nullptr);
        const Ref<pplastate> state = entry->pst();
        state->tempomodecc(0, source->tempomodecc(0)->Duplicate());
        state->rateIgnore = source->rateIgnore;
        state->tempomodecc(1, source->tempomodecc(1)->Duplicate());
        state->pasteTempoRatePitch(source, asBpm, entry->BPM());
    }
    for (std::int64_t k = 0; k < 2; ++k) {
        const Ref<ppla> main = mawra::deckPlayer(k);
        if (main)
            deckView().tempoChanged(*main);
    }
}

} // namespace playbackOptions
