// The transition view's play positions, decode progress and the switch into
// fade editing while Shift is held over it. The markers follow the deck
// players, or the transition preview players while the preview plays or the
// view shows a later transition; after a preview stops, a marker that left
// the view is parked at the last preview position.
#include "ui/transitions/transviewsc.h"

#include "base/globals/globalsettings.h"
#include "base/settings/prefs.h"
#include "model/bridge/pconv.h"
#include "model/decks/mawradecks.h"
#include "model/decks/ppla.h"
#include "model/transitions/mixsettings.h"
#include "model/transitions/ttransi.h"
#include "platform/clock.h"
#include "ui/lists/songlistsc.h"
#include "ui/registry/mawra.h"
#include "ui/transitions/smpmod.h"

#include <cmath>

using platform::Ref;

namespace {

bool hidesProgress() { return Globals::Prefs && Globals::Prefs->Int(QStringLiteral("hidprog"), 0) == 1; }

bool plays(const Ref<ppla>& player) { return player && player->IsPlaying(); }

} // namespace

// Polls one position per side, turns it into a pixel column, then keeps, parks or hides that
// marker; one redraw at the end covers both sides.
void transViewsc::UpdateTime(bool force, bool storePreview, bool quick)
{
    ++timeUpdates;
    // This deadline is checked before the transition test, so it also runs out while no transition
    // is shown; a caption mode other than 6 is left alone.
    if (showAreaDuration != 0 && platform::Ticks() - showAreaDuration > 0) {
        showAreaDuration = 0;
        if (CaptionViewMode[1] == 6) {
            CaptionViewMode[1] = 0;
            Redraw();
        }
    }
    if (!transiv)
        return;
    const double s0 = SecondsPerPixel(0);
    // Uses the scale of half 0 for both sides: position 12 with scroll 10 and 0.25 seconds per
    // pixel gives column 8.
    const auto parkedColumn = [&](double p) { return std::int64_t((p - transiv->ScrollPositionval) / s0); };
    // While a press is held, the players are not polled unless forced; A's marker stays at its
    // stored position, where 0 means none is stored.
    if (!force && isdown) {
        const double p = lastpreviewposition[0];
        if (p == 0)
            return;
        const std::int64_t x = parkedColumn(p);
        if (x >= 0 && x < wid)
            DrawNowPlayingPositionTime[0] = x;
        return;
    }
    // Chosen once for both sides, so that one pass does not mix deck and preview players.
    const bool previewSource =
        plays(mawra::previewPlayer(0)) || (mawra::sublist && mawra::sublist->audioNavi > 0);
    const auto sourcePlayer = [&](std::size_t i) {
        if (previewSource)
            return mawra::previewPlayer(std::int64_t(i));
        return mawra::deckPlayer(i == 0 ? Globals::NowPlaying : Globals::otherdeck);
    };
    const bool aPlays = plays(sourcePlayer(0));
    bool changed = false;
    for (std::size_t i = 0; i < 2; ++i) {
        double deckValue = 0;
        double previewValue = 0;
        bool bIdle = false;
        if (const Ref<ppla> player = sourcePlayer(i)) {
            // B's position counts from its start time: a player at 35 with start time 30 gives 5.
            const double value = i == 0 ? player->Position(0) : player->Position(0) - player->StartTime(0);
            (previewSource ? previewValue : deckValue) = value;
            bIdle = i == 1 && !player->IsPlaying();
        } else {
            bIdle = i == 1;
        }
        double polled = deckValue;
        bool fromPreview = false;
        // The source not in use leaves its value at 0, so the larger one is taken and the result
        // is not below 0: a deck B at 28 with start time 30 gives -2, polled as 0.
        if (deckValue < previewValue) {
            polled = previewValue;
            fromPreview = true;
        }
        if (storePreview)
            lastpreviewposition[i] = polled;
        lastnowplayingposition[i] = polled;
        DrawNowPlayingPositionTime[i] = PositionToPixel(polled, std::int64_t(i));
        // An idle B has no live column. While A plays, its stored position is dropped as well,
        // after the store above, so the old value is not parked once A stops.
        if (bIdle) {
            DrawNowPlayingPositionTime[i] = -1;
            if (aPlays)
                lastpreviewposition[i] = 0;
        }
        const std::int64_t column = DrawNowPlayingPositionTime[i];
        if (column >= 0 && column < wid) {
            if (!fromPreview)
                lastpreviewposition[i] = 0;
        } else if (!aPlays) {
            // Parked: an out-of-view marker shows at the last preview
            // position when that lies in view.
            const double p = lastpreviewposition[i];
            if (p != 0) {
                const std::int64_t x = parkedColumn(p);
                if (x >= 0 && x < wid) {
                    DrawNowPlayingPositionTime[i] = x;
                    if (quick)
                        return;
                    changed = true;
                }
            }
            // The parked column is not recorded as last drawn, so the comparison below still works
            // against the last unparked one.
            continue;
        }
        if (DrawNowPlayingPositionTime[i] != LastDrawNowPlayingPositionTime[i]) {
            LastDrawNowPlayingPositionTime[i] = DrawNowPlayingPositionTime[i];
            // A quick call ends at the first moved marker without a redraw; if that is A's, B is
            // not polled.
            if (quick)
                return;
            if (DrawNowPlayingPositionTime[i] >= 0)
                changed = true;
        }
    }
    if (changed) {
        OnlyTimeIndicator = true;
        Redraw();
    }
}

void transViewsc::SetProgress(double fraction)
{
    if (hidesProgress())
        return;
    // Progress is kept in percent while the argument is a fraction: 0.25 is stored as 25, and a
    // second 0.25 returns here.
    if (std::lround(Progress) == std::int64_t(100 * fraction))
        return;
    Progress = 100 * fraction;
    Redraw();
    if (smpmod::smpPlayViewp && smpmod::smpPlayViewp->s_Visibleget() && smpmod::smpPlayViewp->wave)
        smpmod::smpPlayViewp->wave->Reset();
}

double transViewsc::NowPlayingDuration() const { return Converter[0] ? Converter[0]->Duration() : 0; }

void transViewsc::FadeMode(bool noRedraw, bool shift)
{
    // The key state is recorded even when the mode cannot switch; after a handle drag the mode
    // follows at the next call with FadeEditIndex back at -1.
    shiftpres = shift ? 1 : 0;
    // A fade handle being dragged keeps the mode.
    if (shift == FadeModeval || FadeEditIndex != -1)
        return;
    FadeModeval = shift;
    if (!noRedraw)
        Redraw();
}
