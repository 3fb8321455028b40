#include "ui/main/menus/mawpopupchoice.h"

#include "model/decks/ppla.h"
#include "model/transitions/fadtem.h"
#include "model/transitions/playbackoptions.h"
#include "ui/decks/fadetypecanvassc.h"
#include "ui/kit/controls/sccontainer.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/widgets/popupscra.h"
#include "ui/main/maw.h"
#include "ui/main/mawra.h"
#include "ui/mixer/applaunchmenu.h"

namespace mawmenus {

namespace {

// The main controls panel's template selector (its control "fadesel"); the
// main window's own while no panel holds one.
platform::Ref<fadetypecanvassc> mainControlsSelector()
{
    if (platform::IsA<scContainer>(mawra::maincontrolsp))
        for (const platform::Ref<sc>& control : platform::Cast<scContainer>(mawra::maincontrolsp)->Controls)
            if (control && control->s_name == QLatin1String("fadesel") && platform::IsA<fadetypecanvassc>(control))
                return platform::Cast<fadetypecanvassc>(control);
    return Globals::mainWindow ? Globals::mainWindow->fadesel : nullptr;
}

} // namespace

bool interf_MenuSelection_popup(const platform::Ref<DMenu>& menu)
{
    if (!menu)
        return false;
    const platform::Ref<PopupscRA> popup = menu->popperra.Get();
    if (!popup)
        return false;
    popup->listn(menu->SelectedItem());
    return true;
}

bool interf_MenuSelection(const platform::Ref<DMenu>& menu, const platform::Ref<DMenu>& submenu)
{
    const platform::Ref<DMenu> chosen = submenu ? submenu : menu;
    if (!chosen)
        return false;
    const platform::Ref<platform::Object> held = chosen->extra.ObjectValue();
    const platform::Ref<ppla> deck = platform::IsA<ppla>(held) ? platform::Cast<ppla>(held) : nullptr;
    if (chosen->name.compare(QLatin1String("songlistMenu"), Qt::CaseInsensitive) == 0) {
        if (Globals::mainWindow)
            Globals::mainWindow->songlistMenuMenuDone(chosen);
        return true;
    }
    if (chosen->name.compare(QLatin1String("applaunch"), Qt::CaseInsensitive) == 0) {
        prefmo::ApplaunchingSelect(chosen);
        return true;
    }
    if (chosen->name == QLatin1String("synctempo_menu")) {
        if (deck)
            playbackOptions::synctempoMenuDone(deck, chosen);
        return true;
    }
    if (chosen->name == QLatin1String("fadesel")) {
        // The main controls' template selector: the chosen template becomes
        // the default, and the selector finds again whether a sample plays.
        const platform::Ref<platform::Object> templ = chosen->seltag().ObjectValue();
        if (platform::IsA<fadtem>(templ))
            maw::SetDefaultFade(platform::Cast<fadtem>(templ), 0);
        if (const platform::Ref<fadetypecanvassc> selector = mainControlsSelector())
            selector->Sampleactive_update();
        return true;
    }
    if (chosen->name == QLatin1String("synctempo_menu_SL")) {
        if (deck)
            playbackOptions::synctempoMenuSLDone(deck, chosen);
        return true;
    }
    return false;
}

} // namespace mawmenus
