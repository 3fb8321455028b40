// The windows in force once the program draws its dialogs: each record the
// message boxes and dialogs fill in is shown in a skinned window of
// ui/kit/dialogs/, which fills in the record's answer. Each record's
// handler stands in a file of its own (drawnwindows<record>.cpp); a record
// that no drawn window shows yet goes on to the windows these replace.
#pragma once

#include "base/dialogs/dialogwindows.h"

#include <functional>

class DrawnWindows : public DialogWindows {
public:
    // fallback: the windows that take what is not drawn; none for the
    // program's scripted windows.
    explicit DrawnWindows(DialogWindows* fallback = nullptr);

    // Where posted actions go: the main window's action buffer once it is
    // installed; until then the fallback's PostAction.
    std::function<void(const ActionContainer&)> actionBuffer;

    void OpenMessage(const platform::Ref<MessageWindow>& window) override;
    void RunMessage(const platform::Ref<MessageWindow>& window) override;
    void AskQuestion(QuestionWindow& window) override;
    void ShowNameWindow(const platform::Ref<NameWindow>& window) override;
    void ShowTwoFieldsWindow(const platform::Ref<TwoFieldsWindow>& window) override;
    void AskConfirmation(ConfirmWindow& window) override;
    void PostAction(const ActionContainer& action) override;
    void OpenTextWindow(const platform::Ref<textareawin>& window) override;
    void RunAudioSetup(AudioSetupWindow& window) override;
    void ChooseFolder(FolderChoiceWindow& window) override;

protected:
    DialogWindows& fallback() const;

private:
    DialogWindows* fallback_;
};
