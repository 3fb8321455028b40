#include "app/library/import/fileimportthreadhelptimer.h"

#include "app/appobject.h"
#include "base/globals/globalobjects.h"
#include "app/library/import/fileimportthread.h"
#include "app/system/threadsuiclass.h"

void FileImportThreadHelpTimer::Event_Action()
{
    // Kept alive while the chain it continues replaces the application's
    // references.
    const platform::Ref<platform::Object> keep = platform::Self(this);
    if (finished_)
        return;
    if (Globals::threadsuip)
        Globals::threadsuip->timed();
    App& application = app();
    if (!application.fit || !application.fit->done)
        return;
    // The thread's last reports (the progress window's close among them)
    // are performed before the start-up goes on.
    if (Globals::threadsuip && !Globals::threadsuip->idle())
        return;
    // Off before the saves, whose questions may run a nested event loop in
    // which the timer would fire again.
    finished_ = true;
    SetMode(platform::TimerMode::Off);
    application.SaveDB(0);
    application.WritePlaylists(0);
    application.AfterFileImportThread();
}
