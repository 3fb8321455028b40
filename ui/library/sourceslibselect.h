// The library selector of the sources panel: it hears the library pop-up
// ("multiple libs"), answers which row is current (the current library),
// opens the pop-up's menu with itself as the return target and carries out
// the choice: a library row makes that library current; the three commands
// below the separator create, rename or delete a library. It lives on no
// canvas and draws nothing; its event parent names the sources panel,
// through which it finds the canvas for the menu.
#pragma once

#include "platform/ref.h"
#include "ui/kit/controls/sccontainer.h"

#include <QStringList>

class DMenu;
class PopupscRA;

class sourcesLibSelect : public scContainer {
public:
    // The pop-up's added commands, in their order below the separator:
    // "New Library", "Rename", "Delete Library". The menu tells them by that
    // place, so a library that bears one of these names is still a library.
    static const QStringList& Commands();

    platform::Variant interfacEvents(const QString& name, const platform::Variant& value, std::int64_t code,
                                     std::int64_t subIndex, const platform::Ref<sc>& sender, bool flag1,
                                     bool flag2) override;
    // The name window's answer: code 1 with the request "rename lib" renames
    // the current library; everything else is ignored.
    void actione(std::int64_t code, const platform::Variant& request, const platform::Variant& text,
                 const platform::Variant& extra, const platform::Variant& unused) override;
    void MenuSelectionev(const platform::Ref<DMenu>& menu) override;

    // Shows the menu on the selector's canvas at (x, y) from the pop-up's
    // top-left corner.
    void Showpopupmenu(std::int64_t x, std::int64_t y, const platform::Ref<DMenu>& menu);

    // The library pop-up whose events this selector hears.
    platform::Ref<PopupscRA> libpop;

private:
    void deleteLibrary();
};
