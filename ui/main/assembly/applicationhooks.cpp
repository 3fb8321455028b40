/*
 * Fills the artwork scan's hooks with functions that look up the song list and the worker at each
 * call, then installs the lifecycle and failure steps.
 */
#include "ui/main/assembly/applicationhooks.h"

#include "base/files/blankthread.h"
#include "pictures/artwork/artworkscan.h"
#include "ui/lists/songlistsc.h"
#include "ui/main/maw.h"
#include "ui/registry/mawra.h"

namespace {

void installArtworkScanHooks()
{
    ArtworkModule::ScanHooks& hooks = ArtworkModule::scanhooks();
    hooks.reloadlist = [] {
        if (mawra::tlist)
            mawra::tlist->Load(-1);
    };
    // Answers false while there is no main window or no worker.
    hooks.stopping = [] {
        return Globals::mainWindow && Globals::mainWindow->ProcessThread
               && Globals::mainWindow->ProcessThread->cancelled;
    };
}

} // namespace

void installApplicationHooks()
{
    installArtworkScanHooks();
    installLifecycleSteps();
    installFailureSteps();
}
