// The edit field's keys: Return, Escape and Tab to its window, shortcuts
// held back under Caps Lock, the edit verbs, Command keys left to the
// menus, then Backspace, the arrows and typed text.
#include "ui/kit/editfields/editfieldsc.h"

#include "base/globals/globalobjects.h"
#include "input/keytests.h"
#include "input/zembriokeycodeclass.h"
#include "ui/kit/editfields/editfieldarrows.h"
#include "ui/kit/editfields/editfieldselection.h"
#include "input/keys/keybmod.h"
#include "model/library/filebrowserstate.h"
#include "ui/kit/windows/mainwindowview.h"

bool editfieldsc::KeyDown(const QString& key)
{
    const int code = Globals::KeyCharCode(key);
    if (code == 30 || code == 31)
        return false;
    if (code == 13 && ReturnActionHandled())
        return true;
    // Under Caps Lock a key that is a shortcut with the modifiers held now
    // is left to the shortcuts.
    if (FileBrowserModule::capskeyand() && keybmod::notcommonmodkey(key) && Globals::mainView().present()) {
        const platform::Ref<ZembrioKeyCodeClass> poller = Globals::mainView().keyInput();
        poller->testkeycode = MoreGlobals::CharToKeyCode(key);
        if (poller->Update(1) == 1)
            return true;
    }
    if (Globals::IsEsc(key)) {
        removeFocus();
        if (EscActionHandled())
            return true;
    }
    if (code == 9 && TabActionHandled())
        return true;
    if (editfieldselection::clipboardKey(*this, key))
        return true;
    // Every other Command key belongs to the menus.
    if (Globals::KeyboardCommandKey())
        return false;
    if (keyDown(key))
        return true;
    if (Globals::IsBackSpace(key)) {
        DeleteSelText();
        return true;
    }
    if (code == 28) {
        editfieldarrows::left(*this);
        return true;
    }
    if (code == 29) {
        editfieldarrows::right(*this, NumChars());
        return true;
    }
    // Control characters have no meaning here. The Delete key (127) is
    // neither typed nor handled: an invisible character must not land in
    // the text, and the field has no forward delete.
    if (code <= 31 || code == 127)
        return false;
    OverwriteSelText(key);
    return true;
}
