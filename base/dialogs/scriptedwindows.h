// Windows that draw nothing and answer from a script: the program's windows
// until the window base draws them, and the tests' way of answering boxes
// and dialogs. They keep what they were shown.
//
// Each window that waits for an answer (a question, a confirmation, a name
// or two-field window, the audio set-up) takes the next reply of the script;
// with the script empty a question, confirmation or audio set-up is answered
// with Escape and a modal name window is cancelled, while a name or
// two-field window that does not block stays open until the test answers it.
// The audio set-up is confirmed by Return or by Type, whose texts choose the
// master and the headphone device by name (an empty text keeps the choice).
#pragma once

#include "base/dialogs/dialogwindows.h"
#include "base/dialogs/actioncontainer.h"

#include <QList>
#include <QString>

#include <deque>

class ScriptedWindows : public DialogWindows {
public:
    struct Reply {
        enum Gesture { Button, Escape, Return, Enter, Confirm, Cancel };
        Gesture gesture = Escape;
        int button = -1;  // Button: the index pressed
        bool check = false; // the check box when the window closes
        QString text1;    // Confirm: what the fields hold
        QString text2;
    };
    static Reply PressButton(int index, bool check = false) { return {Reply::Button, index, check, {}, {}}; }
    static Reply PressEscape() { return {Reply::Escape, -1, false, {}, {}}; }
    static Reply PressReturn(bool check = false) { return {Reply::Return, -1, check, {}, {}}; }
    static Reply PressEnter() { return {Reply::Enter, -1, false, {}, {}}; }
    static Reply Type(const QString& text1, const QString& text2 = {}, bool check = false)
    {
        return {Reply::Confirm, -1, check, text1, text2};
    }
    static Reply Cancel() { return {Reply::Cancel, -1, false, {}, {}}; }

    void Script(const Reply& reply) { script.push_back(reply); }

    // Where NearPointer and AtPointer open a window.
    int pointerX = 0;
    int pointerY = 0;

    // Runs one timer step (200 ms) of every open message window; the ones
    // that close leave `messages`.
    void RunTimers();
    // A key press or click in the open message window at that index.
    void CloseMessage(qsizetype index) { messages.removeAt(index); }

    // What was shown: the open message windows, every message window ever
    // shown modally, the questions and confirmations with their answers, the
    // name and two-field windows, the posted actions and the text windows.
    QList<platform::Ref<MessageWindow>> messages;
    QList<platform::Ref<MessageWindow>> modalMessages;
    QList<QuestionWindow> questions;
    QList<ConfirmWindow> confirmations;
    QList<platform::Ref<NameWindow>> nameWindows;
    QList<platform::Ref<TwoFieldsWindow>> twoFieldsWindows;
    QList<ActionContainer> actions;
    QList<platform::Ref<textareawin>> textWindows;
    QList<AudioSetupWindow> audioSetups;
    QList<FolderChoiceWindow> folderChoices;

    void OpenMessage(const platform::Ref<MessageWindow>& window) override;
    void RunMessage(const platform::Ref<MessageWindow>& window) override;
    void AskQuestion(QuestionWindow& window) override;
    void ShowNameWindow(const platform::Ref<NameWindow>& window) override;
    void ShowTwoFieldsWindow(const platform::Ref<TwoFieldsWindow>& window) override;
    void AskConfirmation(ConfirmWindow& window) override;
    void PostAction(const ActionContainer& action) override;
    void OpenTextWindow(const platform::Ref<textareawin>& window) override;
    void RunAudioSetup(AudioSetupWindow& window) override;
    // Type chooses the folder at the path text1; anything else cancels.
    void ChooseFolder(FolderChoiceWindow& window) override;

private:
    // The next reply, or the given one when the script is empty.
    bool nextReply(Reply& reply);
    void place(WindowPlacement placement, int& left, int& top) const;

    std::deque<Reply> script;
};
