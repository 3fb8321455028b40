// The library selector of the sources panel: it hears the library pop-up
// ("multiple libs"), answers which row is current (the current library),
// opens the pop-up's menu with itself as the return target and carries out
// the choice of a library. It lives on no canvas; its event parent names the
// sources panel, through which it finds the canvas for the menu.
#pragma once

#include "platform/ref.h"
#include "ui/kit/controls/sccontainer.h"

class DMenu;
class PopupscRA;

class sourcesLibSelect : public scContainer {
public:
    platform::Variant interfacEvents(const QString& name, const platform::Variant& value, std::int64_t code,
                                     std::int64_t subIndex, const platform::Ref<sc>& sender, bool flag1,
                                     bool flag2) override;
    void MenuSelectionev(const platform::Ref<DMenu>& menu) override;

    // The library pop-up whose events this selector hears.
    platform::Ref<PopupscRA> libpop;
};
