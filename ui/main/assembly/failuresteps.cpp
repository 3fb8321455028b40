// The interface's part of the answer to a failure once the program started
// (app/lifecycle/interfacesteps.h): the windows repaired, the failing control
// put aside, the main canvas redrawn.
#include "ui/main/assembly/applicationhooks.h"

#include "app/lifecycle/interfacesteps.h"
#include "input/keys/keybmod.h"
#include "model/bridge/amo.h"
#include "model/bridge/recdonewin.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/widgets/scexcept.h"
#include "ui/kit/windows/fwindow.h"
#include "ui/kit/windows/windowm.h"
#include "ui/main/maw.h"
#include "ui/registry/mawra.h"
#include "ui/sampler/samplereditorsc.h"

namespace {

bool isReviewWindow(platform::Window* window)
{
    for (const platform::Ref<RecDoneWin>& review : RecDoneWin::openWindows()) {
        if (review->window == window)
            return true;
    }
    return false;
}

// Closes the window in front unless it is the main window, clearing the
// open flag of the kinds of window that keep one, and shows the main window.
void closeFrontWindow()
{
    platform::Window* front = Globals::fwindow(0);
    const platform::Ref<maw> main = Globals::mainWindow;
    windowm* mainWindow = main ? main->window.get() : nullptr;
    if (!front || front == mainWindow)
        return;
    if (front == keybmod::shortwin)
        keybmod::shortwinopen = false;
    if (front == keybmod::MidiWin)
        keybmod::midiwinopen = false;
    if (isReviewWindow(front))
        amo::IsRecordingEditor = false;
    front->close();
    if (mainWindow)
        mainWindow->show();
}

} // namespace

void installFailureSteps()
{
    lifecycle::InterfaceSteps& steps = lifecycle::interfacesteps();
    // What a failure typically leaves half done in the interface.
    steps.repairinterface = [] {
        if (mawra::samplereditor && mawra::samplereditor->samplersource)
            mawra::samplereditor->samplersource->LoadingMode = false;
        closeFrontWindow();
    };
    steps.quarantinecontrol = [] { scexcept::quarantineLast(); };
    steps.redrawmainwindow = [] {
        if (const platform::Ref<maw> main = Globals::mainWindow; main && main->interf)
            main->interf->DrawAll(nullptr, false, 0);
    };
}
