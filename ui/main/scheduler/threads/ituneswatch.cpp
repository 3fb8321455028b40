// The body of the main window's iTunes watch thread: once a second, while
// the iTunes library is in use and no finished pass waits to be taken in,
// the reader checks the library file's date and reads a changed file
// without taking it in (it sets IsUpdated; the main thread's once-a-second
// tasks take it in). The body touches no interface object.
#include "ui/main/maw.h"

#include "app/appobject.h"
#include "base/files/blankthread.h"
#include "base/globals/globalsettings.h"
#include "app/library/import/itunesbaselibrary.h"
#include "platform/thread.h"

void maw::rtThread_Run(blankthread& sender, const platform::WeakRef<maw>& owner)
{
    do {
        // The window it watches for is gone: nothing more to do.
        if (!owner)
            return;
        if (Globals::useituneslibrary) {
            // Held for the whole pass: the main thread may drop the reader
            // at one of the pass's yield points. Without a reader (before
            // the start-up makes it, or while a new launch makes another)
            // there is nothing to read.
            const platform::Ref<iTunesBaseLibrary> reader = app().iTunesSync;
            if (reader && !reader->IsUpdated && reader->LibraryFile)
                reader->ParseLibraryFile(true, false, false);
        }
        // A stop ends the pause at once; a resume after a take-over does not.
        sender.Sleep(1000, false);
        platform::YieldToNextThread();
    } while (!sender.cancelled);
}
