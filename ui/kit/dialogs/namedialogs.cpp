/*
 * Turns requests for a name, two texts or a confirmation into window records and hands them to
 * Windows() for showing. Answers come back in two ways: AskForName and twoFieldsWinShow return
 * without a result and deliver through onAnswer, while renameThis and ConfirmModal read the
 * outcome as soon as the showing call returns. The delivering pair each keep their record in a
 * static, so a second request can reuse one that is still open.
 */
#include "ui/kit/dialogs/namedialogs.h"

#include "base/dialogs/dialogwindows.h"
#include "base/settings/prefs.h"
#include "platform/text.h"
#include "base/dialogs/actioncontainer.h"
#include "ui/kit/controls/sc.h"

using platform::Ref;

namespace Globals {

namespace {

const QString resetFadeOutStart = QStringLiteral("save transition editor preset reset fade out start");

// The dialog's one window: the open one, else a new one.
template <class Window> Ref<Window> sharedWindow(Ref<Window>& current)
{
    // A closed record is replaced by a fresh one, so nothing from an earlier request carries over.
    // An open one is returned as it is, and the caller overwrites its fields.
    if (!current || !current->IsOpen())
        current = platform::New<Window>();
    return current;
}

// How the name window answers a request of AskForName.
void deliverName(NameWindow& window, bool confirmed)
{
    // The effect preset window renames its own preset.
    if (platform::TextEquals(window.action, QStringLiteral("effectpresetrename"))) {
        if (confirmed && effectPresetRenamed)
            effectPresetRenamed(window.text);
        // Returns even when cancelled or when no handler is installed, so this tag is not posted
        // as a command.
        return;
    }
    if (confirmed && window.returnTo) {
        // The local reference keeps the control alive through both calls, even if the first one
        // changes window.returnTo.
        const Ref<sc> control = window.returnTo;
        control->action(1, window.action, window.text, QString(), 0);
        control->asknameeventact(window.action, window.text);
        return;
    }
    // A cancelled request comes here even if it named a control: the main window then receives
    // false in Value[0], along with the text.
    ActionContainer message(window.action);
    message.Value[0] = confirmed;
    message.Value[1] = window.actionval;
    message.Value[2] = window.text;
    Windows().PostAction(message);
}

} // namespace

void AskForName(const QString& tag, const Ref<sc>& control, const QString& preset, const Ref<platform::Object>& parent)
{
    static Ref<NameWindow> current;
    const Ref<NameWindow> window = sharedWindow(current);
    window->kind = NameWindow::Large;
    window->returnTo = control;
    window->text = preset;
    window->selStart = 0;
    window->selLength = platform::Len(preset);
    window->action = tag;
    window->placement = WindowPlacement::NearPointer;
    window->parent = parent;
    window->modal = bool(parent);
    window->onAnswer = deliverName;
    Windows().ShowNameWindow(window);
}

QString renameThis(const QString& name)
{
    auto window = platform::New<NameWindow>();
    window->kind = NameWindow::Small;
    window->text = name;
    window->selLength = platform::Len(name);
    window->placement = WindowPlacement::AtPointer;
    window->justHide = true;
    window->modal = true;
    QString result;
    // The handler writes to a local variable by reference, so this relies on the modal showing
    // lasting until the answer is in. A confirmed empty name looks the same to the caller as a
    // cancel.
    window->onAnswer = [&result](NameWindow& answered, bool confirmed) {
        if (confirmed)
            result = answered.text;
    };
    Windows().ShowNameWindow(window);
    return result;
}

void twoFieldsWinShow(const QString& tag, const Ref<sc>& control, const QString& text1, const QString& text2)
{
    static Ref<TwoFieldsWindow> current;
    const Ref<TwoFieldsWindow> window = sharedWindow(current);
    // With nothing stored yet the default of 1 starts the box ticked.
    window->selectbool = Prefs->Int(resetFadeOutStart, 1) == 1;
    window->text1 = text1;
    window->text2 = text2;
    window->returnTo = control;
    window->act = tag;
    window->onAnswer = [](TwoFieldsWindow& answered, bool confirmed) {
        if (!confirmed || !answered.returnTo)
            return;
        // Stored before the control is called, so a receiver that reads the setting sees the new
        // value. A cancel, or a request without a control, leaves it unchanged.
        Prefs->SetInt(resetFadeOutStart, answered.selectbool ? 1 : 0);
        answered.returnTo->action(1, answered.act, answered.text1, answered.text2, answered.selectbool);
    };
    Windows().ShowTwoFieldsWindow(window);
}

bool ConfirmModal(const QString& message, const QString& noCaption, const QString& yesCaption)
{
    ConfirmWindow window;
    window.message = message;
    window.noCaption = noCaption;
    window.yesCaption = yesCaption;
    Windows().AskConfirmation(window);
    // Only button 2 counts as yes; whatever else ends the dialog gives false.
    return window.pressedbutton == 2;
}

} // namespace Globals
