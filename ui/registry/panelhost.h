// What the panels ask of the main window that holds them: its canvas and
// window, the refresh of its layout, the prelisten players, the list and
// library commands, and the deck and transport commands. The panels stand
// below the main window and reach it only through this.
//
// The main window's side (ui/main/assembly/mawpanelhost.cpp) forwards each
// call to the window's statics or to Globals::mainWindow; the program installs
// it at its start (program/main.cpp), before anything is built. Until then the
// stand-in answers as a program without a main window: no window, no canvas,
// no players, nothing done.
#pragma once

#include "platform/ref.h"

#include <QString>

#include <cstdint>
#include <vector>

class ActionContainer;
class InternalDragItem;
class MainTabPanelsc;
class blankthread;
class fadtem;
class pgui;
class plit;
class plitli;
class plitlivie;
class ppla;
class songListsc;
class wavec;
class windowm;
namespace platform {
class FolderItem;
}

class PanelHost {
public:
    virtual ~PanelHost() = default;

    // ---- The window ---------------------------------------------------------
    // Whether the main window exists (Globals::mainWindow is set).
    virtual bool HasMainWindow() = 0;
    // The main window's host canvas and platform window; nothing without
    // the window.
    virtual platform::Ref<pgui> Canvas() = 0;
    virtual const windowm* Window() = 0;
    // The transition editor's wave view, the main tab strip and the script
    // thread of the external library; nothing without the window.
    virtual platform::Ref<wavec> EditorWave() = 0;
    virtual platform::Ref<MainTabPanelsc> MainTabPanel() = 0;
    // The device tab strip 0 or 1; nothing without the window or for
    // another index.
    virtual platform::Ref<MainTabPanelsc> DeviceTabPanel(std::int64_t index) = 0;
    virtual platform::Ref<blankthread> iTunesScripts() = 0;
    // Holds back (true) or lets run the library search of a text change.
    // The window must exist.
    virtual void DontDoSearch(bool hold) = 0;
    // Queues an action for the window's next pass. The window must exist.
    virtual void ActionBuffer(const ActionContainer& action) = 0;
    // The window's layout refresh, and the one-shot check of a part of it.
    virtual void UpdUI(bool reloadLists, std::int64_t fromDrag, std::int64_t measuredHeight) = 0;
    virtual void UpdUICheck(const QString& which) = 0;

    // ---- The prelisten players ----------------------------------------------
    // The library's prelisten player (maw::PreviewPlayer itself).
    virtual const platform::Ref<ppla>& PreviewPlayer() = 0;
    virtual bool LoadTrackPreview(const platform::Ref<plit>& entry, bool play) = 0;
    virtual bool LoadTrackPreviewSub(const platform::Ref<plit>& entry, bool play) = 0;
    virtual void ClearPreview() = 0;
    virtual void ClearSubPreview() = 0;
    // The playlist prelisten's play toggle, and whether a prelisten player
    // may not play now.
    virtual void PlaySubPreview() = 0;
    virtual bool PrelistenPlaybackRefused() = 0;

    // ---- The lists and the library ------------------------------------------
    // The song list that had the focus last (maw::LastFocus itself).
    virtual platform::Ref<songListsc>& LastFocus() = 0;
    virtual void songlistMenu(std::int64_t x, std::int64_t y, std::int64_t row, const platform::Ref<songListsc>& list,
                              std::int64_t column, std::int64_t cellX, std::int64_t cellY, const QString& text) = 0;
    virtual void EditTags(bool onlyReload) = 0;
    virtual void CalculateSelectionBPM(bool all, const platform::Ref<songListsc>& list) = 0;
    virtual void AddFromLibraryToLivePlaylist(std::int64_t position, std::int64_t all, std::int64_t edit) = 0;
    virtual void UpdateTabSub(std::int64_t area, std::int64_t index) = 0;
    virtual void LoadLocations() = 0;
    virtual void Updatelocations() = 0;
    virtual void FileNewPlaylist(const platform::Ref<plitli>& playlist) = 0;
    virtual void DeletePlaylist(const platform::Ref<plitli>& playlist) = 0;
    virtual void RenamePlaylist(const platform::Ref<plitlivie>& view, std::int64_t y) = 0;
    virtual bool ProtectedModeActive() = 0;
    // The window's commands below need the window to exist.
    virtual void NewPlaylist(std::int64_t mode, std::int64_t noPlacement) = 0;
    virtual void NewFolder(std::int64_t mode, std::int64_t noPlacement) = 0;
    virtual void CheckAutoSavePlaylists(const platform::Ref<plitli>& playlist) = 0;
    virtual void AddToLibrary(const platform::Ref<plitli>& target, std::int64_t position,
                              const std::vector<platform::Ref<platform::FolderItem>>& items) = 0;
    virtual void ScanArtwork(bool clearFirst, bool delayWindow) = 0;

    // ---- The decks and the transport -----------------------------------------
    virtual void PitchAdjust(std::int64_t player, double steps) = 0;
    virtual void PlayTrack(std::int64_t slot) = 0;
    // The ticks of the last pitch step by a held button (maw::pitchdelaytick).
    virtual std::int64_t& pitchdelaytick() = 0;
    virtual void StartPlaylist() = 0;
    virtual void StopPlaylist(bool rightClick, std::int64_t kind) = 0;
    virtual void MoveToNextSong(std::int64_t kind, const platform::Ref<fadtem>& templ) = 0;
    virtual void ToggleMic(bool linked) = 0;
    virtual void ToggleTalkOver() = 0;
    virtual void NowPlayingChanged() = 0;
    virtual void AutoLoad(bool value) = 0;
    virtual void CheckLoadTransitionPlayers(std::int64_t value) = 0;
    // The window's commands below need the window to exist.
    virtual bool LoadTrackAsUserT(std::int64_t player, const platform::Ref<plit>& entry) = 0;
    // The load of a menu or drop target onto on-screen deck 0 (left) or 1
    // (right), which follows the mixing mode.
    virtual void DeckSongLoad(std::int64_t deck, const platform::Ref<plit>& entry) = 0;
    virtual void LoadToDeckFromDrag(std::int64_t slot, const platform::Ref<InternalDragItem>& item,
                                    const QString& target) = 0;
};

namespace panelhost {

// The installed host, or the stand-in while none is.
PanelHost& Host();
// Installs the host (nothing restores the stand-in); it lives as long as the
// program.
void Install(PanelHost* host);
// The main window's canvas: MissingObjectException names "maw" without the
// window, "maw.interf" without its canvas.
pgui& NeedCanvas();

} // namespace panelhost
