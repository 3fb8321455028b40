/*
 * Carries what the panels ask of the main window over the PanelHost interface to maw. One object
 * without state of its own is registered with panelhost; a panel's call arrives at it as a virtual
 * call and is passed straight on with its arguments unchanged. Questions about the window's parts
 * are answered with null while there is no window. Orders to maw's statics use no instance here,
 * whereas orders to the window itself expect one to exist.
 */
#include "ui/main/assembly/mawpanelhost.h"

#include "ui/main/maw.h"
#include "platform/exceptions.h"
#include "ui/registry/panelhost.h"

namespace {

// Each call goes to the main window's static of the same name, or to the
// window Globals::mainWindow holds at the time of the call.
class MawPanelHost final : public PanelHost {
public:
    // Lets a panel ask first, before one of the calls below that go to the window without a null
    // answer of their own.
    bool HasMainWindow() override { return bool(Globals::mainWindow); }
    platform::Ref<pgui> Canvas() override { return Globals::mainWindow ? Globals::mainWindow->interf : nullptr; }
    // Hands out a bare pointer borrowed from the main window, which keeps the ownership: the
    // caller must not delete it or hold it longer than the window keeps the object.
    const windowm* Window() override { return Globals::mainWindow ? Globals::mainWindow->window.get() : nullptr; }
    platform::Ref<wavec> EditorWave() override { return Globals::mainWindow ? Globals::mainWindow->EditorWave : nullptr; }
    platform::Ref<MainTabPanelsc> MainTabPanel() override
    {
        return Globals::mainWindow ? Globals::mainWindow->MainTabPanel : nullptr;
    }
    platform::Ref<MainTabPanelsc> DeviceTabPanel(std::int64_t index) override
    {
        // Null here covers only the missing window. The index goes on as it came, so its range is
        // a matter for devicetabpanel.
        return Globals::mainWindow ? Globals::mainWindow->devicetabpanel(index) : nullptr;
    }
    platform::Ref<blankthread> iTunesScripts() override
    {
        // The last construction stage calls StartRun on this object, so a caller that comes
        // earlier can get it before that start.
        return Globals::mainWindow ? Globals::mainWindow->iTunesScripts : nullptr;
    }
    // Needs a main window: there is no value to give back that could tell the caller the flag was
    // not set.
    void DontDoSearch(bool hold) override { Globals::mainWindow->DontDoSearch = hold; }
    void ActionBuffer(const ActionContainer& action) override
    {
        // The reference is passed to need() with a name for what is wanted, and the call is made
        // on the object it yields, hence the dot instead of an arrow.
        platform::need(Globals::mainWindow, "the main window").ActionBuffer(action);
    }
    void UpdUI(bool reloadLists, std::int64_t fromDrag, std::int64_t measuredHeight) override
    {
        maw::UpdUI(reloadLists, fromDrag, measuredHeight);
    }
    void UpdUICheck(const QString& which) override { maw::UpdUICheck(which); }

    // Returns a reference to maw's static itself, so a caller that keeps the reference sees a
    // player assigned later, while one that copies it stays with the player of that moment.
    const platform::Ref<ppla>& PreviewPlayer() override { return maw::PreviewPlayer; }
    bool LoadTrackPreview(const platform::Ref<plit>& entry, bool play) override
    {
        return maw::LoadTrackPreview(entry, play);
    }
    bool LoadTrackPreviewSub(const platform::Ref<plit>& entry, bool play) override
    {
        return maw::LoadTrackPreviewSub(entry, play);
    }
    void ClearPreview() override { maw::ClearPreview(); }
    void ClearSubPreview() override { maw::ClearSubPreview(); }
    void PlaySubPreview() override { maw::PlaySubPreview(); }
    bool PrelistenPlaybackRefused() override { return maw::PrelistenPlaybackRefused(); }

    // The reference is writable: assigning to the result changes maw::LastFocus for the whole
    // program, which is how a panel can set the focused list as well as read it.
    platform::Ref<songListsc>& LastFocus() override { return maw::LastFocus; }
    void songlistMenu(std::int64_t x, std::int64_t y, std::int64_t row, const platform::Ref<songListsc>& list,
                      std::int64_t column, std::int64_t cellX, std::int64_t cellY, const QString& text) override
    {
        maw::songlistMenu(x, y, row, list, column, cellX, cellY, text);
    }
    void EditTags(bool onlyReload) override { maw::EditTags(onlyReload); }
    void CalculateSelectionBPM(bool all, const platform::Ref<songListsc>& list) override
    {
        maw::CalculateSelectionBPM(all, list);
    }
    void AddFromLibraryToLivePlaylist(std::int64_t position, std::int64_t all, std::int64_t edit) override
    {
        maw::AddFromLibraryToLivePlaylist(position, all, edit);
    }
    void UpdateTabSub(std::int64_t area, std::int64_t index) override { maw::UpdateTabSub(area, index); }
    void LoadLocations() override { maw::LoadLocations(); }
    void Updatelocations() override { maw::Updatelocations(); }
    void FileNewPlaylist(const platform::Ref<plitli>& playlist) override { maw::FileNewPlaylist(playlist); }
    void DeletePlaylist(const platform::Ref<plitli>& playlist) override { maw::DeletePlaylist(playlist); }
    void RenamePlaylist(const platform::Ref<plitlivie>& view, std::int64_t y) override
    {
        maw::RenamePlaylist(view, y);
    }
    bool ProtectedModeActive() override { return maw::ProtectedModeActive(); }
    void NewPlaylist(std::int64_t mode, std::int64_t noPlacement) override
    {
        // An instance call, like the folder, autosave and artwork calls below: the window must
        // exist by the time a panel makes it.
        Globals::mainWindow->NewPlaylist(mode, noPlacement);
    }
    void NewFolder(std::int64_t mode, std::int64_t noPlacement) override
    {
        Globals::mainWindow->NewFolder(mode, noPlacement);
    }
    void CheckAutoSavePlaylists(const platform::Ref<plitli>& playlist) override
    {
        Globals::mainWindow->CheckAutoSavePlaylists(playlist);
    }
    void AddToLibrary(const platform::Ref<plitli>& target, std::int64_t position,
                      const std::vector<platform::Ref<platform::FolderItem>>& items) override
    {
        // Takes its window from maw::Instance(), the one call in this class that does not go
        // through Globals::mainWindow or a static.
        maw::Instance()->AddToLibrary(target, position, items);
    }
    void ScanArtwork(bool clearFirst, bool delayWindow) override
    {
        Globals::mainWindow->ScanArtwork(clearFirst, delayWindow);
    }

    void PitchAdjust(std::int64_t player, double steps) override { maw::PitchAdjust(player, steps); }
    void PlayTrack(std::int64_t slot) override { maw::PlayTrack(slot); }
    // Also a writable reference: a panel that counts or resets the ticks works on the same counter
    // as maw, not on a copy.
    std::int64_t& pitchdelaytick() override { return maw::pitchdelaytick; }
    void StartPlaylist() override { maw::StartPlaylist(); }
    void StopPlaylist(bool rightClick, std::int64_t kind) override { maw::StopPlaylist(rightClick, kind); }
    void MoveToNextSong(std::int64_t kind, const platform::Ref<fadtem>& templ) override
    {
        maw::MoveToNextSong(kind, templ);
    }
    void ToggleMic(bool linked) override { maw::ToggleMic(linked); }
    void ToggleTalkOver() override { maw::ToggleTalkOver(); }
    void NowPlayingChanged() override { maw::NowPlayingChanged(); }
    void AutoLoad(bool value) override { maw::AutoLoad(value); }
    void CheckLoadTransitionPlayers(std::int64_t value) override { maw::CheckLoadTransitionPlayers(value); }
    bool LoadTrackAsUserT(std::int64_t player, const platform::Ref<plit>& entry) override
    {
        // The result is the window's own; a missing window is not turned into false here, so the
        // caller has to know that there is one.
        return Globals::mainWindow->LoadTrackAsUserT(player, entry);
    }
    void DeckSongLoad(std::int64_t deck, const platform::Ref<plit>& entry) override
    {
        Globals::mainWindow->DeckSongLoad(deck, entry);
    }
    void LoadToDeckFromDrag(std::int64_t slot, const platform::Ref<InternalDragItem>& item,
                            const QString& target) override
    {
        Globals::mainWindow->LoadToDeckFromDrag(slot, item, target);
    }
};

} // namespace

void mawpanelhost::Install()
{
    // Handed over by address, so it must outlive this call. As a function static it is built on
    // the first call and lasts until the program ends; a second call installs the same object
    // again.
    static MawPanelHost host;
    panelhost::Install(&host);
}
