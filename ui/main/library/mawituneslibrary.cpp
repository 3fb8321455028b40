// The main window's side of the iTunes library file: the full reload, the
// sync and the watch thread's body. What the thread read is taken over by
// the once-a-second tasks (scheduler/onceasecond.cpp).
#include "ui/main/maw.h"

#include "app/appobject.h"
#include "base/files/blankthread.h"
#include "base/globals/globalsettings.h"
#include "app/library/import/itunesbaselibrary.h"
#include "ui/lists/songlistsc.h"
#include "ui/lists/sourcelistbox.h"
#include "ui/registry/mawra.h"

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
