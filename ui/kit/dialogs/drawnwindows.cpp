#include "ui/kit/dialogs/drawnwindows.h"

#include "base/dialogs/scriptedwindows.h"
#include "ui/kit/dialogs/twofieldswin.h"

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

// In the preset name and group window.
void DrawnWindows::ShowTwoFieldsWindow(const platform::Ref<TwoFieldsWindow>& window)
{
    twofieldswin::instance()->Open(window);
}

void DrawnWindows::RunAudioSetup(AudioSetupWindow& window) { fallback().RunAudioSetup(window); }

void DrawnWindows::ChooseFolder(FolderChoiceWindow& window) { fallback().ChooseFolder(window); }
