// The body of the main window's iTunes watch thread: once a second, while
// the iTunes library is in use and no finished pass waits to be taken in,
// the reader checks the library file's date and reads a changed file
// without taking it in (it sets IsUpdated; the main thread's once-a-second
// tasks take it in). The body touches no interface object.
#include "ui/main/maw.h"

#include "app/appobject.h"
#include "app/files/blankthread.h"
#include "app/globals/globalsettings.h"
#include "app/library/import/itunesbaselibrary.h"
#include "platform/exceptions.h"
#include "platform/thread.h"

void maw::rtThread_Run(blankthread& sender, const platform::WeakRef<maw>& owner)
{
    do {
        if (Globals::useituneslibrary) {
            // Held for the whole pass: the main thread may drop the reader
            // at one of the pass's yield points.
            const platform::Ref<iTunesBaseLibrary> reader = app().iTunesSync;
            if (!reader) {
                const platform::Ref<maw> window = owner.Get();
                if (!window)
                    return;
                if (window->Constructed)
                    platform::throwMissingObject();
            } else if (!reader->IsUpdated && reader->LibraryFile) {
                reader->ParseLibraryFile(true, false, false);
            }
        }
        // A stop ends the pause at once; a resume after a take-over does not.
        sender.Sleep(1000, false);
        platform::YieldToNextThread();
    } while (!sender.cancelled);
}
