#include "base/files/addtolibrarythread.h"

#include "base/globals/globalsettings.h"

AddToLibraryThread::~AddToLibraryThread()
{
    // The last reference may go at the end of the body itself, which has
    // nothing left to run then.
    if (Current() == this || State() == platform::ThreadState::NotRunning)
        return;
    Globals::StopFileImportThread = true;
    while (State() != platform::ThreadState::NotRunning)
        platform::SleepYielding(1);
}
