/*
 * Reads and writes display settings kept in globals and on the current tab, and computes a few
 * values from them. Setters that honour their quiet flag store the value first and then name the
 * part of the interface to refresh, so the refresh already sees the new value.
 */
#include "base/globals/globalaccessors.h"

#include "base/globals/globalobjects.h"
#include "base/globals/globalsettings.h"
#include "base/globals/interfacerefresh.h"
#include "base/values/tabclass.h"

namespace Globals {

bool DeckArtworkWithinDeck() { return ctab->ShowArtworkWithinDeck; }

void SetDeckArtworkWithinDeck(bool quiet, bool value)
{
    ctab->ShowArtworkWithinDeck = value;
    if (!quiet)
        refreshInterface(InterfaceRefresh::Layout);
}

bool LicenseAgreementShown() { return LicenseAgreementShownv2; }

std::int64_t PlayerText(std::int64_t deck)
{
    // Semi-automatic (1) or automatic (2) mixing.
    if (MixModeValue == 1 || MixModeValue == 2) {
        // The order of the tests matters: deck 2 gives 4 only when it is neither the playing nor
        // the other deck. A deck that matches none of them falls through to the last line, as in
        // the remaining mix modes.
        if (deck == NowPlaying)
            return 2;
        if (deck == otherdeck)
            return 3;
        if (deck == 2)
            return 4;
    }
    return deck == 1 ? 1 : 0;
}

bool PlaylistAtTop() { return playlistattopv; }
void SetPlaylistAtTop(bool value) { playlistattopv = value; }

bool PlaylistsWithinPlaylist() { return PlaylistsWithinPlaylistvalue; }
void SetPlaylistsWithinPlaylist(bool, bool) {}

std::int64_t PrefIndexToBitRate(std::int64_t index)
{
    static constexpr std::int64_t rates[] = {64, 80, 96, 128, 160, 192, 256};
    // The range is tested before the table is read, so -1 and 7 give 0, while 3 gives 128.
    return index >= 0 && index < std::int64_t(std::size(rates)) ? rates[index] : 0;
}

// A zoom of 0 gives wavezoommin and 1 gives wavezoommax; nothing is clamped here, so the caller
// has to keep the value in range.
double WaveZoomInRange(double zoom) { return double(wavezoommin) + zoom * double(wavezoommax - wavezoommin); }

bool ShowHelpWaveform() { return ShowHelpWaveformvalue; }

void SetShowHelpWaveform(bool quiet, bool value)
{
    ShowHelpWaveformvalue = value;
    if (!quiet)
        refreshInterface(InterfaceRefresh::Layout);
}

bool ShowiTunesPlaylists() { return ShowiTunesPlaylistsValue; }

void SetShowiTunesPlaylists(bool quiet, bool value)
{
    ShowiTunesPlaylistsValue = value;
    if (!quiet)
        refreshInterface(InterfaceRefresh::SourceList);
}

bool ShowLibraryAlbumart() { return ShowLibraryAlbumArtValue; }

void SetShowLibraryAlbumArt(bool quiet, bool value)
{
    ShowLibraryAlbumArtValue = value;
    if (!quiet)
        refreshInterface(InterfaceRefresh::LibraryAlbumArt);
}

} // namespace Globals
