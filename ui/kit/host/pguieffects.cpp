// The canvas's side of the main window's layout pass: effect displays
// withdrawn at its start and released at its end unless placed again, and
// the interface devices hidden.
#include "ui/kit/host/pgui.h"

#include "model/effects/effe.h"
#include "ui/kit/widgets/panels/effedisp.h"
#include "ui/kit/lists/plistertsyd.h"

#include <algorithm>

using platform::Ref;

std::int64_t pgui::AddEffects(std::int64_t a, std::int64_t b, std::int64_t c, std::int64_t d, std::int64_t e)
{
    return AddEffectsEvent(a, b, c, d, e);
}

std::int64_t pgui::AddEffectUnit(const Ref<effe>& unit, std::int64_t a, std::int64_t b, const Ref<effe>& other)
{
    return AddEffectUnitEvent(unit, a, b, other);
}

void pgui::RemoveEffects_Arr(std::vector<Ref<sc>>& list)
{
    list.erase(std::remove_if(list.begin(), list.end(), [](const Ref<sc>& c) { return c && c->effectTag == 1; }),
               list.end());
}

void pgui::RemoveEffects(std::int64_t mode)
{
    RemoveEffects_Arr(MouseWheelControls);
    RemoveEffects_Arr(Controls);
    RemoveEffects_Arr(AcceptDropControls);
    const Ref<sc> focused = focusedcontrol();
    if (focused && !platform::IsA<plistertsyd>(focused) && platform::IsA<effedisp>(focused->parentp())) {
        focused->HasFocus = false;
        focusedcontrol(nullptr);
    }
    for (const Ref<effe>& unit : effects) {
        if (!unit || !unit->Displayp)
            continue;
        if (mode == 0) {
            unit->Displayp->s_visible(false, false);
            effectdisptoremove.push_back(unit);
        } else if (mode == 1) {
            unit->Disp(1);
        }
    }
    effects.clear();
}

void pgui::effectdisptoremoveclear()
{
    // The MIDI "Temp Knob" mapping and the keys' value fades, which keep
    // parked displays, come with their modules.
    for (const Ref<effe>& unit : effectdisptoremove) {
        const Ref<sc> display = unit->Display();
        if (std::find(Controls.begin(), Controls.end(), display) == Controls.end())
            unit->Disp(1);
    }
    effectdisptoremove.clear();
}

void pgui::Uidevice_Controls_visible_false()
{
    for (const Ref<sc>& c : std::vector<Ref<sc>>(Controls))
        if (c->isUIDevice_notzoomrelated)
            c->s_visible(false, false);
}
