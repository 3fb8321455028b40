// The entries into the start-up chain from the first run's choice of music
// sources: the source choice window's answer and the import of the files and
// folders chosen in the file browser, on a cooperative thread whose polling
// timer continues the chain once the import is done.
#include "app/appobject.h"

#include "app/library/import/fileimportthread.h"
#include "app/library/import/fileimportthreadhelptimer.h"
#include "app/lifecycle/interfacesteps.h"
#include "base/globals/globalsettings.h"
#include "base/settings/prefs.h"
#include "model/library/filebrowserstate.h"

void App::AfterFileSetupWin(std::int64_t button)
{
    const lifecycle::InterfaceSteps& steps = lifecycle::interfacesteps();
    const bool fromITunes = steps.closesourcechoice && steps.closesourcechoice();
    if (button == 1) {
        Globals::useituneslibrary = false;
        AfterFileImportThread();
        return;
    }
    if (fromITunes) {
        Globals::useituneslibrary = true;
        Globals::Prefs->SetInt(QStringLiteral("liboption2"), 0);
        AfterFileImportThread();
        return;
    }
    // The chain waits for the file browser's Done or Cancel.
    Globals::useituneslibrary = false;
    lifecycle::run(steps.showimportbrowser);
}

void App::StartFileImportThread()
{
    const lifecycle::InterfaceSteps& steps = lifecycle::interfacesteps();
    lifecycle::run(steps.closeimportbrowser);
    fittimer = platform::New<FileImportThreadHelpTimer>();
    fittimer->SetPeriod(100);
    fit = platform::New<FileImportThread>();
    fit->SetPriority(40);
    fit->files.append(FileBrowserModule::AddList);
    FileBrowserModule::AddList.clear();
    lifecycle::run(steps.showimportprogress);
    fit->Run();
    fittimer->SetMode(platform::TimerMode::Multiple);
}
