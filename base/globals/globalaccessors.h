// Accessors of global settings whose setters refresh the interface unless
// their quiet flag is set (base/globals/interfacerefresh.h), and a few answers the
// program computes from its settings.
#pragma once

#include <cstdint>

namespace Globals {

// ShowArtworkWithinDeck of the current tab; MissingObjectException while
// there is no current tab.
bool DeckArtworkWithinDeck();
void SetDeckArtworkWithinDeck(bool quiet, bool value);
// LicenseAgreementShownv2.
bool LicenseAgreementShown();
// The text an empty deck's display shows, 0 to 4: in a semi-automatic or
// automatic mix mode 2 for the playing deck, 3 for the other main deck and
// 4 for deck 2; otherwise 0 for deck 0, 1 for deck 1, 0 for any other.
std::int64_t PlayerText(std::int64_t deck);
bool PlaylistAtTop();
void SetPlaylistAtTop(bool value);
// Keeps nothing: always false.
bool PlaylistsWithinPlaylist();
void SetPlaylistsWithinPlaylist(bool quiet, bool value);
// The AAC bit rate in kbit/s of a bit-rate index 0 to 6 (64, 80, 96, 128,
// 160, 192, 256); 0 for any other index.
std::int64_t PrefIndexToBitRate(std::int64_t index);
// The waveform zoom of a zoom value 0 to 1: wavezoommin + zoom *
// (wavezoommax - wavezoommin).
double WaveZoomInRange(double zoom);
bool ShowHelpWaveform();
void SetShowHelpWaveform(bool quiet, bool value);
bool ShowiTunesPlaylists();
void SetShowiTunesPlaylists(bool quiet, bool value);
bool ShowLibraryAlbumart();
void SetShowLibraryAlbumArt(bool quiet, bool value);

} // namespace Globals
