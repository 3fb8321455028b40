// The filter mode switch: its pictures, drawing and mouse.
#include "ui/decks/faders/filtermodeselectra.h"

#include "model/decks/ppla.h"
#include "model/decks/pplastate.h"
#include "ui/kit/gfx/giffext.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/skinmanager/skinlookup.h"

using platform::Ref;
using platform::Variant;

// Each button is one frame of 21 x 18 in a strip of four: unlit, unlit and
// pressed, lit, lit and pressed.
static constexpr std::int64_t FrameW = 21;
static constexpr std::int64_t FrameH = 18;

FilterModeSelectra::FilterModeSelectra()
{
    wid = 21;
    hei = 36;
}

void FilterModeSelectra::Constructor()
{
    wid = 21;
    hei = 36;
    sc::Constructor();
}

void FilterModeSelectra::Opened()
{
    // The side is the prefix of the picture names, as in "crightlpbutton" and
    // "crightlpbuttonmask".
    const QString side = RightSide ? QStringLiteral("cright") : QStringLiteral("cleft");
    lpbutton = imageModul::giffe(side + "lpbutton", side + "lpbuttonmask");
    hpbutton = imageModul::giffe(side + "hpbutton", side + "hpbuttonmask");
}

void FilterModeSelectra::action(std::int64_t mode) { interfaceEvents(Variant(mode), 2); }

// Code 0 asks the container for the current value, where code 2 in action sets it.
std::int64_t FilterModeSelectra::containerMode() { return interfaceEvents(Variant(std::int64_t(0)), 0).IntegerValue(); }

std::int64_t FilterModeSelectra::shownMode()
{
    // A deck without a state falls through to the container's answer, just as a missing deck does.
    if (pla)
        if (const Ref<pplastate> state = pla->pst())
            return state->filtertypeval;
    return containerMode();
}

bool FilterModeSelectra::ContentChanged() { return !(shownMode() == LastMode && lastdown == down); }

void FilterModeSelectra::DrawContent(const Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    const std::int64_t r = containerMode();
    // The frame number adds 2 for lit and 1 for pressed. With mode 0 and the upper half held down,
    // lp is 3, so the strip is read from row 54, while hp stays 0.
    const std::int64_t lp = (r == 0 ? 2 : 0) + (down == 0 ? 1 : 0);
    const std::int64_t hp = (r == 1 ? 2 : 0) + (down == 1 ? 1 : 0);
    // A drawing may come before the control has been opened, so missing strips are loaded here.
    if (!lpbutton || !hpbutton)
        Opened();
    g->DrawPicture(lpbutton, 0, 0, FrameW, FrameH, 1.0, 0, FrameH * lp, FrameW, FrameH, false);
    g->DrawPicture(hpbutton, 0, FrameH, FrameW, FrameH, 1.0, 0, FrameH * hp, FrameW, FrameH, false);
    LastMode = r;
    lastdown = down;
}

void FilterModeSelectra::choose(std::int64_t y)
{
    // Only the y coordinate decides, so a drag that leaves the control keeps the nearer half: -5
    // gives 0 and 60 gives 1.
    down = y <= FrameH ? 0 : 1;
    // down is set before the redraw so that the button appears pressed. Each drag event hands the
    // mode over again, even when the half has not changed.
    action(down);
    Draw(nullptr, false, false);
}

bool FilterModeSelectra::MouseDown(std::int64_t, std::int64_t y, bool)
{
    choose(y);
    return true;
}

void FilterModeSelectra::MouseDrag(std::int64_t, std::int64_t y) { choose(y); }

void FilterModeSelectra::MouseUp(std::int64_t, std::int64_t)
{
    // -1 means that neither half is held. The mode is not touched, so the last choice stays in
    // force after the release.
    down = -1;
    Draw(nullptr, false, false);
}
