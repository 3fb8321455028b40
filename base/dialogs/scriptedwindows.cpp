/*
 * Stands in for drawn windows by answering from a queue of replies and recording what was shown.
 * All kinds of windows that need an answer draw on the same queue, so replies must be queued in
 * the order the windows open. When the queue is empty, modal windows are cancelled, while others
 * stay unanswered. Messages, texts and posted actions take no reply and are only recorded.
 */
#include "base/dialogs/scriptedwindows.h"

#include "platform/folderitem.h"

#include <stdexcept>

bool ScriptedWindows::nextReply(Reply& reply)
{
    // On an empty script the reply is left untouched, so callers must test the result before using
    // it.
    if (script.empty())
        return false;
    reply = script.front();
    script.pop_front();
    return true;
}

void ScriptedWindows::place(WindowPlacement placement, int& left, int& top) const
{
    // For the other placements the caller's coordinates stay. The question's position set here is
    // what messAsker later reads back as the place to reuse.
    if (placement == WindowPlacement::NearPointer || placement == WindowPlacement::AtPointer) {
        left = pointerX;
        top = pointerY;
    }
}

void ScriptedWindows::RunTimers()
{
    // The index moves on only when a message stays, since a removal shifts the next one into its
    // position.
    for (qsizetype i = 0; i < messages.size();) {
        if (messages[i]->TimerAction())
            messages.removeAt(i);
        else
            ++i;
    }
}

void ScriptedWindows::OpenMessage(const platform::Ref<MessageWindow>& window) { messages.append(window); }

// Returns at once instead of waiting, and the message goes into a list of its own that RunTimers
// does not visit.
void ScriptedWindows::RunMessage(const platform::Ref<MessageWindow>& window) { modalMessages.append(window); }

void ScriptedWindows::AskQuestion(QuestionWindow& window)
{
    place(window.placement, window.left, window.top);
    Reply reply;
    // An unscripted question is answered as by Escape, so a modal call cannot wait forever.
    if (!nextReply(reply))
        reply = PressEscape();
    switch (reply.gesture) {
    case Reply::Button:
        // A left button without a caption, or an index outside 0 to 2, is a mistake in the script.
        // It stops here, before the question is recorded.
        if (!window.HasButton(reply.button))
            throw std::logic_error("the script presses a button the question does not show");
        window.PressButton(reply.button);
        break;
    case Reply::Return:
    case Reply::Enter:
        window.PressReturn();
        break;
    default:
        window.PressEscape();
        break;
    }
    // A scripted tick counts only when the question offers the box.
    window.checked = window.addcheckboxv && reply.check;
    // Recorded after the answer, so the entry carries the choice and the position.
    questions.append(window);
}

void ScriptedWindows::ShowNameWindow(const platform::Ref<NameWindow>& window)
{
    // A window shown again is not listed twice, though it still takes another reply.
    if (!nameWindows.contains(window))
        nameWindows.append(window);
    Reply reply;
    if (!nextReply(reply)) {
        // A modal caller expects the answer before this returns, so no reply means cancel; a
        // non-modal window stays open to be answered later.
        if (window->modal)
            window->Answer(false);
        return;
    }
    const bool confirmed = reply.gesture == Reply::Confirm || reply.gesture == Reply::Return;
    // Return confirms the text already in the field, and only Confirm replaces it. The text must
    // be set before Answer, whose callback may read it.
    if (reply.gesture == Reply::Confirm)
        window->text = reply.text1;
    window->Answer(confirmed);
}

void ScriptedWindows::ShowTwoFieldsWindow(const platform::Ref<TwoFieldsWindow>& window)
{
    if (!twoFieldsWindows.contains(window))
        twoFieldsWindows.append(window);
    Reply reply;
    if (!nextReply(reply))
        return;
    const bool confirmed = reply.gesture == Reply::Confirm || reply.gesture == Reply::Return;
    if (reply.gesture == Reply::Confirm) {
        window->text1 = reply.text1;
        window->text2 = reply.text2;
    }
    // The check box is taken over even when the window is cancelled, and before the callback runs.
    window->selectbool = reply.check;
    window->Answer(confirmed);
}

void ScriptedWindows::AskConfirmation(ConfirmWindow& window)
{
    Reply reply;
    if (!nextReply(reply))
        reply = PressEscape();
    switch (reply.gesture) {
    case Reply::Button:
        // Only button 2 means "Yes"; every other index counts as "No".
        if (reply.button == 2)
            window.PressYes();
        else
            window.PressNo();
        break;
    case Reply::Return:
    case Reply::Enter:
        window.PressYes();
        break;
    default:
        window.PressNo();
        break;
    }
    confirmations.append(window);
}

void ScriptedWindows::PostAction(const ActionContainer& action) { actions.append(action); }

void ScriptedWindows::OpenTextWindow(const platform::Ref<textareawin>& window) { textWindows.append(window); }

void ScriptedWindows::RunAudioSetup(AudioSetupWindow& window)
{
    Reply reply;
    if (!nextReply(reply))
        reply = PressEscape();
    window.confirmed = reply.gesture == Reply::Return || reply.gesture == Reply::Confirm;
    // Confirm picks devices by name, both from the outputs, and a name not listed gives -1. An
    // empty text keeps the earlier choice, and Return accepts all choices unchanged.
    if (reply.gesture == Reply::Confirm) {
        if (!reply.text1.isEmpty())
            window.output = window.outputs.indexOf(reply.text1);
        if (!reply.text2.isEmpty())
            window.cueOutput = window.outputs.indexOf(reply.text2);
    }
    audioSetups.append(window);
}

void ScriptedWindows::ChooseFolder(FolderChoiceWindow& window)
{
    Reply reply;
    if (!nextReply(reply))
        reply = PressEscape();
    // Only Confirm picks a folder, with its first text as the path; Return counts as cancelling
    // here, unlike in the audio set-up.
    window.chosen = reply.gesture == Reply::Confirm ? platform::New<platform::FolderItem>(reply.text1) : nullptr;
    folderChoices.append(window);
}
