#include "base/globals/globalaccessors.h"

#include "base/globals/globalobjects.h"
#include "base/globals/globalsettings.h"
#include "base/globals/interfacerefresh.h"
#include "model/transitions/mixsettings.h"
#include "ui/library/tabs/tabclass.h"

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
    if (mmoAS()) {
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
    return index >= 0 && index < std::int64_t(std::size(rates)) ? rates[index] : 0;
}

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
