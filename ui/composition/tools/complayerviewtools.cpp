// The document and tool controls' share of the editor's dispatchers: the
// button groups in the order the dispatcher tries them, the displays of
// Others' third section, and the menus these controls build, routed by
// their names.
#include "ui/composition/view/complayerview.h"

#include "ui/kit/host/pgui.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/registry/panelhost.h"

using platform::Ref;
using platform::Variant;

namespace {

bool cltIs(const QString& name, const char* wanted)
{
    return name.compare(QLatin1String(wanted), Qt::CaseInsensitive) == 0;
}

} // namespace

std::optional<Variant> complayerview::toolButtons(const QString& name, const Variant& value, std::int64_t code,
                                                  const Ref<sc>& control)
{
    if (std::optional<Variant> answer = optionButtons(name, code, control))
        return answer;
    if (cltIs(name, "Render"))
        return quickrenderButton(code, control);
    if (cltIs(name, "BK File"))
        return bkfileButton(code, control);
    if (std::optional<Variant> answer = documentPanelButtons(name, code, control))
        return answer;
    if (cltIs(name, "Video"))
        return videoButton(value, code, control);
    return std::nullopt;
}

bool complayerview::documentMenus(const QString& menuName, const Ref<DMenu>& menu)
{
    const QString text = menu->text();
    if (cltIs(menuName, "quickrender menu"))
        quickrenderChoice(text);
    else if (cltIs(menuName, "multi apply"))
        Showmultiapplymenu_action(menu);
    else if (cltIs(menuName, "includefadeinfxmenu"))
        smoothingChoice(menu, true);
    else if (cltIs(menuName, "param smoothing menu"))
        smoothingChoice(menu, false);
    else if (cltIs(menuName, "titleopts"))
        titleoptsChoice(text);
    else if (cltIs(menuName, "comp recent"))
        recentChoice(menu);
    else if (cltIs(menuName, "prefsmenu"))
        prefsChoice(text);
    else if (cltIs(menuName, "title"))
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
