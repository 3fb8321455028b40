// The transition the view shows, and the editing of its timing: shifting
// the hand-over, lengthening the fades, scrolling, centring and moving the
// preview start. Every edit needs a transition; without one it does nothing.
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

void transViewsc::ClearTransition()
{
    // Both references are dropped together, since NowPlayingDuration measures the outgoing entry
    // that the edits of transiv are limited by.
    transiv = nullptr;
    outgoing = nullptr;
}

void transViewsc::LoadTransition()
{
    // Cleared first, so that each early return below leaves the view without a transition and the
    // edits do nothing.
    ClearTransition();
    if (Globals::mmoMan()) {
        if (const Ref<ppla> playing = mawra::deckPlayer(Globals::NowPlaying)) {
            outgoing = playing->TheItem;
            transiv = outgoing ? outgoing->transi() : nullptr;
        }
        return;
    }
    // The view's own list goes first; the shared sublist serves only when none is set.
    const Ref<songListsc> shown = list ? list : mawra::sublist;
    if (!shown)
        return;
    const std::int64_t n = shown->audioNavi;
    const Ref<plit> current = shown->AudioItemT(n, 0);
    const Ref<plit> owner = shown->AudioItemT(n, 1);
    // The timing comes from one lookup and the transition from the other, and a following entry
    // must exist too, or there is nothing to hand over to.
    if (!current || !owner || !shown->AudioItemT(n + 1, 0))
        return;
    outgoing = current;
    transiv = owner->transi();
    if (!transiv)
        outgoing = nullptr;
}

double transViewsc::NowPlayingDuration() const
{
    if (!outgoing)
        return 0;
    if (outgoing->spID != 0 && outgoing->spEnd != 0)
        return outgoing->spEnd;
    // Without a stored end the length comes from a decoder requested on each call, so callers
    // should keep the result; no decoder gives 0.
    auto settings = platform::New<converterSettings>();
    settings->mode = 1;
    const Ref<decoderBounds> decoder = filemod::GetpconvMode(outgoing, settings);
    return decoder ? decoder->Duration() : 0;
}

void transViewsc::Shift(std::int64_t direction, double step, std::int64_t what)
{
    if (!transiv)
        return;
    ttransi& t = *transiv;
    const double x = double(direction) * step;
    const double length = NowPlayingDuration();
    // what 0 moves both values, 2 only the fade-out and 1 only entry B's offset. The start plus
    // adjust stays within the length: length 200, adjust 3, start 195 and a step of 5 stop at 197.
    if (what == 0 || what == 2)
        t.fadeoutstartA = std::min(t.fadeoutstartA + x, length - t.adjust);
    if (what == 0 || what == 1)
        t.OffsetA = std::max(-length, std::min(length, t.OffsetA + x));
    ++previewRestarts;
    ++redraws;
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
        // Moving the start back by the added length keeps the fade's end in place: start 60 and
        // length 4 become 59 and 5, both ending at 64. With what 3 the start stays and the end
        // moves.
        if (what != 3)
            t.fadeoutstartA -= x;
    }
    fadesvisible1 = platform::Ticks() + kFadesShownTicks;
    ++redraws;
}

void transViewsc::ScrollView(std::int64_t direction, double step)
{
    if (!transiv)
        return;
    scrollstart += double(direction) * step;
    ++redraws;
}

void transViewsc::Moveprelisten(std::int64_t direction, double step)
{
    if (!transiv)
        return;
    transiv->PreviewStartA = std::max(0.0, transiv->PreviewStartA + double(direction) * step);
    ++previewUpdates;
    ++redraws;
}

double transViewsc::VisibleSeconds() const
{
    const double z = std::clamp(pzoom(), 0.0, 1.0);
    // Zoom 0 shows 60 seconds, 0.5 shows 33 and 1 shows 6; the clamp keeps the span within those
    // limits.
    return 60.0 - 54.0 * z;
}

void transViewsc::CentreOnOffset()
{
    if (!transiv)
        return;
    // Half the visible span lies before entry B's start: offset 62, adjust 0 and zoom 0.5 scroll
    // to 62 - 16.5 = 45.5.
    scrollstart = transiv->OffsetA + transiv->adjust - VisibleSeconds() / 2;
    transiv->zoomvalue = pzoom();
}
