// The point editor's mouse editing. A press on a point's box grabs the point
// (it leaves the envelope and the pending point temp takes its place at the
// mouse), Option on a point deletes it, a press elsewhere places a new
// point; each drag step moves the pending point and the release puts it
// back into the envelope in x order and tells the panel. Shift holds the
// pending point at level 0.5. The transition view forwards the mouse of its
// effect area here through ExtMouse. In a composition every press on the
// editor first stores an undo step "effect points", and while a point is
// dragged the composition's deck waveform marks the point's time.
#include "ui/transitions/pointeditor/xydisp.h"

#include "base/system/keyboardstate.h"
#include "composition/complayer.h"
#include "input/keys/modifierkeys.h"
#include "model/effects/pointxylist.h"
#include "model/transitions/pointarr.h"
#include "ui/composition/view/complayerview.h"
#include "ui/decks/deckaltview.h"
#include "ui/decks/wave/wavec.h"
#include "ui/kit/labels/labelscra.h"
#include "ui/transitions/effectspanel/transeffdisp.h"

#include <algorithm>

using platform::Ref;

namespace {

// The deck waveform of the composition's view; none outside a composition.
Ref<wavec> compositionWave(const compLayer* clp)
{
    if (!clp || !clp->view)
        return nullptr;
    const Ref<deckaltviewsc> deck = clp->view->plaview.Get();
    return deck ? deck->wave : nullptr;
}

void markWave(const compLayer* clp, double seconds)
{
    if (const Ref<wavec> wave = compositionWave(clp)) {
        wave->tempPosition = seconds;
        wave->DrawDirt();
    }
}

} // namespace

bool xydisp::MouseDown(std::int64_t x, std::int64_t y, bool)
{
    if (clp)
        clp->undoStore(QStringLiteral("effect points"), 0);
    Coeffs_make();
    const bool taken = MMouseDown(x, y, 0, double(Aw()), double(Ah()));
    if (taken)
        Dragging(x, y, Aw(), Ah());
    return taken;
}

bool xydisp::MMouseDown(std::int64_t x, std::int64_t y, std::int64_t, double w, double h)
{
    down = false;
    tempind = -1;
    temp = platform::New<PointXY>(0.0, 0.0);
    const Ref<PointArr> envelope = Points(-1, -1, 1);
    if (!envelope)
        return false;
    envelope->modified = true;
    const double X0 = wtox(x, std::int64_t(w));
    const double Y0 = Htoy(y, std::int64_t(h));
    selp = -1;
    const double side = double(2 * Filth() + 4);
    for (std::int64_t i = 0; i < envelope->Count(false); ++i) {
        const Ref<PointXY> p = envelope->points->point(i);
        const double left = Resize_pointx(p->X()) * w - 2;
        const double top = h - p->y() * h - 2;
        const bool hit = left <= double(x) && double(x) <= left + side && top <= double(y) && double(y) <= top + side;
        if (!hit)
            continue;
        if (Keyboard::AsyncOptionKey()) {
            envelope->Delete(i);
            Draw2();
            if (const Ref<transEffDisp> panel = main.Get())
                panel->Updated();
            return false;
        }
        temp = platform::New<PointXY>(X0, Y0);
        envelope->Delete(i);
        envelope->moving = true;
        down = true;
        lastpoint_edited = temp;
        return true;
    }
    temp = platform::New<PointXY>(X0, Y0);
    if (Globals::KeyboardShiftKey())
        temp->sety(0.5);
    Draw2();
    down = true;
    lastpoint_edited = temp;
    return true;
}

void xydisp::Dragging(std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h)
{
    const Ref<PointArr> envelope = Points(-1, -1, 0);
    if (!envelope)
        return;
    envelope->modified = true;
    const double X =
        std::clamp(wtox(x - wavestart_notzeropixels_Pixels, w) / coeffs_rate + offset_xy01, 0.0, 1.0);
    temp = platform::New<PointXY>(X, Htoy(y, h));
    if (Globals::KeyboardShiftKey())
        temp->sety(0.5);
    lastpoint_edited = temp;
    if (clp)
        markWave(clp, clp->clfxp->PositionPercent2Seconds(*clp, envelope->once ? 1 : 0, X));
    Draw2();
    if (const Ref<transEffDisp> panel = main.Get(); panel && panel->pointvalueinfodisp)
        panel->pointvalueinfodisp->Draw(nullptr, false, false);
}

void xydisp::mMouseUp(std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h)
{
    Dragging(x, y, w, h);
    down = false;
    const Ref<PointArr> envelope = Points(-1, -1, 0);
    if (!envelope)
        return;
    envelope->modified = true;
    envelope->moving = false;
    lastpoint_edited = envelope->Add(temp->X(), temp->y());
    Draw(nullptr, false, false);
    if (const Ref<transEffDisp> panel = main.Get())
        panel->Updated();
    tempind = -1;
}

void xydisp::MouseUp(std::int64_t x, std::int64_t y)
{
    mMouseUp(x, y, Aw(), Ah());
    if (clp)
        markWave(clp, -1);
}

bool xydisp::ExtMouse(double x, double y, std::int64_t width, std::int64_t height, std::int64_t phase)
{
    const std::int64_t W = width - 2 * Filth();
    const std::int64_t H = height - 2 * Filth();
    const auto px = std::int64_t(x);
    const auto py = std::int64_t(y);
    switch (phase) {
    case 0:
        return MMouseDown(px, py, 0, double(W), double(H));
    case 1:
        Dragging(px, py, W, H);
        return false;
    case 2:
        mMouseUp(px, py, W, H);
        return false;
    default:
        return false;
    }
}
