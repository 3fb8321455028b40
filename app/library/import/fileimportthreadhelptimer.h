// The polling timer of the file import thread: every firing performs the
// interface actions the thread has posted (the folder-add progress window's
// counts; the main window, which performs them later, does not exist yet
// during the start-up), and the first firing that finds the application's
// import thread done saves the song database and the playlist files,
// continues the start-up chain (App::AfterFileImportThread) and switches
// itself off; any later firing does nothing.
#pragma once

#include "platform/timer.h"

class FileImportThreadHelpTimer : public platform::Timer {
protected:
    void Event_Action() override;

private:
    bool finished_ = false;
};
