#include "ui/effects/effchainpdisplay.h"

#include "model/effects/effchain.h"
#include "model/effects/effepres.h"
#include "model/effects/effpresetlist.h"
#include "ui/effects/effpresetmenu.h"
#include "platform/clock.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/registry/panelhost.h"

using platform::Ref;

void effChainpDisplayClass::SetValueField(const QString& text)
{
    valueField = text;
    valuefieldticks = platform::Ticks();
}

void effChainpDisplayClass::UpdateValueField()
{
    if (valuefieldticks > 0 && platform::Ticks() - valuefieldticks > 90) {
        valuefieldticks = 0;
        valueField.clear();
    }
}

void effChainpDisplayClass::showPresetMenu(const Ref<sc>& control)
{
    panelhost::Host().Canvas()->ShowMenu(effm::effpresmenu(platform::Self(this), 0), control);
}

void effChainpDisplayClass::MenuSelectionev(const Ref<DMenu>& menu)
{
    if (!chain)
        return;
    if (menu->name == QLatin1String("effChainpOpen")) {
        if (menu->SelectedItem() == 0)
            effm::AddPreset(chain->ToPreset(0));
        return;
    }
    std::int64_t mode = -1;
    if (menu->name == QLatin1String("rep"))
        mode = 0;
    else if (menu->name == QLatin1String("ins"))
        mode = 1;
    else if (menu->name == QLatin1String("add"))
        mode = 2;
    if (mode == -1)
        return;
    const Ref<platform::Object> held = menu->seltag().ObjectValue();
    if (!platform::IsA<effepres>(held))
        return;
    chain->FromPreset(platform::Cast<effepres>(held), mode);
    DrawAllControls2();
}
