// The once-a-second tasks of the main timer's slow event: they take over
// what background work has finished (a folder add, a re-read iTunes
// library) and do the slow chores (the tapped-BPM store, the daily play
// logs, the album art of the library selection). Each has its own gate; a
// failure ends the tasks at its step and the rest wait for the next second.
#include "ui/main/maw.h"

#include "app/appobject.h"
#include "base/files/blankthread.h"
#include "base/globals/globalaccessors.h"
#include "app/library/import/itunesbaselibrary.h"
#include "model/lists/plit.h"
#include "model/songs/bpmratingdict.h"
#include "pictures/artwork/artworklookup.h"
#include "platform/clock.h"
#include "platform/thread.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/library/librarycontainer.h"
#include "ui/lists/songlistsc.h"
#include "ui/lists/sourcelistbox.h"
#include "ui/registry/mawra.h"

namespace {

// The watch thread gets its turns back however the take-over ends.
class ResumeOnExit {
public:
    explicit ResumeOnExit(platform::Thread& thread) : thread_(thread) { thread_.Suspend(); }
    ~ResumeOnExit() { thread_.Resume(); }
    ResumeOnExit(const ResumeOnExit&) = delete;
    ResumeOnExit& operator=(const ResumeOnExit&) = delete;

private:
    platform::Thread& thread_;
};

} // namespace

void maw::OnceASecond(std::int64_t now)
{
    BPMRatingDict::CheckWriteDict();
    AddFolderThread_Complete();
    OnceASecond_iTunes(now);
    DailyPlayLogsWhenDue(now);
    OnceASecond_AlbumArt();
}

void maw::OnceASecond_iTunes(std::int64_t now)
{
    if (now - lastitunespushticks <= 60)
        return;
    lastitunespushticks = now;
    // A window without the start-up's reader has nothing to take over.
    const platform::Ref<iTunesBaseLibrary> reader = app().iTunesSync;
    if (!reader || !reader->IsUpdated)
        return;
    const ResumeOnExit suspended(*rtThread);
    reader->Finalize();
    // A window without its library panels (before its controls are made)
    // has only the library itself to bring up to date.
    if (mawra::tlist)
        mawra::tlist->Load(-1);
    UpdatePlaylistMenu();
    if (mawra::playlistmenuc)
        mawra::playlistmenuc->BlinkRow(0);
}

void maw::OnceASecond_AlbumArt()
{
    if (mawra::artdelayticks == 0 || platform::Ticks() - mawra::artdelayticks <= 10)
        return;
    // Cleared first: a failing look-up is not repeated.
    mawra::artdelayticks = 0;
    const bool hadNone = !SelectedArtwork;
    if (Globals::ShowLibraryAlbumart()) {
        SelectedArtwork = nullptr;
        const std::int64_t row = mawra::tlist->listn();
        if (row != -1) {
            const platform::Ref<plit> entry = mawra::tlist->plit(row);
            if (!entry->NoArtwork()) {
                QString unused;
                SelectedArtwork = ArtworkModule::FindArtworkQuickPoc(entry, unused);
            }
        }
    }
    // With the option off a picture already shown is handed over again.
    if (!SelectedArtwork && hadNone)
        return;
    mawra::playlistmenuc->Artwork(SelectedArtwork);
    mawra::playlistmenuc->Draw(-1);
}
