/*
 * Shows the filter type read live from the deck state and writes a new one as soon as a half is
 * pressed or dragged over. Press and drag both go through take, which marks the half, applies its
 * type with action and then redraws; the release clears only the mark. Since the type is not
 * stored here, a change made elsewhere shows up through ContentChanged.
 */
#include "ui/kit/values/buttons/filtermodeselectsc.h"

#include "model/decks/ppla.h"
#include "model/decks/pplastate.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/skinmanager/skinlookup.h"
#include "ui/kit/values/mixerdisplay.h"

using platform::Ref;

std::int64_t FilterModeSelectsc::mode() const
{
    if (!pla)
        return -1;
    const Ref<pplastate> state = pla->pst();
    return state ? state->filtertypeval : -1;
}

bool FilterModeSelectsc::ContentChanged() { return mode() != LastMode || down != lastdown; }

void FilterModeSelectsc::DrawContent(const Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    const std::int64_t f = mode();
    // The type adds 2 and holding adds 1. With low-pass set and the upper half held, upper is 3
    // and its frame starts at 54, while lower is 0.
    const std::int64_t upper = 2 * (f == 0 ? 1 : 0) + (down == 0 ? 1 : 0);
    const std::int64_t lower = 2 * (f == 1 ? 1 : 0) + (down == 1 ? 1 : 0);
    const Ref<Pocture> top = RightSide ? imageModul::giff(QStringLiteral("crightlpbutton"))
                                       : imageModul::giff(QStringLiteral("cleftlpbutton"));
    const Ref<Pocture> bottom = RightSide ? imageModul::giff(QStringLiteral("crighthpbutton"))
                                          : imageModul::giff(QStringLiteral("clefthpbutton"));
    g->DrawPicture(top, 0, 0, 21, 18, 1.0, 0, 18 * upper, 21, 18, false, false);
    g->DrawPicture(bottom, 0, 18, 21, 18, 1.0, 0, 18 * lower, 21, 18, false, false);
    LastMode = f;
    lastdown = down;
}

void FilterModeSelectsc::take(std::int64_t y)
{
    // There is no check against the control's edges, so a drag above it keeps choosing low-pass
    // and one below it high-pass.
    down = y <= 18 ? 0 : 1;
    action(down);
    Draw(nullptr, false, false);
}

bool FilterModeSelectsc::MouseDown(std::int64_t, std::int64_t y, bool)
{
    take(y);
    return true;
}

void FilterModeSelectsc::MouseDrag(std::int64_t, std::int64_t y) { take(y); }

void FilterModeSelectsc::MouseUp(std::int64_t, std::int64_t)
{
    down = -1;
    Draw(nullptr, false, false);
}

void FilterModeSelectsc::action(std::int64_t type)
{
    // Without a deck or its state nothing is stored, but the mixer call and the display still run.
    if (pla)
        if (const Ref<pplastate> state = pla->pst())
            state->Filtertype(type);
    mixerDisplay().crossfaderReapply();
    if (type == 0)
        mixerDisplay().showValue(QStringLiteral("Filter Mode"), QStringLiteral("Low pass"));
    else if (type == 1)
        mixerDisplay().showValue(QStringLiteral("Filter Mode"), QStringLiteral("High pass"));
}
