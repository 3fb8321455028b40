// Moving and resizing a deck's loop, and the loop crossfade. An edit always
// changes the entry's current loop memory; in direct mode the engine edits
// the loop that plays as well.
#include "model/decks/ppla.h"

#include "model/decks/deckview.h"
#include "base/settings/prefs.h"
#include "model/decks/pplasettings.h"
#include "model/decks/pplastate.h"
#include "model/lists/plit.h"
#include "model/songs/bookmarks.h"
#include "platform/softlib.h"

#include "vorta.h"

#include <algorithm>
#include <cmath>

using platform::Ref;

namespace {

// The step of a unit code in seconds; "Off" (5) is the loop's own length.
double unitStep(std::int64_t unit, double bpm, double length)
{
    // Without a tempo a beat counts as half a second, as at 120 BPM. Units 0 to 2 then give 1, 0.5
    // and 0.25 seconds.
    const double beat = bpm == 0 ? 0.5 : 60 / bpm;
    switch (unit) {
    case 0:
        return 2 * beat;
    case 1:
        return beat;
    case 2:
        return 0.5 * beat;
    case 3:
        // A third of a beat.
        return 0.5 * beat / 1.5;
    case 4:
        return 0.25 * beat;
    case 5:
        return length;
    default:
        return 0;
    }
}

} // namespace

// Types 0 and 1 move the loop left and right, 2 shortens it and 3 lengthens it. A loop without a
// length is left alone.
void ppla::LoopModify(std::int64_t type, std::int64_t steps, std::int64_t direct)
{
    if (!LoopInstance || LoopInstance->loopout == 0 || isTransitionPreview)
        return;
    if (direct == 1) {
        // The engine's start and length are read back first, so that the entry is handed the loop
        // as it stood before the engine edits it.
        UpdateLoop();
        TheItem->loopMemSet(LoopInstance);
        const int n = int(steps);
        eachPlayer([&](BC* player) {
            if (type == 0)
                VORTA(ShiftLoopLeft)(player, n);
            else if (type == 1)
                VORTA(ShiftLoopRight)(player, n);
            else if (type == 2)
                VORTA(LoopHalve)(player, n);
            else if (type == 3)
                VORTA(LoopDouble)(player, n);
        });
    }
    const Ref<bookmarkpl> memory = TheItem->loopMemGet();
    const pplaSettings& settings = *Settingsp;
    const bool resize = type == 2 || type == 3;
    if (resize && (settings.loopsyncmb[1] == 5 || settings.loopsyncm[1] == 5)) {
        // Resizing by a factor, as the engine does.
        const double exponent = double(steps) * 0.5;
        // Two steps halve or double the length, one step changes it by the square root of two: 4
        // seconds shortened become 2 or about 2.83.
        memory->l *= type == 2 ? std::pow(0.5, exponent) : std::pow(2.0, exponent);
    } else {
        // The first setting wins unless it is -1, which falls back to the second.
        const std::int64_t unit = settings.loopsyncmb[0] != -1 ? settings.loopsyncmb[0] : settings.loopsyncm[0];
        double step = unitStep(unit, BPM(), memory->l);
        // Here the count is no multiplier: 1 lengthens the step by a third, and any other count
        // leaves it as it is.
        if (steps == 1)
            step *= 1.33333333;
        // Start and length stop at 0.001, because a start of 0 means no in point and looppGo
        // ignores a length of 0.
        if (type == 0)
            memory->p = std::max(0.001, memory->p - step);
        else if (type == 1)
            memory->p = std::min(Duration(), memory->p + step);
        else if (type == 2)
            memory->l = std::max(0.001, memory->l - step);
        else if (type == 3)
            memory->l += step;
    }
    pst()->Clstreaminfo_update();
    updateLoopList();
    // Passing no memory makes looppGo fetch the entry's current one, so this must follow the edit.
    // A paused deck stays stopped.
    if (Globals::Prefs->Int(QStringLiteral("loop buttons instant"), 1) == 1)
        looppGo(nullptr, IsPaused(false), 0);
    deckView().loopsChanged(*this);
    deckView().loopsSpread(platform::Self(this), 0);
    Settingsp->loopredrawwave = 1;
}

// -1 sends the value stored in LoopInstance; any other x goes to the players without being stored.
void ppla::player_loopcrossfade(double x)
{
    if (!LoopInstance)
        return;
    const float fraction = float(LoopInstance->Cro());
    const float asSample = float(x == -1 ? LoopInstance->val[0] : x);
    eachPlayer([&](BC* player) {
        VORTA(player_loopParam)(player, 0, fraction);
        VORTA(player_loopParam)(player, 1, asSample);
    });
}
