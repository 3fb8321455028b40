#include "ui/kit/dialogs/drawnwindows.h"

#include "base/dialogs/scriptedwindows.h"
#include "ui/kit/dialogs/audiosetupdialog.h"

DrawnWindows::DrawnWindows(DialogWindows* fallback) : fallback_(fallback) {}

DialogWindows& DrawnWindows::fallback() const
{
    static ScriptedWindows scripted;
    return fallback_ ? *fallback_ : scripted;
}

void DrawnWindows::PostAction(const ActionContainer& action)
{
    if (actionBuffer)
        actionBuffer(action);
    else
        fallback().PostAction(action);
}

// Not drawn by this program's windows yet.
void DrawnWindows::ShowTwoFieldsWindow(const platform::Ref<TwoFieldsWindow>& window)
{
    fallback().ShowTwoFieldsWindow(window);
}


void DrawnWindows::ChooseFolder(FolderChoiceWindow& window) { fallback().ChooseFolder(window); }

// The sound system's start failed: the drawn set-up window, modally.
void DrawnWindows::RunAudioSetup(AudioSetupWindow& window) { AudioSetupDialog::RunAfterFailure(window); }
