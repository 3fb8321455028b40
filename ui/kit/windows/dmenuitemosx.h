// A platform menu item that stands for one entry of a drawn menu. Chosen, it
// hands a one-entry drawn menu to the front window's drawn-menu dispatch, so
// that the platform menu bar runs the same commands as the drawn one.
#pragma once

#include "platform/gui/menubar.h"
#include "platform/ref.h"

#include <QString>

class DMenuitem;

class DmenuItemOSX : public platform::MenuItem {
public:
    // Caption, check mark, enabled state and shortcut are set by the caller.
    DmenuItemOSX(const platform::Ref<DMenuitem>& item, const QString& menuname);

    // The main window gets the one-entry menu as a main-menu choice; any
    // other skinned window only the Edit menu's Copy, Paste and Select All;
    // no window or another kind of window nothing. Always false.
    bool Action() override;

    platform::Ref<DMenuitem> item;
    QString menuname;
    // The key equivalent as the mirror writes it ("Shft+Cmd+S"; empty for
    // none); Shortcut holds the same binding as Qt reads it.
    QString KeyEquivalent;
};
