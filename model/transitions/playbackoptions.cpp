/*
 * Defines the program-wide slots that other code fills and reads, and puts volume, gain, filter
 * and bands of player states back to their base values. The wide reset handles the two main decks
 * first, then walks the rows of the main list, and hands each state found to the single-state
 * reset. Neither reset redraws anything.
 */
#include "model/transitions/playbackoptions.h"

#include "model/lists/songlistsview.h"
#include "model/decks/mawradecks.h"
#include "model/decks/ppla.h"
#include "model/decks/pplastate.h"
#include "model/lists/plit.h"
#include "platform/checked.h"
#include "model/lists/playlistsaveopts.h"

using platform::Ref;

namespace playbackOptions {

std::array<Ref<complayerview>, 3> complview;
std::array<Ref<deckaltviewsc>, 5> deckaltview;
std::array<Ref<deckaltviewsc>, 5> deckaltviewcomp;
std::array<Ref<deckaltviewsc>, 2> deckaltview_transitionsampleprelisten;
std::array<Ref<plitli>, 5> deckaltPlist;
std::array<Ref<plitlivie>, 5> deckaltPlistview;
std::array<Ref<Loopsc>, 2> deckloopview;
std::array<Ref<Loopsc>, 5> loopViewAlt;
std::array<Ref<Loopsc>, 3> loopViewComp;
Ref<droptargsc> droptargview;
Ref<pausermousesc> ppausermouse;
Ref<platform::FolderItem> defaultopendir;
Ref<platform::FolderItem> lastSavedPlaylist;
Ref<playlistSaveOpts> saveOpts;
std::array<double, 10> param{};
std::array<bool, 10> parambool{};

// The state must exist, since it is dereferenced without a check; the row loop below therefore
// tests each row's state first.
void resetGainVolumeFiltersn(const Ref<pplastate>& state)
{
    pplastate& s = *state;
    s.volume(1.0);
    s.gain(0.5);
    // The filter and the bands go unannounced; the caller refreshes the decks.
    s.filterfval = 1.0;
    s.filterqval = 0.0;
    s.hival = 0.5;
    s.midhival = 0.5;
    s.midval = 0.5;
    s.lowval = 0.5;
}

void resetGainVolumeFilters()
{
    for (std::int64_t k = 0; k < 2; ++k)
        resetGainVolumeFiltersn(platform::At(mawra::pla, k)->pst());
    SongListsView& lists = songListsView();
    const Ref<songListsc> list = lists.mainList();
    // Without a main list the work ends here, with the two decks already reset.
    if (!list)
        return;
    for (std::int64_t row = 0; row < lists.rowCount(list); ++row) {
        // Entries without a state of their own get none.
        if (const Ref<pplastate> state = lists.rowItem(list, row)->pst())
            resetGainVolumeFiltersn(state);
    }
}

} // namespace playbackOptions
