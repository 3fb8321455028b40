// Whether the main window's keys may act in a poll, the road of menu-item
// shortcuts to the canvas, and the window's own key-down event.
#include "ui/main/maw.h"

#include "app/appobject.h"
#include "base/globals/globalsettings.h"
#include "input/keys/modifierkeys.h"
#include "input/keytests.h"
#include "platform/clock.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/textfields/searchfieldsc.h"
#include "ui/kit/windows/fwindow.h"
#include "ui/kit/windows/windowm.h"
#include "ui/library/filebrowsermodule.h"
#include "ui/library/librarycontainer.h"
#include "ui/library/video/compvidwin.h"
#include "ui/registry/mawra.h"

#include <QWidget>

using platform::Ref;

namespace {

bool mainWindowInFront(const maw& main)
{
    return main.window && Globals::fwindow(0) == main.window.get();
}

} // namespace

bool maw::KeyInput_AllowKeys(const Ref<ZembrioKeyCodeClass>&)
{
    const Ref<LibraryContainer> library = mawra::libraryarea;
    // An edit field that lost the focus without lowering the count would
    // otherwise hold the keys back for good.
    if (library && !(library->SearchField && library->SearchField->HasFocus))
        Globals::TextAreaHasFocus = 0;
    if (!app().frontMostt() || !library)
        return false;
    if (Globals::TextAreaHasFocus > 0 && !FileBrowserModule::capskeyand() && !Globals::KeyboardCommandKey())
        return false;
    return !Globals::KeyboardShortcutEditMode && mainWindowInFront(*this);
}

bool maw::KeyInput_AllowKeys2(const Ref<ZembrioKeyCodeClass>&)
{
    return app().frontMostt() && !Globals::KeyboardShortcutEditMode && mainWindowInFront(*this);
}

void maw::KeyInput_menufunction(const Ref<ZembrioKeyCodeClass>&, const QString& name)
{
    interf->CallShortcutMainMenuSelection(name);
}

bool maw::Event_keyDown(const QString& key)
{
    app().NoFocus = false;
    // The tap and click-shuffle keys are timed by this moment, not by the
    // later poll that carries them out.
    bpmtap1 = platform::Microseconds();
    if (!FileBrowserModule::videowin.isEmpty()) {
        const platform::Ref<compvidwin> video = FileBrowserModule::videowin.first();
        if (video && video->isVisible() && Globals::IsEsc(key))
            FileBrowserModule::closeVideo(1);
    }
    return false;
}
