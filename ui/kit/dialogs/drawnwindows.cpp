#include "ui/kit/dialogs/drawnwindows.h"

#include "app/lifecycle/interfacesteps.h"
#include "base/dialogs/scriptedwindows.h"
#include "ui/kit/dialogs/audiosetupdialog.h"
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

void DrawnWindows::ChooseFolder(FolderChoiceWindow& window) { fallback().ChooseFolder(window); }

// The sound system's start failed: the drawn set-up window, modally.
void DrawnWindows::RunAudioSetup(AudioSetupWindow& window)
{
    // Tests started without a hand at the windows get the scripted answer.
    if (lifecycle::answerStartupWindows) {
        fallback().RunAudioSetup(window);
        return;
    }
    AudioSetupDialog::RunAfterFailure(window);
}
