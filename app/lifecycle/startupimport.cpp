// The entries into the start-up chain from the first run's choice of music
// sources: the source choice window's answer and the import of the files and
// folders chosen in the file browser, on a cooperative thread whose polling
// timer continues the chain once the import is done.
#include "app/appobject.h"

#include "base/globals/globalsettings.h"
#include "app/library/import/fileimportthread.h"
#include "app/library/import/fileimportthreadhelptimer.h"
#include "base/settings/prefs.h"
#include "ui/dialogs/winfilesetupwin.h"
#include "ui/kit/widgets/checks/radiosc.h"
#include "ui/library/folders/faddwin.h"
#include "ui/library/filebrowsermodule.h"
#include "ui/library/filebrowserwin.h"

void App::AfterFileSetupWin(std::int64_t button)
{
    bool fromITunes = false;
    if (winfilesetupwin::exists()) {
        const platform::Ref<winfilesetupwin> window = winfilesetupwin::instance();
        fromITunes = window->iTunesRadio->Value();
        window->CloseWindow();
    }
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
    const platform::Ref<FileBrowserWin> browser = FileBrowserWin::instance();
    browser->Construct(true);
    browser->ShowModeless();
}

void App::StartFileImportThread()
{
    FileBrowserWin::Closewin();
    fittimer = platform::New<FileImportThreadHelpTimer>();
    fittimer->SetPeriod(100);
    fit = platform::New<FileImportThread>();
    fit->SetPriority(40);
    fit->files.append(FileBrowserModule::AddList);
    FileBrowserModule::AddList.clear();
    const platform::Ref<faddwin> progress = faddwin::instance();
    progress->ConstructMe();
    progress->Show();
    fit->Run();
    fittimer->SetMode(platform::TimerMode::Multiple);
}
