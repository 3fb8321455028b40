// The artwork scan. The entries are collected once, at the first step, the
// current library's first; a step handles at most ten entries that needed a
// picture, so the user-cancel test runs at least every ten picture reads.
// Entries whose song already has an id (an artwork, or -1 for none) are
// passed over without opening any file.
#include "pictures/artwork/artworkscan.h"

#include "base/files/blankthread.h"
#include "model/library/tabmodule.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/songs/song.h"
#include "pictures/artwork/artworklookup.h"
#include "pictures/artwork/itunesartwork.h"
#include "pictures/artwork/zembrioartworksfile.h"
#include "pictures/artworkmodule.h"
#include "platform/clock.h"
#include "platform/usercancel.h"

using platform::Ref;

namespace ArtworkModule {

namespace {

constexpr std::int64_t windowDelayTicks = 120;
constexpr int picturesPerStep = 10;

// Without an installed hook the worker counts as not stopping.
bool workerStopping()
{
    const ScanHooks& hooks = scanhooks();
    return hooks.stopping && hooks.stopping();
}

void collectEntries()
{
    scitem.clear();
    const QList<Ref<plitLibrary>>& libraries = tabmodule::libraries();
    for (qsizetype k = 0; k < libraries.size(); ++k) {
        // The current library and the first one trade places: with four libraries and curlib 2 the
        // order is 2, 1, 0, 3. Scan positions are indexes into this list, so it has to stay
        // unchanged between steps.
        const Ref<plitLibrary>& library = k == 0 ? tabmodule::curlibp() : k == tabmodule::curlib ? libraries[0]
                                                                                                 : libraries[k];
        if (library && library->library)
            scitem.append(library->library->itemvalue);
    }
}

} // namespace

ScanHooks& scanhooks()
{
    static ScanHooks hooks;
    return hooks;
}

std::int64_t ScanArtwork(bool clear, std::int64_t position)
{
    const Ref<zembrioartworksfile>& store = Module1::zembrioartworksp;
    if (!store->stream)
        store->streamget(true);
    if (position == 0)
        collectEntries();
    const std::int64_t last = scitem.size() - 1;
    // An empty list has last = -1, so position 0 already ends the scan here.
    if (position > last) {
        scitem.clear();
        return -1;
    }
    if (position == 0) {
        // Done at position 0 alone, since the later steps get the same clear flag and would wipe
        // what was just stored. The ids go back to 0 because the loop below passes over other
        // values.
        if (clear) {
            for (const Ref<plit>& entry : scitem)
                entry->oso->artworkID = 0;
            store->Clear();
        }
        ScaniTunesArtworkFiles();
    }
    ScanHooks& hooks = scanhooks();
    int counter = 0;
    for (std::int64_t p = position; p <= last; ++p) {
        const Ref<plit> entry = scitem[p];
        if (entry->oso->artworkID != 0)
            continue;
        const Ref<Pocture> found = FindArtworkRetrieve(entry);
        // Called without a picture too: the store then marks the song with -1, so the next scan
        // does not open its file again.
        const bool added = store->addartwork(found, entry->oso);
        if (!artworkscanwinopen && hooks.openwindow
            && platform::Ticks() - artworkscanwin_initialticks > windowDelayTicks) {
            hooks.openwindow(last);
            artworkscanwinopen = true;
        }
        if (artworkscanwinopen) {
            if (added && hooks.addart)
                hooks.addart(found);
            if (hooks.progress)
                hooks.progress(p);
        }
        if (workerStopping())
            return -1;
        // If the first ten entries all needed pictures, the step ends at p = 9 and returns 10.
        // Entries passed over do not count.
        if (++counter == picturesPerStep)
            return p + 1;
    }
    // Lies past the end, so the next step clears the list and returns -1.
    return last + 2;
}

void ScanArtworkt(bool clear, bool delay)
{
    isScanningArtworkPosition = 0;
    // Without delay the start is set back by 120 ticks, so the window opens after the first
    // picture that finishes at least one tick later.
    artworkscanwin_initialticks = platform::Ticks() - (delay ? 0 : windowDelayTicks);
    for (;;) {
        if (isScanningArtworkPosition != -1)
            isScanningArtworkPosition = ScanArtwork(clear, isScanningArtworkPosition);
        if (platform::UserCancelled() || isScanningArtworkPosition == -1)
            break;
    }
    ScanHooks& hooks = scanhooks();
    if (artworkscanwinopen) {
        if (hooks.closewindow)
            hooks.closewindow();
        artworkscanwinopen = false;
    }
    // Also runs after a cancel, as the pictures stored until then have already changed their
    // songs.
    if (hooks.reloadlist)
        hooks.reloadlist();
}

} // namespace ArtworkModule
