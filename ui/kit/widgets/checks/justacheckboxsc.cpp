/*
 * Paints one of two shared skin pictures and routes a press through the virtual Value setter, so a
 * subclass that overrides only the setter handles presses too.
 */
#include "ui/kit/widgets/checks/justacheckboxsc.h"

#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/skin/picturesets.h"

void JustACheckBoxsc::DrawContent(const platform::Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    g->DrawPicture(Valueval ? ProGrophics::DPCheckMarkOn : ProGrophics::DPCheckMarkOff, 0, 0, -10000, -10000, 1, 0, 0,
                   -10000, -10000, false);
}

bool JustACheckBoxsc::MouseDown(std::int64_t, std::int64_t, bool)
{
    Value(!Valueval);
    return false;
}

void JustACheckBoxsc::Value(bool value)
{
    Valueval = value;
    Draw(nullptr, false, false);
    ValueChanged(Valueval);
}
