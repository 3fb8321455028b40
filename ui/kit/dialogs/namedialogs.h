// The small entry and confirmation dialogs: a name delivered later to the
// control that asked (or to the main window as an action named by the
// request tag), a name that the call waits for, two texts and a check box
// delivered to a control, and a yes/no confirmation. Each dialog is open at
// most once: a request while it is open sets the open one up anew.
#pragma once

#include "platform/ref.h"

#include <QString>

#include <functional>

class sc;

namespace Globals {

// The name window with the preset selected, near the pointer; modal within
// the parent when there is one. Confirmed with a control, the control's
// action gets 1, the tag, the name, "" and 0, then its asknameeventact the
// tag and the name; otherwise the action named by the tag goes to the main
// window with the values confirmed, the window's actionval and the name.
void AskForName(const QString& tag, const platform::Ref<sc>& control, const QString& preset,
                const platform::Ref<platform::Object>& parent);
// Where a confirmed answer to the tag "effectpresetrename" goes: the preset
// window installs its renaming here while it is open. A cancelled answer
// goes nowhere.
inline std::function<void(const QString& name)> effectPresetRenamed;
// The small name window with the name selected, at the pointer: the edited
// name, or the empty text when cancelled.
QString renameThis(const QString& name);
// The two-field window with both texts selected; its check box starts as the
// setting "save transition editor preset reset fade out start" (1: ticked).
// Confirmed with a control, the setting takes the check box, then the
// control's action gets 1, the tag, both texts and the check box.
void twoFieldsWinShow(const QString& tag, const platform::Ref<sc>& control, const QString& text1,
                      const QString& text2);
// Whether the user chose the "Yes" button (or Return or Enter).
bool ConfirmModal(const QString& message, const QString& noCaption, const QString& yesCaption);

} // namespace Globals
