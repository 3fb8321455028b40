// The document and tool controls' share of the editor's dispatchers: the
// button groups in the order the dispatcher tries them, the displays of
// Others' third section, and the menus these controls build, routed by
// their names.
#include "ui/composition/view/complayerview.h"
#include "ui/composition/tools/toolnames.h"

#include "ui/kit/host/pgui.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/registry/panelhost.h"

using platform::Ref;
using platform::Variant;

std::optional<Variant> complayerview::toolButtons(const QString& name, const Variant& value, std::int64_t code,
                                                  const Ref<sc>& control)
{
    if (std::optional<Variant> answer = optionButtons(name, code, control))
        return answer;
    if (clToolIs(name, "Render"))
        return quickrenderButton(code, control);
    if (clToolIs(name, "BK File"))
        return bkfileButton(code, control);
    if (std::optional<Variant> answer = documentPanelButtons(name, code, control))
        return answer;
    if (clToolIs(name, "Video"))
        return videoButton(value, code, control);
    return std::nullopt;
}

bool complayerview::documentMenus(const QString& menuName, const Ref<DMenu>& menu)
{
    const QString text = menu->text();
    if (clToolIs(menuName, "quickrender menu"))
        quickrenderChoice(text);
    else if (clToolIs(menuName, "multi apply"))
        Showmultiapplymenu_action(menu);
    else if (clToolIs(menuName, "includefadeinfxmenu"))
        smoothingChoice(menu, true);
    else if (clToolIs(menuName, "param smoothing menu"))
        smoothingChoice(menu, false);
    else if (clToolIs(menuName, "titleopts"))
        titleoptsChoice(text);
    else if (clToolIs(menuName, "comp recent"))
        recentChoice(menu);
    else if (clToolIs(menuName, "prefsmenu"))
        prefsChoice(text);
    else if (clToolIs(menuName, "title"))
        titleChoice(text);
    else
        return false;
    return true;
}

void complayerview::showToolMenu(const Ref<DMenu>& menu, const Ref<sc>& control)
{
    if (!menu)
        return;
    if (const Ref<pgui> canvas = panelhost::Host().Canvas())
        canvas->ShowMenu(menu, control ? control : Ref<sc>(platform::Self(this)));
}
