// The document and tool controls' share of the editor's dispatchers: the
// button groups in the order the dispatcher tries them, the displays of
// Others' third section, and the menus these controls build, routed by
// their names.
#include "ui/composition/view/complayerview.h"
#include "ui/composition/view/viewnames.h"

#include "ui/kit/menus/dmenu.h"

using platform::Ref;
using platform::Variant;

std::optional<Variant> complayerview::toolButtons(const QString& name, const Variant& value, std::int64_t code,
                                                  const Ref<sc>& control)
{
    if (std::optional<Variant> answer = optionButtons(name, code, control))
        return answer;
    if (clview::is(name, "Render"))
        return quickrenderButton(code, control);
    if (clview::is(name, "BK File"))
        return bkfileButton(code, control);
    if (std::optional<Variant> answer = documentPanelButtons(name, code, control))
        return answer;
    if (clview::is(name, "Video"))
        return videoButton(value, code, control);
    return std::nullopt;
}

bool complayerview::documentMenus(const QString& menuName, const Ref<DMenu>& menu)
{
    const QString text = menu->text();
    if (clview::is(menuName, "quickrender menu"))
        quickrenderChoice(text);
    else if (clview::is(menuName, "multi apply"))
        Showmultiapplymenu_action(menu);
    else if (clview::is(menuName, "includefadeinfxmenu"))
        smoothingChoice(menu, true);
    else if (clview::is(menuName, "param smoothing menu"))
        smoothingChoice(menu, false);
    else if (clview::is(menuName, "titleopts"))
        titleoptsChoice(text);
    else if (clview::is(menuName, "comp recent"))
        recentChoice(menu);
    else if (clview::is(menuName, "prefsmenu"))
        prefsChoice(text);
    else if (clview::is(menuName, "title"))
        titleChoice(text);
    else
        return false;
    return true;
}

