// The main window's side of the iTunes library file: the full reload, the
// sync and the slow pass's hand-over of what the watch thread read.
#include "ui/main/maw.h"

#include "app/appobject.h"
#include "app/files/blankthread.h"
#include "app/globals/globalsettings.h"
#include "app/library/import/itunesbaselibrary.h"
#include "platform/clock.h"
#include "ui/lists/songlistsc.h"
#include "ui/lists/sourcelistbox.h"
#include "ui/main/mawra.h"

namespace {

// The reader when the iTunes library is a source and the reader has a file.
iTunesBaseLibrary* readerInUse()
{
    iTunesBaseLibrary* reader = app().iTunesSync.get();
    return Globals::useituneslibrary && reader && reader->LibraryFile ? reader : nullptr;
}

void showLibraryAnew()
{
    if (mawra::tlist)
        mawra::tlist->Load(-1);
    if (mawra::playlistmenuc)
        mawra::playlistmenuc->LoadList(-1, false);
}

} // namespace

void maw::RefreshLibrary()
{
    iTunesBaseLibrary* reader = readerInUse();
    if (!reader)
        return;
    reader->ParseLibraryFile(false, true, false);
    showLibraryAnew();
    UpdUI(true, 0, 0);
}

void maw::DoSync()
{
    if (iTunesBaseLibrary* reader = readerInUse(); reader && !reader->IsUpdated)
        reader->ParseLibraryFile(true, false, false);
}

void maw::SlowTimer_iTunesLibrary()
{
    if (platform::Ticks() - lastiTunesLook < 61)
        return;
    lastiTunesLook = platform::Ticks();
    const platform::Ref<iTunesBaseLibrary> reader = app().iTunesSync;
    if (!reader || !reader->IsUpdated)
        return;
    // The watch thread gets no turn while the pass it read is taken in.
    if (rtThread)
        rtThread->Suspend();
    reader->Finalize();
    showLibraryAnew();
    if (rtThread)
        rtThread->Resume();
}
