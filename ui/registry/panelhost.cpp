#include "ui/registry/panelhost.h"

#include "platform/exceptions.h"

namespace {

// A program without a main window: nothing to show on, nothing done.
class NoMainWindow final : public PanelHost {
public:
    bool HasMainWindow() override { return false; }
    platform::Ref<pgui> Canvas() override { return nullptr; }
    const windowm* Window() override { return nullptr; }
    platform::Ref<wavec> EditorWave() override { return nullptr; }
    platform::Ref<MainTabPanelsc> MainTabPanel() override { return nullptr; }
    platform::Ref<MainTabPanelsc> DeviceTabPanel(std::int64_t) override { return nullptr; }
    platform::Ref<blankthread> iTunesScripts() override { return nullptr; }
    void DontDoSearch(bool) override {}
    void ActionBuffer(const ActionContainer&) override {}
    void UpdUI(bool, std::int64_t, std::int64_t) override {}
    void UpdUICheck(const QString&) override {}

    const platform::Ref<ppla>& PreviewPlayer() override { return previewPlayer; }
    bool LoadTrackPreview(const platform::Ref<plit>&, bool) override { return false; }
    bool LoadTrackPreviewSub(const platform::Ref<plit>&, bool) override { return false; }
    void ClearPreview() override {}
    void ClearSubPreview() override {}
    void PlaySubPreview() override {}
    bool PrelistenPlaybackRefused() override { return false; }

    // Returned as a changeable reference, so it needs real storage behind it: a value a caller
    // writes here is read back later, but is not carried over to a host installed afterwards.
    platform::Ref<songListsc>& LastFocus() override { return lastFocus; }
    void songlistMenu(std::int64_t, std::int64_t, std::int64_t, const platform::Ref<songListsc>&, std::int64_t,
                      std::int64_t, std::int64_t, const QString&) override {}
    void EditTags(bool) override {}
    void CalculateSelectionBPM(bool, const platform::Ref<songListsc>&) override {}
    void AddFromLibraryToLivePlaylist(std::int64_t, std::int64_t, std::int64_t) override {}
    void UpdateTabSub(std::int64_t, std::int64_t) override {}
    void LoadLocations() override {}
    void Updatelocations() override {}
    void FileNewPlaylist(const platform::Ref<plitli>&) override {}
    void DeletePlaylist(const platform::Ref<plitli>&) override {}
    void RenamePlaylist(const platform::Ref<plitlivie>&, std::int64_t) override {}
    bool ProtectedModeActive() override { return false; }
    void NewPlaylist(std::int64_t, std::int64_t) override {}
    void NewFolder(std::int64_t, std::int64_t) override {}
    void CheckAutoSavePlaylists(const platform::Ref<plitli>&) override {}
    void AddToLibrary(const platform::Ref<plitli>&, std::int64_t,
                      const std::vector<platform::Ref<platform::FolderItem>>&) override {}
    void ScanArtwork(bool, bool) override {}

    void PitchAdjust(std::int64_t, double) override {}
    void PlayTrack(std::int64_t) override {}
    // Backed by a field for the same reason as LastFocus; it reads 0 until a caller writes to it.
    std::int64_t& pitchdelaytick() override { return pitchDelayTick; }
    void StartPlaylist() override {}
    void StopPlaylist(bool, std::int64_t) override {}
    void MoveToNextSong(std::int64_t, const platform::Ref<fadtem>&) override {}
    void ToggleMic(bool) override {}
    void ToggleTalkOver() override {}
    void NowPlayingChanged() override {}
    void AutoLoad(bool) override {}
    void CheckLoadTransitionPlayers(std::int64_t) override {}
    bool LoadTrackAsUserT(std::int64_t, const platform::Ref<plit>&) override { return false; }
    void DeckSongLoad(std::int64_t, const platform::Ref<plit>&) override {}
    void LoadToDeckFromDrag(std::int64_t, const platform::Ref<InternalDragItem>&, const QString&) override {}

private:
    platform::Ref<ppla> previewPlayer;
    platform::Ref<songListsc> lastFocus;
    std::int64_t pitchDelayTick = 0;
};

PanelHost* installed = nullptr;

} // namespace

PanelHost& panelhost::Host()
{
    // Built on the first call and then kept, so state written to it survives periods when another
    // host is installed.
    static NoMainWindow none;
    return installed ? *installed : none;
}

// Replaces the pointer without deleting the previous host. References taken from Host() earlier
// still point to the old one.
void panelhost::Install(PanelHost* host) { installed = host; }

pgui& panelhost::NeedCanvas()
{
    PanelHost& host = Host();
    // Checked first so that a missing window is reported as "maw", while "maw.interf" is the name
    // passed along for the canvas of an existing window.
    if (!host.HasMainWindow())
        throw platform::MissingObjectException("maw");
    return platform::need(host.Canvas(), "maw.interf");
}
