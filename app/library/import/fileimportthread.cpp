#include "app/library/import/fileimportthread.h"

#include "base/globals/globalobjects.h"
#include "base/globals/globalsettings.h"
#include "app/library/import/drops/filedropparser.h"
#include "app/system/threadsuiclass.h"

FileImportThread::~FileImportThread()
{
    if (State() == platform::ThreadState::NotRunning)
        return;
    Globals::StopFileImportThread = true;
    while (State() != platform::ThreadState::NotRunning)
        platform::SleepYielding(1);
}

void FileImportThread::Event_Run()
{
    // The body holds the application lock between yield points, so the
    // songs are made and added as the main thread would.
    const auto parser = platform::New<FileDropParser>();
    parser->ParseFileFolderMultiple(files);
    if (Globals::threadsuip)
        Globals::threadsuip->add(3, false, 0, QString(), nullptr, {});
    parser->FinishFinding();
    parser->Finish(true);
    if (Globals::threadsuip)
        Globals::threadsuip->add(2, false, 0, QString(), nullptr, {});
    done = true;
    Globals::StopFileImportThread = false;
}
