// The program's message, question, name and confirmation windows as the
// message boxes and dialogs open them. A box fills in one of the window
// records below and hands it to the windows in force: the drawn windows of
// the window base, or, until they are installed and in tests, the scripted
// windows (base/dialogs/scriptedwindows.h), which answer from a script.
//
// Each record holds what the window shows and the rules of how it answers;
// the windows only draw it and pass the user's gestures on.
#pragma once

#include "platform/color.h"
#include "platform/ref.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>

class ActionContainer;
namespace platform {
class FolderItem;
}
class sc;

// Where a window opens.
enum class WindowPlacement {
    Default,    // where the window places itself
    NearPointer, // centred at the mouse pointer, kept inside the current screen
    AtPointer,  // its top left corner at the mouse pointer, kept inside the screen
    At,         // at left and top
};

// A message window: the text until the user presses a key or clicks in it,
// which closes it. Its timers run every 200 ms from its opening: the first
// always, further ones only for a window with autohidesecs above 0.
class MessageWindow : public platform::Object {
public:
    // What each timer does: a once-text (id not empty) counts as shown; the
    // answer is whether the window closes now, its autohidesecs having passed
    // since tickst.
    bool TimerAction();

    QString text;
    platform::Color background;
    platform::Color textColor;
    QString id;               // the key of the once-text shown, else empty
    double autohidesecs = 0;  // seconds until it closes itself; 0 or less: never
    std::int64_t tickst = 0;  // ticks when the timing started
};

// A question with up to three buttons, shown modally. The answer is the
// index of the chosen button in savem; Escape and Return choose the buttons
// of escn and returnn.
class QuestionWindow {
public:
    void PressButton(int index) { savem = index; }
    void PressEscape() { savem = escn; }
    void PressReturn() { savem = returnn; }
    // Button 0 (left) shows only with a caption; 1 and 2 always.
    bool HasButton(int index) const { return index == 1 || index == 2 || (index == 0 && !captions[0].isEmpty()); }

    QString message;
    std::array<QString, 3> captions; // left, middle, right
    int escn = 1;
    int returnn = 2;
    bool addcheckboxv = false;       // offer "Select For Any Following Items"
    WindowPlacement placement = WindowPlacement::Default;
    int left = 0;                    // At: where it opens; afterwards where it was
    int top = 0;

    int savem = -1;
    bool checked = false;            // the check box when it closed
};

// A name entry: a field with "OK" and "Cancel". The window sets `text` to
// what the field holds and calls Answer: "OK" and Return confirm, "Cancel"
// and Escape do not.
class NameWindow : public platform::Object {
public:
    // With the label "Name", the field alone, or the value dialog's field
    // (a modal value request: Cancel keeps the text).
    enum Kind { Large, Small, Value };

    void Answer(bool confirmed);
    bool IsOpen() const { return open; }

    Kind kind = Large;
    QString text;
    qsizetype selStart = 0;
    qsizetype selLength = 0;
    WindowPlacement placement = WindowPlacement::Default;
    bool modal = false;                   // Answer comes before the showing returns
    platform::Ref<platform::Object> parent; // the window it is modal within, if any
    bool justHide = false;                // confirmed, it only hides

    QString action;                       // the request tag
    std::int64_t actionval = 0;
    platform::Ref<sc> returnTo;           // the control that asked
    std::function<void(NameWindow&, bool confirmed)> onAnswer;

private:
    bool open = true;
};

// Two fields ("Name", "Group") and a check box, with "OK" and "Cancel"; as
// NameWindow, the window fills in the texts and the check box and calls
// Answer.
class TwoFieldsWindow : public platform::Object {
public:
    void Answer(bool confirmed);
    bool IsOpen() const { return open; }

    QString text1;
    QString text2;
    bool selectbool = false;
    QString act;                  // the request tag
    platform::Ref<sc> returnTo;
    std::function<void(TwoFieldsWindow&, bool confirmed)> onAnswer;

private:
    bool open = true;
};

// A confirmation with a "No" and a "Yes" button, shown modally: "No" and
// Escape give 1, "Yes", Return and Enter 2.
class ConfirmWindow {
public:
    void PressNo() { pressedbutton = 1; }
    void PressYes() { pressedbutton = 2; }

    QString message;
    QString noCaption;
    QString yesCaption;
    int pressedbutton = 0;
};

// A read-only text window with a scroll bar and a copy-text menu.
class textareawin : public platform::Object {
public:
    // Opens the window showing the text under the title.
    void Construct(const QString& shown, const QString& windowTitle);

    QString text;
    QString title;
};

// The audio set-up: the output and input devices by name, the master,
// headphone and input device chosen (positions in those lists, -1 for none)
// and the channel pair of master and headphones on a four-channel device.
// Shown modally; confirmed tells whether the user took the choices.
class AudioSetupWindow {
public:
    bool badDriver = false; // opened because the sound system did not start
    QStringList outputs;
    QStringList inputs;
    std::int64_t output = -1;
    std::int64_t cueOutput = -1;
    std::int64_t input = -1;
    std::int64_t mainChannels = 0;
    std::int64_t cueChannels = 0;
    bool confirmed = false;
};

// A folder choice, shown modally: the prompt and the folder it opens at; the
// window sets `chosen` to the folder picked, nothing when cancelled.
class FolderChoiceWindow {
public:
    QString prompt;
    platform::Ref<platform::FolderItem> initial;
    platform::Ref<platform::FolderItem> chosen;
};

class DialogWindows {
public:
    virtual ~DialogWindows() = default;

    // Shows the message window and returns at once; several may be open.
    virtual void OpenMessage(const platform::Ref<MessageWindow>& window) = 0;
    // Shows it and returns when the user has closed it.
    virtual void RunMessage(const platform::Ref<MessageWindow>& window) = 0;
    // Shows the question and returns when it is answered.
    virtual void AskQuestion(QuestionWindow& window) = 0;
    // Shows the name window; a modal one returns once answered, another at
    // once. A window that is open already is set up anew.
    virtual void ShowNameWindow(const platform::Ref<NameWindow>& window) = 0;
    // Shows the two-field window and returns at once.
    virtual void ShowTwoFieldsWindow(const platform::Ref<TwoFieldsWindow>& window) = 0;
    // Shows the confirmation and returns when it is answered.
    virtual void AskConfirmation(ConfirmWindow& window) = 0;
    // Hands a finished dialog's named action to the main window's action
    // buffer.
    virtual void PostAction(const ActionContainer& action) = 0;
    // Shows the text window and returns at once.
    virtual void OpenTextWindow(const platform::Ref<textareawin>& window) = 0;
    // Shows the audio set-up and returns when the user has closed it.
    virtual void RunAudioSetup(AudioSetupWindow& window) = 0;
    // Shows the folder choice and returns when it is answered.
    virtual void ChooseFolder(FolderChoiceWindow& window) = 0;
};

// The windows in force.
DialogWindows& Windows();
// Installs windows and returns the ones they replace; nothing brings back
// the scripted windows with an empty script.
DialogWindows* SetWindows(DialogWindows* windows);
