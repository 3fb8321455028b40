// The key steps that edit the shown transition's timing: shifting the
// hand-over, lengthening the fades and moving the preview start. Every edit
// needs a transition; without one it does nothing.
#include "ui/transitions/transviewsc.h"

#include "model/bridge/decoderbounds.h"
#include "model/decks/ppla.h"
#include "model/lists/plit.h"
#include "base/globals/globalsettings.h"
#include "model/transitions/mixsettings.h"
#include "model/transitions/ttransi.h"
#include "platform/clock.h"
#include "ui/lists/songlistsc.h"
#include "ui/registry/mawra.h"

#include <algorithm>

using platform::Ref;

namespace {

// Ticks the fades' values stay shown after a fade change.
constexpr std::int64_t kFadesShownTicks = 40;

} // namespace

void transViewsc::Shift(std::int64_t direction, double step, std::int64_t what)
{
    if (!transiv)
        return;
    ttransi& t = *transiv;
    const double x = double(direction) * step;
    const double length = NowPlayingDuration();
    if (what == 0 || what == 2)
        t.fadeoutstartA = std::min(t.fadeoutstartA + x, length - t.adjust);
    if (what == 0 || what == 1)
        t.OffsetA = std::max(-length, std::min(length, t.OffsetA + x));
    ++previewRestarts;
    AutoPreviewStart();
    UpdateChange(0);
    Scrollposition(ScrollPosition());
}

void transViewsc::FadeAdjust(std::int64_t direction, double step, std::int64_t what)
{
    if (!transiv)
        return;
    ttransi& t = *transiv;
    const double x = double(direction) * step;
    if (what == 0 || what == 2)
        t.fadeinlength = std::max(0.0, t.fadeinlength + x);
    if (what == 0 || what == 1 || what == 3) {
        t.fadeoutlength = std::max(0.0, t.fadeoutlength + x);
        if (what != 3)
            t.fadeoutstartA -= x;
    }
    fadesvisible1 = 1;
    fadesvisible1ticks = platform::Ticks() + kFadesShownTicks;
    Redraw();
}

void transViewsc::Moveprelisten(std::int64_t direction, double step)
{
    if (!transiv)
        return;
    transiv->PreviewStartA = std::max(0.0, transiv->PreviewStartA + double(direction) * step);
    ++previewUpdates;
    // The host starts the preview from the new start when none runs.
    UpdateChange(2);
    Redraw();
}
